// The stand-in's pictures for showing in a real browser: every menu and
// dialog of its screen table, and level boards from several seeds, each with
// what the stand-in itself knows it shows. Those facts are the stand-in's
// own, so what a reader finds in the browser's picture is checked against a
// witness that shares nothing with the reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace quill_frames {

struct Frame {
    std::string file;                // "screen_01.png", "board_3.png"
    std::string screen;              // as the stand-in's click log names it: "title", "level end 2", "level"
    int row = 0;                     // the screen's number, 1 to 15; 0 for a level
    std::string caption;             // the button that moves the screen on; empty for a level
    std::uint64_t seed = 0;          // for a level: the seed that filled its board
    std::vector<std::string> board;  // for a level: seven columns from the left, each from the top tile down
    quill::Bitmap picture;           // 848 x 600
};

// The 15 screens in the order of their numbers, then `boards` levels filled
// from seeds 1, 2, ...; every other level has bonus tiles among its plain ones.
std::vector<Frame> StandinFrames(int boards);

// One JSON object, no line break: the frame's file and facts, and for a
// level where each tile's letter box lies.
std::string ManifestLine(const Frame& frame);

}  // namespace quill_frames
