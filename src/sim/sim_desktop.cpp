#include "sim/sim_desktop.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace quill::sim {
namespace {

bool Shown(const SimWindow& w) { return w.visible && !w.minimized; }

}  // namespace

SimDesktop::SimDesktop(SimClock& clock, Size screen)
    : clock_(clock),
      screenSize_(screen),
      // The user's mouse starts in the bottom-right corner, away from any game.
      userCursor_{screen.width - 1, screen.height - 1},
      cursor_{screen.width - 1, screen.height - 1},
      screen_(screen.width, screen.height) {}

void SimDesktop::SetInputModel(const SimInputModel& model) {
    input_ = model;
    inputRandom_.seed(model.seed);
}

WindowId SimDesktop::AddWindow(std::string title, std::string className, Rect outer, Color fill) {
    SimWindow window;
    window.id = nextId_++;
    window.title = std::move(title);
    window.className = std::move(className);
    window.rect = outer;
    window.fill = fill;
    const WindowId id = window.id;
    Insert(std::move(window));
    return id;
}

WindowId SimDesktop::AddChild(WindowId parent, std::string className, Rect rect, SimContent* content, Color fill) {
    SimWindow* w = Find(parent);
    if (w == nullptr) return 0;
    SimChild child{nextId_++, std::move(className), rect, fill, content};
    w->children.insert(w->children.begin(), child);
    return child.id;
}

void SimDesktop::RemoveWindow(WindowId window) {
    std::erase_if(windows_, [window](const SimWindow& w) { return w.id == window; });
}

void SimDesktop::RemoveChild(WindowId child) {
    for (SimWindow& w : windows_) {
        std::erase_if(w.children, [child](const SimChild& c) { return c.id == child; });
    }
}

void SimDesktop::SetTitle(WindowId window, std::string title) {
    if (SimWindow* w = Find(window)) w->title = std::move(title);
}

void SimDesktop::MoveWindow(WindowId window, Point topLeft) {
    SimWindow* w = Find(window);
    if (w == nullptr) return;
    SetWindowRect(window, Rect{topLeft.x, topLeft.y, topLeft.x + w->rect.Width(), topLeft.y + w->rect.Height()});
}

void SimDesktop::SetWindowRect(WindowId window, Rect outer) {
    SimWindow* w = Find(window);
    if (w == nullptr) return;
    const std::int32_t dx = outer.left - w->rect.left;
    const std::int32_t dy = outer.top - w->rect.top;
    const std::int32_t dW = outer.Width() - w->rect.Width();
    const std::int32_t dH = outer.Height() - w->rect.Height();
    // The children are laid out from the window's top-left corner and take up
    // whatever the window gains or loses, as a browser's drawing area does.
    for (SimChild& c : w->children) {
        c.rect = Rect{c.rect.left + dx, c.rect.top + dy, c.rect.right + dx + dW, c.rect.bottom + dy + dH};
    }
    w->rect = outer;
}

void SimDesktop::BringToFront(WindowId window) { Restack(window); }

void SimDesktop::SetTopmost(WindowId window, bool topmost) {
    SimWindow* w = Find(window);
    if (w == nullptr) return;
    w->topmost = topmost;
    Restack(window);
}

void SimDesktop::SetMinimized(WindowId window, bool minimized) {
    if (SimWindow* w = Find(window)) w->minimized = minimized;
}

void SimDesktop::SetVisible(WindowId window, bool visible) {
    SimWindow* w = Find(window);
    if (w == nullptr || w->visible == visible) return;
    // The screen still shows the window as it was until the next frame.
    w->visibleOnScreen = OnScreen(*w);
    w->visible = visible;
    w->composedAtMicros = (clock_.NowMicros() / kFrameMicros + 1) * kFrameMicros;
}

bool SimDesktop::OnScreen(const SimWindow& w) const {
    const bool visible = clock_.NowMicros() >= w.composedAtMicros ? w.visible : w.visibleOnScreen;
    return visible && !w.minimized;
}

void SimDesktop::SetRefusesResize(WindowId window, bool refuses) {
    if (SimWindow* w = Find(window)) w->refusesResize = refuses;
}

void SimDesktop::SetFill(WindowId window, Color fill) {
    if (SimWindow* w = Find(window)) w->fill = fill;
}

