// Finding the scale the browser shows the game at when the display scale
// alone does not show it: the user has zoomed the page (Ctrl+plus), or the
// browser does not follow the monitor's scale. While the game is seen at the
// scale tried, nothing happens here; once nothing of it has been recognised
// for a second, the step's copy is read again at every scale the browser
// could show it at, and the first that shows a menu, a dialog or a ready
// board is kept.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/types.h"
#include "screen/color_model.h"
#include "screen/game_scale.h"
#include "screen/game_view.h"
#include "screen/game_window.h"
#include "screen/landmarks.h"
#include "screen/screen_table.h"

namespace quill {

// Each screen row's landmarks as they were seen at a click that moved the
// game on; none for a screen not seen so yet. Their colours are the ones
// the display drew then: read where other colours are expected (the game
// dragged to a monitor with another profile), they tell nothing.
struct ScreenMarks {
    std::array<std::vector<Landmark>, kScreenRowCount> rows;
    ColorModel seenIn;
};

// A menu, a dialog or a board ready for a word: two or more probes agree,
// which a picture read at the wrong scale hardly ever does, and a screen
// with landmarks in `marks` shows them. A screen whose probes all lie near
// the board origin does not count: read at a scale near the right one, they
// land on the same patches of colour.
bool ShowsTheGame(const GameView& view, const ScreenMarks* marks = nullptr);

// Reads a still picture at the scale that shows the game, trying first the
// scales whose drawing area is the picture's size from the game's corner
// (`extent`; a screenshot of the drawing area is just that), then one device
// pixel a game pixel, then every other scale a display and a page zoom
// give, nearest to one first. Answers the scale found, the view reading at
// it; or nothing, the view reading at the first scale tried.
std::optional<GameScale> FindPictureScale(GameView& view, Size extent);

// The readable scales a page zoom gives on the display `tried` is on that
// are larger than `tried`, the likeliest first.
std::vector<GameScale> LargerReadableScales(const GameScale& tried);

class ScaleFinder {
public:
    // Steps in a row that recognise nothing before other scales are tried.
    static constexpr int kStepsBeforeSearch = 10;

