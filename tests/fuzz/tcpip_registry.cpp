// The TCP/IP store's readers on the Ethernet road: an interface key of the
// registry (Windows 2000 and later) holding any values, multi-string
// addresses of any number of strings included. The settings read are four
// plain parts each; written back and read again they stay as they were.
// The card list's matcher finds the card by its identifier only (and, by
// NT4's rules, by its description).
// The multi-string splitter (TBrkApart) over the same bytes: joined back,
// its pieces give the text again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/brk_apart.h"
#include "base/text.h"
#include "fuzz_check.h"
#include "netconfig_impl/list_manipul_check_tcpip.h"
#include "netconfig_impl/os_class.h"
#include "netconfig_impl/tipconf.h"
#include "sim/sim_pc.h"

using namespace wiz;
using namespace wiz::netconfig;

namespace {

constexpr const char* kGuid = "{4D36E972-E325-11CE-BFC1-08002BE10318}";
constexpr const char* kCard = "HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\1";
constexpr const char* kInterface =
    "HKLM\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{4D36E972-E325-11CE-BFC1-08002BE10318}";

sim::SimPc& XpPc() {
    static sim::SimPc* pc = [] {
        auto* p = new sim::SimPc;
        p->os.version = {platform::OsPlatform::WindowsNT, 5, 1, 2600, "Service Pack 3"};
        p->Install();
        return p;
    }();
    return *pc;
}

platform::RegValue AnyValue(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: {
            std::vector<std::string> strings(in.ConsumeIntegralInRange<int>(0, 3));
            for (std::string& s : strings) s = in.ConsumeRandomLengthString(64);
            return platform::RegValue::Multi(std::move(strings));
        }
        case 1: return platform::RegValue::String(in.ConsumeRandomLengthString(64));
        case 2: return platform::RegValue::DWord(in.ConsumeIntegral<std::uint32_t>());
        default: return platform::RegValue::Binary(in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 16)));
    }
}

bool IsPlain(const TIPOctets& ip) {
    for (const std::string& p : ip.part)
        if (p.empty() || p.size() > 3 || p.find_first_not_of("0123456789") != std::string::npos) return false;
    return true;
}

TIPConfig Read(TIPConf& store) {
    TNDI_DEVICE entry;
    entry.W2K.ServiceName = kGuid;
    store.GetTCPIP_ConfigLan(entry);
    return entry.IPConfig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sim::SimPc& pc = XpPc();
    FuzzedDataProvider in(data, size);
    for (const char* name : {"EnableDHCP", "IPAddress", "SubNetMask", "DefaultGateway", "NameServer"})
        pc.registry.Seed(kInterface, name, AnyValue(in));
    TraceChannel trace("AdapterManager");
    TIPConf store(trace);
    const TIPConfig first = Read(store);
    for (const TIPOctets* ip : {&first.IP, &first.Mask, &first.Gateway}) FUZZ_CHECK(IsPlain(*ip));
    if (!first.DNSDyn) FUZZ_CHECK(IsPlain(first.DNS1));
    if (!first.DHCP) {
        TNDI_DEVICE entry;
        entry.W2K.ServiceName = kGuid;
        entry.IPConfig = first;
        store.Devices = {entry};
        FUZZ_CHECK(store.SetTCPIP_ConfigLan(0));
        const TIPConfig again = Read(store);
        FUZZ_CHECK(again.IP == first.IP && again.Mask == first.Mask && again.Gateway == first.Gateway);
        FUZZ_CHECK(!again.DHCP);
    }

    // The adapter manager's matcher over the card list: a card of any
    // description is found by its interface identifier, in any case, and only by it.
    // A text value holds no zero (Windows ends it there).
    std::string description = in.ConsumeRandomLengthString(64);
    std::erase(description, '\0');
    const std::string other = in.ConsumeRandomLengthString(40);
    pc.registry.Seed(kCard, "Description", platform::RegValue::String(description));
    pc.registry.Seed(kCard, "ServiceName", platform::RegValue::String(kGuid));
    const platform::OsVersion xp = {platform::OsPlatform::WindowsNT, 5, 1, 2600, "Service Pack 3"};
    // A card without a description is no entry.
    const std::string& shown = description;
    TListManipul_CheckTCPIP matcher(trace, ClassifyOs(xp));
    std::string registry_name;
    const int found = matcher.Find(UpperCase(kGuid), description, "", other, &registry_name);
    FUZZ_CHECK(found == (shown.empty() ? -1 : 0));
    if (found == 0) FUZZ_CHECK(registry_name == shown);
    if (!SameText(other, kGuid)) FUZZ_CHECK(matcher.Find(other, description, "", other, &registry_name) == -1);
    // NT4's rules (names, addresses, Soundex codes) over the same card: its
    // own description always matches.
    const platform::OsVersion nt4 = {platform::OsPlatform::WindowsNT, 4, 0, 1381, "Service Pack 6"};
    TListManipul_CheckTCPIP by_name(trace, ClassifyOs(nt4));
    FUZZ_CHECK(by_name.Find("", shown, "", other, &registry_name) == (shown.empty() ? -1 : 0));

    TBrkApart brk;
    brk.BreakString = in.ConsumeRandomLengthString(4);
    brk.CaseSensitive = in.ConsumeBool();
    brk.AllowEmptyString = true;
    brk.BaseString = in.ConsumeRemainingBytesAsString();
    const std::string base = brk.BaseString;
    brk.BreakApart();
    if (brk.CaseSensitive || brk.BreakString.find_first_not_of("0123456789.,;: \t\r\n") == std::string::npos) {
        brk.Join();
        FUZZ_CHECK(brk.BaseString == base);
    }
    return 0;
}
