// The game as one step of play sees it: one still copy of the browser's
// drawing area, read through colour probes and whole rows of pixels measured
// from the board origin. The gate, the screen table, the tile reader and the
// reading of a saved picture all look at the game through a view; none of
// them can click.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/desktop.h"
#include "platform/types.h"
#include "screen/game_window.h"

namespace quill {

class ExpectedColours;

// True when every channel differs by less than `tolerance`. A failed read
// (-1) splits into white.
bool ColorsMatch(Color sample, Color reference, std::int32_t tolerance);

// One probe as a step read it, and what it answered.
struct ProbeRead {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    Color first = 0;
    Color second = 0;  // the same as `first` for a probe of one colour
    std::int32_t tolerance = 0;
    bool matched = false;

    bool Matches(Color sample) const {
        return ColorsMatch(sample, first, tolerance) || ColorsMatch(sample, second, tolerance);
    }
    // Whether the game pixel matches, seen as the device pixels the browser
    // shows it as (`seen`, their average first). Enlarged with smoothing, a
    // pixel beside an edge of another colour comes back blended with it in
    // most of its device pixels, but not in the one nearest its own side, so
    // one device pixel of its colour is enough. At one device pixel a game
    // pixel this is Matches.
    bool MatchesSeen(Color average, std::span<const Color> seen) const;
    friend bool operator==(const ProbeRead&, const ProbeRead&) = default;
};

class GameView {
public:
    // A view of the live screen, copied into the desktop's one game capture
    // buffer at each step.
    explicit GameView(Desktop& desktop);
    // A view of one still picture, whose pixel (0, 0) is screen point
    // (0, 0), with the game area's top-left corner at `origin`, read at one
    // device pixel a game pixel until ReadAt says otherwise. Nothing runs and
    // no time passes.
    GameView(Bitmap picture, Point origin);
    // The view points into its own pixels or the desktop's buffer.
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Copies the game's drawing area, and nothing more, where the main tick
    // found it, and reads it at the game's scale; the board origin is the
    // drawing area's top-left corner. A still picture stays as it is.
    void Capture(const GameWindow& game);
    // Reads the same copy (or picture) again as the browser would show the
    // game at `scale`: what the view answers from here on is in game pixels
    // at that scale. At one device pixel a game pixel the view is the copy
    // itself; otherwise each game pixel is the average of its device pixels,
    // in a buffer kept from step to step.
    void ReadAt(const GameScale& scale);
    const GameScale& scale() const { return scale_; }
    // The colours the view's readers look for, as the monitor that shows
    // the game draws them: the sRGB display's until told otherwise. The
    // colours are kept where they are, not copied.
    void Expect(const ExpectedColours& colours) { expected_ = &colours; }
    const ExpectedColours& expected() const { return *expected_; }
    // The brightest a pixel's brightest channel may be for the pixel to count
    // as a letter's ink. The game draws its letters pure black and smooths
    // their edges with greys, so at one device pixel a game pixel only black
    // counts; at other scales every game pixel is an average, and a letter's
    // stroke comes back dark but not black. Chromium's pictures of six
    // boards at nine scales from 1.1 to 3 read every one of their 2,808
    // letters right with any limit from 32 to 160, and 26 wrong at 16: the
    // limit sits well inside that range.
    int InkLimit() const { return scale_.IsOne() ? 0 : kScaledInkLimit; }
    static constexpr int kScaledInkLimit = 64;

    // Screen position of the board origin.
    std::int32_t boardX() const { return origin_.x; }
    std::int32_t boardY() const { return origin_.y; }
    // Colour of the captured pixel at board origin + (dx, dy); -1 outside the capture.
    Color PixelAt(std::int32_t dx, std::int32_t dy) const;
    bool ProbeMatches(std::int32_t dx, std::int32_t dy, Color first, Color second, std::int32_t tolerance) const;
    bool ProbeMatches(std::int32_t dx, std::int32_t dy, Color reference, std::int32_t tolerance) const;
    // The step's one capture, for readers that take whole rows of pixels;
    // its coordinates are measured from the board origin.
    Image GameImage() const;

    // Whether the copy holds more than one colour: a blank page, a failed
    // copy and an area the browser has not drawn yet hold one.
    bool ShowsAnything() const;
    // A hash of the copy's pixels: two copies alike in every pixel have the same.
    std::uint64_t Fingerprint() const;

    // Every probe read since the capture, once each, with its answer: what
    // the step decided on. Before each click of the step, StillAsRead looks
    // at just these pixels again, to see that the page still answers alike.
    std::span<const ProbeRead> ProbesRead() const { return probesRead_; }
    // Looks at the live page again, in just the device pixels of the probes
    // read since the capture: whether every one of them still answers as it
    // did. A still picture always does.
    bool StillAsRead() const;

private:
    void NoteRead(const ProbeRead& read) const;
    // Appends the screen points of the device pixels the browser shows the
    // game pixel (dx, dy) as, at the view's scale; answers how many.
    std::size_t AddDevicePoints(std::int32_t dx, std::int32_t dy, std::vector<Point>& points) const;

    Desktop* desktop_ = nullptr;  // none for a still picture
    Bitmap picture_;
    Image device_;   // the drawing area's copy, or the whole picture
    Image capture_;  // what the view reads: game pixels, from the board origin
    GameResampler resampler_;
    GameScale scale_;
    const ExpectedColours* expected_;
    Point origin_;
    // Noted by the probes, which only read; kept from step to step, so
    // that its room is not made again.
    mutable std::vector<ProbeRead> probesRead_;
    mutable std::vector<Color> seen_;  // a probe's device pixels, room kept
    // Device pixels' points (for a probe's read, and for the fresh look),
    // the fresh look's colours and its device pixels a probe, room kept.
    mutable std::vector<Point> lookPoints_;
    mutable std::vector<Color> lookColors_;
    mutable std::vector<std::size_t> lookCounts_;
};

}  // namespace quill
