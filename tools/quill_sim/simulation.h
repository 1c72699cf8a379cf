// The whole program playing the game stand-in in the simulated world, on the
// virtual clock: what quill-sim runs, and what the end-to-end tests check.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace quill::quill_sim {

struct SimulationOptions {
    std::uint64_t seed = 1;
    std::int64_t seconds = 600;  // virtual seconds of play after Start
    int games = 0;               // stop after this many whole games; 0: no limit
    // The stand-in's accepted words a level and levels a game.
    int wordsPerLevel = 12;
    int levelsPerGame = 3;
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
    // Everyday desktop faults at random times, about one a minute.
    bool faults = false;
    // The monitor's display scale: the browser shows the game at this many
    // device pixels a game pixel, smoothed unless `crisp`.
    double displayScale = 1.0;
    bool crisp = false;
    // The browser's page zoom (Ctrl+plus, Ctrl+minus) on top of the display
    // scale: 1 is 100 %.
    double pageZoom = 1.0;
    // The first monitor's size in device pixels; none: room for the browser
    // with the game at the display scale times the zoom.
    Size screen{};
    // When not 0: a second monitor at this display scale, right of the
    // first, onto which the user drags the browser a third of the way into
    // the run (with `faults`: now and then, back and forth, among the
    // faults); the browser then draws at its scale.
    double dragToScale = 0;
    // With `faults`: the user also zooms the page now and then, for a while.
    bool zoomChanges = false;
    // With `faults`: the user also pauses play with the Ctrl key now and then.
    bool ctrlPauses = false;
    // The user zooms the page to `zoom` this many seconds into the run, the
    // browser's size kept: changes in the order of play.
    struct ZoomChange {
        std::int64_t atSecond = 0;
        double zoom = 1.0;
    };
    std::vector<ZoomChange> zoomChangesAt;
    // The first monitor's ICC profile (its file's bytes; none: sRGB) and
    // whether it has HDR on; the second monitor's profile. The browser
    // draws the game's colours for the profile of the monitor it is on,
    // unless `browserForcesSrgb` (the user set its colour profile to sRGB).
    std::vector<std::uint8_t> displayProfile;
    bool hdr = false;
    std::vector<std::uint8_t> dragToProfile;
    bool browserForcesSrgb = false;
    // The user changes the first monitor's profile this many seconds into
    // the run (to none: an empty profile).
    struct ProfileChange {
        std::int64_t atSecond = 0;
        std::vector<std::uint8_t> profile;
    };
    std::vector<ProfileChange> profileChangesAt;
};

struct SimulationSummary {
    double seconds = 0;   // virtual seconds from Start to the end of the run
    int clicks = 0;       // every click the program made
    int missed = 0;       // clicks in the game area that hit no button or tile
    int outside = 0;      // clicks outside the game's area where it was at that moment
    int otherWindow = 0;  // clicks that landed on a window other than the game's drawing area
    int hitNothing = 0;   // clicks on the bare desktop, or in the game where it has nothing
    // Clicks made while the user's mouse rested on the game, while play was
    // paused, during a rest, with the browser minimised, fully covered, or
    // closed (or without its drawing area, or showing another page).
    int underUserMouse = 0;
    int whilePaused = 0;
    int whileResting = 0;
    int whileMinimized = 0;
    int whileCovered = 0;
    int whileGameGone = 0;  // closed, without its drawing area, showing another page or a blank one
    // Clicks made while another shown window lay in front of any part of the
    // game (a full cover too), and while part of the game was off the screen.
    int whileOverlapped = 0;
    int whileOffScreen = 0;
    int cursorNotRestored = 0;  // clicks after which the cursor was not back where the user left it
    // Milliseconds the cursor was seen resting on the point of one of the
    // program's clicks (a late echo of the click's move put it there) later
    // than half a second after that click: at least this long, as seen.
    std::int64_t cursorLeftOnGameMs = 0;
    double longestStall = 0;       // longest time in seconds without a click while no fault was active
    double longestStallEnded = 0;  // when it ended, in seconds from Start
    int faults = 0;                // faults injected
    int stepFaults = 0;            // steps of play that a fault in the program ended early
    std::map<int, int> rows;       // screen-table row -> times its button was clicked
    std::string status;            // the status line at the end
    int games = 0;
    int words = 0;     // words submitted
    int accepted = 0;  // words the game took
    int rejected = 0;  // words the game refused
    // The play log's word lines that differ from the words the game received,
    // in order (WordsApart): each word logged that went in as another, each
    // logged and never received, each received and never logged.
    int logMismatches = 0;
    double meanLength = 0;  // tiles per accepted word
    int levels = 0;         // levels the game ended
    // Every word the game received with a Submit, in order, as the user reads it.
    std::vector<std::string> submittedWords;
    // The program's play log at the end: Quill.old.log, if the run made one, then Quill.log.
    std::string log;
    bool cursorAlwaysReturned = true;  // after every click the cursor went back where the user left it
    // A hash of every click (its point and time) and every change of the
    // status line (its time and text), in order: in a reproducible run it
    // shows whether a change of the code changed what the program does.
    std::uint64_t signature = 0;
};

// Called with every change of the status line: virtual seconds since Start, and the text.
using StatusListener = std::function<void(double seconds, const std::string& text)>;

SimulationSummary RunSimulation(const SimulationOptions& options, const StatusListener& onStatus = {});

// The summary as one line of JSON.
std::string SummaryJson(const SimulationSummary& summary);

}  // namespace quill::quill_sim
