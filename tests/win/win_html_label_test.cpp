// HTML labels on real windows: the window text is the model's plain text,
// and the lines the painter lays out hold the same words, for the program's
// own texts with markup and for the reader's hard cases, in a narrow box
// where lines wrap.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/lang_table.h"
#include "ui/html_text.h"
#include "win32/platform/wide_text.h"
#include "win32/ui/gdi_cache.h"
#include "win32/ui/html_text.h"
#include "support/words.h"
#include "win_ui_support.h"

namespace wiz::win32::test {
namespace {

// The text of the laid-out lines: pieces that touch join, a gap (after a
// bullet, an indent) is a space; a wrapped line goes on from the one before,
// any other line starts after a line break.
std::string LaidOutText(const std::vector<HtmlLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && !lines[i].wrapped) out += "\r\n";
        int end = 0;
        for (const HtmlPiece& p : lines[i].pieces) {
            if (p.x > end && !out.empty() && out.back() != ' ') out += " ";
            out += Utf8(p.text);
            end = p.x + p.width;
        }
    }
    return out;
}

class HtmlLabelTest : public WinUiTest {};

TEST_F(HtmlLabelTest, WindowTextAndPaintedLinesHoldTheSameWords) {
    std::set<std::string> captions = {
        "Cliquez sur < Précédent puis Suivant >",
        "&#233;t&eacute; &amp; &laquo;&nbsp;Suivant&nbsp;&raquo; &unknown; 1 < 2 > 0",
        "Liste :<LI>un premier élément assez long pour passer à la ligne</LI>\r\n<LI>deux",
        "<IND x=\"20\"><LI><b>Carte réseau Ethernet du poste de travail</LI></b>",
        "<FONT size=\"12\" color=\"#FF0000\"><B>ERREUR : </B></FONT>la connexion sans fil n'a pas abouti.",
    };
    // The program's own texts that carry markup.
    for (const shell::LangEntry& e : shell::BuiltInEntries())
        if (e.key.rfind("Param_", 0) != 0 && e.value.find('<') != std::string::npos) captions.insert(e.value);

    ui::Form form("HtmlForm");
    form.SetBounds(0, 0, 400, 300);
    auto& label = form.Add<ui::HtmlLabel>("Html");
    label.SetBounds(10, 10, 180, 280);  // narrow: long texts wrap
    form.ShowForm();
    HWND h = host.WindowOf(&label);
    ASSERT_NE(h, nullptr);
    GdiCache gdi;
    HDC dc = GetDC(h);
    for (const std::string& caption : captions) {
        SCOPED_TRACE(caption);
        label.SetCaption(caption);
        std::string plain = label.PlainText();
        EXPECT_EQ(WindowText(h), plain);
        std::vector<HtmlLine> lines = LayoutHtml(dc, gdi, ui::ReadHtml(caption, label.GetFont()), label.GetFont(), 180);
        EXPECT_EQ(wiz::test::PlainWords(LaidOutText(lines)), wiz::test::PlainWords(plain));
    }
    ReleaseDC(h, dc);
    form.HideForm();
}

}  // namespace
}  // namespace wiz::win32::test
