/*
 * Program input and user moves share one ordered queue, and each event is stamped with a due time
 * drawn from the model's lags. Echoes sit in their own list and can overtake the queue. DeliverDue
 * interleaves the two by due time and applies each event through Apply, which moves the cursor,
 * may spawn an echo, and hands a press to Press. Press asks the windows what was hit and tells the
 * watcher. Nothing is handled until DeliverDue runs, which SendPress and MoveCursorAsUser call
 * themselves.
 */
#include "sim/sim_input.h"

#include <algorithm>

namespace quill::sim {

SimInput::SimInput(const SimClock& clock, SimWindows& windows)
    : clock_(clock),
      windows_(windows),
      // The user's mouse starts in the bottom-right corner, away from any game.
      cursor_{windows.ScreenSize().width - 1, windows.ScreenSize().height - 1},
      userCursor_{cursor_} {}

void SimInput::SetModel(const SimInputModel& model) {
    model_ = model;
    // Reseeding here makes the same model and seed replay the same lags and echoes.
    random_.seed(model.seed);
}

Point SimInput::Clamp(Point p) const {
    const Size screen = windows_.ScreenSize();
    return Point{std::clamp(p.x, 0, screen.width - 1), std::clamp(p.y, 0, screen.height - 1)};
}

std::int64_t SimInput::DrawMicros(std::int64_t most) {
    // A zero or negative limit gives 0 without drawing, so the default model never advances the
    // generator; otherwise the draw lies in [0, most] inclusive.
    if (most <= 0) return 0;
    return std::uniform_int_distribution<std::int64_t>(0, most)(random_);
}

void SimInput::QueueClick(Point target, Point home) { QueueClick(ClickEvents(target, home)); }

void SimInput::QueueClick(std::span<const MouseStep> events) {
    // The lag is drawn once for the whole click, and each later event adds its own stall on top,
    // so due times within one click never decrease.
    std::int64_t due = clock_.NowMicros() + DrawMicros(model_.lagMicros);
    bool targetSeen = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0) due += DrawMicros(model_.stallMicros);
        InputEvent event{events[i], InputSource::Program, due};
        // Only the first event with a position gets echoChance. The last event gets homeEchoChance
        // only if it is a move and not that first positioned one.
        if (event.step.at && !targetSeen) {
            targetSeen = true;
            event.echoChance = model_.echoChance;
        } else if (i + 1 == events.size() && event.step.kind == MouseStep::Kind::Move) {
            event.echoChance = model_.homeEchoChance;
        }
        queue_.push_back(event);
    }
}

void SimInput::QueueMove(Point p) {
    queue_.push_back(InputEvent{MouseStep{MouseStep::Kind::Move, p}, InputSource::Program,
                                clock_.NowMicros() + DrawMicros(model_.lagMicros)});
}

void SimInput::SendPress() {
    queue_.push_back(InputEvent{MouseStep{MouseStep::Kind::Press, std::nullopt}, InputSource::Program,
                                clock_.NowMicros() + DrawMicros(model_.lagMicros)});
    DeliverDue();
}

void SimInput::MoveCursorAsUser(Point p) {
    // A user move is due now, but it still waits behind anything queued ahead of it.
    queue_.push_back(InputEvent{MouseStep{MouseStep::Kind::Move, p}, InputSource::User, clock_.NowMicros()});
    DeliverDue();
}

void SimInput::DeliverDue() {
    // The queue in its order; an echo on its own, at its time.
    const std::int64_t now = clock_.NowMicros();
    for (;;) {
        const auto echo = std::min_element(echoes_.begin(), echoes_.end(),
                                           [](const auto& a, const auto& b) { return a.dueMicros < b.dueMicros; });
        const bool echoDue = echo != echoes_.end() && echo->dueMicros <= now;
        const bool queueDue = !queue_.empty() && queue_.front().dueMicros <= now;
        // An echo goes first only when it is strictly earlier than the queue's front; on a tie,
        // the queue wins.
        if (echoDue && (!queueDue || echo->dueMicros < queue_.front().dueMicros)) {
            // The event is copied before erase, because erase invalidates the iterator.
            const InputEvent event = *echo;
            echoes_.erase(echo);
            Apply(event);
        } else if (queueDue) {
            const InputEvent event = queue_.front();
            queue_.pop_front();
            Apply(event);
        } else {
            return;
        }
    }
}

std::optional<std::int64_t> SimInput::NextDueMicros() const {
    std::optional<std::int64_t> next;
    if (!queue_.empty()) next = queue_.front().dueMicros;
    // Only the queue's front counts, since the queue is handled in order; value_or lets the first
    // echo set `next` when the queue is empty.
    for (const InputEvent& e : echoes_) next = std::min(next.value_or(e.dueMicros), e.dueMicros);
    return next;
}

void SimInput::Apply(const InputEvent& event) {
    if (event.step.at) {
        // A press without a position skips this block and leaves the cursor where it is.
        cursor_ = Clamp(*event.step.at);
        if (event.source == InputSource::User) {
            userCursor_ = cursor_;
            if (watcher_ != nullptr) watcher_->UserMoved();
            // The hand's move comes after every echo of an earlier move, as X
            // delivers motion in order: none of them can undo it.
            echoes_.clear();
        }
        // An echo repeats the same point, due up to echoLagMicros from now; its own echoChance is
        // 0, so an echo never echoes again.
        if (event.echoChance > 0 && std::bernoulli_distribution(event.echoChance)(random_)) {
            echoes_.push_back(InputEvent{MouseStep{MouseStep::Kind::Move, event.step.at}, InputSource::Echo,
                                         clock_.NowMicros() + DrawMicros(model_.echoLagMicros)});
        }
    }
    // The press comes after the move, so a positioned press lands on its own point and an
    // unpositioned one lands at the current cursor.
    if (event.step.kind == MouseStep::Kind::Press) Press(event.source);
}

void SimInput::Press(InputSource source) {
    const Point at = cursor_;
    // The click is stamped in milliseconds, while queue times are kept in microseconds.
    const Tick time = clock_.NowMs();
    const WindowId hit = windows_.ClickAt(at);
    if (watcher_ != nullptr) watcher_->ClickHandled(SimClick{at, hit, time, source});
}

}  // namespace quill::sim
