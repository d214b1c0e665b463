// The profiles stored for an adapter: listed with their documents, added
// (from settings or a ready document), read and deleted.
#include "base/text.h"
#include "wlan/wlan_api_manager.h"
#include "wlan/wlan_api_manager_handle.h"
#include "wlan/wlan_codes.h"
#include "wlan/wlan_guid_text.h"
#include "wlan/wlan_profile_text.h"
#include "wlan/wlan_record_text.h"

namespace wiz::wlan {

namespace {

// The access Windows grants on a stored profile.
constexpr std::uint32_t kAccessRead = 0x20001;
constexpr std::uint32_t kAccessExecute = 0x20021;
constexpr std::uint32_t kAccessWrite = 0x70023;

bool Grants(std::uint32_t granted, std::uint32_t access) { return (granted & access) == access; }

}  // namespace

bool TWLANAPIManager::RefreshWLANProfilesList(const std::string& adapter_guid) {
    Profiles_.clear();
    Liveness alive = token_.Watch();
    auto body = [&] {
        const std::string guid = GUIDTextOrZero(adapter_guid);
        OpenedHandle handle(*this);
        if (!handle.Open()) return false;
        std::vector<platform::WlanProfileInfo> infos;
        platform::WinError e = Api()->GetProfileList(handle.Get(), guid, &infos);
        if (e != platform::kErrorSuccess) {
            FailCall("WlanGetProfileList", e);
            handle.Close();
            return false;
        }
        if (infos.size() > static_cast<std::size_t>(kMaxListEntries)) {
            Logger_.SendError("Number of profile found > " + std::to_string(kMaxListEntries) +
                              ". Ignoring other profiles.");
            infos.resize(kMaxListEntries);
        }
        bool every_document = true;
        for (const platform::WlanProfileInfo& info : infos) {
            Logger_.Send(WLAN_PROFILE_INFOToStr(info));
            TWLANProfile p;
            p.Name = info.name;
            p.Index = static_cast<int>(Profiles_.size());
            p.AdapterGUID = adapter_guid;
            p.GroupPolicy = (info.flags & platform::kWlanProfileGroupPolicy) != 0;
            p.PerUser = (info.flags & platform::kWlanProfileUser) != 0;
            std::uint32_t granted = 0;
            if (ReadProfile(handle.Get(), guid, info.name, &granted, &p.XML)) {
                p.CanRead = Grants(granted, kAccessRead);
                p.CanExecute = Grants(granted, kAccessExecute);
                p.CanWrite = Grants(granted, kAccessWrite);
                p.SSID = ProfileDocumentSSID(p.XML);
            } else {
                every_document = false;
            }
            Profiles_.push_back(std::move(p));
        }
        return handle.Close() && every_document;
    };
    bool result = Begin("RefreshWLANProfilesList") && Guarded(body);
    CompareProfiles();
    return !alive.Gone() && result;
}

bool TWLANAPIManager::ReadProfile(platform::WlanHandle handle, const std::string& guid, const std::string& name,
                                  std::uint32_t* granted_access, std::string* document) {
    std::uint32_t flags = 0;
    platform::WinError e = Api()->GetProfile(handle, guid, name, document, &flags, granted_access);
    if (e != platform::kErrorSuccess) {
        FailCall("WlanGetProfile", e);
        return false;
    }
    return true;
}

bool TWLANAPIManager::GetXMLDescription(const std::string& adapter_guid, const std::string& profile_name,
                                        std::uint32_t& granted_access, std::string& document) {
    auto body = [&] {
        OpenedHandle handle(*this);
        if (!handle.Open()) return false;
        bool read = ReadProfile(handle.Get(), GUIDTextOrZero(adapter_guid), profile_name, &granted_access, &document);
        return handle.Close() && read;
    };
    return Begin("GetXMLDescription") && Guarded(body);
}

bool TWLANAPIManager::AddWLANProfile(const std::string& adapter_guid, const std::string& profile_name,
                                     const std::string& ssid, std::uint8_t authentication, std::uint8_t encryption,
                                     std::uint8_t connection_mode, std::uint8_t connection_type, bool auto_switch,
                                     bool masked_ssid, const std::string& key_material, std::uint8_t key_type,
                                     bool overwrite, bool per_user, bool group_policy) {
    Logger_.Send("Generating XML Profile");
    const std::string document = GenerateXMLProfile(profile_name, ssid, authentication, encryption, connection_mode,
                                                    connection_type, auto_switch, masked_ssid, key_material, key_type);
    return AddWLANProfileWithXMLDescription(adapter_guid, document, overwrite, per_user, group_policy);
}

bool TWLANAPIManager::AddWLANProfileWithXMLDescription(const std::string& adapter_guid, const std::string& document,
                                                       bool overwrite, bool per_user, bool group_policy) {
    Liveness alive = token_.Watch();
    auto body = [&] {
        Logger_.SendString("XML Profile", ProfileDocumentWithoutKey(document));
        OpenedHandle handle(*this);
        if (!handle.Open()) return false;
        const std::uint32_t flags =
            (group_policy ? platform::kWlanProfileGroupPolicy : 0) | (per_user ? platform::kWlanProfileUser : 0);
        std::uint32_t reason = 0;
        platform::WinError e =
            Api()->SetProfile(handle.Get(), GUIDTextOrZero(adapter_guid), flags, document, overwrite, &reason);
        Logger_.SendString("ReasonCode", WLAN_REASON_CODEToStr(reason));
        if (e != platform::kErrorSuccess) FailCall("WlanSetProfile", e);
        return handle.Close() && e == platform::kErrorSuccess;
    };
    bool added = Begin("AddWLANProfileWithXMLDescription") && Guarded(body);
    if (added) RefreshWLANProfilesList(adapter_guid);
    return !alive.Gone() && added;
}

bool TWLANAPIManager::DeleteProfile(const std::string& adapter_guid, const std::string& profile_name) {
    Liveness alive = token_.Watch();
    auto body = [&] {
        OpenedHandle handle(*this);
        if (!handle.Open()) return false;
        platform::WinError e = Api()->DeleteProfile(handle.Get(), GUIDTextOrZero(adapter_guid), profile_name);
        if (e != platform::kErrorSuccess) FailCall("WlanDeleteProfile", e);
        return handle.Close() && e == platform::kErrorSuccess;
    };
    bool deleted = Begin("DeleteProfile") && Guarded(body);
    if (deleted) RefreshWLANProfilesList(adapter_guid);
    return !alive.Gone() && deleted;
}

}  // namespace wiz::wlan
