#include "win32/platform/win_ip_helper.h"

#include "win32/platform/winsock_api.h"

#include <iphlpapi.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "win32/loop_gate.h"
#include "win32/platform/off_loop_call.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

// In the order of IpHelperEntry.
const char* const kEntryNames[] = {"GetAdaptersInfo",  "GetInterfaceInfo", "GetNumberOfInterfaces", "GetIfEntry",
                                   "IpReleaseAddress", "IpRenewAddress",   "GetPerAdapterInfo"};
constexpr std::size_t kEntryCount = sizeof kEntryNames / sizeof kEntryNames[0];

using GetAdaptersInfoFn = DWORD(WINAPI*)(PIP_ADAPTER_INFO, PULONG);
using GetNumberOfInterfacesFn = DWORD(WINAPI*)(PDWORD);
using GetInterfaceInfoFn = DWORD(WINAPI*)(PIP_INTERFACE_INFO, PULONG);
using GetIfEntryFn = DWORD(WINAPI*)(PMIB_IFROW);
using GetPerAdapterInfoFn = DWORD(WINAPI*)(ULONG, PIP_PER_ADAPTER_INFO, PULONG);

constexpr int kBufferAttempts = 4;  // the first call, then up to three larger buffers

// A reference of the worker's own to the module holding `entry`, so that a
// Release on the loop cannot unload the library under a running call.
class ModuleHold {
public:
    explicit ModuleHold(std::uintptr_t entry) {
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(entry), &module_);
    }
    ~ModuleHold() {
        if (module_) FreeLibrary(module_);
    }
    ModuleHold(const ModuleHold&) = delete;
    ModuleHold& operator=(const ModuleHold&) = delete;
    bool Held() const { return module_ != nullptr; }

private:
    HMODULE module_ = nullptr;
};

// Reads a system buffer: a record is taken only when it lies wholly inside.
class BufferView {
public:
    explicit BufferView(const std::vector<unsigned char>& bytes) : begin_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    template <class Record>
    bool Holds(const Record* record) const {
        auto p = reinterpret_cast<const unsigned char*>(record);
        return record && p >= begin_ && p <= end_ && static_cast<std::size_t>(end_ - p) >= sizeof(Record);
    }

private:
    const unsigned char* begin_;
    const unsigned char* end_;
};

// A fixed-size text field of the system: up to its first NUL.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    std::size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return AnsiToUtf8(std::string_view(field, n));
}

// The address chain that starts at `first` (a record of the buffer), in order.
std::vector<IpAddressText> AddressChain(const IP_ADDR_STRING& first, const BufferView& view) {
    std::vector<IpAddressText> chain;
    for (const IP_ADDR_STRING* a = &first; a && chain.size() < WinIpHelper::kMaxChainRecords; a = a->Next) {
        if (!view.Holds(a)) break;
        chain.push_back({FieldText(a->IpAddress.String), FieldText(a->IpMask.String)});
    }
    return chain;
}

IpAdapterRecord AdapterRecord(const IP_ADAPTER_INFO& info, const BufferView& view) {
    IpAdapterRecord r;
    r.adapter_name = FieldText(info.AdapterName);
    r.description = FieldText(info.Description);
    std::size_t hw = std::min<std::size_t>(info.AddressLength, sizeof info.Address);
    r.hardware_address.assign(info.Address, info.Address + hw);
    r.index = info.Index;
    r.type = info.Type;
    r.dhcp_enabled = info.DhcpEnabled != 0;
    r.addresses = AddressChain(info.IpAddressList, view);
    r.gateways = AddressChain(info.GatewayList, view);
    r.dhcp_servers = AddressChain(info.DhcpServer, view);
#ifdef _WIN64
    r.lease_obtained = static_cast<std::int64_t>(info.LeaseObtained);
    r.lease_expires = static_cast<std::int64_t>(info.LeaseExpires);
#else
    // The 32-bit system writes both lease times as 32-bit numbers, one after
    // the other, whatever this compiler's time_t.
    const auto* lease = reinterpret_cast<const unsigned char*>(&info) + offsetof(IP_ADAPTER_INFO, LeaseObtained);
    std::int32_t obtained = 0;
    std::int32_t expires = 0;
    std::memcpy(&obtained, lease, sizeof obtained);
    std::memcpy(&expires, lease + sizeof obtained, sizeof expires);
    r.lease_obtained = obtained;
    r.lease_expires = expires;
#endif
    return r;
}

