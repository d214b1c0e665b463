#include "netconfig_impl/machine_key.h"

#include "base/text.h"
#include "platform/pc.h"

namespace wiz::netconfig {

using platform::Hive;
using platform::RegValue;

namespace {

platform::Registry& Reg() { return *ThePc().registry; }

std::string Bounded(std::string text) {
    if (text.size() > kMaxValueText) text = Utf8Left(text, kMaxValueText);
    return text;
}

}  // namespace

MachineKey::~MachineKey() {
    if (key_ != 0) Reg().CloseKey(key_);
}

bool MachineKey::Open(const std::string& path, platform::RegAccess access, bool create) {
    if (key_ != 0) Reg().CloseKey(key_);
    key_ = 0;
    platform::RegKey key = 0;
    std::string p = path;
    while (!p.empty() && p.front() == '\\') p.erase(p.begin());
    while (!p.empty() && p.back() == '\\') p.pop_back();
    if (Reg().OpenKey(Hive::LocalMachine, p, access, create, &key, shell::ViewOfKey(Hive::LocalMachine, p)) !=
        platform::kErrorSuccess)
        return false;
    key_ = key;
    return true;
}

std::optional<std::string> MachineKey::ReadMultiString(const std::string& name, TraceChannel& trace) {
    if (key_ == 0) return std::nullopt;
    RegValue v;
    if (Reg().QueryValue(key_, name, &v) != platform::kErrorSuccess) return std::nullopt;
    if (v.type != platform::RegType::MultiString) {
        trace.Warning("Registre : " + name + " n'est pas une liste de textes (type " +
                      std::to_string(static_cast<std::uint32_t>(v.type)) + "), lue vide");
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 0; i < v.strings.size() && text.size() <= kMaxValueText; ++i) {
        if (i > 0) text += '\0';
        text += v.strings[i];
    }
    return Bounded(std::move(text));
}

bool MachineKey::WriteMultiString(const std::string& name, const std::string& text) {
    if (key_ == 0) return false;
    return Reg().SetValue(key_, name, RegValue::Multi({text})) == platform::kErrorSuccess;
}

std::vector<std::string> MachineKey::SubKeys() {
    std::vector<std::string> names;
    if (key_ != 0 && Reg().EnumKeys(key_, &names) != platform::kErrorSuccess) names.clear();
    return names;
}

std::vector<std::string> MachineKey::ValueNames() {
    std::vector<std::string> names;
    if (key_ != 0 && Reg().EnumValues(key_, &names) != platform::kErrorSuccess) names.clear();
    return names;
}

MachineValues::MachineValues(TraceChannel& trace, const std::string& path, shell::TAccess access)
    : trace_(trace), path_(path) {
    reg_.RootKey = shell::TRootKey::hkLocalMachine;
    reg_.Access = access;
    reg_.Key = path;
}

bool MachineValues::Exists(const std::string& name) { return reg_.ValueExists(name); }

void MachineValues::WrongType(const std::string& name, const char* expected) {
    trace_.Warning("Registre : " + path_ + "\\" + name + " n'est pas " + expected + ", lue vide");
}

std::string MachineValues::Text(const std::string& name) {
    shell::Variant v = reg_.ReadValue(name);
    if (auto* s = std::get_if<std::string>(&v)) return Bounded(std::move(*s));
    // A number, or a type the helper gives as nothing (a list, bytes).
    if (!std::holds_alternative<std::monostate>(v) || Exists(name)) WrongType(name, "un texte");
    return {};
}

bool MachineValues::Flag(const std::string& name) {
    shell::Variant v = reg_.ReadValue(name);
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i != 0;
    if (auto* s = std::get_if<std::string>(&v)) return SameText(Trim(*s), "True") || StrToIntDef(*s, 0) != 0;
    if (Exists(name)) WrongType(name, "un nombre");
    return false;
}

bool MachineValues::Write(const std::string& name, const shell::Variant& value) { return reg_.WriteValue(name, value); }

void MachineValues::Delete(const std::string& name) { reg_.DeleteValue(name); }

std::string AfterBackslash(const std::string& text) {
    std::size_t at = text.find('\\');
    return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace wiz::netconfig
