/*
 * Library methods pass through Record, which logs the call and looks up a forced failure, and they
 * change adapter state only when it returns 0. No timer runs for an address lease:
 * ConnectToNetwork stores the tick from which the address holds, and GetAdapterCurrentIPInfo
 * compares it with the loop's tick count. The HTTP side does use the loop: FakeHttp::Get settles
 * the outcome from its public fields and hands it to a FakeHttpTransfer, which later tells the
 * observer, either when its timer ends or after an Abort.
 */
#pragma once
// A recording stand-in of the closed Wi-Fi library and of the PC's HTTP, for
// tests of the Wi-Fi manager: a few adapters with their networks, profiles,
// association and address lease (in the loop's virtual time); any call made
// to fail with a status of the test's choice; the calls in order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "platform/http.h"
#include "platform/pc.h"
#include "platform/wifi_library.h"

namespace wiz::test {

struct FakeAdapter {
    std::string name;
    std::string guid = "{6A0F7C1E-3B52-4E8D-9C11-2F4B8A7D5E30}";
    // The configured settings.
    std::string address = "0.0.0.0", mask = "0.0.0.0", gateway = "0.0.0.0";
    std::int32_t dhcp = 1;
    // What a scan finds, and the stored profiles.
    std::vector<std::string> networks;
    std::vector<std::string> profiles;
    // The network it is associated with ("" none) and the address it then
    // holds from `lease_at` (a tick count) on.
    std::string associated;
    std::uint32_t lease_at = 0;
    // After a connection: the address it gets and how long that takes (-1: never).
    std::string lease = "192.168.1.20";
    std::int64_t lease_after_ms = 3000;
    // When not empty, the leased address of each reading in turn, round and round.
    std::vector<std::string> lease_cycle;
    // Counts the readings made while `lease_cycle` is in use, including those before the lease
    // holds, so the first address seen need not be the first of the cycle.
    std::size_t readings = 0;
};

class FakeWiFiLibrary : public platform::WiFiLibrary {
public:
    using Status = std::int32_t;
    // Record also returns 0 for "go on", so an entry of 0 in `fail` does not make a call fail.
    static constexpr Status kOk = 0;

    // An adapter's index in the calls is its position here.
    std::vector<FakeAdapter> adapters;
    Status direct = 0;
    Status native = 1;
    Status version = 412;
    Status service = 1;
    std::map<Status, Status> options;
    // A call named here returns that status instead ("GetAdapterName", or
    // "GetAdapterName#1" for one index only).
    std::map<std::string, Status> fail;
    // Every call, with its arguments ("ConnectToNetwork(0,Pellbox_1A2B)");
    // documents are kept apart, in `documents`.
    std::vector<std::string> calls;
    std::vector<std::string> documents;
    // Told of every call by name.
    std::function<void(const std::string&)> on_call;

    // Matches by prefix: "SetTmpProfile" counts both SetTmpProfileOption and
    // SetTmpProfileToAdapter, while "ConnectToNetwork(0," counts only the connections of adapter
    // 0. Failed calls are counted too.
    std::size_t Count(const std::string& call_prefix) const {
        std::size_t n = 0;
        for (const std::string& c : calls)
            if (c.rfind(call_prefix, 0) == 0) ++n;
        return n;
    }

    Status SetLibraryOption(Status option, Status value) override {
        if (Status f = Record("SetLibraryOption", {option, value})) return f;
        options[option] = value;
        return kOk;
    }
    Status GetLibraryOption(Status option) override {
        if (Status f = Record("GetLibraryOption", {option})) return f;
        // Looks before reading, since operator[] would add an entry for an option that was never
        // set.
        return options.count(option) ? options[option] : 0;
    }
    Status IsDirectWIFI() override { return Answer("IsDirectWIFI", direct); }
    Status IsNativeWIFI() override { return Answer("IsNativeWIFI", native); }
    Status GetWIFIManagerVersion() override { return Answer("GetWIFIManagerVersion", version); }
    Status InstallDriver(Status flags) override { return Record("InstallDriver", {flags}); }
    Status GetWIFIServiceStatus() override { return Answer("GetWIFIServiceStatus", service); }
    Status SetWIFIServiceStatus(Status start) override {
        if (Status f = Record("SetWIFIServiceStatus", {start})) return f;
        service = start;
        return kOk;
    }
    Status SetStorageOptions(const std::string& path, Status flags) override {
        return Record("SetStorageOptions", {flags}, path);
    }

