#pragma once
// The fault matrix of a road: a run without fault records the call sites of
// the simulated PC the road reaches (each pair of call and detail once);
// then, for every site, a run fails that site alone, once, with a typical
// error of its slice, and must end (no crash, no stall past the road's
// bound) on a page that says what went wrong, never on the success page,
// with a trace line about the failure that the run without fault does not
// have. A site where the program legitimately goes on is in the road's table
// of tolerated sites, with why; an entry that matches no site reached is an
// error, so the table stays true. The test prints the sites found and, per
// call of the road's slices, those it never reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/trace.h"
#include "platform/wps_com.h"
#include "sim/faults.h"
#include "unit/scenario/road_runner.h"

namespace wiz::autouser {

struct ToleratedSite {
    const char* call;
    const char* match;   // a text the site's detail holds (case ignored); "" = every site of the call
    const char* reason;  // why the program goes on; "known: ..." for a fault of the product left open
    bool traced = true;  // false: the road's description gives no trace line for this failure
};

// A failure the road's description leads to a page of its own (not one of
// the pages that say what went wrong).
struct DescribedEnd {
    const char* call;
    const char* match;  // as in ToleratedSite
    const char* page;   // the page the run ends on
    const char* description;
};

struct MatrixRoad {
    const char* name;
    std::function<RoadRun()> make_run;           // a fresh run of the road's world and script
    std::vector<std::string_view> slices;        // the calls of the slices the road stands on
    std::vector<std::string> failure_pages;      // pages that say what went wrong
    std::vector<ToleratedSite> tolerated;
    std::vector<DescribedEnd> described;
    std::uint64_t bound_seconds = 900;           // of virtual time
    const char* success_page = "Page_End_OK";
};

// The error a site fails with: the one its slice typically gives (and the
// road tables use).
inline platform::WinError TypicalError(std::string_view call) {
    if (call == "Wlan.Load" || call == "IpHelper.Load") return 126;  // module not found
    if (call.starts_with("Icmp.")) return 11010;                    // IP_REQ_TIMED_OUT
    if (call == "Tcp.Connect") return 10049;                        // WSAEADDRNOTAVAIL
    if (call.starts_with("Tcp.")) return 10060;                     // WSAETIMEDOUT
    if (call.starts_with("Http.")) return 1231;                     // ERROR_NETWORK_UNREACHABLE
    if (call.starts_with("Wmi.")) return static_cast<platform::WinError>(0x80041014);  // WBEM_E_INITIALIZATION_FAILURE
    if (call.starts_with("Wps.")) return platform::kEFail;
    return platform::kErrorAccessDenied;  // the registry, files, services, WiFi.* (the library's own status)...
}

// A site's detail with its run-varying parts (hexadecimal handles) made
// alike, so that sites reached again and again count as one.
inline std::string NormalisedDetail(std::string_view detail) {
    std::string out;
    for (std::size_t i = 0; i < detail.size();) {
        if (detail.substr(i, 2) == "0x" || detail.substr(i, 2) == "0X") {
            std::size_t j = i + 2;
            while (j < detail.size() && std::isxdigit(static_cast<unsigned char>(detail[j]))) ++j;
            if (j > i + 2) {
                out += "0x#";
                i = j;
                continue;
            }
        }
        out += detail[i++];
    }
    return out;
}

inline bool Matches(const char* call, const char* match, const sim::FaultSite& site) {
    return site.call == call && (!*match || ContainsText(site.detail, match));
}

// The question asked when the user quits: no news of a failure.
inline constexpr const char* kQuitQuestion = "vouloir quitter l'application";

// Texts of the messages shown, the quit question left out.
inline std::set<std::string> Messages(const Transcript& t) {
    std::set<std::string> texts;
    for (const Event& e : t.OfKind("dialog"))
        if (!e.Text("text").empty() && !ContainsText(e.Text("text"), kQuitQuestion)) texts.insert(e.Text("text"));
    return texts;
}

// The trace of the faulted run shows the failure: a warning or error line,
// or a line with the error's code or a word of failure, that the run
// without fault does not have.
inline bool TracesTheFailure(const MemoryTraceSink& baseline, const MemoryTraceSink& faulted,
                             platform::WinError error) {
    std::set<std::string> before;
    for (const TraceLine& l : baseline.lines) before.insert(l.text);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<std::uint32_t>(error));
    const std::string code = std::to_string(error);
    auto has_code = [&](const std::string& text) {
        if (ContainsText(text, hex)) return true;
        for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + 1)) {
            const bool left = at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1]));
            const std::size_t end = at + code.size();
            const bool right = end == text.size() || !std::isdigit(static_cast<unsigned char>(text[end]));
            if (left && right) return true;
        }
        return false;
    };
    for (const TraceLine& l : faulted.lines) {
        if (before.count(l.text)) continue;
        if (l.kind == TraceKind::Warning || l.kind == TraceKind::Error || has_code(l.text)) return true;
        for (const char* word : {"error", "erreur", "exception", "cannot", "fail", "impossible", "echec", "échec"})
            if (ContainsText(l.text, word)) return true;
    }
    return false;
}