IpAdaptersAnswer ReadAdapters(std::uintptr_t entry) {
    ModuleHold hold(entry);
    if (!hold.Held()) return {kErrorNotSupported, {}};
    auto fn = reinterpret_cast<GetAdaptersInfoFn>(entry);
    std::vector<unsigned char> buffer;
    auto call = [fn](void* data, unsigned long* bytes) { return fn(static_cast<PIP_ADAPTER_INFO>(data), bytes); };
    DWORD error = CallWithGrowingBuffer(call, ERROR_BUFFER_OVERFLOW, sizeof(IP_ADAPTER_INFO),
                                        WinIpHelper::kMaxBufferBytes, kBufferAttempts, &buffer);
    IpAdaptersAnswer answer{static_cast<WinError>(error), {}};
    if (error != NO_ERROR) return answer;
    BufferView view(buffer);
    for (auto* info = reinterpret_cast<const IP_ADAPTER_INFO*>(buffer.data());
         info && answer.adapters.size() < WinIpHelper::kMaxChainRecords; info = info->Next) {
        if (!view.Holds(info)) break;
        answer.adapters.push_back(AdapterRecord(*info, view));
    }
    return answer;
}

IpCountAnswer ReadInterfaceCount(std::uintptr_t entry) {
    ModuleHold hold(entry);
    if (!hold.Held()) return {kErrorNotSupported, 0};
    DWORD count = 0;
    DWORD error = reinterpret_cast<GetNumberOfInterfacesFn>(entry)(&count);
    return {static_cast<WinError>(error), error == NO_ERROR ? static_cast<std::uint32_t>(count) : 0};
}

IpInterfacesAnswer ReadInterfaces(std::uintptr_t entry) {
    ModuleHold hold(entry);
    if (!hold.Held()) return {kErrorNotSupported, {}};
    auto fn = reinterpret_cast<GetInterfaceInfoFn>(entry);
    std::vector<unsigned char> buffer;
    auto call = [fn](void* data, unsigned long* bytes) { return fn(static_cast<PIP_INTERFACE_INFO>(data), bytes); };
    DWORD error = CallWithGrowingBuffer(call, ERROR_INSUFFICIENT_BUFFER, sizeof(IP_INTERFACE_INFO),
                                        WinIpHelper::kMaxBufferBytes, kBufferAttempts, &buffer);
    IpInterfacesAnswer answer{static_cast<WinError>(error), {}};
    if (error != NO_ERROR) return answer;
    const auto* table = reinterpret_cast<const IP_INTERFACE_INFO*>(buffer.data());
    // As many entries as the system says, within the buffer.
    std::size_t room = (buffer.size() - offsetof(IP_INTERFACE_INFO, Adapter)) / sizeof(IP_ADAPTER_INDEX_MAP);
    std::size_t count = table->NumAdapters > 0 ? std::min<std::size_t>(table->NumAdapters, room) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const IP_ADAPTER_INDEX_MAP& map = table->Adapter[i];
        answer.interfaces.push_back({map.Index, Utf8(map.Name, sizeof map.Name / sizeof map.Name[0])});
    }
    return answer;
}

IpIfEntryAnswer ReadIfEntry(std::uintptr_t entry, std::uint32_t index) {
    ModuleHold hold(entry);
    if (!hold.Held()) return {kErrorNotSupported, 0};
    MIB_IFROW row;
    std::memset(&row, 0, sizeof row);
    row.dwIndex = index;
    DWORD error = reinterpret_cast<GetIfEntryFn>(entry)(&row);
    return {static_cast<WinError>(error), error == NO_ERROR ? static_cast<std::uint32_t>(row.dwOperStatus) : 0};
}

IpDnsAnswer ReadDns(std::uintptr_t entry, std::uint32_t index) {
    ModuleHold hold(entry);
    if (!hold.Held()) return {kErrorNotSupported, {}};
    auto fn = reinterpret_cast<GetPerAdapterInfoFn>(entry);
    std::vector<unsigned char> buffer;
    auto call = [fn, index](void* data, unsigned long* bytes) {
        return fn(index, static_cast<PIP_PER_ADAPTER_INFO>(data), bytes);
    };
    DWORD error = CallWithGrowingBuffer(call, ERROR_BUFFER_OVERFLOW, sizeof(IP_PER_ADAPTER_INFO),
                                        WinIpHelper::kMaxBufferBytes, kBufferAttempts, &buffer);
    IpDnsAnswer answer{static_cast<WinError>(error), {}};
    if (error != NO_ERROR) return answer;
    BufferView view(buffer);
    const auto* info = reinterpret_cast<const IP_PER_ADAPTER_INFO*>(buffer.data());
    for (const IpAddressText& server : AddressChain(info->DnsServerList, view)) answer.dns_servers.push_back(server.address);
    return answer;
}

}  // namespace

