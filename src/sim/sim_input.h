// The simulated desktop's input: the cursor, the Ctrl key, and one queue in
// which the program's input and the user's mouse are handled in order, a
// little later when the input model asks for it. The cursor reads as it was
// before whatever is still queued; a click's moves can come back once more
// as late echoes (as X does under Wine) and undo a later move, and on a busy
// machine an echo can come between two events of one piece of input; a
// press lands where it says, or wherever the cursor is when it is handled if
// it says nowhere, and goes to the windows there.
//
// The queue handles nothing by itself: the world's scheduler asks it when
// its next piece of input falls due and lets it handle what is due.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "platform/click_protocol.h"
#include "platform/types.h"
#include "sim/sim_clock.h"
#include "sim/sim_windows.h"

namespace quill::sim {

// Who moved the mouse or pressed its button.
enum class InputSource { Program, User, Echo };

// A left click as the desktop saw it, when it was handled.
struct SimClick {
    Point at;          // screen point
    WindowId hit = 0;  // innermost window under it, 0 for the bare desktop
    Tick time = 0;
    InputSource source = InputSource::Program;
};

// How input is handled. The default handles everything at once, in order.
struct SimInputModel {
    std::int64_t lagMicros = 0;      // the program's input waits in the queue up to this long (drawn)
    double echoChance = 0;           // chance that a click's move to its target comes back once more
    std::int64_t echoLagMicros = 0;  // up to this long after the move was handled (drawn)
    double homeEchoChance = 0;       // chance that a click's move home comes back once more, as late
    // When other work has the processors, the events of one piece of input
    // are not handled in one go: each waits up to this long after the one
    // before it (drawn), and an echo that falls due meanwhile comes between.
    std::int64_t stallMicros = 0;
    // Whether the program's pauses for its input to be handled (the click
    // protocol's settle) pass time on the clock, as the Windows Sleep does.
    // Off, input handled at once needs no pause, and the clock stays where
    // tests that are not about input expect it.
    bool settlesTakeTime = false;
    std::uint64_t seed = 1;

    // As measured under Wine: a few milliseconds in the queue, and most
    // clicks' first move echoed late, up to some 200 ms after it.
    static SimInputModel LikeWine() {
        return SimInputModel{.lagMicros = 8'000, .echoChance = 0.9, .echoLagMicros = 200'000, .settlesTakeTime = true};
    }
    // Wine while both processors are busy with other work: the window under
    // the last click echoes its move home too, and the events of a click wait
    // up to a few milliseconds, a slice of a busy processor, between each
    // other, so a late echo can come between a click's move to the target
    // and a press sent after it without a position of its own. Seen so: one
    // click in 79 pressed at the cursor's home.
    static SimInputModel LikeBusyWine() {
        SimInputModel model = LikeWine();
        model.homeEchoChance = 0.9;
        model.stallMicros = 4'000;
        return model;
    }
};

// Told of what the input did, as it is handled.
class SimInputWatcher {
public:
    virtual ~SimInputWatcher() = default;
    virtual void ClickHandled(const SimClick& click) = 0;
    virtual void UserMoved() = 0;
};

class SimInput {
public:
    SimInput(const SimClock& clock, SimWindows& windows);

    void SetModel(const SimInputModel& model);
    const SimInputModel& Model() const { return model_; }
    void Watch(SimInputWatcher& watcher) { watcher_ = &watcher; }

    // The program's side.
    // Where the cursor is, as the input handled so far left it.
    Point Cursor() const { return cursor_; }
    // Where the screen keeps a point the cursor is sent to.
    Point Clamp(Point p) const;
    // A click as the click protocol sends it: ClickEvents(target, home).
    void QueueClick(Point target, Point home);
    // A click as one piece of input made of `events`: its first position is
    // the target, whose move can come back late as an echo, and its last
    // event the move home, which can come back too.
    void QueueClick(std::span<const MouseStep> events);
    void QueueMove(Point p);
    bool CtrlDown() const { return ctrlDown_; }

    // The Windows calls a click was once made of, for the tests that show why
    // it no longer is: SetCursorPos moves the cursor at once, past the queue;
    // a press sent without coordinates is queued and lands wherever the
    // cursor is when it is handled.
    void SetCursorPos(Point p) { cursor_ = Clamp(p); }
    void SendPress();

    // The user's side.
    void SetCtrlDown(bool down) { ctrlDown_ = down; }
    // The user moves the mouse. It joins the queue behind the program's input
    // and is handled at once when nothing is waiting ahead of it.
    void MoveCursorAsUser(Point p);
    // Where the user last put the mouse (as handled so far).
    Point UserCursor() const { return userCursor_; }

    // The scheduler's side.
    // Handles the queued input that is due.
    void DeliverDue();
    // When the next queued input falls due, in microseconds; none when empty.
    std::optional<std::int64_t> NextDueMicros() const;

private:
    struct InputEvent {
        MouseStep step;
        InputSource source = InputSource::Program;
        std::int64_t dueMicros = 0;
        double echoChance = 0;  // of coming back once more, late, where it moved the cursor
    };

    std::int64_t DrawMicros(std::int64_t most);
    void Apply(const InputEvent& event);
    void Press(InputSource source);

    const SimClock& clock_;
    SimWindows& windows_;
    SimInputWatcher* watcher_ = nullptr;
    SimInputModel model_;
    std::mt19937_64 random_{1};
    std::deque<InputEvent> queue_;
    // Echoes on their own: they do not wait their turn in the queue.
    std::vector<InputEvent> echoes_;
    Point cursor_;
    Point userCursor_;
    bool ctrlDown_ = false;
};

}  // namespace quill::sim
