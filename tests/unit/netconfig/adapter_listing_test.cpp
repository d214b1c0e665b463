// The adapter manager on a simulated PC with wired adapters: the listing
// through the IP helper library, its failures, the registry's part, the
// rename and exclusion lists, the refresh of one adapter, the Telnet test.
#include <gtest/gtest.h>

#include "netconfig_impl/adapter_manager.h"
#include "unit/netconfig/wired_pc.h"

namespace wiz::test {
namespace {

using netconfig::kStoredList;
using netconfig::TAdapter;
using netconfig::TAdapterManager;

// A card on the box's LAN by DHCP; a static card on an office LAN, its cable out.
constexpr const char* kTwoCards = R"({"ethernet": {
  "lans": [{"name": "office", "subnet": "10.0.0"}],
  "adapters": [
    {"description": "Realtek RTL8139 Family PCI Fast Ethernet NIC"},
    {"description": "Intel(R) PRO/100 VE", "lan": "office", "link": false, "dhcp": false,
     "address": "10.0.0.5", "mask": "255.255.255.0", "gateway": "10.0.0.1", "dns": ["10.0.0.1"]}]}})";

class AdapterListing : public WiredPc {
protected:
    std::unique_ptr<TAdapterManager> Manager() {
        auto manager = std::make_unique<TAdapterManager>();
        manager->SetCodeSiteSpeak(true);
        manager->USB_Default_Gateway = "192.168.1.254";
        return manager;
    }
};

TEST_F(AdapterListing, ReadsEachAdapterThroughTheIpHelperAndTheRegistry) {
    Load(kTwoCards);
    auto manager = Manager();
    EXPECT_TRUE(manager->IPHelper_Supported());
    EXPECT_TRUE(manager->Info_DNS_Supported());
    ASSERT_EQ(manager->getDevice(false, "", "", ""), 2) << trace.Dump();
    // The marker: the last adapter listed, by its name; then the one GetObject gives, by its identifier.
    EXPECT_EQ(manager->Marker().Position, 1);
    EXPECT_EQ(manager->Marker().Name, "Intel(R) PRO/100 VE");

    const TAdapter& up = *manager->GetObject(0);
    EXPECT_EQ(up.Description, "Realtek RTL8139 Family PCI Fast Ethernet NIC");
    EXPECT_EQ(up.AdapterName, up.Description);
    EXPECT_EQ(up.GUID, pc.ethernet.adapters[0].guid);
    EXPECT_EQ(up.AdrMac, "00:0C:29:4A:11:B2");
    EXPECT_EQ(up.AdapterType, "Ethernet");
    EXPECT_EQ(up.IPaddresseList, std::vector<std::string>{"192.168.1.150"});
    EXPECT_EQ(up.Mask, "255.255.255.0");
    EXPECT_EQ(up.IPDefaultGateway, "192.168.1.254");
    EXPECT_TRUE(up.DHCPactif);
    EXPECT_EQ(up.DHCPServerIP, "192.168.1.254");
    EXPECT_EQ(std::stoll(up.DHCPLeaseExpires) - std::stoll(up.DHCPLeaseObtained), 86400);
    EXPECT_TRUE(up.Connected);
    EXPECT_EQ(up.DNS1, "192.168.1.254");  // the lease's, from the per-adapter query
    EXPECT_TRUE(up.DNSActif);             // the registry holds no name server
    EXPECT_EQ(up.AdapterNameInRegistry, up.Description);
    EXPECT_EQ(up.IndiceAdapterManagerForSet, 0);

    const TAdapter& down = *manager->GetObject(1);
    EXPECT_FALSE(down.Connected);  // no link, and no address or gateway to ping
    EXPECT_TRUE(trace.Contains("Interface NOT Connected All Ping Reply =>not respond."));
    EXPECT_FALSE(down.DHCPactif);
    EXPECT_FALSE(down.DNSActif);
    EXPECT_EQ(down.DNS1, "10.0.0.1");
    EXPECT_EQ(down.CHeckTCPIP_DNS1, "10.0.0.1");
    EXPECT_FALSE(down.CHeckTCPIP_DHCP);
    EXPECT_EQ(down.IndiceAdapterManagerForSet, 1);
    EXPECT_EQ(manager->Marker().Name, down.GUID);
}

