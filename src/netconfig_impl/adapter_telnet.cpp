// The Telnet test of the adapters' gateways: one engine for the test, with
// the manager's keywords and trace switch, freed at its end.
#include <memory>

#include "box_impl/telnet_ftp_scenar.h"
#include "netconfig_impl/adapter_manager.h"

namespace wiz::netconfig {

void TAdapterManager::TestTelnet(const std::vector<TAdapter*>& adapters) {
    const Liveness manager = life_.Watch();
    auto engine = std::make_unique<box::TTelnetFTPScenar>();
    engine->SetCodeSiteSpeak(CodeSiteSpeak());
    Dictionnaire.CopytoDico(&engine->Dictionnaire, 1);
    for (TAdapter* adapter : adapters) {
        CodeSite.Send("NO Script de test is given=> just test to connect and cut connexion");
        const int result = engine->Telnetpossible(adapter->IPDefaultGateway, false);
        if (manager.Gone() || Loop().Terminated()) throw CallInterrupted{};
        adapter->TelnetAvailable = result;
        CodeSite.Send("TelnetAvailable " + adapter->IPDefaultGateway, static_cast<long long>(result));
    }
}

void TAdapterManager::FillInfoTelnet() {
    auto trace = Routine("FillInfoTelnet");
    std::vector<TAdapter*> adapters;
    for (ListEntry& entry : adapters_) adapters.push_back(entry.adapter.get());
    TestTelnet(adapters);
}

void TAdapterManager::FillInfoTelnet_OnlyOne(TAdapter& adapter) {
    auto trace = Routine("FillInfoTelnet_OnlyOne");
    TestTelnet({&adapter});
}

}  // namespace wiz::netconfig
