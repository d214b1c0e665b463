#include "sim/sim_radio_world.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "sim/sim_wifi_library.h"

using nlohmann::json;

namespace wiz::sim {

namespace {

// Typed reads of one object of the world, naming the key in every reason.
class Fields {
public:
    Fields(const json& object, std::string path) : o_(object), path_(std::move(path)) {
        if (!o_.is_object()) throw WorldError(path_ + " must be an object");
    }

    const std::string& Path() const { return path_; }
    std::string Key(const char* key) const { return path_ + "." + key; }
    const json* Find(const char* key) const {
        auto it = o_.find(key);
        return it != o_.end() ? &*it : nullptr;
    }

    bool Bool(const char* key, bool fallback) const {
        const json* v = Find(key);
        if (!v) return fallback;
        if (!v->is_boolean()) throw WorldError(Key(key) + " must be true or false");
        return v->get<bool>();
    }

    std::string Text(const char* key, const std::string& fallback) const {
        const json* v = Find(key);
        if (!v) return fallback;
        if (!v->is_string()) throw WorldError(Key(key) + " must be a text");
        return v->get<std::string>();
    }

    std::string RequiredText(const char* key) const {
        if (!Find(key)) throw WorldError(Key(key) + " is missing");
        return Text(key, {});
    }

    std::int64_t Number(const char* key, std::int64_t fallback, std::int64_t low, std::int64_t high) const {
        const json* v = Find(key);
        if (!v) return fallback;
        if (!v->is_number_integer() || v->get<std::int64_t>() < low || v->get<std::int64_t>() > high)
            throw WorldError(Key(key) + " must be a whole number from " + std::to_string(low) + " to " +
                             std::to_string(high));
        return v->get<std::int64_t>();
    }

