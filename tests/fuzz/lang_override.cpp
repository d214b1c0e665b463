// The override string file beside the program, in both its forms: the
// stored form (".sib", code page 1252) and the text form (".sil", UTF-8).
// Whatever the bytes, an accepted file written again in its own form reads
// back to the same entries, a refused one says why, and a linked table of the
// module takes every entry of the text form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "shell/lang_table.h"

using namespace wiz;
using shell::LangEntry;

namespace {

bool Same(const std::vector<LangEntry>& a, const std::vector<LangEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].module != b[i].module || a[i].section != b[i].section || a[i].key != b[i].key ||
            a[i].value != b[i].value)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<LangEntry> sib;
    if (shell::ParseSib(bytes, &sib, &error)) {
        std::vector<LangEntry> again;
        FUZZ_CHECK(shell::ParseSib(shell::WriteSib(sib), &again, &error));
        // The five bytes code page 1252 leaves undefined read as U+FFFD,
        // written back as '?': from then on the entries stay as they are.
        if (bytes.find_first_of("\x81\x8D\x8F\x90\x9D") == std::string::npos) {
            FUZZ_CHECK(Same(sib, again));
        } else {
            std::vector<LangEntry> third;
            FUZZ_CHECK(shell::ParseSib(shell::WriteSib(again), &third, &error));
            FUZZ_CHECK(Same(again, third));
        }
    } else {
        FUZZ_CHECK(!error.empty());
    }
    error.clear();
    std::vector<LangEntry> sil;
    if (shell::ParseSil(bytes, &sil, &error)) {
        std::vector<LangEntry> again;
        FUZZ_CHECK(shell::ParseSil(shell::WriteSil(sil), &again, &error));
        FUZZ_CHECK(Same(sil, again));
    } else {
        FUZZ_CHECK(!error.empty());
    }
    // A table takes the entries of its module in any case.
    shell::LangDispatcher dispatcher;
    shell::LangTable table("TFormWZ");
    dispatcher.Link(&table);
    dispatcher.Apply(sil, "wizconnect.sil");
    for (const LangEntry& e : sil)
        if (SameText(e.module, "TFormWZ")) FUZZ_CHECK(table.Has(e.section, e.key));
    return 0;
}