TEST_F(AdapterListing, FailuresOfTheIpHelperCallsAreTracedAndEndTheListing) {
    Load(kTwoCards);
    struct Case {
        const char* call;
        platform::WinError error;
        int times;
        int listed;
        const char* traced;
    };
    const std::string denied = pc.os.SystemMessage(platform::kErrorAccessDenied);
    const Case cases[] = {
        {"IpHelper.GetAdaptersInfo", 111, 1, 2, ""},  // asked again with a bigger buffer
        {"IpHelper.GetAdaptersInfo", 111, 2, 0, "Erreur 2 on GetAdaptersInfo : 111"},
        {"IpHelper.GetAdaptersInfo", 232, 0, 0, "Erreur 1 on GetAdaptersInfo : Il n'y a aucune information disponible."},
        {"IpHelper.GetAdaptersInfo", 50, 0, 0,
         "Erreur 1 on GetAdaptersInfo : GetAdaptersInfo n'est pas supporté par ce système d'exploitation."},
        {"IpHelper.GetAdaptersInfo", 87, 0, 0, "Erreur 1 on GetAdaptersInfo : Problème avec un des paramètres."},
        {"IpHelper.GetAdaptersInfo", 5, 0, 0, "Erreur 1 on GetAdaptersInfo : "},  // + the system's text
        {"IpHelper.GetInterfaceInfo", 122, 1, 2, ""},
        {"IpHelper.GetInterfaceInfo", 5, 0, 0, "Erreur on GetInterfaceInfo errno = 5 : "},
        {"IpHelper.GetNumberOfInterfaces", 5, 0, 0, "Erreur on GetNumberOfInterfaces : "},
        {"IpHelper.GetPerAdapterInfo", 87, 0, 2, "Problème avec les paramètres de GetPerAdapterInfo."},
    };
    for (const Case& c : cases) {
        pc.faults.Clear();
        pc.faults.Add(c.call, c.error, "", c.times);
        trace.lines.clear();
        auto manager = Manager();
        EXPECT_EQ(manager->getDevice(false, "", "", ""), c.listed) << c.call << " " << c.error;
        EXPECT_EQ(manager->Count(), c.listed) << c.call << " " << c.error;
        if (*c.traced) {
            const std::string line = c.traced + (c.error == 5 ? denied : std::string());
            EXPECT_TRUE(trace.Contains(line)) << line << "\n" << trace.Dump();
        }
        if (std::string(c.call) == "IpHelper.GetPerAdapterInfo") {
            EXPECT_EQ(manager->GetObject(0)->DNS1, "");          // nothing in the registry either
            EXPECT_EQ(manager->GetObject(1)->DNS1, "10.0.0.1");  // the registry's
        }
    }
}

TEST_F(AdapterListing, AStubLibraryListsFromTheRegistryAndAnswersZero) {
    // On Vista the library is loaded again for each listing (and traced then).
    Load(std::string(kTwoCards).insert(1, R"("ip_helper": {"library": "stub"}, "os": {"major": 6, "minor": 0},)"));
    auto manager = Manager();
    EXPECT_FALSE(manager->IPHelper_Supported());
    EXPECT_EQ(manager->getDevice(false, "", "", ""), 0);
    EXPECT_TRUE(trace.Contains("Libération et recréation de l'API iphelper"));
    EXPECT_TRUE(trace.Contains("WRONG @GetAdaptersInfo !!! API NOT SUPPORTED BY THIS OS"));
    ASSERT_EQ(manager->Count(), 2) << trace.Dump();
    EXPECT_EQ(manager->GetObject(0)->Description, "Realtek RTL8139 Family PCI Fast Ethernet NIC");
    EXPECT_EQ(manager->GetObject(0)->IPDefaultGateway, "192.168.1.254");  // a DHCP adapter's: the USB default
    EXPECT_EQ(manager->GetObject(1)->IPaddresseList, std::vector<std::string>{"10.0.0.5"});
}