    Status EnumerateAdapters() override { return Answer("EnumerateAdapters", static_cast<Status>(adapters.size())); }
    Status GetAdapterName(Status a, std::string* name, Status size) override {
        // Passes the adapter index on, so "GetAdapterName#1" fails for adapter 1 alone.
        // GetAdapterGUID passes none and can only be failed by its plain name.
        if (Status f = Record("GetAdapterName", {a, size}, "", a)) return f;
        return Text(At(a) ? At(a)->name : "", name, size, a);
    }
    Status GetAdapterGUID(Status a, std::string* guid, Status size) override {
        if (Status f = Record("GetAdapterGUID", {a, size})) return f;
        return Text(At(a) ? At(a)->guid : "", guid, size, a);
    }
    Status GetAdapterIPInfo(Status a, std::string* address, std::string* mask, std::string* gateway, Status* dhcp,
                            Status size) override {
        if (Status f = Record("GetAdapterIPInfo", {a, size})) return f;
        FakeAdapter* ad = At(a);
        // The outputs are left untouched for an unknown adapter.
        if (!ad) return kBadIndex;
        *address = ad->address;
        *mask = ad->mask;
        *gateway = ad->gateway;
        *dhcp = ad->dhcp;
        return kOk;
    }
    Status SetAdapterIPInfo(Status a, const std::string& address, const std::string& mask, const std::string& gateway,
                            Status dhcp) override {
        if (Status f = Record("SetAdapterIPInfo", {a, dhcp}, address + "," + mask + "," + gateway)) return f;
        FakeAdapter* ad = At(a);
        if (!ad) return kBadIndex;
        ad->address = address;
        ad->mask = mask;
        ad->gateway = gateway;
        ad->dhcp = dhcp;
        return kOk;
    }
    Status GetAdapterCurrentIPInfo(Status a, std::string* address, std::string* mask, std::string* gateway,
                                   Status size) override {
        if (Status f = Record("GetAdapterCurrentIPInfo", {a, size})) return f;
        FakeAdapter* ad = At(a);
        if (!ad) return kBadIndex;
        bool leased = !ad->associated.empty() && Loop().TickCount() >= ad->lease_at;
        // With two addresses in the cycle, readings 0, 1 and 2 give the first, the second and the
        // first again.
        std::string lease =
            ad->lease_cycle.empty() ? ad->lease : ad->lease_cycle[ad->readings++ % ad->lease_cycle.size()];
        *address = leased ? lease : "0.0.0.0";
        *mask = leased ? "255.255.255.0" : "0.0.0.0";
        *gateway = leased ? "192.168.1.254" : "0.0.0.0";
        return kOk;
    }

    Status EnumerateAvailableNetworks(Status a, Status scan) override {
        // `scan` is only recorded: the networks are those the test listed, whatever its value.
        if (Status f = Record("EnumerateAvailableNetworks", {a, scan})) return f;
        return At(a) ? static_cast<Status>(At(a)->networks.size()) : kBadIndex;
    }
    Status GetAvailableNetworkName(Status a, Status n, std::string* name, Status size) override {
        // The index for `fail` is the network's, not the adapter's: "GetAvailableNetworkName#2"
        // fails the third network of whichever adapter is asked.
        if (Status f = Record("GetAvailableNetworkName", {a, n, size}, "", n)) return f;
        FakeAdapter* ad = At(a);
        if (!ad || n < 0 || n >= static_cast<Status>(ad->networks.size())) return kBadIndex;
        return Text(ad->networks[static_cast<std::size_t>(n)], name, size, a);
    }
    Status GetCurrentNetworkName(Status a, std::string* name, Status size) override {
        if (Status f = Record("GetCurrentNetworkName", {a, size})) return f;
        // An adapter without an association gives an empty name and kOk, not an error.
        return Text(At(a) ? At(a)->associated : "", name, size, a);
    }

