#pragma once
// The IP helper library, bound at run time by the names of its entry points.
// Each call runs on a worker thread (the system may take seconds to answer),
// holding its own reference to the library so that a Release meanwhile
// cannot unload it under the call; the answer comes back through the loop.
// The buffers and their sizes are dealt with here: a call that asks for a
// larger buffer (111 or 122) is made again with the size it asked for.
//
// Bounds on what the system hands back: at most kMaxChainRecords records in
// a chain (adapters, addresses of a chain, DNS servers), the interface table
// as long as the system says but within its buffer, and every buffer at most
// kMaxBufferBytes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "platform/ip_helper.h"

namespace wiz::win32 {

class LoopGate;

class WinIpHelper : public platform::IpHelper {
public:
    static constexpr std::size_t kMaxChainRecords = 256;
    static constexpr std::size_t kMaxBufferBytes = 4 * 1024 * 1024;

    // `library`: the file to bind ("iphlpapi.dll"; a test names another).
    explicit WinIpHelper(EventLoop& loop, std::wstring library = L"iphlpapi.dll");
    ~WinIpHelper() override;
    WinIpHelper(const WinIpHelper&) = delete;
    WinIpHelper& operator=(const WinIpHelper&) = delete;

    bool Load() override;
    void Release() override;
    std::uintptr_t EntryPoint(platform::IpHelperEntry entry) override;

    platform::CallHandle GetAdaptersInfo(std::function<void(platform::IpAdaptersAnswer)> done) override;
    platform::CallHandle GetNumberOfInterfaces(std::function<void(platform::IpCountAnswer)> done) override;
    platform::CallHandle GetInterfaceInfo(std::function<void(platform::IpInterfacesAnswer)> done) override;
    platform::CallHandle GetIfEntry(std::uint32_t index, std::function<void(platform::IpIfEntryAnswer)> done) override;
    platform::CallHandle GetPerAdapterInfo(std::uint32_t index, std::function<void(platform::IpDnsAnswer)> done) override;

private:
    std::wstring library_;
    void* module_ = nullptr;  // HMODULE
    std::vector<std::uintptr_t> entries_;
    std::shared_ptr<LoopGate> gate_;
};

// A call that fills a caller's buffer and says, with `grow_code`, that it
// needs a larger one (setting the size it needs): made with `first_bytes`,
// then again with each size asked for, at most `attempts` times in all and
// never beyond `max_bytes`. The buffer is zero-filled before each call and
// keeps the last call's contents; the result is the last call's code.
using SizedCall = std::function<unsigned long(void* buffer, unsigned long* bytes)>;
unsigned long CallWithGrowingBuffer(const SizedCall& call, unsigned long grow_code, std::size_t first_bytes,
                                    std::size_t max_bytes, int attempts, std::vector<unsigned char>* buffer);

}  // namespace wiz::win32
