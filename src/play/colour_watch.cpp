#include "play/colour_watch.h"

#include <string>

#include "board/tile_grid.h"
#include "board/tile_reader.h"
#include "screen/board_gate.h"
#include "screen/game_check.h"
#include "screen/screen_table.h"

namespace quill {
namespace {

// Half the board's tiles read as letters: the board shows, whatever its colours.
constexpr int kLettersOfABoard = 26;

// A display's profile moves the gate's colours by up to some 30 in a channel.
constexpr std::int32_t kShiftedGateTolerance = 40;

// Whether every colour the gate must see shows near it, as on a display
// whose profile the expected colours are not for. A page at another zoom
// than the view reads puts other parts of the game under the probes.
bool GateShifted(const GameView& view) {
    for (const GateProbe& probe : view.expected().gate()) {
        if (!probe.failsOnMatch && !view.ProbeMatches(probe.dx, probe.dy, probe.reference, kShiftedGateTolerance)) {
            return false;
        }
    }
    return true;
}

int LettersRead(const GameView& view) {
    if (!view.scale().Readable()) return 0;
    TileGrid grid;
    int letters = 0;
    for (int col = 1; col <= 7; ++col) {
        ReadColumn(view, col, grid);
        for (int row = 1; row <= RowsInColumn(col); ++row) letters += grid.At(col, row) != '.' ? 1 : 0;
    }
    return letters;
}

}  // namespace

ColourWatch::ColourWatch(GameView& view) : view_(view), expected_(&ExpectedColours::Srgb()) {
    view_.Expect(*expected_);
}

void ColourWatch::Follow(const MonitorColours& monitor, PlayEvents& events) {
    if (monitor_ == monitor) return;
    monitor_ = monitor;
    profile_.reset();
    // With HDR on, the browser draws ordinary colours as sRGB whatever the profile.
    if (!monitor.hdr) {
        if (const std::optional<DisplayProfile> profile = ReadDisplayProfile(monitor.profile)) {
            profile_.emplace(ColorModel(*profile));
        }
    }
    LookIn(profile_ ? *profile_ : ExpectedColours::Srgb(), events);
}

const ExpectedColours* ColourWatch::Other() const {
    if (!profile_) return nullptr;
    return expected_ == &*profile_ ? &ExpectedColours::Srgb() : &*profile_;
}

void ColourWatch::LookIn(const ExpectedColours& colours, PlayEvents& events) {
    expected_ = &colours;
    view_.Expect(colours);
    unrecognised_ = 0;
    trouble_.reset();
    std::string said = colours.model().Description();
    if (profile_ && &colours != &*profile_) said += ", as the browser draws the game on this display";
    if (monitor_ && monitor_->hdr) said += ", HDR on";
    events.ColoursSeen(said);
}

bool ColourWatch::RecognisedIn(const ExpectedColours& colours, GameView& view) const {
    view.Expect(colours);
    const std::optional<std::string_view> gate = GateFailure(view);
    const bool recognised = MatchScreenRow(view) != nullptr || InLevel(gate);
    view.Expect(*expected_);
    return recognised;
}

std::optional<Obstacle> ColourWatch::Judge(GameView& view, PlayEvents& events) {
    if (const ExpectedColours* other = Other(); other != nullptr && RecognisedIn(*other, view)) {
        LookIn(*other, events);
        return std::nullopt;
    }
    if (monitor_ && monitor_->hdr) return Obstacle::HdrOn;
    if (GateShifted(view) && LettersRead(view) >= kLettersOfABoard) return Obstacle::ColoursUnmatched;
    return std::nullopt;
}

bool ColourWatch::Unrecognised(GameView& view, StatusLine& status, Control& control, PlayEvents& events) {
    if (++unrecognised_ % kPatience == 0) {
        const ExpectedColours* before = expected_;
        trouble_ = Judge(view, events);
        // In new colours, the next step reads the game afresh.
        if (expected_ != before) return true;
    }
    if (!trouble_) return false;
    ReportObstacle(*trouble_, status, control, events);
    return true;
}

}  // namespace quill
