/*
 * Stands between a caller and a Wi-Fi library so that a test can check which requests were made,
 * in what order and with which inputs. Every override goes through Record first, which adds a line
 * to `calls` and then runs `on_call`; the request goes on to `inner_` after that, and its status
 * comes back unchanged. Count searches the same lines. Nothing here empties the two lists, so a
 * test that wants a fresh start clears them itself.
 */
#pragma once
// Wraps any Wi-Fi library and writes down every call in order, with its
// arguments ("ConnectToNetwork(0,Pellbox_1A2B)"), before passing it on; the
// profile documents handed to the library are kept apart, in `documents`.
// The answers are the wrapped library's own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/wifi_library.h"

namespace wiz::test {

class RecordingWiFiLibrary : public platform::WiFiLibrary {
public:
    using Status = std::int32_t;

    // Keeps a reference, not a copy: the wrapped library must outlive this object.
    explicit RecordingWiFiLibrary(platform::WiFiLibrary& inner) : inner_(inner) {}

    std::vector<std::string> calls;
    // One entry per LoadTmpProfileFromString call, in call order, so entry 0 belongs to the first
    // such line in `calls`.
    std::vector<std::string> documents;
    // Told of every call by name, after it is written down and before the
    // wrapped library answers it.
    std::function<void(const std::string&)> on_call;

    // The calls that begin with `call_prefix`.
    std::size_t Count(const std::string& call_prefix) const {
        std::size_t n = 0;
        // Searching from position 0 can match at the start of a line and nowhere else. The prefix
        // decides how narrow the count is: "SetTmpProfile" takes in both SetTmpProfileOption and
        // SetTmpProfileToAdapter, while "SetTmpProfileOption(" takes just the first.
        for (const std::string& c : calls)
            if (c.rfind(call_prefix, 0) == 0) ++n;
        return n;
    }

    Status SetLibraryOption(Status option, Status value) override {
        Record("SetLibraryOption", {option, value});
        return inner_.SetLibraryOption(option, value);
    }
    Status GetLibraryOption(Status option) override {
        Record("GetLibraryOption", {option});
        return inner_.GetLibraryOption(option);
    }
    Status IsDirectWIFI() override {
        Record("IsDirectWIFI", {});
        return inner_.IsDirectWIFI();
    }
    Status IsNativeWIFI() override {
        Record("IsNativeWIFI", {});
        return inner_.IsNativeWIFI();
    }
    Status GetWIFIManagerVersion() override {
        Record("GetWIFIManagerVersion", {});
        return inner_.GetWIFIManagerVersion();
    }
    Status InstallDriver(Status flags) override {
        Record("InstallDriver", {flags});
        return inner_.InstallDriver(flags);
    }
    Status GetWIFIServiceStatus() override {
        Record("GetWIFIServiceStatus", {});
        return inner_.GetWIFIServiceStatus();
    }
    Status SetWIFIServiceStatus(Status start) override {
        Record("SetWIFIServiceStatus", {start});
        return inner_.SetWIFIServiceStatus(start);
    }
    Status SetStorageOptions(const std::string& path, Status flags) override {
        // Record puts numbers before text, so the line reads flags first and path second, the
        // reverse of the parameter order.
        Record("SetStorageOptions", {flags}, path);
        return inner_.SetStorageOptions(path, flags);
    }

    Status EnumerateAdapters() override {
        Record("EnumerateAdapters", {});
        return inner_.EnumerateAdapters();
    }
    Status GetAdapterName(Status a, std::string* name, Status size) override {
        // Inputs alone are written down, as in "GetAdapterName(0,256)"; the name does not exist
        // yet, since the wrapped library fills it afterwards.
        Record("GetAdapterName", {a, size});
        return inner_.GetAdapterName(a, name, size);
    }
    Status GetAdapterGUID(Status a, std::string* guid, Status size) override {
        Record("GetAdapterGUID", {a, size});
        return inner_.GetAdapterGUID(a, guid, size);
    }
    Status GetAdapterIPInfo(Status a, std::string* address, std::string* mask, std::string* gateway, Status* dhcp,
                            Status size) override {
        Record("GetAdapterIPInfo", {a, size});
        return inner_.GetAdapterIPInfo(a, address, mask, gateway, dhcp, size);
    }
    Status SetAdapterIPInfo(Status a, const std::string& address, const std::string& mask, const std::string& gateway,
                            Status dhcp) override {
        Record("SetAdapterIPInfo", {a, dhcp}, address + "," + mask + "," + gateway);
        return inner_.SetAdapterIPInfo(a, address, mask, gateway, dhcp);
    }
    Status GetAdapterCurrentIPInfo(Status a, std::string* address, std::string* mask, std::string* gateway,
                                   Status size) override {
        Record("GetAdapterCurrentIPInfo", {a, size});
        return inner_.GetAdapterCurrentIPInfo(a, address, mask, gateway, size);
    }

