/*
 * Keeps the simulated desktop as one front-first vector of top-level windows, topmost ones
 * leading, each holding its children front first; every lookup scans it by id. Stacking changes go
 * through Restack and Insert, which take a window out and put it back at the front of its band. A
 * change of a window's visible flag reaches the composed screen only at the next frame boundary.
 * Captures and pixel reads call Compose first, which paints back to front into screen_ and skips
 * the repaint when nothing would change. Monitors decide which points are on screen and which
 * scale and colours a window gets.
 */
#include "sim/sim_windows.h"

#include <algorithm>
#include <utility>

namespace quill::sim {
namespace {

// Goes by the flags as they are now, without the frame lag that OnScreen(const SimWindow&)
// applies; hit tests and AreaCovered use this one.
bool Shown(const SimWindow& w) { return w.visible && !w.minimized; }

}  // namespace

// The world starts with one monitor covering the whole screen at scale 1.0 with default colours,
// and a screen image of the screen's size.
SimWindows::SimWindows(const SimClock& clock, Size screen)
    : clock_(clock),
      screenSize_(screen),
      monitors_{SimMonitor{Rect{0, 0, screen.width, screen.height}, 1.0, {}}},
      screen_(screen.width, screen.height) {}

void SimWindows::SetMonitors(std::vector<SimMonitor> monitors) {
    // An empty list is ignored, which keeps at least one monitor; MonitorOf relies on that when it
    // starts from front().
    if (!monitors.empty()) monitors_ = std::move(monitors);
}

bool SimWindows::OnScreen(Point p) const {
    // A point in a gap between monitors, or outside all of them, is off the screen.
    return std::any_of(monitors_.begin(), monitors_.end(), [p](const SimMonitor& m) { return m.area.Contains(p); });
}

// Picks the monitor with the largest overlap; when none overlaps, the one with the smallest sum of
// horizontal and vertical gaps. The comparisons are strict, so on a tie the earlier monitor wins.
const SimMonitor& SimWindows::MonitorOf(WindowId window) const {
    const Rect rect = WindowRect(window);
    const SimMonitor* best = &monitors_.front();
    // A gone window's WindowRect is an empty Rect, so it gets the first monitor.
    if (rect.Width() <= 0 || rect.Height() <= 0) return *best;
    const auto shared = [&rect](const SimMonitor& m) {
        const Rect common = m.area.Intersection(rect);
        // The overlap area is multiplied in 64 bits so that large rectangles cannot overflow.
        return common.Width() > 0 && common.Height() > 0 ? std::int64_t{common.Width()} * common.Height() : 0;
    };
    const auto distance = [&rect](const SimMonitor& m) {
        const auto gap = [](std::int32_t lo, std::int32_t hi, std::int32_t from, std::int32_t to) {
            // For a window whose left edge is at 1930 beside a monitor whose right edge is 1920,
            // this is max(0, lo - 1940…, 1930 - 1920) = 10 pixels.
            return std::max({0, lo - to, from - hi});
        };
        return std::int64_t{gap(m.area.left, m.area.right, rect.left, rect.right)} +
               gap(m.area.top, m.area.bottom, rect.top, rect.bottom);
    };
    for (const SimMonitor& m : monitors_) {
        // Distance only decides while neither the current best nor the candidate overlaps; once an
        // overlapping monitor is found, a nearer one without overlap cannot replace it.
        if (shared(m) > shared(*best) || (shared(*best) == 0 && shared(m) == 0 && distance(m) < distance(*best))) {
            best = &m;
        }
    }
    return *best;
}

double SimWindows::DisplayScale(WindowId window) const {
    const Rect rect = WindowRect(window);
    // A gone window gets 1.0 here rather than the first monitor's scale that MonitorOf would give.
    if (rect.Width() <= 0 || rect.Height() <= 0) return 1.0;
    return MonitorOf(window).scale;
}

void SimWindows::SetMonitorColours(std::size_t monitor, MonitorColours colours) {
    // at() throws std::out_of_range for an index past the last monitor.
    monitors_.at(monitor).colours = std::move(colours);
}

MonitorColours SimWindows::MonitorColoursOf(WindowId window) const {
    const Rect rect = WindowRect(window);
    // A gone window gets default MonitorColours instead of the first monitor's.
    if (rect.Width() <= 0 || rect.Height() <= 0) return {};
    return MonitorOf(window).colours;
}

bool SimWindows::AllOnScreen(Rect area) const {
    // Sums the overlap with each monitor and compares it with the area's size; this counts each
    // pixel once only because monitors do not overlap. An area of zero size compares 0 with 0 and
    // counts as on screen.
    std::int64_t shown = 0;
    for (const SimMonitor& m : monitors_) {
        const Rect common = m.area.Intersection(area);
        if (common.Width() > 0 && common.Height() > 0) shown += std::int64_t{common.Width()} * common.Height();
    }
    return shown == std::int64_t{area.Width()} * area.Height();
}

WindowId SimWindows::AddWindow(std::string title, std::string className, Rect outer, Color fill) {
    SimWindow window;
    // Windows and children draw ids from the same counter, starting at 0x1000, so no child shares
    // a window's id and 0 can mean none.
    window.id = nextId_++;
    window.title = std::move(title);
    window.className = std::move(className);
    window.rect = outer;
    window.fill = fill;
    const WindowId id = window.id;
    Insert(std::move(window));
    return id;
}

WindowId SimWindows::AddChild(WindowId parent, std::string className, Rect rect, SimContent* content, Color fill) {
    SimWindow* w = Find(parent);
    // An unknown parent adds nothing and answers 0.
    if (w == nullptr) return 0;
    SimChild child{nextId_++, std::move(className), rect, fill, content};
    w->children.insert(w->children.begin(), child);
    return child.id;
}

void SimWindows::RemoveWindow(WindowId window) {
    // A window's children go with it, being stored inside it.
    std::erase_if(windows_, [window](const SimWindow& w) { return w.id == window; });
}

void SimWindows::RemoveChild(WindowId child) {
    // A child id does not say which window owns it, so every window's children are searched.
    for (SimWindow& w : windows_) {
        std::erase_if(w.children, [child](const SimChild& c) { return c.id == child; });
    }
}

void SimWindows::SetTitle(WindowId window, std::string title) {
    if (SimWindow* w = Find(window)) w->title = std::move(title);
}

void SimWindows::MoveWindow(WindowId window, Point topLeft) {
    SimWindow* w = Find(window);
    if (w == nullptr) return;
    // Keeps the size and goes through SetWindowRect so the children move by the same offset.
    SetWindowRect(window, Rect{topLeft.x, topLeft.y, topLeft.x + w->rect.Width(), topLeft.y + w->rect.Height()});
}

void SimWindows::SetWindowRect(WindowId window, Rect outer) {
    SimWindow* w = Find(window);
    if (w == nullptr) return;
    const std::int32_t dx = outer.left - w->rect.left;
    const std::int32_t dy = outer.top - w->rect.top;
    const std::int32_t dW = outer.Width() - w->rect.Width();
    const std::int32_t dH = outer.Height() - w->rect.Height();
    // The children are laid out from the window's top-left corner and take up
    // whatever the window gains or loses, as a browser's drawing area does.
    for (SimChild& c : w->children) {
        // A window moved 10 right and widened by 20 takes a child spanning 5..50 to 15..80: the
        // left edge gets dx, the right edge dx + dW.
        c.rect = Rect{c.rect.left + dx, c.rect.top + dy, c.rect.right + dx + dW, c.rect.bottom + dy + dH};
    }
    w->rect = outer;
}

// Only to the front of its own band; a window that is not topmost stays behind every topmost one.
void SimWindows::BringToFront(WindowId window) { Restack(window); }

void SimWindows::SetTopmost(WindowId window, bool topmost) {
    SimWindow* w = Find(window);
    if (w == nullptr) return;
    w->topmost = topmost;
    // Restacking after the flag changes moves the window to the front of its new band.
    Restack(window);
}

void SimWindows::SetMinimized(WindowId window, bool minimized) {
    // Minimizing has no frame lag: OnScreen reads this flag directly.
    if (SimWindow* w = Find(window)) w->minimized = minimized;
}

void SimWindows::SetVisible(WindowId window, bool visible) {
    SimWindow* w = Find(window);
    // An unchanged flag returns early, so repeated calls do not push composedAtMicros on to a
    // later frame.
    if (w == nullptr || w->visible == visible) return;
    // The screen still shows the window as it was until the next frame.
    w->visibleOnScreen = OnScreen(*w);
    w->visible = visible;
    // The first frame boundary after now: at 20000 µs this is (20000 / 16667 + 1) * 16667 = 33334
    // µs.
    w->composedAtMicros = (clock_.NowMicros() / kFrameMicros + 1) * kFrameMicros;
}

bool SimWindows::OnScreen(const SimWindow& w) const {
    // Before composedAtMicros the screen still shows the state from before the last visibility
    // change.
    const bool visible = clock_.NowMicros() >= w.composedAtMicros ? w.visible : w.visibleOnScreen;
    return visible && !w.minimized;
}

void SimWindows::SetRefusesResize(WindowId window, bool refuses) {
    if (SimWindow* w = Find(window)) w->refusesResize = refuses;
}

void SimWindows::SetFill(WindowId window, Color fill) {
    if (SimWindow* w = Find(window)) w->fill = fill;
}

void SimWindows::SetContent(WindowId child, SimContent* content) {
    if (SimChild* c = FindChild(child)) c->content = content;
}

// Only top-level windows; a child id answers null.
const SimWindow* SimWindows::Window(WindowId window) const {
    for (const SimWindow& w : windows_) {
        if (w.id == window) return &w;
    }
    return nullptr;
}

WindowId SimWindows::FindWindowByTitle(std::string_view title) {
    ++findWindowCalls_;
    // Like FindWindow: hidden and minimized windows are found too.
    for (const SimWindow& w : windows_) {
        if (w.title == title) return w.id;
    }
    return 0;
}

WindowId SimWindows::FindBrowserByTitleStart(std::span<const std::string_view> titleStarts,
                                             std::string_view childClass) {
    ++findWindowCalls_;
    WindowId minimized = 0;
    for (const SimWindow& w : windows_) {
        // Hidden windows are skipped, minimized ones are not; a window needs a matching title
        // start and a child of the class. The frontmost unminimized match wins, else the frontmost
        // minimized one, else 0.
        if (!w.visible) continue;
        const bool titled = std::any_of(titleStarts.begin(), titleStarts.end(),
                                        [&w](std::string_view start) { return w.title.starts_with(start); });
        if (!titled || FindChildByClass(w.id, childClass) == 0) continue;
        if (!w.minimized) return w.id;
        if (minimized == 0) minimized = w.id;
    }
    return minimized;
}

WindowId SimWindows::FindChildByClass(WindowId parent, std::string_view className) const {
    const SimWindow* w = Window(parent);
    if (w == nullptr) return 0;
    for (const SimChild& c : w->children) {
        // With several children of the class, the frontmost is answered.
        if (c.className == className) return c.id;
    }
    return 0;
}

bool SimWindows::IsMinimized(WindowId window) const {
    const SimWindow* w = Window(window);
    return w != nullptr && w->minimized;
}

Rect SimWindows::WindowRect(WindowId window) const {
    // Answers for children too; an unknown id gives an empty Rect, which MonitorOf, DisplayScale
    // and MonitorColoursOf take as a gone window.
    if (const SimWindow* w = Window(window)) return w->rect;
    if (const SimChild* c = FindChild(window)) return c->rect;
    return Rect{};
}

void SimWindows::ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) {
    SimWindow* w = Find(window);
    if (w == nullptr) return;
    // The request is counted and remembered even when the window refuses it; a refused one leaves
    // size, band and visibility as they were.
    ++w->resizeRequests;
    w->lastResizeRequest = Size{width, height};
    if (w->refusesResize) return;
    const Rect rect = w->rect;
    SetWindowRect(window, Rect{rect.left, rect.top, rect.left + width, rect.top + height});
    // Out of the topmost band, and shown; a window that was not topmost keeps its place.
    if (w->topmost) SetTopmost(window, false);
    // Found again because SetTopmost restacked the vector, so `w` may now point at another window.
    if (SimWindow* again = Find(window)) again->visible = true;
}