void SimDesktop::SetContent(WindowId child, SimContent* content) {
    if (SimChild* c = FindChild(child)) c->content = content;
}

const SimWindow* SimDesktop::Window(WindowId window) const {
    for (const SimWindow& w : windows_) {
        if (w.id == window) return &w;
    }
    return nullptr;
}

LocalTime SimDesktop::LocalTimeNow() {
    using namespace std::chrono;
    constexpr sys_days kTickZero = year{2024} / June / 1;
    const sys_seconds now = kTickZero + hours{8} + seconds{clock_.NowMs() / 1000};
    const sys_days day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    return LocalTime{static_cast<std::int32_t>(date.year()),
                     static_cast<std::int32_t>(static_cast<unsigned>(date.month())),
                     static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
                     static_cast<std::int32_t>(time.hours().count()),
                     static_cast<std::int32_t>(time.minutes().count()),
                     static_cast<std::int32_t>(time.seconds().count())};
}

WindowId SimDesktop::FindWindowByTitle(std::string_view title) {
    ++findWindowCalls_;
    // Like FindWindow: hidden and minimized windows are found too.
    for (const SimWindow& w : windows_) {
        if (w.title == title) return w.id;
    }
    return 0;
}

WindowId SimDesktop::FindBrowserByTitleStart(std::span<const std::string_view> titleStarts,
                                             std::string_view childClass) {
    ++findWindowCalls_;
    WindowId minimized = 0;
    for (const SimWindow& w : windows_) {
        if (!w.visible) continue;
        const bool titled = std::any_of(titleStarts.begin(), titleStarts.end(),
                                        [&w](std::string_view start) { return w.title.starts_with(start); });
        if (!titled || FindChildByClass(w.id, childClass) == 0) continue;
        if (!w.minimized) return w.id;
        if (minimized == 0) minimized = w.id;
    }
    return minimized;
}

WindowId SimDesktop::FindChildByClass(WindowId parent, std::string_view className) {
    const SimWindow* w = Window(parent);
    if (w == nullptr) return 0;
    for (const SimChild& c : w->children) {
        if (c.className == className) return c.id;
    }
    return 0;
}

bool SimDesktop::IsMinimized(WindowId window) {
    const SimWindow* w = Window(window);
    return w != nullptr && w->minimized;
}

Rect SimDesktop::WindowRect(WindowId window) {
    if (const SimWindow* w = Window(window)) return w->rect;
    if (const SimChild* c = FindChild(window)) return c->rect;
    return Rect{};
}

void SimDesktop::ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) {
    SimWindow* w = Find(window);
    if (w == nullptr) return;
    ++w->resizeRequests;
    w->lastResizeRequest = Size{width, height};
    if (w->refusesResize) return;
    const Rect rect = w->rect;
    SetWindowRect(window, Rect{rect.left, rect.top, rect.left + width, rect.top + height});
    // Out of the topmost band, and shown; a window that was not topmost keeps its place.
    if (w->topmost) SetTopmost(window, false);
    if (SimWindow* again = Find(window)) again->visible = true;
}

WindowId SimDesktop::WindowAtPoint(Point p) {
    for (const SimWindow& w : windows_) {
        if (!Shown(w) || !w.rect.Contains(p)) continue;
        for (const SimChild& c : w.children) {
            if (c.rect.Contains(p)) return c.id;
        }
        return w.id;
    }
    return 0;
}

Point SimDesktop::Clamp(Point p) const {
    return Point{std::clamp(p.x, 0, screenSize_.width - 1), std::clamp(p.y, 0, screenSize_.height - 1)};
}

std::int64_t SimDesktop::DrawMicros(std::int64_t most) {
    if (most <= 0) return 0;
    return std::uniform_int_distribution<std::int64_t>(0, most)(inputRandom_);
}

void SimDesktop::Queue(InputEvent event) { queue_.push_back(event); }

