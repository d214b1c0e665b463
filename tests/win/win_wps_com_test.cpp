// The WPS stack's COM client (WinWpsCom) against our stand-in server
// JumpStart.dll (beside win_tests.exe), registered in this Wine prefix for the
// test's time: the push-button road from the API to the credentials, with
// the engine's events heard on the loop, the profile store, and the class
// not registered.
// The stand-in reads its world (JUMPSTART_WORLD) once per process, when its
// first object is made; its clock is the real tick count, and the box's
// button is pressed 1 s after the engine's start (the outcome comes when the
// protocol has started, 3 s after it). Waits are on the loop, bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "win32/platform/wide_text.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

constexpr char kBoxKey[] = "7F3A9C21B8E4D6";
constexpr char kAdapter[] = "Carte Wi-Fi intégrée";

constexpr char kWorld[] = R"({
  "wifi": {
    "adapters": [ { "name": "Carte Wi-Fi intégrée" } ],
    "networks": [
      { "ssid": "Café de la Gare", "security": "open", "signal": 40 },
      { "ssid": "Pellbox_1A2B", "key": "7F3A9C21B8E4D6", "wps": true, "signal": 80, "box": true }
    ]
  },
  "wps": { "button_after_ms": 1000, "versions": { "main": "2.1.0.12" } }
})";

using RegisterCall = HRESULT(STDAPICALLTYPE*)();

// The stand-in loaded for its registration calls.
class StandIn {
public:
    StandIn() : module_(LoadLibraryW(Wide(ProgramFolder() + "\\JumpStart.dll").c_str())) {}
    ~StandIn() {
        if (module_) FreeLibrary(module_);
    }
    bool Loaded() const { return module_ != nullptr; }
    HRESULT Call(const char* name) {
        auto call = reinterpret_cast<RegisterCall>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
        return call ? call() : E_NOTIMPL;
    }

private:
    HMODULE module_;
};

struct Recorder : JswEngineListener {
    void OnJswEngineEvent(std::uint32_t code, const std::string& text) override {
        codes.push_back(code);
        texts.push_back(text);
    }
    bool Ended() const {
        return std::any_of(codes.begin(), codes.end(), [](std::uint32_t c) { return c == 9 || c == 10 || c == 13; });
    }
    std::vector<std::uint32_t> codes;
    std::vector<std::string> texts;
};

class WinWpsComTest : public WinPcTest {
protected:
    void SetUp() override {
        WinPcTest::SetUp();
        ASSERT_TRUE(stand_in.Loaded()) << "JumpStart.dll beside win_tests.exe";
    }
    void TearDown() override {
        stand_in.Call("DllUnregisterServer");
        WinPcTest::TearDown();
    }
    StandIn stand_in;
};

TEST_F(WinWpsComTest, TheClassNotRegistered) {
    ASSERT_EQ(stand_in.Call("DllUnregisterServer"), S_OK);
    std::unique_ptr<JswApi> api;
    EXPECT_EQ(pc.wps.CreateApi(&api), kRegdbEClassNotReg);
    EXPECT_EQ(api, nullptr);
    std::unique_ptr<JswProfileStore> store;
    EXPECT_EQ(pc.wps.CreateProfileStore(&store), kRegdbEClassNotReg);
}

