#pragma once
// A simulated PC with wired adapters (the world's "ethernet"), in a session of
// its own, tracing into memory, for the adapter manager and the Ethernet
// set-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/text.h"
#include "base/trace.h"
#include "platform/await_call.h"
#include "shell/session.h"
#include "sim/sim_pc.h"

namespace wiz::test {

class WiredPc : public ::testing::Test {
protected:
    void TearDown() override {
        session_.reset();
        TraceLog::RemoveSink(&trace);
        TraceLog::SetEnabled(false);
        InstallPc(Pc{});
    }
    // Loads the world and installs the PC.
    void Load(const std::string& world) {
        pc.LoadWorld(world);
        pc.Install();
        session_ = std::make_unique<shell::Session>();
        TraceLog::SetEnabled(true);
        TraceLog::AddSink(&trace);
        ConnectDevicesToAdapters();
    }
    std::uint64_t Now() { return pc.VirtualLoop()->Now(); }

    sim::SimPc pc;
    MemoryTraceSink trace;

private:
    // The device installer and WMI see the wired adapters: a restart of the
    // device restarts the adapter, and WMI lists the adapters with their
    // connection state. Done here only while the simulated PC does not
    // connect them itself (its device list then lacks the adapters).
    void ConnectDevicesToAdapters() {
        if (pc.ethernet.adapters.empty()) return;
        auto listed = platform::AwaitCall<platform::DeviceListAnswer>([this](auto done) {
            return pc.devices.ListPresent(platform::kNetAdapterClassGuid, std::move(done));
        });
        ASSERT_TRUE(listed.has_value());
        for (const platform::DeviceRecord& device : listed->devices)
            if (SameText(device.instance_id, pc.ethernet.adapters.front().instance_id)) return;
        pc.devices.AddSource([this] { return pc.ethernet.Devices(); });
        pc.devices.SetStateChangeHandler([this](const platform::DeviceRecord& device, platform::DeviceStateChange change) {
            return pc.ethernet.ChangeState(device.instance_id, change);
        });
        pc.wmi.SetSource(sim::kNetworkAdapterClass, [this] {
            std::vector<sim::WmiRow> rows;
            for (const sim::WiredAdapter& a : pc.ethernet.adapters)
                rows.push_back({{"Description", sim::WmiValue::Text(a.description)},
                                {"NetConnectionStatus", sim::WmiValue::Number(sim::SimEthernet::Operational(a) ? 2 : 7)},
                                {"PhysicalAdapter", sim::WmiValue::Boolean(true)}});
            return rows;
        });
    }

    std::unique_ptr<shell::Session> session_;
};

}  // namespace wiz::test