void SimDesktop::DeliverInput() {
    // The queue in its order; an echo on its own, at its time.
    const std::int64_t now = clock_.NowMicros();
    for (;;) {
        const auto echo = std::min_element(echoes_.begin(), echoes_.end(),
                                           [](const auto& a, const auto& b) { return a.dueMicros < b.dueMicros; });
        const bool echoDue = echo != echoes_.end() && echo->dueMicros <= now;
        const bool queueDue = !queue_.empty() && queue_.front().dueMicros <= now;
        if (echoDue && (!queueDue || echo->dueMicros < queue_.front().dueMicros)) {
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

std::optional<std::int64_t> SimDesktop::NextInputDue() const {
    std::optional<std::int64_t> next;
    if (!queue_.empty()) next = queue_.front().dueMicros;
    for (const InputEvent& e : echoes_) next = std::min(next.value_or(e.dueMicros), e.dueMicros);
    return next;
}

void SimDesktop::Apply(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Press) {
        Press(event.source);
        return;
    }
    cursor_ = Clamp(event.at);
    if (event.source == InputSource::User) {
        userCursor_ = cursor_;
        ++userMoves_;
        // The hand's move comes after every echo of an earlier move, as X
        // delivers motion in order: none of them can undo it.
        echoes_.clear();
    }
    if (event.echoes && std::bernoulli_distribution(input_.echoChance)(inputRandom_)) {
        echoes_.push_back(InputEvent{InputEvent::Kind::Move, event.at, InputSource::Echo,
                                     clock_.NowMicros() + DrawMicros(input_.echoLagMicros), false});
    }
}

void SimDesktop::Press(InputSource source) {
    const WindowId hit = WindowAtPoint(cursor_);
    const SimClick click{cursor_, hit, clock_.NowMs(), source};
    clicks_.push_back(click);
    // A click activates the window it lands on.
    for (const SimWindow& w : windows_) {
        if (w.id == hit ||
            std::any_of(w.children.begin(), w.children.end(), [hit](const SimChild& c) { return c.id == hit; })) {
            Restack(w.id);
            break;
        }
    }
    if (SimChild* c = FindChild(hit); c != nullptr && c->content != nullptr) {
        c->content->Click(Point{cursor_.x - c->rect.left, cursor_.y - c->rect.top});
    }
    if (onClick_) onClick_(click);
}

void SimDesktop::MoveCursorAsUser(Point p) {
    Queue(InputEvent{InputEvent::Kind::Move, p, InputSource::User, clock_.NowMicros(), false});
    DeliverInput();
}

void SimDesktop::SetCursorPos(Point p) {
    cursor_ = Clamp(p);
    cursorHistory_.push_back(p);
}

void SimDesktop::SendPress() {
    Queue(InputEvent{
        InputEvent::Kind::Press, {}, InputSource::Program, clock_.NowMicros() + DrawMicros(input_.lagMicros)});
    DeliverInput();
}

// What the program's side of a click does, as the win32 backend does it.
namespace {
constexpr int kMoveAttempts = 3;
}  // namespace

void SimDesktop::QueueMove(Point p) {
    Queue(
        InputEvent{InputEvent::Kind::Move, p, InputSource::Program, clock_.NowMicros() + DrawMicros(input_.lagMicros)});
}

void SimDesktop::JudgeLastClick(Point reading) {
    if (lastClick_ && !(reading == lastClick_->home) && userMoves_ == lastClick_->userMoves) ++notRestored_;
}

Point SimDesktop::CursorPos() {
    while (const std::optional<Point> home = clickEchoes_.Answer(cursor_)) {
        QueueMove(*home);
        WaitForInput(input_.settleMicros);
    }
    return cursor_;
}

void SimDesktop::Click(Point target) {
    const Point home = CursorPos();
    JudgeLastClick(home);
    const std::int64_t due = clock_.NowMicros() + DrawMicros(input_.lagMicros);
    using Kind = InputEvent::Kind;
    Queue(InputEvent{Kind::Move, target, InputSource::Program, due, true});
    Queue(InputEvent{Kind::Press, target, InputSource::Program, due});
    Queue(InputEvent{Kind::Move, home, InputSource::Program, due});
    cursorHistory_.push_back(target);
    cursorHistory_.push_back(home);
    lastClick_ = LastClick{home, userMoves_};
    clickEchoes_.Clicked(Clamp(target), home);
    WaitForInput(input_.settleMicros);
    CursorPos();
}

Point SimDesktop::MoveCursor(Point p) {
    const Point wanted = Clamp(p);
    const Point before = CursorPos();
    JudgeLastClick(before);
    lastClick_.reset();
    clickEchoes_.Moved(wanted);
    cursorHistory_.push_back(p);
    QueueMove(wanted);
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
        WaitForInput(input_.settleMicros);
        // There, or moved on by the user: either way the move has been handled.
        if (cursor_ == wanted || !(cursor_ == before)) return cursor_;
        QueueMove(wanted);
    }
    return cursor_;
}

void SimDesktop::WaitForInput(std::int64_t micros) {
    if (micros <= 0) {
        DeliverInput();
        return;
    }
    // The program's thread sleeps; the desktop handles the queue meanwhile,
    // each piece of input at its own time.
    const std::int64_t end = clock_.NowMicros() + micros;
    for (auto next = NextInputDue(); next && *next <= end; next = NextInputDue()) {
        clock_.AdvanceToMicros(*next);
        DeliverInput();
    }
    clock_.AdvanceToMicros(end);
}

void SimDesktop::Compose() {
    std::fill(screen_.pixels.begin(), screen_.pixels.end(), PixelOf(kDesktopColor));
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w) {
        if (!OnScreen(*w)) continue;
        Fill(w->rect, w->fill);
        for (auto c = w->children.rbegin(); c != w->children.rend(); ++c) {
            if (c->content != nullptr) {
                c->content->Paint(screen_, c->rect);
            } else {
                Fill(c->rect, c->fill);
            }
        }
    }
}