WindowId SimWindows::WindowAtPoint(Point p) const {
    // Front to back by the current flags; inside the frontmost window hit, the frontmost child
    // containing the point wins, otherwise the window itself.
    for (const SimWindow& w : windows_) {
        if (!Shown(w) || !w.rect.Contains(p)) continue;
        for (const SimChild& c : w.children) {
            if (c.rect.Contains(p)) return c.id;
        }
        return w.id;
    }
    return 0;
}

bool SimWindows::AreaCovered(WindowId window, Rect area) const {
    for (const SimWindow& w : windows_) {
        // Only windows in front of `window` can cover it; for an id not in the list, every shown
        // window counts.
        if (w.id == window) return false;
        const Rect common = w.rect.Intersection(area);
        if (Shown(w) && common.Width() > 0 && common.Height() > 0) return true;
    }
    return false;
}

WindowId SimWindows::ClickAt(Point p) {
    const WindowId hit = WindowAtPoint(p);
    // A click activates the window it lands on.
    for (const SimWindow& w : windows_) {
        // The top-level window is activated whether the hit is the window itself or one of its
        // children; a hit of 0 matches no window.
        if (w.id == hit ||
            std::any_of(w.children.begin(), w.children.end(), [hit](const SimChild& c) { return c.id == hit; })) {
            Restack(w.id);
            break;
        }
    }
    if (SimChild* c = FindChild(hit); c != nullptr && c->content != nullptr) {
        // The content receives the point relative to the child's top-left corner.
        c->content->Click(Point{p.x - c->rect.left, p.y - c->rect.top});
    }
    return hit;
}

