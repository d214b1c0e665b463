// The status page reader's seed files beside the program ("Data.ini",
// "Led.ini") as the store loads them: every value read back as loaded,
// names and values trimmed, a second load of the same text changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "box_impl/named_value_store.h"
#include "fuzz_check.h"

using namespace wiz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Cp1252ToUtf8(std::string(reinterpret_cast<const char*>(data), size));
    box::TNamedValueStore store;
    store.LoadIni(text);
    // The section the parser reads, under the names it takes in any case.
    for (const char* section : {"Section", "SECTION", ""}) {
        const auto values = store.Values(section);
        for (const auto& [name, value] : values) {
            FUZZ_CHECK(!name.empty() && Trim(name) == name);
            FUZZ_CHECK(Trim(value) == value);
            FUZZ_CHECK(store.ValueExists(section, name));
            FUZZ_CHECK(store.ReadString(section, name, "\x01") == value);
            FUZZ_CHECK(store.ReadString(section, UpperCase(name), "\x01") == value);
        }
        box::TNamedValueStore again = store;
        again.LoadIni(text);
        FUZZ_CHECK(again.Values(section) == values);
    }
    return 0;
}
