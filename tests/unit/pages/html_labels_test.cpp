// Every HTML label of the 22 pages: its plain text (the window text) holds
// the words its painted runs hold, line by line, and no markup.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pages/page_table.h"
#include "ui/html_text.h"
#include "pages_fixture.h"
#include "support/words.h"

namespace wiz::test {
namespace {

// The words a text shows, in order, with "\n" for each line break.
// Painted: a word is what runs of text hold between spaces, indents, bullets
// and breaks; a bullet is a word of its own.
std::vector<std::string> PaintedWords(const std::vector<ui::HtmlRun>& runs) {
    std::vector<std::string> out;
    std::string word;
    auto end_word = [&] {
        if (!word.empty()) out.push_back(word);
        word.clear();
    };
    for (const ui::HtmlRun& r : runs) {
        switch (r.kind) {
            case ui::HtmlRun::Word: word += r.text; break;
            case ui::HtmlRun::Space:
            case ui::HtmlRun::Indent: end_word(); break;
            case ui::HtmlRun::Bullet:
                end_word();
                out.push_back(r.text);
                break;
            case ui::HtmlRun::Break:
                end_word();
                out.push_back("\n");
                break;
        }
    }
    end_word();
    return out;
}

void CollectHtmlCaptions(ui::Control& c, std::set<std::string>* out) {
    if (c.GetKind() == ui::Kind::HtmlLabel) out->insert(c.Caption());
    for (const auto& child : c.Children()) CollectHtmlCaptions(*child, out);
}

TEST(HtmlLabels, PlainTextHoldsThePaintedWordsOfEveryPageLabel) {
    PagesWizard p;
    std::set<std::string> captions;
    for (const wizard::PageSpec& spec : pages::PageTable()) {
        wizard::TFm_Page* page = &PageNamed(spec.name);
        // As built, as shown, and the page's own texts that carry markup.
        CollectHtmlCaptions(*page, &captions);
        p.Go(spec.name, false, true, true, false, true);
        CollectHtmlCaptions(*page, &captions);
        for (const auto& [key, value] : page->LangLinked.Entries(shell::kStrings)) {
            bool setting = key.rfind("Param_", 0) == 0;  // file names, XML documents
            if (!setting && value.find_first_of("<&") != std::string::npos) captions.insert(value);
        }
    }
    int with_markup = 0;
    for (const std::string& caption : captions) {
        SCOPED_TRACE(caption);
        ui::Font font;
        std::vector<ui::HtmlRun> runs = ui::ReadHtml(caption, font);
        ui::HtmlLabel label(nullptr, "Probe", caption);
        const std::string plain = label.PlainText();
        EXPECT_EQ(PlainWords(plain), PaintedWords(runs));
        // No markup left: read again, the plain text is itself.
        EXPECT_EQ(ui::HtmlToPlainText(plain), plain);
        if (caption.find('<') != std::string::npos) ++with_markup;
    }
    // The table is the pages' own texts: titles in <FONT>, errors in <B><U>, <BR> everywhere.
    EXPECT_GT(with_markup, 0);
}

}  // namespace
}  // namespace wiz::test