// What is wrong with a faulted run ("" = nothing): it crashed (unless the
// site is a known fault of the product), did not end, ended on the success
// page without being tolerated, ended elsewhere without saying what went
// wrong (a page that says so, or a message the run without fault does not
// show), or left no trace of the failure.
inline std::string Judge(const MatrixRoad& road, const SimRunResult& r, const ToleratedSite* tol, bool as_described,
                         const std::set<std::string>& base_messages, const MemoryTraceSink& baseline,
                         const MemoryTraceSink& trace, platform::WinError error) {
    const std::vector<std::string> pages = r.transcript.PageSequence();
    const std::string last = pages.empty() ? std::string("(none)") : pages.back();
    bool told = std::any_of(pages.begin(), pages.end(), [&](const std::string& p) {
        return std::find(road.failure_pages.begin(), road.failure_pages.end(), p) != road.failure_pages.end();
    });
    for (const std::string& m : Messages(r.transcript)) told = told || !base_messages.count(m);
    const bool known = tol && StartsWith(tol->reason, "known:");
    if (r.status == kRunCrashed && !known) return "crashed: " + r.reason;
    if (r.status != kRunEnded && r.status != kRunCrashed) return "did not end: " + r.reason;
    if (!tol && last == road.success_page) return "ends on the success page";
    if (!tol && !as_described && !told) return "ends on " + last + " and nothing said what went wrong";
    if (!(tol && !tol->traced) && !TracesTheFailure(baseline, trace, error)) return "no trace line shows the failure";
    return {};
}

// The fixture of the matrix tests, one test per road.
class FaultMatrix : public TracedRun {};