Image SimDesktop::CaptureGame(Rect area) {
    ++captures_;
    lastCapturePixels_ = 0;
    if (captureFails_ || area.Width() <= 0 || area.Height() <= 0) return Image{};
    const Rect shown = area.Intersection(Rect{0, 0, screen_.width, screen_.height});
    if (shown.Width() <= 0 || shown.Height() <= 0) return Image{};
    // As on Windows, the buffer keeps the size of the whole area.
    if (game_.width != area.Width() || game_.height != area.Height()) game_ = Bitmap(area.Width(), area.Height());
    Compose();
    const std::int32_t offsetX = shown.left - area.left;
    const std::int32_t offsetY = shown.top - area.top;
    for (std::int32_t y = shown.top; y < shown.bottom; ++y) {
        const auto from = screen_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen_.width + shown.left;
        std::copy_n(from, shown.Width(), &game_.At(offsetX, y - area.top));
    }
    lastCapturePixels_ = static_cast<std::int64_t>(shown.Width()) * shown.Height();
    return Image{shown.left, shown.top, shown.Width(), shown.Height(), game_.width, &game_.At(offsetX, offsetY)};
}

Bitmap SimDesktop::CaptureWholeScreen() {
    ++captures_;
    if (captureFails_) return Bitmap{};
    // Like a compositor flush: wait for the frame that shows every change made so far.
    std::int64_t composed = clock_.NowMicros();
    for (const SimWindow& w : windows_) composed = std::max(composed, w.composedAtMicros);
    WaitForInput(composed - clock_.NowMicros());
    Compose();
    return screen_;
}

SimWindow* SimDesktop::Find(WindowId window) {
    for (SimWindow& w : windows_) {
        if (w.id == window) return &w;
    }
    return nullptr;
}

const SimChild* SimDesktop::FindChild(WindowId child) const {
    if (child == 0) return nullptr;
    for (const SimWindow& w : windows_) {
        for (const SimChild& c : w.children) {
            if (c.id == child) return &c;
        }
    }
    return nullptr;
}

SimChild* SimDesktop::FindChild(WindowId child) { return const_cast<SimChild*>(std::as_const(*this).FindChild(child)); }

void SimDesktop::Restack(WindowId window) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [window](const SimWindow& w) { return w.id == window; });
    if (it == windows_.end()) return;
    SimWindow moved = std::move(*it);
    windows_.erase(it);
    Insert(std::move(moved));
}

void SimDesktop::Insert(SimWindow window) {
    auto at = windows_.begin();
    if (!window.topmost) {
        at = std::find_if(windows_.begin(), windows_.end(), [](const SimWindow& w) { return !w.topmost; });
    }
    windows_.insert(at, std::move(window));
}

void SimDesktop::Fill(Rect rect, Color color) {
    const Rect r = rect.Intersection(Rect{0, 0, screen_.width, screen_.height});
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const Pixel p = PixelOf(color);
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
        std::fill_n(screen_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen_.width + r.left, r.Width(), p);
    }
}

}  // namespace quill::sim
