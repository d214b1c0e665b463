#pragma once
// The registry as the program asks it: hives, keys opened with or without
// creation and with an access mode, typed values, enumeration, deletion.
// Results are Windows error codes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_error.h"

namespace wiz::platform {

enum class Hive { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig, PerformanceData, DynData };

enum class RegAccess { AllAccess, Execute, Read, Write };

// Registry value types, with the system's numbers.
enum class RegType : std::uint32_t {
    None = 0,
    String = 1,
    ExpandString = 2,
    Binary = 3,
    DWord = 4,
    DWordBigEndian = 5,
    Link = 6,
    MultiString = 7,
    ResourceList = 8,
    QWord = 11,
};

struct RegValue {
    RegType type = RegType::None;
    std::string text;                  // String, ExpandString (UTF-8)
    std::vector<std::string> strings;  // MultiString
    std::uint32_t dword = 0;           // DWord
    std::vector<std::uint8_t> bytes;   // Binary and every other type, raw

    static RegValue String(std::string s) {
        RegValue v;
        v.type = RegType::String;
        v.text = std::move(s);
        return v;
    }
    static RegValue Expand(std::string s) {
        RegValue v;
        v.type = RegType::ExpandString;
        v.text = std::move(s);
        return v;
    }
    static RegValue DWord(std::uint32_t d) {
        RegValue v;
        v.type = RegType::DWord;
        v.dword = d;
        return v;
    }
    static RegValue Multi(std::vector<std::string> s) {
        RegValue v;
        v.type = RegType::MultiString;
        v.strings = std::move(s);
        return v;
    }
    static RegValue Binary(std::vector<std::uint8_t> b) {
        RegValue v;
        v.type = RegType::Binary;
        v.bytes = std::move(b);
        return v;
    }
    bool operator==(const RegValue&) const = default;
};

using RegKey = std::uint64_t;  // 0 is never a valid key

// The registry view a key is opened in. 64-bit Windows keeps two views of
// HKLM\Software and of HKEY_CLASSES_ROOT: what 32-bit programs see (stored
// under "Wow6432Node") and what 64-bit programs see; other keys are shared.
// Native is the view of the program's own bitness. 32-bit Windows has one
// view and ignores the choice.
enum class RegView { Native, Bits32, Bits64 };

class Registry {
public:
    virtual ~Registry() = default;
    // `path` is relative to the hive, without a leading backslash ("Software\X").
    // The key and every key opened below it stay in the chosen view.
    virtual WinError OpenKey(Hive hive, const std::string& path, RegAccess access, bool create, RegKey* key,
                             RegView view) = 0;
    // The same in the native view.
    WinError OpenKey(Hive hive, const std::string& path, RegAccess access, bool create, RegKey* key) {
        return OpenKey(hive, path, access, create, key, RegView::Native);
    }
    virtual WinError CloseKey(RegKey key) = 0;
    virtual WinError QueryValue(RegKey key, const std::string& name, RegValue* value) = 0;
    virtual WinError SetValue(RegKey key, const std::string& name, const RegValue& value) = 0;
    virtual WinError DeleteValue(RegKey key, const std::string& name) = 0;
    // Deletes a subkey that has no subkeys of its own.
    virtual WinError DeleteKey(RegKey key, const std::string& subkey) = 0;
    virtual WinError EnumKeys(RegKey key, std::vector<std::string>* names) = 0;
    virtual WinError EnumValues(RegKey key, std::vector<std::string>* names) = 0;
};

const char* HiveName(Hive hive);     // "HKEY_CURRENT_USER", ...
const char* ViewName(RegView view);  // "native", "32-bit", "64-bit"

}  // namespace wiz::platform