unsigned long CallWithGrowingBuffer(const SizedCall& call, unsigned long grow_code, std::size_t first_bytes,
                                    std::size_t max_bytes, int attempts, std::vector<unsigned char>* buffer) {
    std::size_t size = std::max<std::size_t>(first_bytes, 1);
    unsigned long error = ERROR_INVALID_PARAMETER;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        buffer->assign(size, 0);
        auto bytes = static_cast<unsigned long>(size);
        error = call(buffer->data(), &bytes);
        if (error != grow_code) return error;
        // The size asked for; one that does not grow or passes the bound ends the tries.
        if (bytes <= size || bytes > max_bytes) return error;
        size = bytes;
    }
    return error;
}

WinIpHelper::WinIpHelper(EventLoop& loop, std::wstring library)
    : library_(std::move(library)), entries_(kEntryCount, 0), gate_(std::make_shared<LoopGate>(loop)) {}

WinIpHelper::~WinIpHelper() {
    gate_->Close();
    Release();
}

bool WinIpHelper::Load() {
    if (module_) return true;
    HMODULE module = LoadLibraryW(library_.c_str());
    if (!module) return false;
    module_ = module;
    for (std::size_t i = 0; i < kEntryCount; ++i)
        entries_[i] = reinterpret_cast<std::uintptr_t>(GetProcAddress(module, kEntryNames[i]));
    return true;
}

void WinIpHelper::Release() {
    if (module_) FreeLibrary(static_cast<HMODULE>(module_));
    module_ = nullptr;
    std::fill(entries_.begin(), entries_.end(), 0);
}

std::uintptr_t WinIpHelper::EntryPoint(IpHelperEntry entry) {
    auto i = static_cast<std::size_t>(entry);
    return i < entries_.size() ? entries_[i] : 0;
}

CallHandle WinIpHelper::GetAdaptersInfo(std::function<void(IpAdaptersAnswer)> done) {
    std::uintptr_t entry = EntryPoint(IpHelperEntry::GetAdaptersInfo);
    IpAdaptersAnswer missing{kErrorNotSupported, {}};
    if (!entry) return CompleteOnLoop(gate_, std::move(done), missing);
    return RunOffLoop<IpAdaptersAnswer>(gate_, [entry] { return ReadAdapters(entry); }, std::move(done),
                                        {kErrorNotEnoughMemory, {}});
}

CallHandle WinIpHelper::GetNumberOfInterfaces(std::function<void(IpCountAnswer)> done) {
    std::uintptr_t entry = EntryPoint(IpHelperEntry::GetNumberOfInterfaces);
    if (!entry) return CompleteOnLoop(gate_, std::move(done), IpCountAnswer{kErrorNotSupported, 0});
    return RunOffLoop<IpCountAnswer>(gate_, [entry] { return ReadInterfaceCount(entry); }, std::move(done),
                                     {kErrorNotEnoughMemory, 0});
}

CallHandle WinIpHelper::GetInterfaceInfo(std::function<void(IpInterfacesAnswer)> done) {
    std::uintptr_t entry = EntryPoint(IpHelperEntry::GetInterfaceInfo);
    if (!entry) return CompleteOnLoop(gate_, std::move(done), IpInterfacesAnswer{kErrorNotSupported, {}});
    return RunOffLoop<IpInterfacesAnswer>(gate_, [entry] { return ReadInterfaces(entry); }, std::move(done),
                                          {kErrorNotEnoughMemory, {}});
}

CallHandle WinIpHelper::GetIfEntry(std::uint32_t index, std::function<void(IpIfEntryAnswer)> done) {
    std::uintptr_t entry = EntryPoint(IpHelperEntry::GetIfEntry);
    if (!entry) return CompleteOnLoop(gate_, std::move(done), IpIfEntryAnswer{kErrorNotSupported, 0});
    return RunOffLoop<IpIfEntryAnswer>(gate_, [entry, index] { return ReadIfEntry(entry, index); }, std::move(done),
                                       {kErrorNotEnoughMemory, 0});
}

CallHandle WinIpHelper::GetPerAdapterInfo(std::uint32_t index, std::function<void(IpDnsAnswer)> done) {
    std::uintptr_t entry = EntryPoint(IpHelperEntry::GetPerAdapterInfo);
    if (!entry) return CompleteOnLoop(gate_, std::move(done), IpDnsAnswer{kErrorNotSupported, {}});
    return RunOffLoop<IpDnsAnswer>(gate_, [entry, index] { return ReadDns(entry, index); }, std::move(done),
                                   {kErrorNotEnoughMemory, {}});
}

}  // namespace wiz::win32
