#pragma once
// Registry access of the TCP/IP store, under HKEY_LOCAL_MACHINE: a key held
// open for one routine (for multi-string values and subkey lists), and the
// single values read and written through the registry helper.
//
// Registry texts are outside input: a text value or a multi-string value is
// kept up to kMaxValueText characters (the rest is dropped), so that what the
// store parses stays small whatever a key holds.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/trace.h"
#include "platform/registry.h"
#include "shell/registry_enhanced.h"

namespace wiz::netconfig {

inline constexpr std::size_t kMaxValueText = 2048;

class MachineKey {
public:
    MachineKey() = default;
    ~MachineKey();
    MachineKey(const MachineKey&) = delete;
    MachineKey& operator=(const MachineKey&) = delete;

    // False when the key cannot be opened (or created).
    bool Open(const std::string& path, platform::RegAccess access, bool create = false);
    bool IsOpen() const { return key_ != 0; }
    // The multi-string value as the store reads it: nothing when the value is
    // missing, cannot be read or is of another type (traced on `trace`);
    // otherwise its strings with their zero separators kept ("a\0b"), so that
    // only a value holding one string reads as that string.
    std::optional<std::string> ReadMultiString(const std::string& name, TraceChannel& trace);
    // Writes `text` as a multi-string value of one string.
    bool WriteMultiString(const std::string& name, const std::string& text);
    std::vector<std::string> SubKeys();
    std::vector<std::string> ValueNames();

private:
    platform::RegKey key_ = 0;
};

// The values of one key through the registry helper (which opens and closes
// the key on each call, creating it for a write).
// A value of a type the reader does not take reads as missing, with one
// warning on the store's trace.
class MachineValues {
public:
    MachineValues(TraceChannel& trace, const std::string& path, shell::TAccess access = shell::TAccess::kAllAccess);
    bool Exists(const std::string& name);
    // A text value (REG_SZ, REG_EXPAND_SZ), cut to kMaxValueText characters;
    // "" when missing or of another type.
    std::string Text(const std::string& name);
    // A number or a text read as a Boolean: non-zero, "1" or "True"; false
    // when missing or of another type.
    bool Flag(const std::string& name);
    // False when the value could not be written.
    bool Write(const std::string& name, const shell::Variant& value);
    void Delete(const std::string& name);

private:
    // The warning for a value present but of a type the reader does not take.
    void WrongType(const std::string& name, const char* expected);

    TraceChannel& trace_;
    std::string path_;
    shell::TRegistryEnhanced reg_;
};

// The text after the first "\" (the whole text when there is none): the
// instance number of a "Driver" value such as "Net\0001".
std::string AfterBackslash(const std::string& text);

}  // namespace wiz::netconfig