    // One of `choices` (case ignored), returned in lower case.
    std::string Choice(const char* key, const std::string& fallback, std::initializer_list<const char*> choices) const {
        std::string value = LowerCase(Text(key, fallback));
        std::string listed;
        for (const char* c : choices) {
            if (value == c) return value;
            listed += std::string(listed.empty() ? "" : ", ") + "\"" + c + "\"";
        }
        throw WorldError(Key(key) + " must be one of " + listed);
    }

private:
    const json& o_;
    std::string path_;
};

std::string Address(const Fields& f, const char* key) {
    std::string a = f.Text(key, "0.0.0.0");
    if (!IsDottedNumbers(a, 4)) throw WorldError(f.Key(key) + " must be a dotted IPv4 address: " + a);
    return a;
}

RadioSecurity Security(const Fields& f) {
    std::string s = f.Choice("security", "wpa", {"wpa", "wep", "open"});
    return s == "wep" ? RadioSecurity::Wep : s == "open" ? RadioSecurity::Open : RadioSecurity::Wpa;
}

RadioDhcp DhcpKind(const std::string& text) {
    return text == "link-local" ? RadioDhcp::LinkLocal : text == "none" ? RadioDhcp::None : RadioDhcp::Address;
}

RadioNetwork ParseNetwork(const Fields& f) {
    RadioNetwork n;
    n.ssid = f.RequiredText("ssid");
    if (Utf8Length(n.ssid) > 32) throw WorldError(f.Key("ssid") + " is longer than 32 characters");
    n.security = Security(f);
    n.key = f.Text("key", "");
    if (n.security != RadioSecurity::Open && n.key.empty())
        throw WorldError(f.Key("key") + " is missing: a wpa or wep network has a key");
    n.signal = static_cast<int>(f.Number("signal", n.signal, 0, 100));
    n.box = f.Bool("box", false);
    if (const json* d = f.Find("dhcp")) {
        static const std::initializer_list<const char*> kinds = {"address", "link-local", "none"};
        if (d->is_string()) {
            n.dhcp = DhcpKind(f.Choice("dhcp", "", kinds));
        } else if (d->is_object()) {
            Fields df(*d, f.Key("dhcp"));
            n.dhcp = DhcpKind(df.Choice("gives", "address", kinds));
            n.dhcp_delay_ms = static_cast<std::uint32_t>(df.Number("delay_ms", n.dhcp_delay_ms, 0, 0x7FFFFFFF));
        } else {
            throw WorldError(f.Key("dhcp") + " must be {\"delay_ms\": ...}, \"link-local\" or \"none\"");
        }
    }
    n.subnet = f.Text("subnet", n.subnet);
    if (!IsDottedNumbers(n.subnet, 3)) throw WorldError(f.Key("subnet") + " must be three numbers, \"192.168.1\"");
    return n;
}

std::string DefaultGuid(std::size_t index) {
    char text[48];
    std::snprintf(text, sizeof text, "{6B1E2A40-58C3-4F0D-9A7E-%012X}", static_cast<unsigned>(index + 1));
    return text;
}

RadioAdapter ParseAdapter(const Fields& f, std::size_t index, SimRadio& radio) {
    RadioAdapter a;
    a.name = f.RequiredText("name");
    if (a.name.empty()) throw WorldError(f.Key("name") + " is empty");
    a.guid = f.Text("guid", DefaultGuid(index));
    a.dhcp = f.Bool("dhcp", true);
    a.configured.address = Address(f, "address");
    a.configured.mask = Address(f, "mask");
    a.configured.gateway = Address(f, "gateway");
    if (const json* sees = f.Find("sees")) {
        if (!sees->is_array()) throw WorldError(f.Key("sees") + " must be a list of SSIDs");
        a.sees_all = false;
        for (const json& s : *sees) {
            if (!s.is_string()) throw WorldError(f.Key("sees") + " must be a list of SSIDs");
            if (!radio.Network(s.get<std::string>()))
                throw WorldError(f.Key("sees") + " names no network of wifi.networks: " + s.get<std::string>());
            a.sees.push_back(s.get<std::string>());
        }
    }
    return a;
}

RadioProfile ParseProfile(const Fields& f) {
    RadioProfile p;
    if (const json* d = f.Find("document")) {
        if (!d->is_string()) throw WorldError(f.Key("document") + " must be a text");
        std::string why;
        if (!ReadProfileDocument(d->get<std::string>(), &p, &why))
            throw WorldError(f.Key("document") + " cannot be read: " + why);
        return p;
    }
    p.name = f.RequiredText("name");
    if (p.name.empty()) throw WorldError(f.Key("name") + " is empty");
    p.ssid = f.Text("ssid", p.name);
    RadioSecurity s = Security(f);
    p.authentication = s == RadioSecurity::Wpa ? "WPAPSK" : "open";
    p.encryption = s == RadioSecurity::Wpa ? "TKIP" : s == RadioSecurity::Wep ? "WEP" : "none";
    p.key = f.Text("key", "");
    p.connection_mode = f.Choice("connection_mode", "auto", {"auto", "manual"});
    return p;
}

}  // namespace

void LoadRadioWorld(const json& world, SimRadio& radio) {
    radio.Reset();
    auto it = world.find("wifi");
    if (it == world.end()) return;
    Fields w(*it, "wifi");
    radio.service_running = w.Choice("service", "running", {"running", "stopped"}) == "running";
    radio.direct = w.Bool("direct", false);
    radio.native = w.Bool("native", false);
    radio.version = static_cast<std::int32_t>(w.Number("version", radio.version, 0, 0x70000000));
    radio.install_driver_succeeds = w.Bool("install_driver", true);

    auto list = [&](const char* key) -> const json& {
        static const json empty = json::array();
        const json* v = w.Find(key);
        if (v && !v->is_array()) throw WorldError(w.Key(key) + " must be a list");
        return v ? *v : empty;
    };
    const json& networks = list("networks");
    for (std::size_t i = 0; i < networks.size(); ++i) {
        RadioNetwork n = ParseNetwork(Fields(networks[i], "wifi.networks[" + std::to_string(i) + "]"));
        if (radio.Network(n.ssid)) throw WorldError("wifi.networks: two networks named " + n.ssid);
        radio.networks.push_back(std::move(n));
    }
    const json& adapters = list("adapters");
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        Fields f(adapters[i], "wifi.adapters[" + std::to_string(i) + "]");
        RadioAdapter a = ParseAdapter(f, i, radio);
        for (const RadioAdapter& other : radio.adapters)
            if (SameText(other.name, a.name)) throw WorldError("wifi.adapters: two adapters named " + a.name);
        radio.adapters.push_back(std::move(a));
        if (f.Find("connected")) {
            std::string ssid = f.Text("connected", "");
            const RadioNetwork* n = radio.Network(ssid);
            if (!n || !radio.InRange(radio.adapters.back(), *n))
                throw WorldError(f.Key("connected") + " names no network in range of the adapter: " + ssid);
            radio.AssociateAtStart(radio.adapters.back(), ssid);
        }
    }
    if (const json* profiles = w.Find("profiles")) {
        if (!profiles->is_object()) throw WorldError("wifi.profiles must be an object of lists by adapter name");
        for (auto& [adapter_name, items] : profiles->items()) {
            RadioAdapter* adapter = nullptr;
            for (RadioAdapter& a : radio.adapters)
                if (SameText(a.name, adapter_name)) adapter = &a;
            if (!adapter) throw WorldError("wifi.profiles names no adapter of wifi.adapters: " + adapter_name);
            std::string path = "wifi.profiles[\"" + adapter_name + "\"]";
            if (!items.is_array()) throw WorldError(path + " must be a list");
            for (std::size_t i = 0; i < items.size(); ++i) {
                RadioProfile p = ParseProfile(Fields(items[i], path + "[" + std::to_string(i) + "]"));
                for (const RadioProfile& other : adapter->profiles)
                    if (SameText(other.name, p.name)) throw WorldError(path + ": two profiles named " + p.name);
                adapter->profiles.push_back(std::move(p));
            }
        }
    }
}

