// The whole program playing the game stand-in in the simulated world, on the
// virtual clock: what quill-sim runs, and what the end-to-end tests check.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/types.h"

namespace quill::play {

struct SimulationOptions {
    std::uint64_t seed = 1;
    std::int64_t seconds = 600;  // virtual seconds of play after Start
    int games = 0;               // stop after this many whole games; 0: no limit
    // The five options, as raw bytes of the settings file (the program repairs
    // what is out of range when it loads them).
    int speed = 100;
    int thinkTime = 1;
    int maxLength = 4;
    int frequency = 0;
    int duration = 0;
    // Let real computing time count on the virtual clock as well as the fixed
    // cost of each pass of event processing. Off for reproducible runs.
    bool realistic = false;
};

struct SimulationSummary {
    double seconds = 0;       // virtual seconds from Start to the end of the run
    int clicks = 0;           // every click the program made
    int missed = 0;           // clicks in the game area that hit no button or tile
    int outside = 0;          // clicks outside the game area
    std::map<int, int> rows;  // screen-table row -> times its button was clicked
    std::string status;       // the status line at the end
    int games = 0;
    int words = 0;                     // words submitted
    int accepted = 0;                  // words the game took
    double meanLength = 0;             // tiles per accepted word
    bool cursorAlwaysReturned = true;  // after every click the cursor went back where the user left it
};

// Called with every change of the status line: virtual seconds since Start, and the text.
using StatusListener = std::function<void(double seconds, const std::string& text)>;

SimulationSummary RunSimulation(const SimulationOptions& options, const StatusListener& onStatus = {});

// The summary as one line of JSON.
std::string SummaryJson(const SimulationSummary& summary);

}  // namespace quill::play
