#pragma once
// The WPS push-button stack ("JumpStart"), an outside COM server registered
// with the adapter's driver package: its API object and what it hands out
// (adapter infos, adapters, scan lists, the registration engine) and its
// zero-configuration profile store, as our own interfaces.
//
// Every call returns a COM result (HResult). Objects are owned by whoever
// asked for them (std::unique_ptr); destroying one releases it. Listeners are
// called on the loop, never inside a call into the server, and never after
// the engine that calls them was stopped or destroyed, or given another
// listener. Attribute lists are values: the network key travels in them and
// must never be written to a trace.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wiz::platform {

using HResult = std::int32_t;

inline constexpr HResult kSOk = 0;
inline constexpr HResult kSFalse = 1;
inline constexpr HResult kENoInterface = static_cast<HResult>(0x80004002);
inline constexpr HResult kEPointer = static_cast<HResult>(0x80004003);
inline constexpr HResult kEFail = static_cast<HResult>(0x80004005);
inline constexpr HResult kEUnexpected = static_cast<HResult>(0x8000FFFF);
inline constexpr HResult kEInvalidArg = static_cast<HResult>(0x80070057);
inline constexpr HResult kRegdbEClassNotReg = static_cast<HResult>(0x80040154);
inline bool ComFailed(HResult result) { return result < 0; }

// The API object's class and interface.
inline constexpr char kJswApiClsid[] = "{77594188-FA62-45EE-A6D6-77FEBAE0AA77}";
inline constexpr char kIJswApiIid[] = "{6C2216B4-6018-42B9-866B-2F795BD61B66}";

// Attribute numbers.
inline constexpr std::uint32_t kJswAttrAuthenticationFlags = 4100;
inline constexpr std::uint32_t kJswAttrCredential = 4110;
inline constexpr std::uint32_t kJswAttrEncryptionFlags = 4112;
inline constexpr std::uint32_t kJswAttrNetworkKey = 4135;
inline constexpr std::uint32_t kJswAttrBand = 4156;  // 1 "2.4 Ghz", 2 "5 Ghz"
inline constexpr std::uint32_t kJswAttrSsid = 4165;
inline constexpr std::uint32_t kJswAttrListed = 0x10000003;

// Engine modes and events.
inline constexpr std::uint32_t kJswEngineModePushButton = 1;
inline constexpr std::uint32_t kJswEngEvtProtocolSuccess = 9;

// Profile store result codes: kSOk, then 0x80040A00 to 0x80040A0C.
inline constexpr HResult kJswStatusCredentialError = static_cast<HResult>(0x80040A00);
inline constexpr HResult kJswStatusServiceError = static_cast<HResult>(0x80040A0C);

struct JswAttrList;

// One attribute: a number, a text, or a list of attributes.
struct JswAttribute {
    enum class Kind { Number, Text, List };
    std::uint32_t id = 0;
    Kind kind = Kind::Number;
    std::uint32_t number = 0;
    std::string text;
    std::shared_ptr<const JswAttrList> list;
};

struct JswAttrList {
    std::vector<JswAttribute> items;
    // The first attribute of that number, or null.
    const JswAttribute* Find(std::uint32_t id) const {
        for (const JswAttribute& item : items)
            if (item.id == id) return &item;
        return nullptr;
    }
};

// Four numbers, as "1.2.3.4".
using JswVersion = std::array<std::uint32_t, 4>;

enum class JswModule : std::uint32_t { Main = 0, Supplicant = 1, IntermediateDriver = 2, ScIntermediateDriver = 3 };

class JswApiListener {
public:
    virtual ~JswApiListener() = default;
    virtual void OnJswApiEvent(std::uint32_t code, const std::string& text) = 0;
};

class JswEngineListener {
public:
    virtual ~JswEngineListener() = default;
    virtual void OnJswEngineEvent(std::uint32_t code, const std::string& text) = 0;
};

class JswAdapterInfo {
public:
    virtual ~JswAdapterInfo() = default;
    virtual HResult GetName(std::string* name) = 0;
    virtual HResult GetDescription(std::string* description) = 0;
    virtual HResult GetSymbolicName(std::string* name) = 0;
};

class JswAdapterInfoEnum {
public:
    virtual ~JswAdapterInfoEnum() = default;
    // The next adapter info; kSFalse and null at the end.
    virtual HResult GetNext(std::unique_ptr<JswAdapterInfo>* info) = 0;
};

// A network of a scan list.
class JswScanEntry {
public:
    virtual ~JswScanEntry() = default;
    virtual HResult GetAttributes(JswAttrList* attributes) = 0;
};

class JswScanList {
public:
    virtual ~JswScanList() = default;
    virtual HResult GetCount(std::uint32_t* count) = 0;
    // The next entry; kSFalse and null at the end.
    virtual HResult GetNext(std::unique_ptr<JswScanEntry>* entry) = 0;
};

class JswAdapter {
public:
    virtual ~JswAdapter() = default;
    virtual HResult GetCapabilities(JswAttrList* capabilities) = 0;
    // Asks for a new scan; the list is fresh some seconds later.
    virtual HResult RefreshScanList() = 0;
    // The networks of the last scan (only those offering WPS when `only_wps`).
    virtual HResult GetScanList(bool only_wps, std::unique_ptr<JswScanList>* list) = 0;
    // Gives the adapter back to the system (the engine can no longer use it).
    virtual HResult Release() = 0;
};

class JswEngine {
public:
    virtual ~JswEngine() = default;
    virtual HResult SetListener(JswEngineListener* listener) = 0;
    virtual HResult SetTarget(JswScanEntry& network) = 0;
    virtual HResult Start() = 0;
    virtual HResult Stop() = 0;
    // After a protocol success: the network and the credentials received.
    virtual HResult GetProtocolAp(JswAttrList* network) = 0;
    virtual HResult GetProtocolCredentials(JswAttrList* credentials) = 0;
};

class JswApi {
public:
    virtual ~JswApi() = default;
    virtual HResult Initialize() = 0;
    virtual HResult GetModuleVersion(JswModule module, JswVersion* version) = 0;
    virtual HResult SetListener(JswApiListener* listener) = 0;
    virtual HResult EnumAdapters(std::unique_ptr<JswAdapterInfoEnum>* adapters) = 0;
    virtual HResult CreateAdapter(JswAdapterInfo& info, std::unique_ptr<JswAdapter>* adapter) = 0;
    virtual HResult CreateEngine(std::uint32_t mode, JswAdapter& adapter, std::uint32_t reserved,
                                 std::unique_ptr<JswEngine>* engine) = 0;
};

// The zero-configuration profile store of older systems.
class JswProfileStore {
public:
    virtual ~JswProfileStore() = default;
    virtual HResult GetBuildVersion(JswVersion* version) = 0;
    virtual HResult SetTraceLevel(std::uint32_t level) = 0;
    virtual HResult GetStoreName(std::string* name) = 0;
    // Stores the credentials as a profile for the adapter (by its name).
    virtual HResult CreateProfile(const std::string& adapter_name, const JswAttrList& credentials) = 0;
    virtual HResult IsControllingAdapter(const std::string& adapter_name, bool* controlling) = 0;
};

// The slice: creates the server's objects (COM's class creation).
class WpsCom {
public:
    virtual ~WpsCom() = default;
    // The API object (kRegdbEClassNotReg when the server is not registered).
    virtual HResult CreateApi(std::unique_ptr<JswApi>* api) = 0;
    // The profile store, in-process.
    virtual HResult CreateProfileStore(std::unique_ptr<JswProfileStore>* store) = 0;
};

}  // namespace wiz::platform
