#include "box_impl/auto_dial.h"

#include "platform/pc.h"
#include "shell/registry_enhanced.h"

namespace wiz::box {

using platform::Hive;
using platform::RegKey;
using platform::RegType;
using platform::RegValue;

namespace {

constexpr const char* kEnable = "EnableAutodial";
constexpr const char* kNoNet = "NoNetAutodial";

// The Internet settings key, opened with full access and created when missing.
class SettingsKey {
public:
    SettingsKey() {
        if (ThePc().registry->OpenKey(Hive::CurrentUser, kInternetSettingsKey, platform::RegAccess::AllAccess, true,
                                      &key_, shell::ViewOfKey(Hive::CurrentUser, kInternetSettingsKey)) !=
            platform::kErrorSuccess)
            key_ = 0;
    }
    ~SettingsKey() {
        if (key_ != 0) ThePc().registry->CloseKey(key_);
    }
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;
    RegKey get() const { return key_; }

private:
    RegKey key_ = 0;
};

}  // namespace

AutoDialSystem AutoDialSystemOf(const platform::OsVersion& v) {
    if (v.platform == platform::OsPlatform::WindowsNT) return AutoDialSystem::NT;
    const std::uint32_t build_high = (v.build & 0xFFFF) >> 8;
    if ((v.major == 4 && v.minor == 0 && build_high <= 3) || (v.major == 4 && v.minor < 90))
        return AutoDialSystem::Win95_98;
    return AutoDialSystem::Me;
}

std::uint32_t AutoDial::ReadOne(RegKey key, const char* name, Found* found) {
    RegValue v;
    platform::WinError e = ThePc().registry->QueryValue(key, name, &v);
    if (e == platform::kErrorFileNotFound) {
        found->known = true;
        found->raw.reset();
    } else if (e == platform::kErrorSuccess) {
        found->known = true;
        found->raw = v;
        if (v.type == RegType::DWord) return v.dword;
        if (v.type == RegType::Binary && !v.bytes.empty() && v.bytes.size() <= 4) {
            binary_ = true;
            std::uint32_t n = 0;
            for (std::size_t i = 0; i < v.bytes.size(); ++i) n |= std::uint32_t{v.bytes[i]} << (8 * i);
            return n;
        }
    }
    trace_.Send(std::string("Cannot read ") + name);
    return 0;
}

int AutoDial::GetAutoDialParams() {
    SettingsKey key;
    read_ = true;
    enable_ = no_net_ = Found{};
    if (key.get() == 0) {
        trace_.Warning("Cannot read");
        return kAutoDialNever;
    }
    const bool enable = ReadOne(key.get(), kEnable, &enable_) == 1;
    const bool no_net = ReadOne(key.get(), kNoNet, &no_net_) == 1;
    if (enable && !no_net) {
        trace_.Send("GetAutoDialParams = Always connect");
        return kAutoDialAlways;
    }
    if (enable && no_net) {
        trace_.Send("GetAutoDialParams = Connect if no Network connection");
        return kAutoDialIfNoNetwork;
    }
    if (no_net) {
        trace_.Send("BAD GetAutoDialParams : Always connect");
        return kAutoDialBad;
    }
    trace_.Send("GetAutoDialParams = Never connect");
    return kAutoDialNever;
}

void AutoDial::WriteOne(RegKey key, const char* name, std::uint32_t value, bool binary) {
    RegValue v = binary ? RegValue::Binary({static_cast<std::uint8_t>(value), 0, 0, 0}) : RegValue::DWord(value);
    if (platform::WinError e = ThePc().registry->SetValue(key, name, v))
        trace_.Warning(std::string("Cannot write ") + name + " = " + std::to_string(e));
}

void AutoDial::SetAutoDialParams(int mode) {
    std::uint32_t enable = 0, no_net = 0;
    switch (mode) {
        case kAutoDialNever: break;
        case kAutoDialAlways: enable = 1; break;
        case kAutoDialIfNoNetwork: enable = no_net = 1; break;
        default: return;
    }
    const AutoDialSystem system = AutoDialSystemOf(ThePc().os->Version());
    if (system == AutoDialSystem::Win95_98) trace_.Send("Plate-Forme 9x, 95, 98");
    if (system == AutoDialSystem::Me) trace_.Send("Plate-Forme Me");
    SettingsKey key;
    if (key.get() == 0) {
        trace_.Warning("SetAutoDialParams : cannot open " + std::string(kInternetSettingsKey));
        return;
    }
    // Once the user's values have been read, one that could not be read is
    // not changed: it could not be put back afterwards.
    auto write = [&](const char* name, const Found& found, std::uint32_t value, bool binary) {
        if (read_ && !found.known) {
            trace_.Warning(std::string("Not changed, cannot be restored : ") + name);
            return;
        }
        WriteOne(key.get(), name, value, binary);
    };
    if (system == AutoDialSystem::Me) {
        write(kEnable, enable_, enable, false);
        write(kNoNet, no_net_, no_net, true);
    } else {
        const bool binary = system == AutoDialSystem::Win95_98 && binary_;
        write(kEnable, enable_, enable, binary);
        write(kNoNet, no_net_, no_net, binary);
    }
}

void AutoDial::RestoreOne(RegKey key, const char* name, const Found& found) {
    if (!found.known) return;  // not read: left as it is now
    platform::WinError e =
        found.raw ? ThePc().registry->SetValue(key, name, *found.raw) : ThePc().registry->DeleteValue(key, name);
    if (e != platform::kErrorSuccess && !(e == platform::kErrorFileNotFound && !found.raw))
        trace_.Warning(std::string("Cannot restore ") + name + " = " + std::to_string(e));
}

void AutoDial::Restore() {
    if (!read_) return;
    SettingsKey key;
    if (key.get() == 0) {
        trace_.Warning("Restore AutoDial : cannot open " + std::string(kInternetSettingsKey));
        return;
    }
    trace_.Send("Restore AutoDial");
    RestoreOne(key.get(), kEnable, enable_);
    RestoreOne(key.get(), kNoNet, no_net_);
}

}  // namespace wiz::box
