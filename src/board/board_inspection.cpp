/*
 * Turns a capture of the game into a report. InspectPicture decodes a bitmap file into a GameView
 * at the given origin, then fixes or finds the scale. InspectBoard matches the screen table and
 * runs the gate, and only at a readable scale reads the seven columns and asks the finder for the
 * longest word. InspectionJson writes the result as one JSON object.
 */
#include "board/board_inspection.h"

#include <cstdio>
#include <utility>

#include "board/tile_reader.h"
#include "extras/bitmap_file.h"
#include "platform/json.h"
#include "screen/board_gate.h"
#include "screen/obstacle.h"
#include "screen/scale_finder.h"

namespace quill {
namespace {

// Joins one column's tiles from the top down, using RowsInColumn for that column's own height.
std::string ColumnText(const TileGrid& grid, int col) {
    std::string text;
    for (int row = 1; row <= RowsInColumn(col); ++row) text += grid.At(col, row);
    return text;
}

// The path becomes nested pairs: tiles (3,4) then (4,4) give [[3,4],[4,4]].
std::string FoundWordJson(const FoundWord& found) {
    std::string path;
    for (const TilePosition& t : found.path) {
        if (!path.empty()) path += ",";
        path += "[" + std::to_string(t.col) + "," + std::to_string(t.row) + "]";
    }
    return "{\"word\": " + JsonString(found.word) + ", \"score\": " + std::to_string(found.score) + ", \"path\": [" +
           path + "]}";
}

}  // namespace

BoardInspection InspectBoard(const GameView& view, const LongestWordFinder& finder) {
    BoardInspection inspection;
    inspection.screenRow = MatchScreenRow(view);
    inspection.gateFailure = GateFailure(view);
    // Too small to read, a letter would be a guess: the board stays unread.
    if (!view.scale().Readable()) {
        // The gate's own answer is replaced, so that the report names the zoom as the reason.
        inspection.gateFailure = ObstacleText(Obstacle::PageZoomTooSmall);
        return inspection;
    }
    for (int col = 1; col <= 7; ++col) ReadColumn(view, col, inspection.grid);
    inspection.longest = finder.Longest(inspection.grid);
    return inspection;
}

std::string InspectionJson(const BoardInspection& inspection) {
    const ScreenRow* row = inspection.screenRow;
    std::string board;
    for (int col = 1; col <= 7; ++col) {
        if (col > 1) board += ", ";
        board += JsonString(ColumnText(inspection.grid, col));
    }
    // %.4g keeps four significant digits: 1.25 prints as 1.25, and 1.33333 as 1.333.
    std::string scale = "null";
    if (inspection.scale) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", inspection.scale->Value());
        scale = text;
    }
    return "{\"scale\": " + scale + ", \"screen\": " + (row ? JsonString(row->caption) : "null") +
           ", \"row\": " + (row ? std::to_string(row->row) : "null") +
           ", \"gate\": " + JsonString(inspection.gateFailure.value_or("ok")) + ", \"board\": [" + board + "]" +
           ", \"longest\": " + (inspection.longest ? FoundWordJson(*inspection.longest) : "null") +
           ", \"colours\": " + JsonString(inspection.colours) + "}";
}

InspectOutcome InspectPicture(std::span<const std::uint8_t> bytes, Point origin, std::optional<double> scale,
                              const ExpectedColours& expected, const LongestWordFinder& finder) {
    DecodedBitmap decoded = DecodeBitmapFile(bytes);
    // An empty decoder error is replaced by a general message, so the text is never blank.
    if (!decoded.bitmap) return {false, decoded.error.empty() ? "not a bitmap this tool can read" : decoded.error};
    // The extent is the part of the bitmap right of and below the origin, which is the area the
    // scale search may use.
    const Size extent{decoded.bitmap->width - origin.x, decoded.bitmap->height - origin.y};
    GameView picture(std::move(*decoded.bitmap), origin);
    picture.Expect(expected);
    std::optional<GameScale> found;
    // A given scale is used with a second factor of 1.0, and the view is read at it; without one,
    // FindPictureScale searches the picture.
    if (scale) {
        found = GameScale(*scale, 1.0);
        picture.ReadAt(*found);
    } else {
        found = FindPictureScale(picture, extent);
    }
    BoardInspection inspection = InspectBoard(picture, finder);
    inspection.scale = found;
    inspection.colours = expected.model().Description();
    return {true, InspectionJson(inspection)};
}

}  // namespace quill