void SimWindows::Compose() {
    // Each content is asked where it would be painted, in the same order,
    // so that it catches up with the world's time just as before.
    layers_.clear();
    bool contentsAsBefore = true;
    // windows_ is front first, so reverse iteration paints back to front.
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w) {
        if (!OnScreen(*w)) continue;
        layers_.push_back(Layer{w->rect, w->fill, nullptr});
        for (auto c = w->children.rbegin(); c != w->children.rend(); ++c) {
            layers_.push_back(Layer{c->rect, c->fill, c->content});
            if (c->content != nullptr && !c->content->PaintsAsBefore(c->rect)) contentsAsBefore = false;
        }
    }
    // The repaint is skipped only when the last composition finished, every content says it paints
    // as before, and the layers are equal.
    if (composed_ && contentsAsBefore && layers_ == composedLayers_) return;
    composed_ = false;  // until the screen shows the layers in full
    // Everything not covered by a window shows the desktop colour.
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
    composedLayers_ = layers_;
    composed_ = true;
}

Image SimWindows::CaptureGame(Rect area) {
    ++captures_;
    lastCapturePixels_ = 0;
    // A failed or empty capture still counts and leaves LastCapturePixels at 0.
    if (captureFails_ || area.Width() <= 0 || area.Height() <= 0) return Image{};
    // Clipped to the screen image, not to the monitors.
    const Rect shown = area.Intersection(Rect{0, 0, screen_.width, screen_.height});
    if (shown.Width() <= 0 || shown.Height() <= 0) return Image{};
    // As on Windows, the buffer keeps the size of the whole area.
    if (game_.width != area.Width() || game_.height != area.Height()) game_ = Bitmap(area.Width(), area.Height());
    Compose();
    // Where the visible part starts in the buffer: an area starting at x = -10 gives shown.left 0
    // and offsetX 10.
    const std::int32_t offsetX = shown.left - area.left;
    const std::int32_t offsetY = shown.top - area.top;
    for (std::int32_t y = shown.top; y < shown.bottom; ++y) {
        const auto from = screen_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen_.width + shown.left;
        std::copy_n(from, shown.Width(), &game_.At(offsetX, y - area.top));
    }
    lastCapturePixels_ = static_cast<std::int64_t>(shown.Width()) * shown.Height();
    // The returned Image points into game_, with the buffer's width as its row length, so the next
    // game capture rewrites what it shows.
    return Image{shown.left, shown.top, shown.Width(), shown.Height(), game_.width, &game_.At(offsetX, offsetY)};
}

