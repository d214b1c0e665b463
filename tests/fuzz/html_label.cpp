// The markup of the HTML-capable labels (the shipped strings and the
// override file give it): runs well formed, the plain text within three
// bytes per byte read, and the plain text, escaped, read again to itself
// (an indent's tab reads back as the space it is).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "ui/html_text.h"

using namespace wiz;

namespace {

std::string Escaped(const std::string& plain) {
    std::string out;
    for (char c : plain) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else out += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string html(reinterpret_cast<const char*>(data), size);
    const std::vector<ui::HtmlRun> runs = ui::ReadHtml(html);
    for (const ui::HtmlRun& r : runs) {
        if (r.kind == ui::HtmlRun::Word) {
            // A no-break space stands in a word as a plain space.
            FUZZ_CHECK(!r.text.empty() && r.text.find_first_of("\t\r\n") == std::string::npos);
        } else if (r.kind == ui::HtmlRun::Space) {
            FUZZ_CHECK(!r.text.empty() && r.text.find_first_not_of(' ') == std::string::npos);
        }
        FUZZ_CHECK(r.indent >= 0 && r.font.size > 0);
    }
    const std::string plain = ui::PlainTextOf(runs);
    FUZZ_CHECK(plain.size() <= 3 * size + 8);
    std::string expected = plain;
    for (char& c : expected)
        if (c == '\t') c = ' ';
    FUZZ_CHECK(ui::HtmlToPlainText(Escaped(plain)) == expected);
    return 0;
}
