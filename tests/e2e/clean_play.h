// What every run of simulated play on a well-behaved desktop must show: no
// click outside the game, on nothing or beside a button, no word refused,
// the play log's words the game's, and no step ended by a fault.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/quill_sim/simulation.h"

namespace quill::testing {

inline void ExpectCleanPlay(const quill_sim::SimulationSummary& s, const std::string& name) {
    EXPECT_EQ(s.outside, 0) << name;
    EXPECT_EQ(s.hitNothing, 0) << name;
    EXPECT_EQ(s.missed, 0) << name;
    EXPECT_EQ(s.rejected, 0) << name;
    EXPECT_EQ(s.logMismatches, 0) << name;
    EXPECT_EQ(s.stepFaults, 0) << name;
}

}  // namespace quill::testing
