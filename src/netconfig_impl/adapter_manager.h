#pragma once
// The adapter manager: the list of the PC's network adapters with their IPv4
// settings and a "connected" verdict, read through the IP helper library (the
// registry's TCP/IP store where the library is missing), display names from a
// rename list, adapters hidden by an exclusion list, the refresh of one
// adapter, and the switch of an adapter to DHCP with automatic DNS.
//
// Every outside call (the IP helper's, each ping) completes through the loop,
// which keeps handling events meanwhile. When the program is asked to end
// during such a wait, or the manager goes, the operation stops at once and
// answers its empty value (0, false).
//
// The names and addresses it reads come from outside (the IP helper's
// records, whose texts the system keeps within their fixed fields; the
// registry's texts, which the store keeps within 2048 characters). They are
// compared in time linear in their size: the filters with TextSearch, and the
// Soundex codes cut at 100 characters.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/loop_scope.h"
#include "base/routine_trace.h"
#include "base/trace.h"
#include "netconfig_impl/adapter.h"
#include "netconfig_impl/adapter_combo.h"
#include "box_impl/dico.h"
#include "netconfig_impl/functions_iphlp.h"
#include "netconfig_impl/list_manipul_check_tcpip.h"
#include "netconfig_impl/os_class.h"
#include "platform/await_call.h"
#include "platform/ip_helper.h"

namespace wiz::netconfig {

// The literal that stands for the stored rename or exclusion list.
inline constexpr const char* kStoredList = "@Nada@";

class TAdapterManager {
public:
    // Classifies the system, binds the IP helper library; empty list, trace off.
    TAdapterManager();
    // Frees the adapters and releases the library.
    ~TAdapterManager();
    TAdapterManager(const TAdapterManager&) = delete;
    TAdapterManager& operator=(const TAdapterManager&) = delete;

    // Properties.
    static const char* Version() { return "TAdapterManager - Release 1.02"; }
    bool CodeSiteSpeak() const { return CodeSite.Enabled(); }
    void SetCodeSiteSpeak(bool on) { CodeSite.SetEnabled(on); }
    // Gateway given to DHCP adapters listed from the registry, and to
    // adapters without gateway that receive a new display name.
    std::string USB_Default_Gateway;
    // Adapters not excluded.
    int Count() const;
    const std::string& Str_RenomeAdapters() const { return str_renome_adapters_; }
    // Renames the listed adapters with the new list at once.
    void SetStr_RenomeAdapters(const std::string& list) { Rename_Adaptateur_in_stringList(list); }
    const std::string& Str_ExcludeAdapters() const { return str_exclude_adapters_; }
    // Runs the exclusion with the new list at once.
    void SetStr_ExcludeAdapters(const std::string& list) { Delete_Adaptateur_in_stringList(list, true); }
    TAdapterCombo* ComboBox_trace() const { return combo_trace_; }
    // Fills the combo when the list is already filled. The combo is the
    // caller's and must outlive the manager or be set back to null.
    void SetComboBox_trace(TAdapterCombo* combo);
    bool Info_DNS_Supported() const { return iphlp_.Info_DNS_Supported(); }
    bool IPHelper_Supported() const { return iphlp_.IPHelper_Supported(); }

    // Lists the adapters anew. "@Nada@" as a list stands for the stored one.
    // The number of adapters listed through the IP helper; 0 after the
    // registry listing, an error, or the program's end.
    int getDevice(bool telnet_test, const std::string& script, const std::string& rename_list,
                  const std::string& exclude_list);
    // The i-th adapter not excluded (0-based), or null; the marker follows it.
    TAdapter* GetObject(int i);
    // Reads the adapter at a list position again; false when the system no
    // longer reports it (its old values stay).
    bool RefreshDevice(int position);
    // Fills a combo with the adapters (only the connected ones, if asked),
    // listing them first when the list is not filled yet.
    void FillComboBox(TAdapterCombo* combo, bool only_connected);

    // Display names from a rename list ("old=new;"), stored as Str_RenomeAdapters.
    void Rename_Adaptateur_in_stringList(const std::string& list);
    // Marks the adapters the exclusion list names, after clearing every
    // mark; stored as Str_ExcludeAdapters.
    void Delete_Adaptateur_in_stringList(const std::string& list, bool refresh_combo);

    // The adapter at a list position (excluded ones counted), or null.
    TAdapter* AdapterAt(int position) const;
    // Adapters in the list, excluded ones counted.
    int ListCount() const { return static_cast<int>(adapters_.size()); }
    // The current adapter: the last one listed or given by GetObject.
    const TIndice& Marker() const { return marker_; }
    const OsFlags& Os() const { return os_; }

