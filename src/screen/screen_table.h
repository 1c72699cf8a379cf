// The game's menus and dialogs, each recognised by two or three pixel
// probes at fixed offsets from the board origin, with the button that moves
// the game on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/types.h"
#include "screen/game_view.h"
#include "screen/play_events.h"

namespace quill {

struct Probe {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    Color first = 0;
    std::optional<Color> second;  // a probe matches either colour
};

// What to do with the PendingWord after a row's click.
enum class AfterClick { Nothing, ClearWord, ClearWordUnlessPaused };

// The game's menus and dialogs, in the order the table tries them.
enum class GameScreen {
    ContinueGame,
    // The "Okay!" dialogs that end a level, by the height they sit at.
    LevelOkay458,
    LevelOkay483,
    LevelOkay496,
    LevelOkay478,
    LevelOkay490,
    LevelOkay464,
    Back,
    Continue,
    Okay,
    Play,
    NewGame,
    ClassicGame,
    Quit,
    GameOverOk,
};

struct ScreenRow {
    GameScreen screen = GameScreen::ContinueGame;
    std::int32_t row = 0;  // 1 to 15, as the table is numbered in reports
    std::string_view caption;
    Probe first;
    Probe second;
    std::int32_t tolerance = 0;
    Rect button;  // left, top, right, bottom relative to the board origin
    std::int32_t settleAddend = 0;
    AfterClick after = AfterClick::Nothing;
    Ending ends = Ending::None;  // what the screen's showing tells the play log
};

inline constexpr int kScreenRowCount = 15;
const std::array<ScreenRow, kScreenRowCount>& ScreenTable();

// "New Game" and "Classic Game" share their first two probes; this third
// probe, the green mark, picks between them.
inline constexpr Probe kNewGameMark{556, 188, Rgb(144, 249, 87), std::nullopt};
// A display's profile moves a colour by up to some 64 in a channel (a narrow
// panel draws the mark's green 64 redder, a Rec. 2020 one 42). A pixel this
// near the mark in every channel, but not the mark, is the mark drawn on
// another display than the expected colours are for: the menu then is
// neither screen, and no row is named.
inline constexpr std::int32_t kShiftedMarkTolerance = 100;

// The row of one screen.
const ScreenRow& RowOf(GameScreen screen);

// The first row whose probes all match the capture, reading each probe only
// when the one before it matched, in the colours the view expects; nullptr
// when no row matches. The row is the table's own (RowOf).
const ScreenRow* MatchScreenRow(const GameView& view);

}  // namespace quill
