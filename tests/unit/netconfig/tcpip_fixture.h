/*
 * Puts an XP machine in place before a test and collects the trace in memory; afterwards tracing
 * is switched off and an empty PC is installed. A test seeds registry values, runs the store on
 * them, then judges the result by the stored values or by the trace lines. A test that needs
 * another Windows can call UsePc again with its version record.
 */
#pragma once
// A simulated PC of a chosen Windows version with the TCP/IP store on it,
// tracing into memory, and shortcuts to seed and read its registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/trace.h"
#include "netconfig_impl/machine_key.h"
#include "netconfig_impl/tipconf.h"
#include "sim/sim_pc.h"

namespace wiz::test {

inline constexpr const char* kInterfaces = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\";
inline constexpr const char* kCards = "HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\";

inline platform::OsVersion Windows2000() { return {platform::OsPlatform::WindowsNT, 5, 0, 2195, "Service Pack 4"}; }
inline platform::OsVersion WindowsXP() { return {platform::OsPlatform::WindowsNT, 5, 1, 2600, "Service Pack 3"}; }
inline platform::OsVersion WindowsNT4() { return {platform::OsPlatform::WindowsNT, 4, 0, 1381, "Service Pack 6"}; }
inline platform::OsVersion Windows98() { return {platform::OsPlatform::Windows9x, 4, 10, 0x040A07CE, ""}; }

// Takes the parts as texts and neither checks nor normalises them, so a test can build "001", ""
// or "x" as they stand.
inline netconfig::TIPOctets Ip(const char* a, const char* b, const char* c, const char* d) { return {{a, b, c, d}}; }

class TcpIpStore : public ::testing::Test {
protected:
    void UsePc(const platform::OsVersion& version) {
        pc.os.version = version;
        pc.Install();
    }
    void SetUp() override {
        UsePc(WindowsXP());
        TraceLog::SetEnabled(true);
        TraceLog::AddSink(&trace);
    }
    void TearDown() override {
        TraceLog::RemoveSink(&trace);
        TraceLog::SetEnabled(false);
        // The simulated PC dies with the fixture, so an empty one is installed in its place first.
        InstallPc(Pc{});
    }
    void Seed(const std::string& key, const std::string& name, const platform::RegValue& value) {
        pc.registry.Seed(key, name, value);
    }
    // The stored value, or a value of type None when there is none.
    platform::RegValue Stored(const std::string& key, const std::string& name) {
        platform::RegValue v;
        pc.registry.Get(key, name, &v);
        return v;
    }
    static platform::RegValue Text(const std::string& s) { return platform::RegValue::String(s); }
    static platform::RegValue Multi(std::vector<std::string> s) { return platform::RegValue::Multi(std::move(s)); }
    static platform::RegValue Number(std::uint32_t d) { return platform::RegValue::DWord(d); }

    sim::SimPc pc;
    MemoryTraceSink trace;
    // Declared before the store, which is built from it: members are initialised in the order of
    // declaration and destroyed in reverse.
    TraceChannel channel{"AdapterManager"};
    netconfig::TIPConf store{channel};
};

}  // namespace wiz::test
