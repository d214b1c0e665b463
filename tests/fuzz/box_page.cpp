// The box's status page as the box status reader hands it to the parser:
// any bytes (read as code page 1252), the record within bounds, the channels
// of six or eight items or none, the splitting routine's pieces within the page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/secrets.h"
#include "base/text.h"
#include "box_impl/split_pieces.h"
#include "box_impl/tdm_xbthd_tools.h"
#include "fuzz_check.h"

using namespace wiz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page = Cp1252ToUtf8(std::string(reinterpret_cast<const char*>(data), size));
    Secrets::Clear();
    box::TDM_XBTHD_Tools parser;
    parser.SetPageContent(page);
    const box::TXBTHD_Data& d = parser.XBTHD_Data();
    // No value is longer than the page it came from (defaults are short).
    for (const std::string* v : {&d.sSysName, &d.sSwVer, &d.sLedGetStatus, &d.sWifiESSID, &d.gItemSepChar})
        FUZZ_CHECK(v->size() <= page.size() + 16);
    for (const box::TStreamData* s : {&d.DSChannel0, &d.DSChannel1, &d.DSChannel2, &d.USChannel}) {
        // Either every field of six (and maybe the last two) or none.
        if (s->Fields[0].empty()) continue;
        for (std::size_t i = 0; i < 6; ++i) FUZZ_CHECK(!Trim(s->Fields[i]).empty());
    }
    // Splitting, the parser's one cutting routine: pieces keep their order
    // and never hold the separator when it is ASCII.
    const std::string sep = d.gLineSepChar;
    std::size_t total = 0;
    for (const std::string& piece : box::SplitPieces(page, sep)) {
        FUZZ_CHECK(!Trim(piece).empty());
        total += piece.size();
    }
    FUZZ_CHECK(total <= page.size());
    Secrets::Clear();
    return 0;
}