TEST_F(WinWpsComTest, PushButtonRoadUpToTheKey) {
    ScratchFolder folder("wps_com");
    std::string world = folder / "world.json";
    {
        std::FILE* f = _wfopen(Wide(world).c_str(), L"wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(kWorld, 1, sizeof kWorld - 1, f);
        std::fclose(f);
    }
    SetEnvironmentVariableW(L"JUMPSTART_WORLD", Wide(world).c_str());
    ASSERT_EQ(stand_in.Call("DllRegisterServer"), S_OK);

    std::unique_ptr<JswApi> api;
    ASSERT_EQ(pc.wps.CreateApi(&api), kSOk);
    ASSERT_EQ(api->Initialize(), kSOk);
    JswVersion version{};
    ASSERT_EQ(api->GetModuleVersion(JswModule::Main, &version), kSOk);
    EXPECT_EQ(version, (JswVersion{2, 1, 0, 12}));

    std::unique_ptr<JswAdapterInfoEnum> infos;
    ASSERT_EQ(api->EnumAdapters(&infos), kSOk);
    std::unique_ptr<JswAdapterInfo> info;
    ASSERT_EQ(infos->GetNext(&info), kSOk);
    std::string description, name;
    ASSERT_EQ(info->GetDescription(&description), kSOk);
    EXPECT_EQ(description, kAdapter);  // UTF-8 through the BSTRs and back
    ASSERT_EQ(info->GetName(&name), kSOk);
    std::unique_ptr<JswAdapterInfo> none;
    EXPECT_EQ(infos->GetNext(&none), kSFalse);
    EXPECT_EQ(none, nullptr);

    std::unique_ptr<JswAdapter> adapter;
    ASSERT_EQ(api->CreateAdapter(*info, &adapter), kSOk);
    JswAttrList capabilities;
    ASSERT_EQ(adapter->GetCapabilities(&capabilities), kSOk);
    ASSERT_NE(capabilities.Find(kJswAttrBand), nullptr);
    EXPECT_EQ(capabilities.Find(kJswAttrBand)->number, 1u);

    // The scan is done 1.5 s after the request, as the manager waits for it.
    ASSERT_EQ(adapter->RefreshScanList(), kSOk);
    pc.loop.PumpedWait(2000);
    std::unique_ptr<JswScanList> all;
    ASSERT_EQ(adapter->GetScanList(false, &all), kSOk);
    std::uint32_t count = 0;
    ASSERT_EQ(all->GetCount(&count), kSOk);
    EXPECT_EQ(count, 2u);
    std::unique_ptr<JswScanList> wps;
    ASSERT_EQ(adapter->GetScanList(true, &wps), kSOk);
    std::unique_ptr<JswScanEntry> entry;
    ASSERT_EQ(wps->GetNext(&entry), kSOk);
    JswAttrList attributes;
    ASSERT_EQ(entry->GetAttributes(&attributes), kSOk);
    ASSERT_NE(attributes.Find(kJswAttrSsid), nullptr);
    EXPECT_EQ(attributes.Find(kJswAttrSsid)->text, "Pellbox_1A2B");
    std::unique_ptr<JswScanEntry> end;
    EXPECT_EQ(wps->GetNext(&end), kSFalse);

    std::unique_ptr<JswEngine> engine;
    ASSERT_EQ(api->CreateEngine(kJswEngineModePushButton, *adapter, 0, &engine), kSOk);
    Recorder seen;
    ASSERT_EQ(engine->SetListener(&seen), kSOk);
    ASSERT_EQ(engine->SetTarget(*entry), kSOk);
    ASSERT_EQ(engine->Start(), kSOk);
    EXPECT_TRUE(seen.codes.empty()) << "an event inside Start";
    ASSERT_EQ(pc.loop.WaitUntil([&] { return seen.Ended(); }, 20000), WaitEnd::Condition)
        << "no outcome within 20 s; events seen: " << seen.codes.size();
    EXPECT_EQ(seen.codes, (std::vector<std::uint32_t>{19, 2, 3, 5, 6, 8, 12, 9}));
    EXPECT_EQ(seen.texts.at(3), "Pellbox_1A2B");

    JswAttrList credentials;
    ASSERT_EQ(engine->GetProtocolCredentials(&credentials), kSOk);
    const JswAttribute* credential = credentials.Find(kJswAttrCredential);
    ASSERT_NE(credential, nullptr);
    ASSERT_EQ(credential->kind, JswAttribute::Kind::List);
    const JswAttribute* key = credential->list->Find(kJswAttrNetworkKey);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text, kBoxKey);
    JswAttrList ap;
    ASSERT_EQ(engine->GetProtocolAp(&ap), kSOk);
    EXPECT_EQ(ap.Find(kJswAttrSsid)->text, "Pellbox_1A2B");
    EXPECT_EQ(engine->Stop(), kSOk);
    EXPECT_EQ(adapter->Release(), kSOk);

    // The credentials go back to the server as an object of ours.
    std::unique_ptr<JswProfileStore> store;
    ASSERT_EQ(pc.wps.CreateProfileStore(&store), kSOk);
    std::string store_name;
    ASSERT_EQ(store->GetStoreName(&store_name), kSOk);
    EXPECT_EQ(store_name, "JumpStart WZC Profile Store");
    EXPECT_EQ(store->CreateProfile(name, credentials), kSOk);
    EXPECT_EQ(store->CreateProfile("Autre carte", credentials), kEInvalidArg);
    bool controlling = false;
    ASSERT_EQ(store->IsControllingAdapter(name, &controlling), kSOk);
    EXPECT_TRUE(controlling);

    // A second run stopped before the press hears nothing after the stop.
    Recorder second;
    ASSERT_EQ(engine->SetListener(&second), kSOk);
    ASSERT_EQ(engine->Start(), kSOk);
    ASSERT_EQ(pc.loop.WaitUntil([&] { return second.codes.size() >= 3; }, 20000), WaitEnd::Condition);
    EXPECT_EQ(engine->Stop(), kSOk);
    std::size_t heard = second.codes.size();
    pc.loop.PumpedWait(4000);
    EXPECT_EQ(second.codes.size(), heard);
    EXPECT_EQ(seen.codes.size(), 8u);  // the first listener heard nothing more

    SetEnvironmentVariableW(L"JUMPSTART_WORLD", nullptr);
}

}  // namespace
}  // namespace wiz::win32::test