    Status EnumerateAvailableNetworks(Status a, Status scan) override {
        Record("EnumerateAvailableNetworks", {a, scan});
        return inner_.EnumerateAvailableNetworks(a, scan);
    }
    Status GetAvailableNetworkName(Status a, Status n, std::string* name, Status size) override {
        Record("GetAvailableNetworkName", {a, n, size});
        return inner_.GetAvailableNetworkName(a, n, name, size);
    }
    Status GetCurrentNetworkName(Status a, std::string* name, Status size) override {
        Record("GetCurrentNetworkName", {a, size});
        return inner_.GetCurrentNetworkName(a, name, size);
    }

    Status EnumerateProfiles(Status a) override {
        Record("EnumerateProfiles", {a});
        return inner_.EnumerateProfiles(a);
    }
    Status GetProfileName(Status a, Status p, std::string* name, Status size) override {
        Record("GetProfileName", {a, p, size});
        return inner_.GetProfileName(a, p, name, size);
    }
    Status DeleteProfile(Status a, Status p) override {
        Record("DeleteProfile", {a, p});
        return inner_.DeleteProfile(a, p);
    }
    Status LoadTmpProfileFromString(const std::string& document) override {
        // The line shows empty brackets because the document goes to `documents`. That happens
        // after Record, so an `on_call` handler sees the new line but not yet its document.
        Record("LoadTmpProfileFromString", {});
        documents.push_back(document);
        return inner_.LoadTmpProfileFromString(document);
    }
    Status SetTmpProfileOption(Status handle, const std::string& option, const std::string& value) override {
        // Option and value form one text, for example "SetTmpProfileOption(3,name=value)".
        Record("SetTmpProfileOption", {handle}, option + "=" + value);
        return inner_.SetTmpProfileOption(handle, option, value);
    }
    Status SetTmpProfileToAdapter(Status handle, Status a) override {
        Record("SetTmpProfileToAdapter", {handle, a});
        return inner_.SetTmpProfileToAdapter(handle, a);
    }
    Status FreeTmpProfile(Status handle) override {
        Record("FreeTmpProfile", {handle});
        return inner_.FreeTmpProfile(handle);
    }

    Status ConnectToNetwork(Status a, const std::string& profile) override {
        // An empty profile name leaves no trailing comma: the line is then "ConnectToNetwork(0)".
        Record("ConnectToNetwork", {a}, profile);
        return inner_.ConnectToNetwork(a, profile);
    }
    Status DisconnectFromNetwork(Status a) override {
        Record("DisconnectFromNetwork", {a});
        return inner_.DisconnectFromNetwork(a);
    }
    Status FreeAllResources() override {
        Record("FreeAllResources", {});
        return inner_.FreeAllResources();
    }

private:
    // Joins the numbers with commas and appends the text, if there is one, as the last argument.
    // Commas inside the text stay as they are.
    void Record(const std::string& name, const std::vector<Status>& args, const std::string& text = "") {
        std::string line = name + "(";
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + std::to_string(args[i]);
        if (!text.empty()) line += (args.empty() ? "" : ",") + text;
        calls.push_back(line + ")");
        // The handler gets the bare name; the full line with its arguments is `calls.back()` at
        // this moment. If the handler throws, the wrapped library is not called.
        if (on_call) on_call(name);
    }

    platform::WiFiLibrary& inner_;
};

}  // namespace wiz::test