    TraceChannel CodeSite{"AdapterManager", false};
    // The keywords copied into each Telnet test engine.
    box::TDico Dictionnaire{&CodeSite};
    // The registry's TCP/IP store and its matcher.
    TListManipul_CheckTCPIP& CheckTCPIP() { return check_tcpip_; }

private:
    friend class TAdapter;
    // Thrown out of a wait that ended with the program or the manager; the
    // public operations catch it and touch nothing more.
    struct CallInterrupted {};
    struct ListEntry {
        std::string guid;
        std::unique_ptr<TAdapter> adapter;
    };
    class BusyScope;
    // GetAdaptersInfo's answer; `second_call` when the first asked for a bigger buffer.
    struct AdaptersRead {
        platform::WinError error = platform::kErrorSuccess;
        bool second_call = false;
        std::vector<platform::IpAdapterRecord> adapters;
    };

    RoutineTrace Routine(const char* name);
    // Waits for an outside call; `on_bound` when its bound passes first.
    template <class Result, class Start>
    Result AwaitOutside(Start&& start, std::uint32_t bound_ms, Result on_bound);

    int ListDevices(bool telnet_test, const std::string& script, const std::string& rename_list,
                    const std::string& exclude_list);
    bool RefreshAt(int position);
    // The adapters' chain, called a second time when the first call asks
    // for a bigger buffer.
    AdaptersRead ReadAdaptersInfo();
    bool FillInfoInterfaceGlobal();
    bool IsConnected(const std::string& identifier);
    // Fills an adapter from the record at `position` of the chain: identity,
    // addresses, connection verdict (link, then pings) and DNS.
    void FillFromRecord(TAdapter& adapter, const platform::IpAdapterRecord& record, std::size_t position);
    void FillConnected(TAdapter& adapter);
    // An adapter without link is connected when its own address, else its
    // gateway, answers a ping.
    void PingVerdict(TAdapter& adapter);
    void FillPerAdapterDNS(TAdapter& adapter, std::uint32_t interface_index);
    bool Ping(const std::string& address);
    void FillComboBoxIn(TAdapterCombo* combo, bool only_connected);
    // The registry's part: the listing when the IP helper is unusable, the
    // DNS (and on Me the DHCP) state the IP helper does not give.
    void getDeviceviaRegistre();
    void FillInfoDNS_viaRegistre();
    void FillInfoDhcp_viaRegistre();
    // FillInfoDNS_viaRegistre, and on Me FillInfoDhcp_viaRegistre.
    void CompleteFromRegistry();
    // The registry's values of a refreshed adapter.
    void CompleteOneFromRegistry(TAdapter& adapter);
    int FindIndiceCheckTCP(TAdapter& adapter);
    void getinfo_CHeckTCPIP(TAdapter& adapter);
    bool EnableDHCPandDNS(TAdapter& adapter);
    // The Telnet test of every adapter's gateway, or of one adapter's.
    void FillInfoTelnet();
    void FillInfoTelnet_OnlyOne(TAdapter& adapter);
    void TestTelnet(const std::vector<TAdapter*>& adapters);
    void Exclude(const std::string& list, bool refresh_combo);

    OsFlags os_;
    TFunctionsIPHLP iphlp_;
    TListManipul_CheckTCPIP check_tcpip_{CodeSite, os_};
    std::vector<ListEntry> adapters_;  // discovery order
    bool filled_ = false;
    bool telnet_test_ = false;
    std::string script_;
    // The interface table of the last listing; none when it could not be read.
    std::optional<std::vector<platform::IpInterfaceName>> interfaces_;
    TIndice marker_;
    std::string str_renome_adapters_;
    std::string str_exclude_adapters_;
    TAdapterCombo* combo_trace_ = nullptr;
    bool busy_ = false;  // a listing or refresh runs
    LoopToken life_;
};

template <class Result, class Start>
Result TAdapterManager::AwaitOutside(Start&& start, std::uint32_t bound_ms, Result on_bound) {
    const Liveness manager = life_.Watch();
    std::optional<Result> answer = platform::AwaitCall<Result>(std::forward<Start>(start), bound_ms);
    if (manager.Gone() || Loop().Terminated()) throw CallInterrupted{};
    return answer ? std::move(*answer) : std::move(on_bound);
}

}  // namespace wiz::netconfig
