#pragma once
// The Windows registry behind the platform interface. A RegKey is the HKEY
// itself; names and texts are converted between UTF-8 and UTF-16.
#include "platform/registry.h"

namespace wiz::win32 {

class WinRegistry : public platform::Registry {
public:
    using platform::Registry::OpenKey;
    // The 32-bit and 64-bit views are asked for with KEY_WOW64_32KEY and
    // KEY_WOW64_64KEY (honoured from Windows XP x64 on, ignored by 32-bit
    // Windows); the native view with neither.
    platform::WinError OpenKey(platform::Hive hive, const std::string& path, platform::RegAccess access, bool create,
                               platform::RegKey* key, platform::RegView view) override;
    platform::WinError CloseKey(platform::RegKey key) override;
    platform::WinError QueryValue(platform::RegKey key, const std::string& name, platform::RegValue* value) override;
    platform::WinError SetValue(platform::RegKey key, const std::string& name,
                                const platform::RegValue& value) override;
    platform::WinError DeleteValue(platform::RegKey key, const std::string& name) override;
    platform::WinError DeleteKey(platform::RegKey key, const std::string& subkey) override;
    platform::WinError EnumKeys(platform::RegKey key, std::vector<std::string>* names) override;
    platform::WinError EnumValues(platform::RegKey key, std::vector<std::string>* names) override;
};

}  // namespace wiz::win32
