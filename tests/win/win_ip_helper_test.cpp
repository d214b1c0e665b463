// The IP helper library under Wine (the wineserver's own network namespace):
// the bound entries, the adapters' chain and the interface table agreeing
// with each other, a library without the entries, and the buffer retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/await_call.h"
#include "win_test_support.h"
#include "win32/platform/win_ip_helper.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

// Checks an IP helper wrapper and its buffer-growing routine. The fixture tests start calls
// through Ask, which pumps the loop until the answer comes or kBound milliseconds pass, and then
// look at the error code before the data. Adapter indexes from one answer serve as keys into the
// interface table and the per-interface calls, so the answers are checked against each other.
// Other tests change the library's state with Load and Release, where order matters. The last test
// needs no system library: scripted callables stand in for the system call and record the buffer
// sizes they are offered.
constexpr std::uint32_t kBound = 20000;

// Answer can't be deduced from the arguments, so each caller names it. An empty result means no
// answer came in time, so callers assert has_value before reading it.
template <class Answer, class Start>
std::optional<Answer> Ask(Start&& start) {
    // Lives in Ask's own frame because the callback holds a reference to it and runs after the
    // starting lambda has returned.
    bool inside = true;
    std::optional<Answer> answer = AwaitCall<Answer>([&](auto done) {
        CallHandle call = start([done, &inside](Answer a) {
            EXPECT_FALSE(inside) << "answered inside the starting call";
            done(std::move(a));
        });
        // Cleared only once start has returned: a callback run synchronously within start still
        // sees true and fails the test.
        inside = false;
        return call;
    }, kBound);
    return answer;
}

class WinIpHelperTest : public WinPcTest {};

TEST_F(WinIpHelperTest, ListsTheAdaptersAndTheirInterfaces) {
    WinIpHelper& ip = pc.ip_helper;
    ASSERT_TRUE(ip.Load());
    for (IpHelperEntry e : {IpHelperEntry::GetAdaptersInfo, IpHelperEntry::GetInterfaceInfo,
                            IpHelperEntry::GetNumberOfInterfaces, IpHelperEntry::GetIfEntry,
                            IpHelperEntry::GetPerAdapterInfo})
        EXPECT_NE(ip.EntryPoint(e), 0u) << static_cast<int>(e);
    // Two non-zero addresses could still be one function bound twice; this tells the two slots
    // apart.
    EXPECT_NE(ip.EntryPoint(IpHelperEntry::GetAdaptersInfo), ip.EntryPoint(IpHelperEntry::GetInterfaceInfo));

    auto adapters = Ask<IpAdaptersAnswer>([&](auto done) { return ip.GetAdaptersInfo(done); });
    ASSERT_TRUE(adapters.has_value());
    ASSERT_EQ(adapters->error, kErrorSuccess);
    ASSERT_FALSE(adapters->adapters.empty());
    auto table = Ask<IpInterfacesAnswer>([&](auto done) { return ip.GetInterfaceInfo(done); });
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->error, kErrorSuccess);
    auto count = Ask<IpCountAnswer>([&](auto done) { return ip.GetNumberOfInterfaces(done); });
    ASSERT_TRUE(count.has_value());
    ASSERT_EQ(count->error, kErrorSuccess);
    // Not an equality: the system's count includes the loopback interface, which the interface
    // table leaves out.
    EXPECT_GE(count->count, table->interfaces.size());

    for (const IpAdapterRecord& a : adapters->adapters) {
        SCOPED_TRACE(a.description);
        std::printf("[ adapter ] index %u type %u name %s description \"%s\" dhcp %d address %s gateway %s\n",
                    a.index, a.type, a.adapter_name.c_str(), a.description.c_str(), a.dhcp_enabled ? 1 : 0,
                    a.addresses.empty() ? "-" : a.addresses[0].address.c_str(),
                    a.gateways.empty() ? "-" : a.gateways[0].address.c_str());
        EXPECT_FALSE(a.adapter_name.empty());
        EXPECT_FALSE(a.addresses.empty());
        EXPECT_LE(a.hardware_address.size(), 8u);
        // The same interface in the table, by index, with its name ending in the adapter's name.
        auto in_table = std::find_if(table->interfaces.begin(), table->interfaces.end(),
                                     [&](const IpInterfaceName& i) { return i.index == a.index; });
        // Must be fatal, since the next line dereferences the iterator.
        ASSERT_NE(in_table, table->interfaces.end());
        EXPECT_NE(in_table->name.find(a.adapter_name), std::string::npos) << in_table->name;

        auto entry = Ask<IpIfEntryAnswer>([&](auto done) { return ip.GetIfEntry(a.index, done); });
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->error, kErrorSuccess);
        auto dns = Ask<IpDnsAnswer>([&](auto done) { return ip.GetPerAdapterInfo(a.index, done); });
        ASSERT_TRUE(dns.has_value());
        EXPECT_EQ(dns->error, kErrorSuccess);
    }
}