void SimWindows::ReadPixels(std::span<const Point> points, std::span<Color> colors) {
    ++pixelLooks_;
    // Every point asked for is counted, even beyond the length of `colors`; only the shorter of
    // the two spans is read.
    pixelsLookedAt_ += static_cast<std::int64_t>(points.size());
    // While captures fail, nothing is composed and every colour is kFailedRead.
    if (!captureFails_) Compose();
    const Image screen = Image::Of(screen_);
    for (std::size_t i = 0; i < points.size() && i < colors.size(); ++i) {
        colors[i] = captureFails_ ? kFailedRead : screen.At(points[i].x, points[i].y);
    }
}

std::int64_t SimWindows::AllChangesShownMicros() const {
    // Never earlier than now; otherwise the latest pending frame of any window.
    std::int64_t composed = clock_.NowMicros();
    for (const SimWindow& w : windows_) composed = std::max(composed, w.composedAtMicros);
    return composed;
}

Bitmap SimWindows::CaptureWholeScreen() {
    ++captures_;
    // A failed capture still counts and returns an empty bitmap.
    if (captureFails_) return Bitmap{};
    Compose();
    return screen_;
}

SimWindow* SimWindows::Find(WindowId window) {
    for (SimWindow& w : windows_) {
        if (w.id == window) return &w;
    }
    return nullptr;
}

