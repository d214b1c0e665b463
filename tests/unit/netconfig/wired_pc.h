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
    }
    std::uint64_t Now() { return pc.VirtualLoop()->Now(); }

    sim::SimPc pc;
    MemoryTraceSink trace;

private:
    std::unique_ptr<shell::Session> session_;
};

}  // namespace wiz::test
