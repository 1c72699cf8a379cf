// The game as one step of play sees it: one still capture of the game's
// drawing area, colour probes measured from the board origin, and clicks that hand the
// cursor back to the user.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/control.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/types.h"
#include "screen/game_window.h"

namespace quill {

// The game's area: 800 x 600 pixels from the board origin.
inline constexpr std::int32_t kGameWidth = 800;
inline constexpr std::int32_t kGameHeight = 600;

// True when every channel differs by less than `tolerance`. A failed read
// (-1) splits into white.
bool ColorsMatch(Color sample, Color reference, std::int32_t tolerance);

// What became of a click.
enum class ClickOutcome {
    Clicked,
    Paused,   // play is paused: nothing was clicked
    Blocked,  // the game was not there to take it: nothing was clicked, the status says why
};

class Screen {
public:
    Screen(Desktop& desktop, Shell& shell, Random& random, Control& control);

    // The game where the main tick found it for this step; its drawing
    // area's top-left corner is the board origin, from which every probe and
    // click point of the game is measured.
    void SetGame(const GameWindow& game);
    // Screen position of the board origin.
    std::int32_t boardX() const { return boardX_; }
    std::int32_t boardY() const { return boardY_; }

    // Copies the game's drawing area, and nothing more, for the step's probes.
    void CaptureScreen();
    // Colour of the captured pixel at board origin + (dx, dy); -1 outside the capture.
    Color PixelAt(std::int32_t dx, std::int32_t dy) const;
    // True when that pixel is exactly black (no tolerance).
    bool IsInk(std::int32_t dx, std::int32_t dy) const;
    bool ProbeMatches(std::int32_t dx, std::int32_t dy, Color first, Color second, std::int32_t tolerance) const;
    bool ProbeMatches(std::int32_t dx, std::int32_t dy, Color reference, std::int32_t tolerance) const;
    // The step's one capture, for readers that take whole rows of pixels; its
    // coordinates are measured from the board origin.
    Image GameImage() const;

    // Clicks at a screen point, puts the cursor back, then settles. Does
    // nothing at all while play is paused. Right before the click it checks
    // that the game is still where the step found it, that the point shows
    // the game's drawing area and that the user's cursor is not over the
    // game; when not, nothing is clicked and the status line says why.
    ClickOutcome ClickAt(std::int32_t x, std::int32_t y, std::int32_t settle);
    // ClickAt at board origin + (dx, dy).
    ClickOutcome ClickInGame(std::int32_t dx, std::int32_t dy, std::int32_t settle);
    // Clicks a random point of a rectangle relative to the board origin
    // (r1 for the column, then r2 for the row); settles stepDelay + addend.
    ClickOutcome ClickInRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                             std::int32_t settleAddend);

    // Draws the step's pacing delay from the Speed option (0 to 100).
    void DrawStepDelay(std::int32_t speed);
    // The step's pacing delay in milliseconds, drawn at the start of every step.
    std::int32_t stepDelay() const { return stepDelay_; }

    bool MouseOverGame();
    // Blinks "Mouse off game!" when the user's cursor is over the game and
    // answers true; the step must then end without probing or clicking. A
    // cursor that is only there because the game moved under the point where
    // the program parked it is parked beside the game again instead.
    bool GuardMouse();
    // Puts the cursor in the strip right of the game, out of the game's way.
    void ParkCursor();

    // Writes a status text only when lblInfo does not already show it.
    void ShowStatus(std::string_view text);
    // Writes a status text even when lblInfo already shows it.
    void WriteStatus(std::string_view text);
    // Shows the status line in bold for `ms` milliseconds.
    void FlashStatus(std::int64_t ms);

private:
    bool OverGame(Point p) const;
    // Why a click at `target` must not be made now: a status text ("" for a
    // game that only moved, which the next tick picks up), or nothing.
    std::optional<std::string_view> ClickObstacle(Point target);
    void ShowObstacle(std::string_view text);
    void BlinkMouseOff();

    Desktop& desktop_;
    Shell& shell_;
    Random& random_;
    Control& control_;
    Image capture_;
    GameWindow game_;
    std::int32_t boardX_ = 0;
    std::int32_t boardY_ = 0;
    std::int32_t stepDelay_ = 0;
    // Where the program last parked the cursor, until the cursor is seen elsewhere.
    std::optional<Point> parkedAt_;
};

}  // namespace quill
