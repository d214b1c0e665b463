// A user script (docs/script-format.md), written by whoever runs the test
// tools: any text parses or is refused with a ScriptError naming a line of
// the text; every rule starts on a line of the text, and every action can be
// described, a typed text by its control and its length only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "autouser/script.h"
#include "fuzz_check.h"

using namespace wiz::autouser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try {
        const Script script = ParseScript(text);
        for (const Rule& rule : script.rules) {
            FUZZ_CHECK(rule.line >= 1 && rule.line <= lines);
            for (const Action& action : rule.actions) {
                const std::string said = Describe(action);
                FUZZ_CHECK(!said.empty());
                if (action.kind == Action::Kind::Type) {
                    // The control and a count: "type Edit_Key (12 characters)".
                    const std::string head = "type " + action.control + " (";
                    FUZZ_CHECK(said.compare(0, head.size(), head) == 0);
                    const std::string rest = said.substr(head.size());
                    const std::size_t digits = rest.find_first_not_of("0123456789");
                    FUZZ_CHECK(digits > 0 && digits != std::string::npos && rest.substr(digits) == " characters)");
                }
            }
        }
    } catch (const ScriptError& e) {
        FUZZ_CHECK(e.Line() >= 0 && e.Line() <= lines);
    }
    return 0;
}