TEST_F(WinIpHelperTest, EntriesMissingOrNotLoadedAnswerNotSupported) {
    // A system library without any of the entries stands for an old system's iphlpapi.dll.
    WinIpHelper bare(pc.loop, L"version.dll");
    // The unloaded pass has to come first: bare outlives both passes and stays loaded after the
    // second one's Load.
    for (bool load : {false, true}) {
        SCOPED_TRACE(load ? "loaded without the entries" : "not loaded");
        if (load) {
            // Loading succeeds although the entries are absent; their absence shows only as zero
            // addresses and as the error of each call.
            ASSERT_TRUE(bare.Load());
        }
        EXPECT_EQ(bare.EntryPoint(IpHelperEntry::GetAdaptersInfo), 0u);
        EXPECT_EQ(bare.EntryPoint(IpHelperEntry::IpRenewAddress), 0u);
        auto adapters = Ask<IpAdaptersAnswer>([&](auto done) { return bare.GetAdaptersInfo(done); });
        auto count = Ask<IpCountAnswer>([&](auto done) { return bare.GetNumberOfInterfaces(done); });
        auto table = Ask<IpInterfacesAnswer>([&](auto done) { return bare.GetInterfaceInfo(done); });
        // Index 1 need not exist here: with no entry bound there is no system function to look it
        // up.
        auto entry = Ask<IpIfEntryAnswer>([&](auto done) { return bare.GetIfEntry(1, done); });
        auto dns = Ask<IpDnsAnswer>([&](auto done) { return bare.GetPerAdapterInfo(1, done); });
        ASSERT_TRUE(adapters && count && table && entry && dns);
        EXPECT_EQ(adapters->error, kErrorNotSupported);
        EXPECT_EQ(count->error, kErrorNotSupported);
        EXPECT_EQ(table->error, kErrorNotSupported);
        EXPECT_EQ(entry->error, kErrorNotSupported);
        EXPECT_EQ(dns->error, kErrorNotSupported);
    }
    // Released, the real library's entries go with it.
    WinIpHelper& ip = pc.ip_helper;
    // Loaded first, so that the zero address below is the work of Release and not of a library
    // that was never loaded.
    ASSERT_TRUE(ip.Load());
    ip.Release();
    EXPECT_EQ(ip.EntryPoint(IpHelperEntry::GetAdaptersInfo), 0u);
    auto adapters = Ask<IpAdaptersAnswer>([&](auto done) { return ip.GetAdaptersInfo(done); });
    ASSERT_TRUE(adapters.has_value());
    EXPECT_EQ(adapters->error, kErrorNotSupported);
}

TEST_F(WinIpHelperTest, AReleaseWhileACallRunsLeavesTheCallItsLibrary) {
    WinIpHelper& ip = pc.ip_helper;
    ASSERT_TRUE(ip.Load());
    std::optional<IpAdaptersAnswer> answer;
    CallHandle call = ip.GetAdaptersInfo([&](IpAdaptersAnswer a) { answer = std::move(a); });
    // The loop has not been pumped since the call started, so its answer is still to be delivered.
    // Success below, rather than kErrorNotSupported, shows that the call kept what it needed.
    ip.Release();
    pc.loop.WaitUntil([&] { return answer.has_value(); }, kBound);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->error, kErrorSuccess);
}

