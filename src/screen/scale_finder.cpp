#include "screen/scale_finder.h"

#include <algorithm>
#include <cmath>

#include "screen/board_gate.h"
#include "screen/expected_colours.h"
#include "screen/game_scale.h"
#include "screen/screen_table.h"

namespace quill {
namespace {

// Read at a scale near the right one, a probe lands a few game pixels from
// its place, further the further it is from the board origin: a probe near
// the corner lands on the same button or patch at several neighbouring
// scales, and so tells nothing of which is right. The nearest two of the
// browser's zooms (75 % and 80 %) differ by a fifteenth, which moves a probe
// 100 game pixels out by 7.
constexpr std::int32_t kNearCorner = 100;

bool FarFromCorner(const Probe& probe) { return std::max(probe.dx, probe.dy) >= kNearCorner; }

std::size_t IndexOf(const ScreenRow& row) { return static_cast<std::size_t>(row.row - 1); }

// Whether the view shows the landmarks kept of `row`; none kept, or kept
// in other colours than the view expects, it does.
bool ShowsItsLandmarks(const GameView& view, const ScreenRow& row, const ScreenMarks& marks) {
    if (view.expected().model() != marks.seenIn) return true;
    return ShowsLandmarks(view, marks.rows[IndexOf(row)]);
}

}  // namespace

bool ShowsTheGame(const GameView& view, const ScreenMarks* marks) {
    const ScreenRow* row = MatchScreenRow(view);
    if (row == nullptr) return !GateFailure(view);
    if (marks != nullptr && !ShowsItsLandmarks(view, *row, *marks)) return false;
    return FarFromCorner(row->first) || FarFromCorner(row->second);
}

ScaleFinder::Recognition ScaleFinder::Recognise(const GameView& view) {
    const ScreenRow* row = MatchScreenRow(view);
    if (row != nullptr && row->row != markedRow_) KeepClickedLandmarks();
    if (row == nullptr || ShowsItsLandmarks(view, *row, marks_)) {
        unmarkedSteps_ = 0;
        return {row, false};
    }
    if (++unmarkedSteps_ < kStepsBeforeTrustingProbes) return {nullptr, true};
    unmarkedSteps_ = 0;
    marks_.rows[IndexOf(*row)].clear();
    unmarked_[IndexOf(*row)] = true;
    return {row, false};
}

void ScaleFinder::ClickingOn(const ScreenRow& row, const GameView& view) {
    markedRow_ = row.row;
    clickedMarks_ = FindLandmarks(view, LandmarkRegion(row));
    clickedIn_ = view.expected().model();
    // They show, being the copy's own: read only so that the look before
    // the click reads them again.
    static_cast<void>(ShowsLandmarks(view, clickedMarks_));
}

void ScaleFinder::KeepClickedLandmarks() {
    if (markedRow_ == 0) return;
    const auto index = static_cast<std::size_t>(markedRow_ - 1);
    if (!unmarked_[index]) {
        // Kept in one set of colours: those of other screens seen in
        // others tell nothing any more.
        if (clickedIn_ != marks_.seenIn) marks_ = ScreenMarks{{}, clickedIn_};
        marks_.rows[index] = std::move(clickedMarks_);
    }
    clickedMarks_.clear();
    markedRow_ = 0;
}

std::optional<GameScale> FindPictureScale(GameView& view, Size extent) {
    std::vector<GameScale> scales;
    for (const double display : kDisplayScales) {
        for (const GameScale& scale : ScalesAt(display)) {
            if (std::find(scales.begin(), scales.end(), scale) == scales.end()) scales.push_back(scale);
        }
    }
    const auto fits = [extent](const GameScale& scale) {
        const Size area = scale.DrawingArea();
        return std::abs(area.width - extent.width) <= 1 && std::abs(area.height - extent.height) <= 1;
    };
    std::stable_sort(scales.begin(), scales.end(), [&fits](const GameScale& a, const GameScale& b) {
        if (fits(a) != fits(b)) return fits(a);
        return NearerToOne(a.Value(), b.Value());
    });
    // The game's menu with its mark in another display's shade is the game
    // at that scale, though no screen is named: at another scale, the
    // menu's dark browns may still fall under its probes while the mark's
    // place falls beside the mark, and the menu would be taken for Classic
    // Game.
    for (const GameScale& scale : scales) {
        view.ReadAt(scale);
        if (ShowsTheGame(view) || ShowsShiftedMark(view)) return scale;
    }
    // A screen known only by probes near the board origin matches at
    // neighbouring scales too: taken at the first scale it matches at, the
    // picture's own size first.
    for (const GameScale& scale : scales) {
        view.ReadAt(scale);
        if (MatchScreenRow(view) != nullptr) return scale;
    }
    view.ReadAt(scales.front());
    return std::nullopt;
}

std::vector<GameScale> LargerReadableScales(const GameScale& tried) {
    std::vector<GameScale> larger = ScalesAt(tried.Display());
    std::erase_if(larger, [&tried](const GameScale& s) { return !s.Readable() || !(s.Value() > tried.Value()); });
    return larger;
}

bool ScaleFinder::FoundSmallerWhileKept(GameView& view, const GameWindow& game,
                                        const std::function<bool(const GameScale&)>& clearAt) {
    const GameScale tried = game.scale;
    std::vector<GameScale> smaller = ScalesAt(tried.Display());
    std::erase_if(smaller, [&tried](const GameScale& s) { return !(s.Value() < tried.Value()) || !s.Readable(); });
    if (smaller.empty()) return false;
    if (++kept_ < kStepsBeforeSearch) return false;
    kept_ = 0;
    view.Capture(game);
    // Seen at its scale, the game is kept by what the judge said, not by a
    // zoom: some screens, read at a smaller scale, match too.
    if (Shows(view)) return false;
    for (const GameScale& scale : smaller) {
        view.ReadAt(scale);
        if (Shows(view) && clearAt(scale)) {
            zoom_ = scale.Zoom();
            return true;
        }
    }
    return false;
}

void ScaleFinder::ClickedOn(const ScreenRow& row) {
    if (row.row != clickedRow_) {
        ForgetDoubts();
        clickedRow_ = row.row;
    }
    ++clicksOnRow_;
}

bool ScaleFinder::DoubtsTheZoom(const ScreenRow& row, const GameScale& readAt) {
    if (row.row != clickedRow_) clickedRow_ = 0;
    if (clickedRow_ == 0 || clicksOnRow_ < kClicksBeforeDoubt || doubts_ > kDoubtsBeforeGivingUp) return false;
    clicksOnRow_ = 0;
    // Its clicks did not move the game on: its landmarks then are not kept.
    markedRow_ = 0;
    clickedMarks_.clear();
    ++doubts_;
    if (std::find(doubted_.begin(), doubted_.end(), readAt) == doubted_.end()) doubted_.push_back(readAt);
    if (doubts_ <= kDoubtsBeforeGivingUp && !UndoubtedScales(readAt.Display()).empty()) {
        roomWanted_ = true;
        return true;
    }
    // Doubted at every scale, or too often: the screen may just be slow to
    // go, and is clicked on as it stays.
    doubts_ = kDoubtsBeforeGivingUp + 1;
    if (zoom_ == 1.0) return false;
    zoom_ = 1.0;
    return true;
}

void ScaleFinder::ForgetDoubts() {
    clickedRow_ = 0;
    clicksOnRow_ = 0;
    doubted_.clear();
    doubts_ = 0;
}

std::vector<GameScale> ScaleFinder::UndoubtedScales(double display) const {
    std::vector<GameScale> scales = ScalesAt(display);
    std::erase_if(scales, [this](const GameScale& scale) {
        return !scale.Readable() || std::find(doubted_.begin(), doubted_.end(), scale) != doubted_.end();
    });
    return scales;
}

bool ScaleFinder::FoundWithRoom(GameView& view, const GameWindow& roomy) {
    view.Capture(roomy);
    const std::vector<GameScale> likeliest = UndoubtedScales(roomy.scale.Display());
    // A menu with large fields of one colour matches at neighbouring scales
    // too. Doubted at one scale, the page was most likely zoomed in under
    // it (a screen read smaller than its own lands further in on the same
    // fields, one read larger beyond them): the largest scale it shows at
    // comes first then. Otherwise the likeliest: a page set back to 100 %.
    std::vector<GameScale> first = likeliest;
    if (!doubted_.empty()) {
        std::stable_sort(first.begin(), first.end(),
                         [](const GameScale& a, const GameScale& b) { return a.Value() > b.Value(); });
    }
    // A screen known only by probes near the board origin matches at
    // neighbouring scales too; taken only where nothing else shows, at the
    // likeliest scale. Its button sits by the origin, where a scale a little
    // off still clicks it, and the screens after it tell the scale exactly.
    const auto matches = [this](const GameView& v) {
        const ScreenRow* row = MatchScreenRow(v);
        return row != nullptr && ShowsItsLandmarks(v, *row, marks_);
    };
    const struct {
        std::function<bool(const GameView&)> shows;
        const std::vector<GameScale>& order;
    } looks[] = {{[this](const GameView& v) { return Shows(v); }, first}, {matches, likeliest}};
    for (const auto& look : looks) {
        for (const GameScale& scale : look.order) {
            view.ReadAt(scale);
            if (!look.shows(view)) continue;
            zoom_ = scale.Zoom();
            return !(scale == roomy.scale);
        }
    }
    // Zoomed out below one device pixel a game pixel, under a screen that
    // matched at the old scale too: taken for what it is, so that the judge
    // says so and nothing is clicked; the page is looked at again once it
    // shows something new after this, the doubts forgotten.
    for (const GameScale& scale : ScalesAt(roomy.scale.Display())) {
        if (scale.Readable()) continue;
        view.ReadAt(scale);
        if (!Shows(view)) continue;
        zoom_ = scale.Zoom();
        // Found so after a doubt: what the game's area shows at this zoom is
        // noted at the next tick, and looked at again once it shows
        // something else. (Found so while too small already, it was noted
        // before this look.)
        tooSmallNoteNext_ = !doubted_.empty();
        ForgetDoubts();
        return !(scale == roomy.scale);
    }
    return false;
}

void ScaleFinder::WatchTooSmall(GameView& view, const GameWindow& game) {
    if (tooSmallNoteNext_) {
        tooSmallNoteNext_ = false;
        kept_ = 0;
        tooSmallTicks_ = kTicksBetweenLooksWhileTooSmall;
        view.Capture(game);
        tooSmallSeen_ = view.Fingerprint();
        return;
    }
    if (++kept_ < kStepsBeforeSearch) return;
    kept_ = 0;
    if (tooSmallTicks_ > 0) {
        tooSmallTicks_ -= kStepsBeforeSearch;
        return;
    }
    // Read at a scale too small, the screens known by large fields of one
    // colour match whatever the page's zoom: what tells of a new zoom is
    // that the page shows something new, as it does when drawn anew.
    view.Capture(game);
    const std::uint64_t seen = view.Fingerprint();
    if (seen == tooSmallSeen_ || !view.ShowsAnything()) return;
    tooSmallSeen_ = seen;
    tooSmallTicks_ = kTicksBetweenLooksWhileTooSmall;
    roomWanted_ = true;
}

bool ScaleFinder::FoundAnother(GameView& view, std::optional<std::string_view> gate) {
    kept_ = 0;
    if (InLevel(gate)) {
        KeepClickedLandmarks();
        ForgetDoubts();
        unrecognised_ = 0;
        tooSmall_ = false;
        lookedWithRoom_ = false;
        return false;
    }
    if (++unrecognised_ < kStepsBeforeSearch) return false;
    unrecognised_ = 0;
    tooSmall_ = false;
    const GameScale tried = view.scale();
    for (const GameScale& scale : ScalesAt(tried.Display())) {
        if (scale == tried) continue;
        view.ReadAt(scale);
        if (!Shows(view)) continue;
        if (scale.Readable()) {
            zoom_ = scale.Zoom();
            return true;
        }
        tooSmall_ = true;
        break;
    }
    // Nothing larger than the drawing area shows can be seen in it. Looked
    // for with room once the game is lost, and again if it stays lost: the
    // page may have shown nothing to know it by at the first look.
    if (lookedWithRoom_ && ++searchesSinceRoom_ >= kSearchesBeforeRoomAgain) lookedWithRoom_ = false;
    if (!lookedWithRoom_ && !tooSmall_ && view.ShowsAnything()) {
        roomWanted_ = !LargerReadableScales(tried).empty();
    }
    // Read as before. Nothing is clicked on it: the step has seen no menu
    // or dialog, and the gate has said the game is not in a level.
    view.ReadAt(tried);
    return false;
}

}  // namespace quill
