#include "sim/sim_wps_world.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "sim/faults_world.h"
#include "sim/sim_radio_world.h"
#include "sim/world_reader.h"

using nlohmann::json;

namespace wiz::sim {

using namespace platform;

namespace {

// "a.b.c.d", each part from 0 to 65535.
JswVersion ReadVersion(const WorldObject& o, const char* key, const JswVersion& fallback) {
    if (!o.Has(key)) return fallback;
    std::string text = o.Text(key, "");
    JswVersion v{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::size_t end = i + 1 < v.size() ? text.find('.', start) : text.size();
        std::string part = end == std::string::npos ? std::string() : text.substr(start, end - start);
        bool digits = !part.empty() && part.size() <= 5 && part.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoul(part) > 0xFFFF)
            throw WorldError(o.Key(key) + " must be four numbers from 0 to 65535 joined by dots: " + text);
        v[i] = static_cast<std::uint32_t>(std::stoul(part));
        start = end + 1;
    }
    return v;
}

WpsAdapter ReadAdapter(const WorldEntry& item, const SimRadio& radio) {
    WorldObject f(*item.value, item.path, {"adapter", "name", "description", "symbolic_name"});
    std::string name = f.RequiredText("adapter");
    for (const RadioAdapter& a : radio.adapters) {
        if (!SameText(a.name, name)) continue;
        WpsAdapter w = DefaultWpsAdapter(a);
        w.name = f.Text("name", w.name);
        w.description = f.Text("description", w.description);
        w.symbolic_name = f.Text("symbolic_name", w.symbolic_name);
        return w;
    }
    throw WorldError(f.Key("adapter") + " names no adapter of wifi.adapters: " + name);
}

}  // namespace

void LoadWpsWorld(const WorldObject& world, SimWpsCom& wps) {
    Faults no_faults;
    const SimWpsCom defaults(wps.Radio(), no_faults);
    wps.registered = false;
    wps.versions = defaults.versions;
    wps.listed_adapters.reset();
    wps.button_after_ms.reset();
    wps.outcome = WpsOutcome::Credentials;
    wps.store_result = kSOk;
    wps.store_controlling = true;
    wps.store_name = defaults.store_name;
    wps.store_version = defaults.store_version;
    if (!world.Has("wps")) return;
    WorldObject w = world.Object("wps", {"registered", "versions", "adapters", "button_after_ms", "outcome", "store"});
    wps.registered = w.Bool("registered", true);
    WorldObject v = w.Object("versions", {"main", "supplicant", "intermediate_driver", "sc_intermediate_driver"});
    const char* modules[] = {"main", "supplicant", "intermediate_driver", "sc_intermediate_driver"};
    for (std::size_t i = 0; i < wps.versions.size(); ++i) wps.versions[i] = ReadVersion(v, modules[i], wps.versions[i]);
    if (w.Has("adapters")) {
        wps.listed_adapters.emplace();
        for (const WorldEntry& item : w.Items("adapters")) wps.listed_adapters->push_back(ReadAdapter(item, wps.Radio()));
    }
    const json* press = w.Find("button_after_ms");
    if (press && !press->is_null())
        wps.button_after_ms = static_cast<std::uint32_t>(ReadNumber(*press, w.Key("button_after_ms"), 0, kWorldMaxMs));
    std::string outcome = w.Choice("outcome", "credentials", {"credentials", "no_key", "failed"});
    wps.outcome = outcome == "no_key" ? WpsOutcome::NoKey
                  : outcome == "failed" ? WpsOutcome::Failed
                                        : WpsOutcome::Credentials;
    WorldObject s = w.Object("store", {"result", "controlling", "name", "version"});
    wps.store_result = static_cast<HResult>(static_cast<std::uint32_t>(s.Number("result", 0, 0, kWorldMaxUint32)));
    wps.store_controlling = s.Bool("controlling", true);
    wps.store_name = s.Text("name", wps.store_name);
    wps.store_version = ReadVersion(s, "version", wps.store_version);
}

void RegisterWpsServer(SimRegistry& registry) {
    std::string clsid = "HKEY_CLASSES_ROOT\\" +
                        registry.StoredPath(Hive::ClassesRoot, std::string("CLSID\\") + kJswApiClsid, RegView::Native);
    registry.Seed(clsid, "", RegValue::String("JswApi Class"));
    registry.Seed(clsid + "\\InprocServer32", "", RegValue::String("C:\\Program Files\\JumpStart\\JswApi.dll"));
    registry.Seed(clsid + "\\InprocServer32", "ThreadingModel", RegValue::String("Apartment"));
}

namespace {

// The radio and the faults the stack works on, made before it.
struct WpsParts {
    explicit WpsParts(SimRadio::Clock now) : radio(std::move(now)) {}
    Faults faults;
    SimRadio radio;
};

class OwningWpsServer : private WpsParts, public SimWpsCom {
public:
    explicit OwningWpsServer(SimRadio::Clock now)
        : WpsParts(std::move(now)), SimWpsCom(WpsParts::radio, WpsParts::faults) {}
    using WpsParts::faults;
    using WpsParts::radio;
};

}  // namespace

std::unique_ptr<SimWpsCom> MakeWpsServer(const std::string& world_text, std::function<std::uint32_t()> now) {
    json w;
    try {
        w = json::parse(world_text, nullptr, true, true);
    } catch (const json::exception& e) {
        throw WorldError(std::string("world file is not valid JSON: ") + e.what());
    }
    WorldObject world = WholeWorld(w);
    auto server = std::make_unique<OwningWpsServer>(std::move(now));
    LoadRadioWorld(world, server->radio);
    LoadWpsWorld(world, *server);
    LoadFaultRules(world, server->faults);
    return server;
}

}  // namespace wiz::sim