    Status EnumerateProfiles(Status a) override {
        if (Status f = Record("EnumerateProfiles", {a})) return f;
        return At(a) ? static_cast<Status>(At(a)->profiles.size()) : kBadIndex;
    }
    Status GetProfileName(Status a, Status p, std::string* name, Status size) override {
        if (Status f = Record("GetProfileName", {a, p, size}, "", p)) return f;
        FakeAdapter* ad = At(a);
        if (!ad || p < 0 || p >= static_cast<Status>(ad->profiles.size())) return kBadIndex;
        return Text(ad->profiles[static_cast<std::size_t>(p)], name, size, a);
    }
    Status DeleteProfile(Status a, Status p) override {
        if (Status f = Record("DeleteProfile", {a, p})) return f;
        FakeAdapter* ad = At(a);
        if (!ad || p < 0 || p >= static_cast<Status>(ad->profiles.size())) return kBadIndex;
        // Later profiles move down by one: after deleting 0 of three, the former 1 answers to 0. A
        // caller deleting several by index must go from the last to the first.
        ad->profiles.erase(ad->profiles.begin() + p);
        return kOk;
    }
    Status LoadTmpProfileFromString(const std::string& document) override {
        // The document is left out of the recorded line, which reads "LoadTmpProfileFromString()".
        if (Status f = Record("LoadTmpProfileFromString", {})) return f;
        documents.push_back(document);
        return kHandle;
    }
    Status SetTmpProfileOption(Status handle, const std::string& option, const std::string& value) override {
        // Only recorded, as "option=value" after the handle; the loaded document does not change.
        return Record("SetTmpProfileOption", {handle}, option + "=" + value);
    }
    Status SetTmpProfileToAdapter(Status handle, Status a) override {
        if (Status f = Record("SetTmpProfileToAdapter", {handle, a})) return f;
        FakeAdapter* ad = At(a);
        if (!ad || documents.empty()) return kBadIndex;
        // Takes the document loaded last, whatever the handle, and adds its name without looking
        // for a duplicate. Storing the same document twice lists the profile twice.
        ad->profiles.push_back(ProfileName(documents.back()));
        return kOk;
    }
    // `documents` keeps its entries, so a test can still read them after the handle is freed.
    Status FreeTmpProfile(Status handle) override { return Record("FreeTmpProfile", {handle}); }

    Status ConnectToNetwork(Status a, const std::string& profile) override {
        if (Status f = Record("ConnectToNetwork", {a}, profile)) return f;
        FakeAdapter* ad = At(a);
        if (!ad) return kBadIndex;
        // The name is not checked against `profiles` or `networks`: any text becomes the
        // associated network. To test a refusal, set `fail`.
        ad->associated = profile;
        // Connecting at tick 5000 with a delay of 3000 gives 8000. A negative delay gives the
        // highest tick, which stands for "never".
        ad->lease_at =
            ad->lease_after_ms < 0 ? 0xFFFFFFFFu : Loop().TickCount() + static_cast<std::uint32_t>(ad->lease_after_ms);
        return kOk;
    }
    Status DisconnectFromNetwork(Status a) override {
        if (Status f = Record("DisconnectFromNetwork", {a})) return f;
        // Clearing the name is enough to end the lease, as a reading tests it before `lease_at`.
        // An unknown adapter is accepted with kOk.
        if (FakeAdapter* ad = At(a)) ad->associated.clear();
        return kOk;
    }
    Status FreeAllResources() override { return Record("FreeAllResources", {}); }