// Runs the road's matrix; `trace` is the sink the fixture put on the trace log.
inline void RunFaultMatrix(const MatrixRoad& road, MemoryTraceSink& trace) {
    const auto started = std::chrono::steady_clock::now();
    for (const ToleratedSite& t : road.tolerated) {
        EXPECT_TRUE(sim::IsFaultCall(t.call)) << "tolerated site of no simulated call: " << t.call;
        EXPECT_TRUE(*t.reason) << "a tolerated site without a reason: " << t.call << " " << t.match;
    }

    // The run without fault.
    trace.lines.clear();
    RoadRun first = road.make_run();
    first.record_fault_sites = true;
    first.max_seconds = road.bound_seconds;
    SimRunResult base = RunRoad(std::move(first));
    ASSERT_EQ(base.status, kRunEnded) << base.reason << "\n" << base.transcript.Dump();
    const std::vector<std::string> base_pages = base.transcript.PageSequence();
    ASSERT_FALSE(base_pages.empty());
    ASSERT_EQ(base_pages.back(), road.success_page) << base.transcript.Dump();
    ASSERT_EQ(base.fault_sites_dropped, 0u);
    const MemoryTraceSink baseline = trace;

    // One site per normalised detail: the first one reached stands for the others.
    std::vector<sim::FaultSite> sites;
    std::set<std::string> seen;
    for (const sim::FaultSite& s : base.fault_sites)
        if (seen.insert(s.call + "\n" + LowerCase(NormalisedDetail(s.detail))).second) sites.push_back(s);

    std::ostringstream table;
    table << "Fault matrix of the " << road.name << ": " << sites.size() << " call sites\n";
    std::vector<std::string> faults;  // the rows that break the rules
    std::vector<bool> tolerated_used(road.tolerated.size(), false);
    std::vector<bool> described_used(road.described.size(), false);
    const std::set<std::string> base_messages = Messages(base.transcript);
    int failed = 0, tolerated = 0;
    for (const sim::FaultSite& site : sites) {
        const platform::WinError error = TypicalError(site.call);
        const ToleratedSite* tol = nullptr;
        for (std::size_t i = 0; i < road.tolerated.size(); ++i)
            if (Matches(road.tolerated[i].call, road.tolerated[i].match, site)) {
                tol = &road.tolerated[i];
                tolerated_used[i] = true;
                break;
            }
        const DescribedEnd* described = nullptr;
        for (std::size_t i = 0; i < road.described.size(); ++i)
            if (Matches(road.described[i].call, road.described[i].match, site)) {
                described = &road.described[i];
                described_used[i] = true;
                break;
            }
        trace.lines.clear();
        RoadRun run = road.make_run();
        run.fault_rules.push_back(
            sim::FaultRule{site.call, site.detail, error, 1, 0, /*exact=*/true, /*occurrence=*/1, 0});
        run.max_seconds = road.bound_seconds;
        SimRunResult r = RunRoad(std::move(run));
        // WIZ_MATRIX_DUMP="<call> <detail>" prints that run's transcript and trace.
        if (const char* dump = std::getenv("WIZ_MATRIX_DUMP"); dump && site.call + " " + site.detail == dump)
            std::cout << r.transcript.Dump() << trace.Dump();
        const std::vector<std::string> pages = r.transcript.PageSequence();
        const std::string last = pages.empty() ? std::string("(none)") : pages.back();

        const std::string problem =
            Judge(road, r, tol, described && last == described->page, base_messages, baseline, trace, error);
        std::string verdict;
        if (tol) {
            ++tolerated;
            verdict = "tolerated";
        } else if (described && last == described->page) {
            ++failed;
            verdict = std::string("described: ") + described->description;
        } else {
            ++failed;
            verdict = "stops";
        }
        table << "  " << (problem.empty() ? "ok   " : "FAULT") << " " << site.call << " [" << site.detail << "] x"
              << site.calls << " error " << error << " -> " << last << " (" << verdict
              << (tol ? std::string(": ") + tol->reason : std::string()) << ")"
              << (problem.empty() ? "" : " : " + problem) << "\n";
        if (!problem.empty()) {
            std::ostringstream f;
            f << site.call << " [" << site.detail << "]: " << problem << "\n  pages:";
            for (const std::string& p : pages) f << " " << p;
            std::set<std::string> before;
            for (const TraceLine& l : baseline.lines) before.insert(l.text);
            int shown = 0;
            for (const TraceLine& l : trace.lines)
                if (!before.count(l.text) && shown++ < 4) f << "\n  new trace: " << l.text;
            faults.push_back(f.str());
        }
    }

    for (std::size_t i = 0; i < road.described.size(); ++i)
        if (!described_used[i])
            faults.push_back(std::string("described end matches no site reached: ") + road.described[i].call + " [" +
                             road.described[i].match + "]");
    for (std::size_t i = 0; i < road.tolerated.size(); ++i)
        if (!tolerated_used[i])
            faults.push_back(std::string("tolerated entry matches no site reached: ") + road.tolerated[i].call +
                             " [" + road.tolerated[i].match + "]");

    std::set<std::string, std::less<>> reached;
    for (const sim::FaultSite& s : sites) reached.insert(s.call);
    table << "Calls of the road's slices it never reached:";
    for (std::string_view call : road.slices)
        if (!reached.count(call)) table << " " << call;
    table << "\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    table << road.name << ": " << sites.size() << " sites, " << failed << " failing the run, " << tolerated
          << " tolerated, " << faults.size() << " faults; " << seconds << " s\n";
    std::cout << table.str();
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in the matrix of the " << road.name << ":\n" << all;
}

}  // namespace wiz::autouser