void LoadFaultRules(const json& world, Faults& faults) {
    auto it = world.find("faults");
    if (it == world.end()) return;
    if (!it->is_array()) throw WorldError("faults must be a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
        Fields f((*it)[i], "faults[" + std::to_string(i) + "]");
        std::string call = f.RequiredText("call");
        if (!f.Find("error")) throw WorldError(f.Key("error") + " is missing");
        auto error = static_cast<platform::WinError>(f.Number("error", 0, 0, 0xFFFFFFFFll));
        faults.Add(FaultRule{call, f.Text("match", ""), error, static_cast<int>(f.Number("times", 0, 0, 1 << 30)), 0});
    }
}

namespace {

// The radio and the faults the library works on, made before it.
struct RadioParts {
    explicit RadioParts(SimRadio::Clock now) : radio(std::move(now)) {}
    Faults faults;
    SimRadio radio;
};

class OwningRadioLibrary : private RadioParts, public SimWiFiLibrary {
public:
    explicit OwningRadioLibrary(SimRadio::Clock now)
        : RadioParts(std::move(now)), SimWiFiLibrary(RadioParts::radio, RadioParts::faults) {}
    using RadioParts::faults;
    using RadioParts::radio;
};

}  // namespace

std::unique_ptr<platform::WiFiLibrary> MakeRadioLibrary(const std::string& world_text,
                                                        std::function<std::uint32_t()> now) {
    json w;
    try {
        w = json::parse(world_text, nullptr, true, true);
    } catch (const json::exception& e) {
        throw WorldError(std::string("world file is not valid JSON: ") + e.what());
    }
    if (!w.is_object()) throw WorldError("the world must be an object");
    auto library = std::make_unique<OwningRadioLibrary>(std::move(now));
    LoadRadioWorld(w, library->radio);
    LoadFaultRules(w, library->faults);
    return library;
}

}  // namespace wiz::sim