TEST_F(AdapterListing, AnIdentifierWithAtOrQuestionMarkGivesWayToTheDescription) {
    Load(R"({"ethernet": {"adapters": [{"description": "Realtek RTL8139", "guid": "{4D1A5E60-@-1}"},
                                       {"description": "Intel 82557", "guid": "{4D1A5E60-?-2}"}]}})");
    auto manager = Manager();
    ASSERT_EQ(manager->getDevice(false, "", "", ""), 2);
    EXPECT_EQ(manager->GetObject(0)->GUID, "Realtek RTL8139");
    EXPECT_EQ(manager->GetObject(1)->GUID, "Intel 82557");
    // The interface table does not know it by that name: its own address answers.
    EXPECT_TRUE(trace.Contains("Interface Info Not Found !"));
    EXPECT_TRUE(trace.Contains("Interface Connected because Self Ping Reply"));
    EXPECT_TRUE(manager->GetObject(0)->Connected);
}

TEST_F(AdapterListing, RenameAndExclusionLists) {
    Load(R"w({"ethernet": {"adapters": [
      {"description": "Remote NDIS based Device", "usb": true, "link": false},
      {"description": "Intel(R) Wifi Link 5100"},
      {"description": "WAN Miniport (PPP Adapter.)"},
      {"description": "PPP Adapter"},
      {"description": "Realtek RTL8139"}]}})w");
    auto manager = Manager();
    manager->SetStr_RenomeAdapters("Remote NDIS based Device=Remote NDIS based Device;Realtek RTL8139=Carte réseau");
    manager->SetStr_ExcludeAdapters("WiFi;PPP Adapter.");
    EXPECT_EQ(manager->Str_ExcludeAdapters(), "WiFi;PPP Adapter.;");
    ASSERT_EQ(manager->getDevice(false, "", kStoredList, kStoredList), 5);

    // The USB device keeps its name and, without a gateway, takes the USB default.
    EXPECT_EQ(manager->AdapterAt(0)->Description, "Remote NDIS based Device");
    EXPECT_EQ(manager->AdapterAt(0)->IPDefaultGateway, "192.168.1.254");
    // A card with a gateway keeps it under its new name.
    EXPECT_EQ(manager->AdapterAt(4)->Description, "Carte réseau");
    EXPECT_EQ(manager->AdapterAt(4)->AdapterName, "Realtek RTL8139");
    EXPECT_EQ(manager->AdapterAt(4)->IPDefaultGateway, "192.168.1.254");

    // "WiFi" in any case; "PPP Adapter." only with its dot.
    EXPECT_EQ(manager->Count(), 3);
    EXPECT_TRUE(manager->AdapterAt(1)->Excluded);
    EXPECT_TRUE(manager->AdapterAt(2)->Excluded);
    EXPECT_TRUE(trace.Contains("WAN Miniport (PPP Adapter.) in Adapter filtre List => Marqued Excluded"));
    TAdapter* second = manager->GetObject(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Description, "PPP Adapter");
    EXPECT_EQ(second->IndiceAdapterManagerForSet, 3);  // the excluded ones count
    EXPECT_EQ(manager->GetObject(3), nullptr);
    EXPECT_TRUE(trace.Contains("Not Found !"));

    // A new list replaces the old one; the reported name counts as well.
    manager->SetStr_ExcludeAdapters("realtek");
    EXPECT_EQ(manager->Count(), 4);
    EXPECT_TRUE(manager->AdapterAt(4)->Excluded);
    // Renaming again starts from the reported names.
    manager->SetStr_RenomeAdapters("");
    EXPECT_EQ(manager->AdapterAt(4)->Description, "Realtek RTL8139");
}

TEST_F(AdapterListing, RefreshReadsOneAdapterAgainByItsHardwareAddress) {
    Load(kTwoCards);
    auto manager = Manager();
    manager->getDevice(false, "", "", "");

    // The office card's cable goes in: its fixed address and gateway come with the link.
    pc.ethernet.SetLink(pc.ethernet.adapters[1], true);
    EXPECT_TRUE(manager->RefreshDevice(1));
    const TAdapter& office = *manager->AdapterAt(1);
    EXPECT_TRUE(office.Connected);
    EXPECT_EQ(office.IPaddresseList, std::vector<std::string>{"10.0.0.5"});
    EXPECT_EQ(office.IPDefaultGateway, "10.0.0.1");
    EXPECT_EQ(office.DNS1, "10.0.0.1");
    EXPECT_EQ(office.IndiceAdapterManagerForSet, 1);

    // An adapter whose hardware address is no longer reported keeps its old values.
    pc.ethernet.adapters[0].mac = {0x02, 0, 0, 0, 0, 0x01};
    pc.ethernet.SetLink(pc.ethernet.adapters[0], false);
    trace.lines.clear();
    EXPECT_FALSE(manager->RefreshDevice(0));
    EXPECT_TRUE(trace.Contains(" Device Not found !"));
    EXPECT_TRUE(manager->AdapterAt(0)->Connected);
    EXPECT_EQ(manager->AdapterAt(0)->IPDefaultAdresse(), "192.168.1.150");
    EXPECT_FALSE(manager->RefreshDevice(7));
}

