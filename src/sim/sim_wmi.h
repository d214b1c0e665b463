#pragma once
// The simulated WMI: tables of instances by class, queried with the part of
// WQL that sim_wql.h reads. The network adapters' class (Win32_NetworkAdapter)
// takes its rows from a source, the simulated adapters, and from the world.
// Every query completes through the loop `answer_ms` after it is made, with
// the instances as they were when it was made.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/event_loop.h"
#include "base/text.h"
#include "platform/wmi.h"
#include "sim/faults.h"

namespace wiz::sim {

// The HRESULTs the simulated WMI answers with.
inline constexpr platform::WinError kWbemInvalidClass = static_cast<platform::WinError>(0x80041010u);
inline constexpr platform::WinError kWbemInvalidNamespace = static_cast<platform::WinError>(0x8004100Eu);
inline constexpr platform::WinError kWbemInvalidQuery = static_cast<platform::WinError>(0x80041017u);
inline constexpr platform::WinError kWbemLocalCredentials = static_cast<platform::WinError>(0x80041064u);
// The WMI locator is not registered (no WMI on the PC).
inline constexpr platform::WinError kClassNotRegistered = static_cast<platform::WinError>(0x80040154u);
// Another computer than the local one cannot be reached.
inline constexpr platform::WinError kRpcServerUnavailable = static_cast<platform::WinError>(0x800706BAu);

// A property's value as WMI holds it: a text, a whole number or a Boolean.
struct WmiValue {
    enum class Kind { Text, Number, Boolean } kind = Kind::Text;
    std::string text;
    std::int64_t number = 0;
    bool boolean = false;

    static WmiValue Text(std::string t) { return {Kind::Text, std::move(t), 0, false}; }
    static WmiValue Number(std::int64_t n) { return {Kind::Number, {}, n, false}; }
    static WmiValue Boolean(bool b) { return {Kind::Boolean, {}, 0, b}; }
    // As the platform answer carries it: numbers in decimal, "true" / "false".
    std::string AsText() const;
};

// One instance: its properties in the class's order.
using WmiRow = std::vector<std::pair<std::string, WmiValue>>;

// The properties of Win32_NetworkAdapter the program asks for.
inline constexpr char kNetworkAdapterClass[] = "Win32_NetworkAdapter";

class SimWmi : public platform::Wmi {
public:
    // The longest query text taken; a longer one is an invalid query.
    static constexpr std::size_t kMaxQueryBytes = 4096;

    explicit SimWmi(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h): "Wmi.Connect" (the
    // connection to the namespace; detail: the namespace) and "Wmi.Query"
    // (detail: the WQL text).
    static constexpr std::array<std::string_view, 2> kFaultCalls = {"Wmi.Connect", "Wmi.Query"};

    void SetLoop(EventLoop* loop) { loop_ = loop; }

    platform::CallHandle Query(const platform::WmiQuery& query, std::function<void(platform::WmiAnswer)> done) override;

    // The rows of a class that come from elsewhere on the PC (the simulated
    // adapters for Win32_NetworkAdapter), read at each query, before the
    // rows of `tables`. An empty function removes the source.
    void SetSource(const std::string& class_name, std::function<std::vector<WmiRow>()> source);

    // Rows given by the world or a test, by class, after the source's; the
    // class is known to WMI from then on, even with no row.
    std::vector<WmiRow>& Table(const std::string& class_name);
    // False: WMI is not installed (every query fails with kClassNotRegistered).
    bool available = true;
    // Not 0: every query fails with this HRESULT.
    platform::WinError error = 0;
    // From a query to its answer.
    std::uint32_t answer_ms = 200;
    // Every WQL text asked, in order.
    std::vector<std::string> queries;

private:
    platform::WmiAnswer Answer(const platform::WmiQuery& query);
    // The rows of a class (case ignored); false when WMI knows no such class.
    bool Rows(const std::string& class_name, std::vector<WmiRow>* rows) const;

    Faults& faults_;
    EventLoop* loop_ = nullptr;
    std::vector<std::pair<std::string, std::function<std::vector<WmiRow>()>>> sources_;
    std::vector<std::pair<std::string, std::vector<WmiRow>>> tables_;
};

}  // namespace wiz::sim