const SimChild* SimWindows::FindChild(WindowId child) const {
    // 0 is never a child's id, so it returns at once.
    if (child == 0) return nullptr;
    for (const SimWindow& w : windows_) {
        for (const SimChild& c : w.children) {
            if (c.id == child) return &c;
        }
    }
    return nullptr;
}

SimChild* SimWindows::FindChild(WindowId child) { return const_cast<SimChild*>(std::as_const(*this).FindChild(child)); }

void SimWindows::Restack(WindowId window) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [window](const SimWindow& w) { return w.id == window; });
    if (it == windows_.end()) return;
    // Erasing and inserting shifts the vector, so pointers into windows_ taken before this no
    // longer point at the same window.
    SimWindow moved = std::move(*it);
    windows_.erase(it);
    Insert(std::move(moved));
}

void SimWindows::Insert(SimWindow window) {
    auto at = windows_.begin();
    // A topmost window goes to the very front; any other goes before the first window that is not
    // topmost, just behind the topmost band.
    if (!window.topmost) {
        at = std::find_if(windows_.begin(), windows_.end(), [](const SimWindow& w) { return !w.topmost; });
    }
    windows_.insert(at, std::move(window));
}

void SimWindows::Fill(Rect rect, Color color) {
    // Clipped to the screen so a window partly off it paints only its visible part.
    const Rect r = rect.Intersection(Rect{0, 0, screen_.width, screen_.height});
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const Pixel p = PixelOf(color);
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
        std::fill_n(screen_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen_.width + r.left, r.Width(), p);
    }
}

}  // namespace quill::sim