    // After the step's copy is read and no menu or dialog matched: whether
    // the view now reads the game at another scale, found just now. The
    // view is left reading the copy as before when none is found.
    // `gate` is what the board gate answered on the copy, GateFailure.
    bool FoundAnother(GameView& view, std::optional<std::string_view> gate);
    // While the game is found but kept from play by its size or place (a
    // browser that will not grow to the drawing area, a game partly off the
    // screen or under another window): whether the copy of the drawing area
    // shows the game at a smaller zoom, found just now. A game too large for
    // the screen at the display scale is mended by zooming the page out, and
    // the game is then seen in the top-left part of the area. Looked for
    // once the game has been kept from play for as many ticks as steps
    // before a search. Reads only: nothing is played on what it finds until
    // the drawing area has the size of the zoom and the judge lets it be.
    // `game` is where the main tick found it; the view copies its drawing
    // area only when it looks. `clearAt` says whether the game at a smaller
    // scale would lie clear of whatever covers it now: under a window, a
    // screen known by large fields of one colour can match at a smaller
    // scale where the window hides it at its own.
    bool FoundSmallerWhileKept(GameView& view, const GameWindow& game,
                               const std::function<bool(const GameScale&)>& clearAt);
    // The menu or dialog the step's copy shows at the scale tried: the
    // screen table's row whose probes match, as long as the screen shows
    // the landmarks it had at the last click on it that moved the game on.
    // Matched without them, it is taken for nothing (the page may have been
    // zoomed under it, or its probes match at a scale not the game's) until
    // it has shown so for kStepsBeforeTrustingProbes steps in a row; then
    // its look is taken to change from showing to showing, and its probes
    // alone tell it from then on.
    struct Recognition {
        const ScreenRow* row = nullptr;  // the screen shown, if any
        bool unsure = false;             // a row matched without its landmarks: neither it nor a level shows
    };
    Recognition Recognise(const GameView& view);
    static constexpr int kStepsBeforeTrustingProbes = 300;
    // After the step's copy matched a menu or dialog at the scale tried.
    void Recognised() { lookedWithRoom_ = false; }
    // Before a click on the button of `row`: reads the screen's landmarks
    // in the step's copy (so that the look before the click sees them again:
    // a page zoomed since the copy was made is not clicked), and keeps them
    // as the screen's own once the game shows something else.
    void ClickingOn(const ScreenRow& row, const GameView& view);
    // After a click on the button of a menu or dialog, and before one: a
    // screen that stays what it was through kClicksBeforeDoubt clicks on
    // its button was read at a zoom found wrongly (some screens match at
    // neighbouring scales too, and a click there lands beside the button).
    // Whether the scale read at (`readAt`) is doubted: the game is then
    // looked for with room at every readable scale not yet doubted while
    // the screen stays (the page may have been zoomed in under a screen that
    // matches at the old scale too, or a screen matched at two), and the
    // next tick sizes the drawing area for the one found. Doubted at every
    // scale, or kDoubtsBeforeGivingUp times, the zoom is dropped for 100 %
    // and the screen clicked on as it stays. A screen or a level seen in
    // between clears the doubts.
    void ClickedOn(const ScreenRow& row);
    bool DoubtsTheZoom(const ScreenRow& row, const GameScale& readAt);
    static constexpr int kClicksBeforeDoubt = 2;
    static constexpr std::size_t kDoubtsBeforeGivingUp = 3;
    // Whether the game is lost at every scale its drawing area shows it at,
    // and the page may have been zoomed in: only the top-left part of the
    // game then shows in the area, too little to know a screen by. The main
    // tick then makes room for a larger game for a moment (`LookingWithRoom`,
    // `FoundWithRoom`); once a game lost, until it is seen again.
    bool RoomWanted() const { return roomWanted_; }
    void LookingWithRoom() {
        roomWanted_ = false;
        lookedWithRoom_ = true;
        searchesSinceRoom_ = 0;
        clicksOnRow_ = 0;
    }
    // Searches that find nothing after a look with room before another.
    static constexpr int kSearchesBeforeRoomAgain = 10;
    // Reads a copy of the drawing area made larger than the game at the zoom
    // believed (`roomy`) at every readable scale the page can show the game
    // at and no screen has been doubted at, the likeliest first: whether the
    // game was found at another one.
    bool FoundWithRoom(GameView& view, const GameWindow& roomy);
    // While the game's scale is too small to read and click: every so many
    // ticks, whether the drawing area shows something new; then the page
    // may have been zoomed again, and room is wanted, at most once in
    // kTicksBetweenLooksWhileTooSmall.
    void WatchTooSmall(GameView& view, const GameWindow& game);
    static constexpr int kTicksBetweenLooksWhileTooSmall = 100;
    // The page zoom the game was last found at.
    double Zoom() const { return zoom_; }
    // Whether the last search saw the game only at a scale too small to
    // read; the game is then read on at the scale it had, and not played.
    bool TooSmall() const { return tooSmall_; }

private:
    // A screen or a level seen anew: no click so far has been on a screen
    // that stayed.
    void ForgetDoubts();
    // Something else shows since the last click on a screen: the landmarks
    // read at it are how that screen looks.
    void KeepClickedLandmarks();
    bool Shows(const GameView& view) const { return ShowsTheGame(view, &marks_); }
    std::vector<GameScale> UndoubtedScales(double display) const;

    int unrecognised_ = 0;
    int kept_ = 0;  // main ticks in a row that found the game kept from play
    double zoom_ = 1.0;
    bool tooSmall_ = false;
    bool roomWanted_ = false;
    bool lookedWithRoom_ = false;  // since the game was last seen at its scale
    int searchesSinceRoom_ = 0;
    std::int32_t clickedRow_ = 0;  // the screen row whose button the last clicks went to
    int clicksOnRow_ = 0;
    std::vector<GameScale> doubted_;  // read at them, the screen clicked stayed through its clicks
    std::size_t doubts_ = 0;          // doubts while it stays; past kDoubtsBeforeGivingUp, none more
    ScreenMarks marks_;
    std::array<bool, kScreenRowCount> unmarked_{};  // rows whose look changes: their probes alone tell them
    std::int32_t markedRow_ = 0;                    // the row of the last click, until something else shows
    std::vector<Landmark> clickedMarks_;            // its landmarks then
    ColorModel clickedIn_;                          // the colours expected then
    int unmarkedSteps_ = 0;                         // steps in a row whose screen matched without its landmarks
    std::uint64_t tooSmallSeen_ = 0;                // the drawing area's picture at the last look while too small
    int tooSmallTicks_ = 0;                         // ticks until the next look while too small
    bool tooSmallNoteNext_ = false;                 // the next watch while too small notes what shows
};

}  // namespace quill