// A call that wants `sizes` bytes, one after the other (the last one is enough).
struct Wanting {
    // Must not be empty: the index into it is a minimum less one.
    std::vector<unsigned long> sizes;
    // Has to match the retry code handed to CallWithGrowingBuffer, or the first refusal would end
    // the calls.
    unsigned long grow_code = 111;
    std::vector<unsigned long> given;  // the buffer size of each call
    unsigned long operator()(void* buffer, unsigned long* bytes) {
        given.push_back(*bytes);
        // Call n uses entry n, and calls past the end reuse the last. With sizes {1000}, the call
        // given 640 asks for 1000, and the second, given 1000, again compares with 1000 and
        // succeeds.
        std::size_t i = std::min(given.size(), sizes.size()) - 1;
        if (*bytes < sizes[i]) {
            *bytes = sizes[i];
            return grow_code;
        }
        // Writes the full size it was told, so the buffer must really be that long; the pattern
        // lets the test recognise the returned buffer as the one written.
        std::memset(buffer, 0x5A, *bytes);
        return 0;
    }
};

TEST(CallWithGrowingBuffer, RetriesWithTheAskedSizeWithinItsBounds) {
    struct Case {
        const char* name;
        std::vector<unsigned long> sizes;
        std::size_t max_bytes;
        unsigned long result;
        std::vector<unsigned long> given;
    };
    // With a limit of four calls, "keeps growing" is offered 640, 1000, 2000 and 3000; the fourth
    // asks for 4000 and gets 111 back, although 4000 is below 65536. In the last case 10000
    // exceeds 4096, so no second call is made.
    const Case cases[] = {
        {"fits at once", {100}, 4096, 0, {640}},
        {"one retry", {1000}, 4096, 0, {640, 1000}},
        {"grows between calls", {1000, 2000, 3000}, 4096, 0, {640, 1000, 2000, 3000}},
        {"keeps growing: four calls", {1000, 2000, 3000, 4000, 5000}, 65536, 111, {640, 1000, 2000, 3000}},
        {"asks beyond the bound", {10000}, 4096, 111, {640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wanting call;
        call.sizes = c.sizes;
        std::vector<unsigned char> buffer;
        // std::ref keeps the recorded sizes in this object; a copy would leave call.given empty.
        unsigned long result = CallWithGrowingBuffer(std::ref(call), 111, 640, c.max_bytes, 4, &buffer);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(call.given, c.given);
        if (result == 0) {
            // The buffer ends at the size of the successful call, for example 1000 after one
            // retry.
            EXPECT_EQ(buffer.size(), c.given.back());
            EXPECT_EQ(buffer.front(), 0x5A);
        }
    }
    // A call that asks for no more than it got, or fails otherwise, is not made again.
    for (unsigned long asked : {640ul, 100ul}) {
        std::vector<unsigned char> buffer;
        int calls = 0;
        EXPECT_EQ(CallWithGrowingBuffer(
                      [&](void*, unsigned long* bytes) {
                          ++calls;
                          *bytes = asked;
                          // The retry code alone is not enough: asking for 640 or 100 when 640 was
                          // given leaves nothing to grow.
                          return 111ul;
                      },
                      111, 640, 65536, 4, &buffer),
                  111ul);
        EXPECT_EQ(calls, 1);
    }
    std::vector<unsigned char> buffer;
    int calls = 0;
    EXPECT_EQ(CallWithGrowingBuffer(
                  [&](void*, unsigned long* bytes) {
                      ++calls;
                      *bytes = 5000;
                      // Differs from the retry code 111, so the request for 5000 is not followed
                      // even though it is larger than 640 and within the bound; the code comes
                      // back unchanged after one call.
                      return 122ul;
                  },
                  111, 640, 65536, 4, &buffer),
              122ul);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace wiz::win32::test
