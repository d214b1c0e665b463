// What a Telnet server sends, in the pieces the connection delivers: the
// negotiation dropped, only printable ASCII, tabs and line ends kept, at
// most kMaxTelnetAnswer characters, and the same text however the bytes
// are cut into pieces. The keyword dictionary that holds the answers: the
// last value written under a keyword (any case) is the one read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "box_impl/dico.h"
#include "box_impl/telnet_answer.h"
#include "fuzz_check.h"

using namespace wiz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    box::TelnetAnswer whole;
    std::string all;
    whole.Feed(bytes, all);
    FUZZ_CHECK(all.size() <= box::kMaxTelnetAnswer && all.size() == whole.Kept());
    for (char c : all) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK((u >= 0x20 && u < 0x7F) || c == '\r' || c == '\n' || c == '\t');
    }
    // Cut at the sizes the first bytes give, one to sixteen bytes a piece.
    box::TelnetAnswer pieces;
    std::string joined;
    for (std::size_t at = 0, i = 0; at < size; ++i) {
        const std::size_t n = 1 + data[i % size] % 16;
        pieces.Feed(bytes.substr(at, n), joined);
        at += n;
    }
    FUZZ_CHECK(joined == all);
    // A new connection starts afresh.
    pieces.Reset();
    std::string again;
    pieces.Feed(bytes, again);
    FUZZ_CHECK(again == all);

    // The answer's lines as keyword=value pairs of the dictionary.
    box::TDico dico;
    for (std::size_t at = 0; at < all.size();) {
        std::size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(at, end - at);
        at = end + 1;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        const int result = dico.InsertOrModif(key, value);
        FUZZ_CHECK(result == box::kDicoInserted || result == box::kDicoModified);
        std::string read;
        dico.ReadDico2(UpperCase(key), read);
        FUZZ_CHECK(read == value);
    }
    FUZZ_CHECK(dico.Keywords().size() == dico.Values().size());
    box::TDico copy;
    FUZZ_CHECK(dico.CopytoDico(&copy, 1) == box::kDicoCopied);
    FUZZ_CHECK(copy.Keywords() == dico.Keywords() && copy.Values() == dico.Values());
    return 0;
}
