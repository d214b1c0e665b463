#pragma once
// A world file the simulated PC must refuse, and the part of the WorldError's
// text that names the faulty value.
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_pc.h"

namespace wiz::test {

// Expects loading `world` to fail with a WorldError whose text contains `reason`.
inline void ExpectWorldRefused(const std::string& world, const std::string& reason) {
    sim::SimPc pc;
    try {
        pc.LoadWorld(world);
        ADD_FAILURE() << "no error for " << world;
    } catch (const sim::WorldError& e) {
        EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << world << "\n" << e.what();
    }
}

}  // namespace wiz::test
