#pragma once
// The markup of the HTML-capable labels, read once for both of its uses: the
// styled runs a renderer paints, and the plain text (the label's window text,
// what a screen reader and the transcript see), taken from the same runs.
//
// Tags: <B> <STRONG>, <I> <EM>, <U>, <FONT size color face>, <BR>, <P>,
// <IND x>, <LI>; other tags are skipped. A tag is "<" followed by a letter or
// by "/" and a letter, up to the next ">" with no "<" before it; any other
// "<" and every stray ">" are text ("Cliquez sur < Précédent puis Suivant >").
// Entities: named (&amp; &lt; &gt; &quot; &apos; &nbsp;, the Latin-1 letters
// and signs such as &eacute; &ccedil; &laquo;, and &euro; &oelig; &hellip;
// &rsquo; ...) and numeric (&#233; &#xE9;); an "&" that starts none is text.
// Line breaks of the text itself break the line too.
#include <string>
#include <vector>

#include "ui/control.h"

namespace wiz::ui {

// One piece of the text in one style, in reading order.
struct HtmlRun {
    enum Kind { Word, Space, Break, Indent, Bullet };
    Kind kind = Word;
    std::string text;  // UTF-8: the word, the spaces, or the bullet's sign
    Font font;         // the style in force
    bool italic = false;
    int indent = 0;  // Indent: where the line goes on, in pixels from the left
};

// The runs of `html` with `base` as the starting style. A list item (<LI>)
// starts on a line of its own: a Break comes before its Bullet when the line
// holds text.
std::vector<HtmlRun> ReadHtml(const std::string& html, const Font& base = Font{});

// The runs as plain text: words and spaces as they are, "\r\n" for a break,
// "• " for a bullet, a tab for an indent that follows text on its line.
std::string PlainTextOf(const std::vector<HtmlRun>& runs);

// PlainTextOf(ReadHtml(html)).
std::string HtmlToPlainText(const std::string& html);

// A colour of the markup: "#RRGGBB", "clRed"-style names or plain names.
bool ParseHtmlColor(const std::string& text, Color* color);

}  // namespace wiz::ui