TEST_F(AdapterListing, TelnetTestOfEachGateway) {
    Load(R"({"ethernet": {"adapters": [
      {"description": "Realtek RTL8139"},
      {"description": "Intel 82557", "link": false}]}})");
    auto manager = Manager();
    manager->Dictionnaire.InsertOrModif("Login", "admin");
    manager->getDevice(true, "", "", "");
    EXPECT_EQ(manager->AdapterAt(0)->TelnetAvailable, 1) << trace.Dump();
    EXPECT_EQ(manager->AdapterAt(1)->TelnetAvailable, -1);  // no gateway
    EXPECT_EQ(trace.Count("NO Script de test is given=> just test to connect and cut connexion"), 2u);

    // A refresh after a listing with the test tests that adapter again.
    pc.ethernet.SetLink(pc.ethernet.adapters[0], false);
    EXPECT_TRUE(manager->RefreshDevice(0));
    EXPECT_EQ(manager->AdapterAt(0)->TelnetAvailable, -1);
}

TEST_F(AdapterListing, ComboBoxOfTheVisibleOrConnectedAdapters) {
    Load(kTwoCards);
    auto manager = Manager();
    netconfig::TAdapterCombo combo;
    manager->FillComboBox(nullptr, false);
    EXPECT_TRUE(trace.Contains("ListBox Not assigned"));

    manager->FillComboBox(&combo, true);  // lists the adapters first
    ASSERT_EQ(combo.Count(), 1);
    EXPECT_EQ(combo.Items()[0].text, "Realtek RTL8139 Family PCI Fast Ethernet NIC");
    EXPECT_EQ(combo.ItemIndex(), 0);

    // The manager's own combo is emptied first and keeps the selected position.
    manager->SetComboBox_trace(&combo);
    ASSERT_EQ(combo.Count(), 2);
    combo.SetItemIndex(1);
    manager->SetStr_ExcludeAdapters("Realtek");
    ASSERT_EQ(combo.Count(), 1);
    EXPECT_EQ(combo.SelectedObject()->Position, 1);
    EXPECT_EQ(combo.SelectedObject()->Name, "Intel(R) PRO/100 VE");
    manager->SetComboBox_trace(nullptr);
}

}  // namespace
}  // namespace wiz::test

namespace wiz::test {
namespace {

TEST_F(AdapterListing, TheProgramsEndOrTheManagersEndDuringAWaitStopsTheListing) {
    // Every IP helper call takes a second.
    Load(std::string(kTwoCards).insert(1, R"("ip_helper": {"delay_ms": 1000},)"));
    auto manager = Manager();
    ScopedTimer stop;
    stop.Start(pc.Loop(), 1500, false, [this] { pc.Loop().Terminate(); });
    EXPECT_EQ(manager->getDevice(false, "", "", ""), 0);
    EXPECT_LT(Now(), 2100u);  // the call under way when the end came, and nothing after
    EXPECT_EQ(manager->ListCount(), 0);
}

TEST_F(AdapterListing, AManagerFreedByAHandlerDuringItsWaitIsNotTouchedAgain) {
    Load(std::string(kTwoCards).insert(1, R"("ip_helper": {"delay_ms": 1000},)"));
    auto manager = Manager();
    TAdapterManager* raw = manager.get();
    ScopedTimer free;
    free.Start(pc.Loop(), 1500, false, [&manager] { manager.reset(); });
    EXPECT_EQ(raw->getDevice(false, "", "", ""), 0);
    EXPECT_EQ(manager, nullptr);
    EXPECT_LT(Now(), 2100u);
}

}  // namespace
}  // namespace wiz::test
