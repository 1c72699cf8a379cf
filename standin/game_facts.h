// The game as the player's auto sees it from outside: the browser window's
// titles and drawing area, the colours each screen shows at the points the
// auto looks at, the buttons that move the game on, where the 52 tiles sit
// and how the game draws each letter on them. The stand-in keeps its own copy
// of these facts, written down from the game, and never borrows the
// program's: a slip on either side then shows up as a screen the program
// does not recognise or a letter it misreads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/types.h"

namespace quill::standin {

// --- The browser window -----------------------------------------------------

// The browser's window titles: the game in Chrome, the game in Torch, and both
// browsers' titles before the page has named itself.
inline constexpr std::array<std::string_view, 4> kBrowserTitles = {
    "Bookworm HD | Online Word Game | Club Pogo - Google Chrome",
    "Bookworm HD | Online Word Game | Club Pogo - Torch",
    "undefined - Google Chrome",
    "undefined - Torch",
};

// The class of the child window the browser draws the page in.
inline constexpr std::string_view kDrawingAreaClass = "Chrome_RenderWidgetHostHWND";

// The drawing area the game is laid out for, and the game area inside it: the
// game's top-left corner is the drawing area's, and a strip of the page shows
// right of it.
inline constexpr std::int32_t kRenderWidth = 848;
inline constexpr std::int32_t kRenderHeight = 600;
inline constexpr std::int32_t kGameAreaWidth = 800;
inline constexpr std::int32_t kGameAreaHeight = 600;
inline constexpr Point kGameAreaOffset{0, 0};

// --- Menus and dialogs ------------------------------------------------------

// A point of the game area and the colour the game shows there; some points
// show a second, highlighted shade instead.
struct Mark {
    Point at;
    Color colour = 0;
    std::optional<Color> shade = std::nullopt;
};

// A button, as left, top, width and height within the game area.
constexpr Rect ButtonBox(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    return Rect{left, top, left + width, top + height};
}

// One of the game's menus or dialogs: the two marks that tell it apart, and
// the button that moves the game on. `number` is its place in the order the
// auto checks the screens (1 to 15), `caption` what the auto announces.
struct GameScreen {
    int number = 0;
    std::string_view caption;
    Mark first;
    Mark second;
    Rect button;
};

inline constexpr int kGameScreenCount = 15;
// In the order the auto checks them: 1 "Continue Game", 2 to 7 the "Okay!"
// dialogs that end a level at six heights, 8 "< back <" on the high scores,
// 9 "Continue" and 10 "Okay" before the first level, 11 "Play" on the title,
// 12 "New Game" and 13 "Classic Game" on the main menu, 14 "Quit!" on the
// farewell screen, 15 "Ok" when the game is over.
const std::array<GameScreen, kGameScreenCount>& GameScreens();
// The screen with that number, 1 to 15.
const GameScreen& GameScreenNumber(int number);

// The green mark the main menu shows when a saved game waits; with it the
// menu's button is "New Game" (12), without it "Classic Game" (13).
inline constexpr Mark kSavedGameMark{{556, 188}, Rgb(144, 249, 87)};

// --- The level --------------------------------------------------------------

// Four points that say a level is in progress and the board takes input: the
// first, third and fourth show their colour then; the second shows its dark
// colour only while the board is busy scoring a word or refilling tiles.
struct LevelMark {
    Point at;
    Color colour = 0;
    bool shownWhileReady = true;
};
inline constexpr std::array<LevelMark, 4> kLevelMarks = {{
    {{25, 574}, Rgb(179, 82, 4), true},   // the bar along the bottom left
    {{783, 61}, Rgb(39, 19, 7), false},   // the frame over a busy board
    {{178, 179}, Rgb(69, 41, 9), true},   // the Submit button
    {{220, 575}, Rgb(178, 81, 3), true},  // the "Leave Game" button
}};

inline constexpr Rect kSubmitButton = ButtonBox(21, 166, 243, 33);

// The tiles stand in seven columns; odd columns hold seven tiles and sit half
// a tile lower, even columns hold eight: 52 in all.
struct TilePlace {
    std::int32_t col = 0;  // 1 to 7
    std::int32_t row = 0;  // 1 to 7 in odd columns, 1 to 8 in even ones
    friend bool operator==(const TilePlace&, const TilePlace&) = default;
};
inline constexpr int kTileColumns = 7;
inline constexpr int kTilesOnBoard = 52;
constexpr int TilesInColumn(int col) { return col % 2 == 1 ? 7 : 8; }

// Column by column from the left, each column from the top.
constexpr std::array<TilePlace, kTilesOnBoard> AllTilePlaces() {
    std::array<TilePlace, kTilesOnBoard> places{};
    std::size_t n = 0;
    for (int col = 1; col <= kTileColumns; ++col) {
        for (int row = 1; row <= TilesInColumn(col); ++row) places[n++] = TilePlace{col, row};
    }
    return places;
}

// The box a tile's letter is drawn in: 24 x 30 pixels, on a 71-pixel pitch
// both ways, odd columns 36 pixels lower.
inline constexpr std::int32_t kLetterWidth = 24;
inline constexpr std::int32_t kLetterHeight = 30;
constexpr Point LetterBoxTopLeft(TilePlace t) {
    return Point{317 + (t.col - 1) * 71, 36 + (t.row - 1) * 71 + (t.col % 2 == 1 ? 36 : 0)};
}

// Whether the game draws letter 'A' to 'Z' in pure black at column x (0 to 23)
// and row y (0 to 29) of its box; false outside the box. 'Q' is what the Qu
// tile shows inside the box.
bool LetterInk(char letter, int x, int y);

}  // namespace quill::standin
