#pragma once
// The simulated IP helper library over the PC's adapters: the wired ones
// (sim_ethernet.h) first, then the radio's Wi-Fi adapters (sim_radio.h), as a
// real PC lists both. Every call completes through the loop after `delay_ms`,
// with what the adapters are like when it completes.
//
// - Adapter n (from 0) has the interface index 2 + n (1 is the loopback, which
//   the calls here leave out). Its name is its GUID on NT, its card number
//   ("0000") on 95 to Me; the interface table names it "\DEVICE\TCPIP_" + GUID
//   on NT, by its card number on 95 to Me.
// - A Wi-Fi adapter's description is its name; its type is 6 (Ethernet)
//   before Vista and 71 (IEEE 802.11) from Vista on; its hardware address is
//   made from its GUID.
// - The address chain holds the address in use and its mask, "0.0.0.0" twice
//   when there is none; the gateway chain the gateway ("0.0.0.0" when none);
//   the DHCP server chain the server that gave the lease, "255.255.255.255"
//   while a DHCP adapter waits for one, "0.0.0.0" for a static adapter. Lease
//   times are seconds since 1970 (0 without lease), the lease lasting a day.
// - GetIfEntry: 5 (operational) while the link is up (a wired adapter's cable,
//   not restarting; a Wi-Fi adapter associated), else 2 (disconnected); an
//   unknown index gives ERROR_INVALID_DATA.
// - GetPerAdapterInfo: the static name servers, or the leased gateway; an
//   unknown index gives ERROR_INVALID_PARAMETER.
// - No adapter at all: GetAdaptersInfo and GetInterfaceInfo answer
//   ERROR_NO_DATA; GetNumberOfInterfaces counts the loopback too.
// - The library: absent (Load fails), a stub (GetAdaptersInfo and
//   GetInterfaceInfo share one address and answer ERROR_NOT_SUPPORTED), or
//   present with some entry points missing. A call whose entry point is
//   missing, or made while the library is not loaded, answers
//   ERROR_NOT_SUPPORTED.
// Faults (faults.h): "IpHelper.Load" (Load fails), and one per call,
// "IpHelper.<call>", whose error the call answers; the detail is the index
// for GetIfEntry and GetPerAdapterInfo, empty otherwise.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/event_loop.h"
#include "platform/ip_helper.h"
#include "sim/faults.h"
#include "sim/sim_ethernet.h"
#include "sim/sim_os_info.h"
#include "sim/sim_radio.h"

namespace wiz::sim {

enum class IpHelperLibrary { Present, Absent, Stub };

class SimIpHelper : public platform::IpHelper {
public:
    static constexpr std::uint32_t kFirstIndex = 2;
    // The address the library's entry points start at.
    static constexpr std::uintptr_t kEntryBase = 0x76D60000;

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 6> kFaultCalls = {
        "IpHelper.Load",       "IpHelper.GetAdaptersInfo", "IpHelper.GetNumberOfInterfaces",
        "IpHelper.GetInterfaceInfo", "IpHelper.GetIfEntry", "IpHelper.GetPerAdapterInfo",
    };

    SimIpHelper(Faults& faults, const SimEthernet& ethernet, const SimRadio& radio, const SimOsInfo& os)
        : faults_(faults), ethernet_(ethernet), radio_(radio), os_(os) {}
    void SetLoop(EventLoop* loop) { loop_ = loop; }

    bool Load() override;
    void Release() override;
    std::uintptr_t EntryPoint(platform::IpHelperEntry entry) override;

    // Null when the PC has no loop yet.
    platform::CallHandle GetAdaptersInfo(std::function<void(platform::IpAdaptersAnswer)> done) override;
    platform::CallHandle GetNumberOfInterfaces(std::function<void(platform::IpCountAnswer)> done) override;
    platform::CallHandle GetInterfaceInfo(std::function<void(platform::IpInterfacesAnswer)> done) override;
    platform::CallHandle GetIfEntry(std::uint32_t index, std::function<void(platform::IpIfEntryAnswer)> done) override;
    platform::CallHandle GetPerAdapterInfo(std::uint32_t index, std::function<void(platform::IpDnsAnswer)> done) override;

    // What the calls give now.
    std::vector<platform::IpAdapterRecord> Records() const;
    std::vector<platform::IpInterfaceName> Interfaces() const;

    // World facts.
    IpHelperLibrary library = IpHelperLibrary::Present;
    std::set<platform::IpHelperEntry> missing;
    std::uint32_t delay_ms = 0;
    // State.
    bool loaded = false;
    std::uint32_t loads = 0;  // successful loads so far

private:
    // Whether the entry can be called now; the error otherwise.
    platform::WinError Callable(platform::IpHelperEntry entry);
    template <class Answer>
    platform::CallHandle Complete(std::function<Answer()> answer, std::function<void(Answer)> done);
    bool NineX() const { return os_.version.platform != platform::OsPlatform::WindowsNT; }

    Faults& faults_;
    const SimEthernet& ethernet_;
    const SimRadio& radio_;
    const SimOsInfo& os_;
    EventLoop* loop_ = nullptr;
};

// The card number ("0000") of adapter n in the 95-to-Me registry layout.
std::string NetNumber(std::size_t n);

}  // namespace wiz::sim