    // Positive, like the counts that the Enumerate calls return in the same value, so a caller
    // can't tell it from a count by its sign.
    static constexpr Status kBadIndex = 0x70000057;
    // The same for each load; the calls that take a handle record it but do not compare it.
    static constexpr Status kHandle = 41;

private:
    // The pointer goes into `adapters` and is good only until that vector changes. Methods
    // therefore ask for it after Record, whose hook may add or remove adapters.
    FakeAdapter* At(Status a) {
        return a >= 0 && a < static_cast<Status>(adapters.size()) ? &adapters[static_cast<std::size_t>(a)] : nullptr;
    }
    // Records the call; the failure status the test set for it, else 0.
    Status Record(const std::string& name, std::vector<Status> args, const std::string& text = "", Status index = -1) {
        // For example, adapter 0 with text "Pellbox_1A2B" gives
        // "ConnectToNetwork(0,Pellbox_1A2B)"; without arguments or text only "Name()" is left.
        std::string line = name + "(";
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + std::to_string(args[i]);
        if (!text.empty()) line += (args.empty() ? "" : ",") + text;
        calls.push_back(line + ")");
        // Runs before the lookup below, so the hook can still set or lift the failure of this very
        // call.
        if (on_call) on_call(name);
        // The plain name wins; the "#index" key is tried only when there is no plain entry and the
        // method passed an index.
        auto it = fail.find(name);
        if (it == fail.end() && index >= 0) it = fail.find(name + "#" + std::to_string(index));
        return it == fail.end() ? kOk : it->second;
    }
    // `value` is read before the hook runs, so a change that `on_call` makes to, say, `service`
    // shows from the next call on.
    Status Answer(const std::string& name, Status value) {
        Status f = Record(name, {});
        return f ? f : value;
    }
    static Status Text(const std::string& value, std::string* out, Status size, Status a) {
        // Only a negative index is refused here. Callers that index a list check its upper bound
        // themselves.
        if (a < 0) return kBadIndex;
        *out = value.substr(0, size > 0 ? static_cast<std::size_t>(size - 1) : 0);
        return kOk;
    }
    static std::string ProfileName(const std::string& document) {
        std::size_t b = document.find("<name>");
        // In "<name>Pellbox_1A2B</name>" b is 0 and e is 18, so 18 - 0 - 6 = 12 characters are
        // taken, 6 being the length of the opening tag. A document lacking either tag gives an
        // empty name.
        std::size_t e = document.find("</name>");
        return b == std::string::npos || e == std::string::npos ? "" : document.substr(b + 6, e - b - 6);
    }
};

// A transfer that ends by itself after its delay, as the site answers.
class FakeHttpTransfer : public platform::HttpTransfer {
public:
    FakeHttpTransfer(platform::HttpObserver* observer, platform::HttpOutcome outcome, std::uint32_t after_ms)
        : observer_(observer) {
        // The outcome is captured by copy, as the parameter is gone when the timer fires.
        timer_.Start(Loop(), after_ms, false, [this, outcome] { End(outcome); });
    }
    void Abort() override {
        // Stopped first, so that the planned outcome can't arrive ahead of the cancellation.
        timer_.Stop();
        platform::HttpOutcome cancelled;
        cancelled.error = platform::kHttpCancelled;
        // Posted rather than called, so the observer is not entered from within its own call to
        // Abort.
        token_.Post(Loop(), [this, cancelled] { End(cancelled); });
    }
    bool Busy() const override { return busy_; }

private:
    void End(const platform::HttpOutcome& outcome) {
        // Lets the observer hear of one end only, also after a second Abort or one made when the
        // transfer is already over.
        if (!busy_) return;
        // Busy() is still true during this callback and false in OnSessionClosed. The members are
        // used again after it returns, so the observer must not destroy the transfer here.
        observer_->OnRequestDone(outcome);
        busy_ = false;
        observer_->OnSessionClosed();
    }
    platform::HttpObserver* observer_;
    bool busy_ = true;
    ScopedTimer timer_;
    LoopToken token_;
};

class FakeHttp : public platform::Http {
public:
    enum class Site { Up, Down, Silent };
    Site site = Site::Up;
    int status = 200;               // the answer's status while Up
    std::uint32_t answer_ms = 300;  // how long an answer or a refusal takes
    // Anything but success makes Get fail at once: no transfer is created and the observer hears
    // nothing.
    platform::WinError start_error = platform::kErrorSuccess;
    std::vector<platform::HttpRequest> requests;

    platform::WinError Get(const platform::HttpRequest& request, platform::HttpObserver* observer,
                           std::unique_ptr<platform::HttpTransfer>* transfer) override {
        // Stored before the start error is looked at, so refused requests are listed too.
        requests.push_back(request);
        if (start_error != platform::kErrorSuccess) return start_error;
        platform::HttpOutcome outcome;
        std::uint32_t after = answer_ms;
        // `site` is read when the request starts; changing it later does not affect a transfer
        // under way.
        switch (site) {
            case Site::Up: outcome.status = status; break;
            case Site::Down: outcome.error = platform::kHttpCannotConnect; break;
            case Site::Silent:
                outcome.error = platform::kHttpTimeout;
                // A silent site takes the request's own timeout and ignores `answer_ms`: with a
                // timeout of 10000 the error comes after 10000 ms.
                after = request.timeout_ms;
                break;
        }
        *transfer = std::make_unique<FakeHttpTransfer>(observer, outcome, after);
        return platform::kErrorSuccess;
    }
};

}  // namespace wiz::test
