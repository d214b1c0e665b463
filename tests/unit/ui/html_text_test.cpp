// The reader of the HTML labels' markup: the plain text it gives, and the
// styles of the runs a renderer paints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/html_text.h"

namespace wiz::test {
namespace {

using ui::HtmlRun;

TEST(HtmlReader, PlainTextOfTagsEntitiesAndStraySigns) {
    struct Case {
        const char* html;
        const char* plain;
    } cases[] = {
        // "<" and ">" that open no tag are text.
        {"Cliquez sur < Précédent puis Suivant >", "Cliquez sur < Précédent puis Suivant >"},
        {"Cliquez sur \" Suivant > \".", "Cliquez sur \" Suivant > \"."},
        {"1 < 2 et 3 > 2", "1 < 2 et 3 > 2"},
        {"a<b", "a<b"},
        {"x <a <b> y", "x <a  y"},
        {"<3 fois", "<3 fois"},
        // Each "<" looks no further than the next "<" or ">" (a run of "<b"
        // without ">" is read in one pass).
        {"<b<b<b>gras</b>", "<b<bgras"},
        {"<b<b<b", "<b<b<b"},
        // Tags.
        {"<B>Erreur :</B> la <u>Pellbox</u> <FONT size=\"12\" color=\"#FF0000\">THD</FONT>", "Erreur : la Pellbox THD"},
        {"Ligne 1<BR>Ligne 2<br/>Ligne 3", "Ligne 1\r\nLigne 2\r\nLigne 3"},
        {"Un\r\nDeux\nTrois", "Un\r\nDeux\r\nTrois"},
        {"<P>Un</P>Deux", "\r\nUn\r\nDeux"},
        {"Liste :<LI>un</LI>\r\n<LI>deux", "Liste :\r\n\xE2\x80\xA2 un\r\n\xE2\x80\xA2 deux"},
        {"<IND x=\"20\"><LI><b>Carte Ethernet</LI></b>", "\xE2\x80\xA2 Carte Ethernet"},
        {"Nom<IND x=100>Valeur", "Nom\tValeur"},
        {"<BLINK>inconnue</BLINK>", "inconnue"},
        // Entities, named and numeric.
        {"&#233;t&eacute; &amp; &#xE9;t&#XE9;", "été & été"},
        {"&lt;B&gt; n'est pas une balise", "<B> n'est pas une balise"},
        {"&laquo;&nbsp;Suivant&nbsp;&raquo; &euro; &oelig;uf &hellip; l&rsquo;&eacute;tiquette",
         "« Suivant » € œuf … l’étiquette"},
        {"&Eacute;cran &AMP; &QUOT;", "Écran & \""},
        // No entity: the "&" is text.
        {"Pile & face", "Pile & face"},
        {"&unknown; &#0; &#xD800; &#; &; &eacute", "&unknown; &#0; &#xD800; &#; &; &eacute"},
        {"a &amp b; c", "a &amp b; c"},
        // The ";" is looked for within the longest entity only.
        {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
        {"&#x0010FFFF; &&&&&&&&&&&&amp;", "&#x0010FFFF; &&&&&&&&&&&&"},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::HtmlToPlainText(c.html), c.plain) << c.html;
}

const HtmlRun* WordRun(const std::vector<HtmlRun>& runs, const std::string& word) {
    for (const HtmlRun& r : runs)
        if (r.kind == HtmlRun::Word && r.text == word) return &r;
    return nullptr;
}

TEST(HtmlReader, RunsCarryTheStyleInForce) {
    ui::Font base;
    base.size = 11;
    base.color = 0x000080;
    const std::string html =
        "plain <B>bold <I>both</I></B> <U>under</U> <FONT size=\"12\" color=\"#FF0000\" face=\"Arial\">big "
        "<FONT color=clGreen>green</FONT> red</FONT> after";
    std::vector<HtmlRun> runs = ui::ReadHtml(html, base);
    struct Case {
        const char* word;
        bool bold, italic, underline;
        ui::Color color;
        int size;
        const char* face;
    } cases[] = {
        {"plain", false, false, false, 0x000080, 11, "Tahoma"}, {"bold", true, false, false, 0x000080, 11, "Tahoma"},
        {"both", true, true, false, 0x000080, 11, "Tahoma"},    {"under", false, false, true, 0x000080, 11, "Tahoma"},
        {"big", false, false, false, 0xFF0000, 16, "Arial"},  // 12 points are 16 pixels
        {"green", false, false, false, 0x008000, 16, "Arial"},  {"red", false, false, false, 0xFF0000, 16, "Arial"},
        {"after", false, false, false, 0x000080, 11, "Tahoma"},
    };
    for (const Case& c : cases) {
        const HtmlRun* r = WordRun(runs, c.word);
        ASSERT_NE(r, nullptr) << c.word;
        EXPECT_EQ(r->font.bold, c.bold) << c.word;
        EXPECT_EQ(r->italic, c.italic) << c.word;
        EXPECT_EQ(r->font.underline, c.underline) << c.word;
        EXPECT_EQ(r->font.color, c.color) << c.word;
        EXPECT_EQ(r->font.size, c.size) << c.word;
        EXPECT_EQ(r->font.name, c.face) << c.word;
    }
}

TEST(HtmlReader, ListItemsAndIndentsPlaceTheirRuns) {
    std::vector<HtmlRun> runs = ui::ReadHtml("Avant<IND x=\"20\"><LI>un mot");
    std::vector<HtmlRun::Kind> kinds;
    for (const HtmlRun& r : runs) kinds.push_back(r.kind);
    // The item leaves the line that holds text; the indent moves with it, before its bullet.
    std::vector<HtmlRun::Kind> want = {HtmlRun::Word, HtmlRun::Break, HtmlRun::Indent, HtmlRun::Bullet,
                                       HtmlRun::Word, HtmlRun::Space, HtmlRun::Word};
    EXPECT_EQ(kinds, want);
    EXPECT_EQ(runs[2].indent, 20);
    EXPECT_EQ(ui::PlainTextOf(runs), "Avant\r\n\xE2\x80\xA2 un mot");
    // A no-break space keeps its words in one run: a line cannot wrap there.
    runs = ui::ReadHtml("Pellbox&nbsp;THD");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].kind, HtmlRun::Word);
    EXPECT_EQ(runs[0].text, "Pellbox THD");
}

TEST(HtmlReader, ColoursOfTheMarkup) {
    struct Case {
        const char* text;
        bool ok;
        ui::Color color;
    } cases[] = {
        {"#FF0000", true, 0xFF0000}, {" #00ff80 ", true, 0x00FF80}, {"clRed", true, 0xFF0000}, {"navy", true, 0x000080},
        {"#FF00", false, 0},         {"#GG0000", false, 0},         {"clNothing", false, 0},   {"", false, 0},
    };
    for (const Case& c : cases) {
        ui::Color got = 0x123456;
        EXPECT_EQ(ui::ParseHtmlColor(c.text, &got), c.ok) << c.text;
        EXPECT_EQ(got, c.ok ? c.color : 0x123456) << c.text;
    }
}

}  // namespace
}  // namespace wiz::test
