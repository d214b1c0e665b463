#include "unit/wlan/manager_pc.h"

#include "base/text.h"
#include "shell/app_data.h"
#include "wlan/wlan_system.h"

namespace wiz::test {

ManagerPc::ManagerPc(const std::string& world, WlanOs os) : WlanPc(world) {
    shell::TAppData& a = shell::AppData();
    a.IsNT = true;
    a.IsXP = os == WlanOs::XP;
    a.IsVista = os == WlanOs::Vista;
    wlan::ResetWlanClientVersion();
    ThePc().wlan = &api;
}

ManagerPc::~ManagerPc() { wlan::ResetWlanClientVersion(); }

wlan::TWLANAPIBinding ManagerPc::Binding() {
    return {.LoadDLL =
                [this](wlan::TLogger* logger) {
                    logger->SetClock([] {
                        std::tm t{};
                        t.tm_year = 109;
                        t.tm_mday = 1;
                        return t;
                    });
                    logger->SetEnabled(true);
                    return api.Load() != 0;
                },
            .UnLoadDll = [this](wlan::TLogger*) { return api.Free(); },
            .DLLLoaded = [this] { return api.loaded; }};
}

std::unique_ptr<wlan::TWLANAPIManager> ManagerPc::Make() { return std::make_unique<wlan::TWLANAPIManager>(Binding()); }

std::vector<std::string> ManagerPc::Logged() {
    std::string bytes;
    pc.files.ReadFile(wlan::TLogger::FilePath(), &bytes);
    const std::string prefix = "[01/01/2009 00:00:00 - WLANAPIManager]";
    std::vector<std::string> out;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find("\r\n", at);
        std::string line = bytes.substr(at, end - at);
        out.push_back(StartsWith(line, prefix) ? line.substr(prefix.size()) : line);
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return out;
}

bool ManagerPc::Logs(const std::string& text) {
    for (const std::string& line : Logged())
        if (Trim(line) == text) return true;
    return false;
}

}  // namespace wiz::test
