/*
 * Builds the vectors that a road's MatrixRoad takes as its `slices` and `tolerated` members.
 * SliceCalls flattens the simulators' call lists into one, and Joined appends a road's own entries
 * to a shared table. RunFaultMatrix then looks each reached site up in the tolerated table, takes
 * the first entry that matches, and hands it to Judge, which relaxes its checks accordingly. The
 * slices only feed the printed list of calls never reached; they don't choose which sites are
 * failed. Each function returns a fresh vector, so a road can extend its copy without changing
 * another's.
 */
#pragma once
// What the fault matrices of the roads share: the calls of the slices every
// road stands on (the program's start, its settings, its trace log, its
// resources), and the sites where the program goes on on every road (its
// start and its finishing actions) or on every road that uses the Wi-Fi
// library.
#include <string_view>
#include <vector>

#include "sim/sim_file_system.h"
#include "sim/sim_instance.h"
#include "sim/sim_os_info.h"
#include "sim/sim_processes.h"
#include "sim/sim_registry.h"
#include "sim/sim_resources.h"
#include "unit/scenario/fault_matrix.h"

namespace wiz::autouser {

// The lists joined.
template <class T>
std::vector<T> Joined(std::vector<T> a, const std::vector<T>& b) {
    // The order matters: RunFaultMatrix stops at the first matching entry, so those of `a` win
    // over those of `b`. An entry of `b` whose sites are all taken by `a` is never marked as used
    // and is reported as matching no site reached.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Takes lists of different types, as long as their elements convert to std::string_view, so a
// result of this function can be passed in again next to further slices.
template <class... Lists>
std::vector<std::string_view> SliceCalls(const Lists&... lists) {
    // The views don't own their characters: the text behind each list must outlive the result. The
    // fold below appends the lists in argument order, and with no arguments the result is empty.
    std::vector<std::string_view> calls;
    (calls.insert(calls.end(), lists.begin(), lists.end()), ...);
    // Duplicates are kept. A call given by two lists and never reached is printed twice by
    // RunFaultMatrix.
    return calls;
}

// A call added to one of these simulators' lists shows up here without an edit, and
// ExpectEveryCallCovered then fails for a table given these slices until a row fails the call or
// it is named as not reached.
inline std::vector<std::string_view> CommonSliceCalls() {
    return SliceCalls(sim::SimRegistry::kFaultCalls, sim::SimFileSystem::kFaultCalls, sim::SimOsInfo::kFaultCalls,
                      sim::SimProcesses::kFaultCalls, sim::SimResources::kFaultCalls,
                      sim::SimInstanceChannel::kFaultCalls);
}

// Sites of the start and the end of every run.
inline std::vector<ToleratedSite> CommonTolerated() {
    // An entry covers a site when the call is equal and the detail contains the match text, case
    // ignored: "\wizconnect.si" also covers a FileExists detail ending in "\WizConnect.sil".
    // Toleration lets a run end on the success page, but it must still end. The last field set to
    // false also waives the new trace line; where it is left out, as for Files.OpenForAppend,
    // Judge demands one. The "known:" prefix of the last entry is read by Judge and is what lets
    // that run crash. A road that uses this table must reach a site for each entry, or its matrix
    // fails.
    return {
        {"Instance.Claim", "", "the single-instance name cannot be made: this start runs on its own", false},
        {"Resources.LoadBitmap", "",
         "a picture not found leaves its control blank or its window unshaped (the pages' pictures trace "
         "\"Res Error\", the skins nothing)",
         false},
        {"Files.FileExists", "\\wizconnect.si", "the override files are optional: the built-in settings hold", false},
        {"Files.ReadFile", "\\wizconnect.sil", "the override file is optional: the built-in settings hold", false},
        {"Os.IsWow64Process", "", "a failed WOW64 test counts as 32-bit Windows, this world's", false},
        {"Registry.OpenKey", "CLSID\\{77594188",
         "the start-up mode runs twice; the later probe of the WPS class decides the push-button mode", false},
        {"Resources.LoadString", "",
         "the kit switches are read again where they are used (each site is reached twice or more)", false},
        {"Registry.OpenKey", "\\Pellbox\\Trace",
         "the trace kit is optional: without it the trace follows the override file or the test mode", false},
        {"Registry.QueryValue", "\\Pellbox\\Trace\\DispatcherPath", "the trace kit is optional (as above)", false},
        {"Files.FileExists", "\\dispatcher.exe", "the trace kit is optional (as above)", false},
        {"Files.OpenForAppend", "wizconnect-trace.log",
         "the trace log file cannot be opened: the program runs on without it and says so in the trace"},
        {"Files.Append", "wizconnect-trace.log", "one line of the trace log is lost; the next ones are written", false},
        {"Os.GetEnv", "APPDATA",
         "the user's data folder only keeps a copy of the settings; without APPDATA it is taken from the drive's "
         "root",
         false},
        {"Files.DirectoryExists", "\\Application Data\\Pellbox", "the user's data folder is not used on the road",
         false},
        {"Files.CreateDirectory", "\\Application Data\\Pellbox", "the user's data folder is not used on the road",
         false},
        {"Os.GetFileVersion", "wizconnect.exe",
         "the program's version is only traced (\"No version resource\") and recorded for the operator's tools",
         false},
        {"Registry.CreateKey", "\\Pellbox\\THD\\Configuration WiFi Pellbox",
         "the version record for the operator's tools: nothing on the road reads it", false},
        {"Registry.SetValue", "\\Pellbox\\THD\\Configuration WiFi Pellbox\\Version",
         "the version record for the operator's tools: nothing on the road reads it", false},
        {"Registry.OpenKey", "HKEY_LOCAL_MACHINE\\Software\\Pellbox\\THD",
         "the operator's optional settings: their defaults hold", false},
        {"Files.FileExists", "img_airnook_usb_pppoe", "the USB box's pictures are optional", false},
        {"Files.FileExists", "\\Data.ini", "the end page's optional file", false},
        {"Files.FileExists", "\\Led.ini", "the end page's optional file", false},
        {"Files.FileExists", "AssistantXB",
         "a finishing action after the end page: the installation assistant is not started", false},
        {"Registry.CreateKey", "Internet Explorer\\Main",
         "a finishing action after the end page: the browser's start page stays as it was", false},
        {"Registry.SetValue", "Internet Explorer\\Main\\Start Page",
         "a finishing action after the end page: the browser's start page stays as it was", false},
        {"Registry.OpenKey", "Explorer\\Shell Folders",
         "a finishing action after the end page: the desktop is not found, no resume shortcut is removed", false},
        {"Processes.EnumProcesses", "",
         "known: a failed process listing at start ends the program through the crash reporter with the legacy "
         "\"PSAPI.DLL not found!\" error (crash_report_test); going on without the sweep would be a change of "
         "design"},
    };
}

// Sites of the Wi-Fi library on the key road's way (the key road and the
// Ethernet road after a wrong key).
inline std::vector<ToleratedSite> WiFiLibraryTolerated() {
    // ToleratedSite keeps only the pointer, so the reason must be text that outlives this
    // function, as a string literal does; the buffer of a local std::string would dangle once the
    // table is returned.
    const char* facts = "the library's facts are traced, not used on the road (the key road table: every failure "
                        "of the call ends on the end page)";
    // The reasons that speak of a second scan, listing or poll hold because RunFaultMatrix fails a
    // site once, at its first occurrence, so the repeated call can succeed. Four entries leave out
    // the last field and so need a trace line that the run without fault lacks: GetAdapterIPInfo,
    // EnumerateAvailableNetworks, GetAvailableNetworkName and EnumerateProfiles.
    return {
        {"WiFi.SetLibraryOption", "", facts, false},
        {"WiFi.GetLibraryOption", "", facts, false},
        {"WiFi.IsDirectWIFI", "", facts, false},
        {"WiFi.IsNativeWIFI", "", facts, false},
        {"WiFi.GetWIFIManagerVersion", "", facts, false},
        {"WiFi.GetWIFIServiceStatus", "", facts, false},
        {"WiFi.GetAdapterGUID", "", "the adapter's GUID is only traced", false},
        {"WiFi.GetAdapterIPInfo", "", "the adapter's settings are read again when the connection is checked"},
        {"WiFi.EnumerateAvailableNetworks", "", "the scan is made again: the next one lists the box"},
        {"WiFi.GetAvailableNetworkName", "", "the scan is made again: the next one names the network"},
        {"WiFi.EnumerateProfiles", "", "the profiles are listed again before the connection"},
        {"WiFi.SetTmpProfileOption", "",
         "the connection mode is an extra of the profile, which connects without it (the key road table)", false},
        {"WiFi.FreeTmpProfile", "", "a clean-up call", false},
        {"WiFi.GetCurrentNetworkName", "", "polled while the link comes up: the next poll answers", false},
        {"WiFi.FreeAllResources", "", "a clean-up call as the program ends", false},
        {"Files.FileExists", "\\Skylet.exe", "the tray agent is not needed on this road", false},
    };
}

}  // namespace wiz::autouser
