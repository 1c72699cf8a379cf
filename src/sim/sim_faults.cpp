#include "sim/sim_faults.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "screen/game_window.h"

namespace quill::sim {
namespace {

// About one fault a minute: the quiet between two is drawn with this mean.
constexpr double kMeanQuietMs = 50'000;
// How long a fault lasts.
constexpr Tick kShortestMs = 2'000;
constexpr Tick kLongestMs = 40'000;
// A move or a resize is over at once, but the program needs a moment to follow it.
constexpr Tick kInstantMs = 3'000;
// How long the user holds Ctrl down to pause play.
constexpr Tick kCtrlHeldMs = 150;
// How long a page zoom the game can be played at stays before the user
// presses Ctrl+0.
constexpr Tick kZoomKeptShortestMs = 60'000;
constexpr Tick kZoomKeptLongestMs = 600'000;

}  // namespace

FaultInjector::FaultInjector(SimWorld& world, SimBrowser& browser, SimContent* content, std::uint64_t seed,
                             std::function<void(bool)> setPlaying)
    : world_(world), browser_(browser), content_(content), setPlaying_(std::move(setPlaying)), random_(seed) {
    for (int f = 0; f < kEverydayFaultCount; ++f) drawn_.push_back(static_cast<Fault>(f));
}

void FaultInjector::AllowMonitorDrags() { drawn_.push_back(Fault::DraggedToMonitor); }

void FaultInjector::AllowZoomChanges() { drawn_.push_back(Fault::PageZoomed); }

void FaultInjector::AllowCtrlPauses() { drawn_.push_back(Fault::CtrlPaused); }

void FaultInjector::Start() {
    quietSince_ = world_.clock.NowMs();
    ScheduleNext();
}

void FaultInjector::ScheduleNext() {
    const Tick quiet = static_cast<Tick>(std::exponential_distribution<double>(1.0 / kMeanQuietMs)(random_));
    const Fault fault = drawn_.at(
        static_cast<std::size_t>(std::uniform_int_distribution<int>(0, static_cast<int>(drawn_.size()) - 1)(random_)));
    world_.scheduler.At(world_.clock.NowMs() + quiet, [this, fault] { Begin(fault); });
}

Rect FaultInjector::GameArea() const { return world_.GameArea(browser_); }

Point FaultInjector::RandomInner() { return RandomInnerOn(world_.windows.MonitorOf(browser_.window)); }

Point FaultInjector::RandomInnerOn(const SimMonitor& on) {
    // Anywhere on the browser's monitor where the whole browser fits, with its
    // drawing area at the size the program gives it at the game's scale; the
    // drawing area starts below the top of Quill's window's height, so the
    // game never lies under it.
    const Rect monitor = on.area;
    const Size drawn = DrawingArea(on.scale * browser_.pageZoom);
    const std::int32_t minLeft = monitor.left + kBrowserFrameSide;
    const std::int32_t minTop = monitor.top + kBrowserFrameTop;
    const std::int32_t maxLeft = std::max(minLeft, monitor.right - drawn.width - kBrowserFrameSide);
    const std::int32_t maxTop = std::max(minTop, monitor.bottom - drawn.height - kBrowserFrameBottom);
    return Point{std::uniform_int_distribution<std::int32_t>(minLeft, maxLeft)(random_),
                 std::uniform_int_distribution<std::int32_t>(minTop, maxTop)(random_)};
}

Size FaultInjector::DrawingArea(double scale) {
    const auto extent = [scale](std::int32_t length) {
        return static_cast<std::int32_t>(std::lround(static_cast<double>(length) * scale));
    };
    return {extent(kChildWidth), extent(kChildHeight)};
}

bool FaultInjector::Playable(const SimMonitor& on, double zoom) {
    const double scale = on.scale * zoom;
    const Size drawn = DrawingArea(scale);
    return scale >= 1.0 - 1e-9 && drawn.width + 2 * kBrowserFrameSide <= on.area.Width() &&
           drawn.height + kBrowserFrameTop + kBrowserFrameBottom <= on.area.Height();
}

void FaultInjector::ScheduleZoomReset() {
    const int zoom = zooms_;
    const Tick kept = std::uniform_int_distribution<Tick>(kZoomKeptShortestMs, kZoomKeptLongestMs)(random_);
    world_.scheduler.At(world_.clock.NowMs() + kept, [this, zoom] {
        if (zooms_ != zoom) return;
        browser_.pageZoom = 1.0;
        ++zooms_;
    });
}

WindowId FaultInjector::AddSmallWindow(const char* title) {
    const Rect game = GameArea();
    const std::int32_t w = std::uniform_int_distribution<std::int32_t>(60, 320)(random_);
    const std::int32_t h = std::uniform_int_distribution<std::int32_t>(18, 90)(random_);
    const std::int32_t x = std::uniform_int_distribution<std::int32_t>(game.left, game.right - w)(random_);
    const std::int32_t y = std::uniform_int_distribution<std::int32_t>(game.top, game.bottom - h)(random_);
    const WindowId window = world_.windows.AddWindow(title, "tooltips_class32", Rect{x, y, x + w, y + h});
    world_.windows.SetTopmost(window, true);
    return window;
}

void FaultInjector::SchedulePopup() {
    const int fault = begun_;
    const Tick quiet = std::uniform_int_distribution<Tick>(50, 1'200)(random_);
    world_.scheduler.At(world_.clock.NowMs() + quiet, [this, fault] {
        if (begun_ != fault || !Active(Fault::Popups)) return;
        popup_ = AddSmallWindow("Notification");
        const Tick shown = std::uniform_int_distribution<Tick>(20, 400)(random_);
        world_.scheduler.At(world_.clock.NowMs() + shown, [this, fault] {
            // The fault's end has taken the popup away already.
            if (begun_ != fault || popup_ == 0) return;
            world_.windows.RemoveWindow(popup_);
            popup_ = 0;
            if (Active(Fault::Popups)) SchedulePopup();
        });
    });
}

Point FaultInjector::OffScreenInner() {
    // Part of the game beyond the screen's right edge, its monitor's bottom
    // edge, or the screen's left edge.
    const Point inner = RandomInner();
    const Rect monitor = world_.windows.MonitorOf(browser_.window).area;
    const Size screen = world_.windows.ScreenSize();
    const Rect game = GameArea();
    const std::int32_t beyond = std::uniform_int_distribution<std::int32_t>(40, 500)(random_);
    switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
        case 0:
            return Point{screen.width - game.Width() + beyond, inner.y};
        case 1:
            return Point{inner.x, monitor.bottom - game.Height() + beyond};
        default:
            return Point{-beyond, inner.y};
    }
}

void FaultInjector::Begin(Fault fault) {
    if (onBegin_) onBegin_(fault);
    SimWindows& windows = world_.windows;
    active_ = true;
    current_ = fault;
    ++begun_;
    ++counts_.at(static_cast<std::size_t>(fault));
    Tick lasts = std::uniform_int_distribution<Tick>(kShortestMs, kLongestMs)(random_);
    const Rect outer = windows.WindowRect(browser_.window);
    switch (fault) {
        case Fault::UserMouse: {
            const Rect game = GameArea();
            world_.input.MoveCursorAsUser(
                {std::uniform_int_distribution<std::int32_t>(game.left, game.right - 1)(random_),
                 std::uniform_int_distribution<std::int32_t>(game.top, game.bottom - 1)(random_)});
            break;
        }
        case Fault::Moved: {
            const Point inner = RandomInner();
            windows.MoveWindow(browser_.window, {inner.x - kBrowserFrameSide, inner.y - kBrowserFrameTop});
            lasts = kInstantMs;
            break;
        }
        case Fault::Resized: {
            const std::int32_t dW = std::uniform_int_distribution<std::int32_t>(-200, 100)(random_);
            const std::int32_t dH = std::uniform_int_distribution<std::int32_t>(-150, 60)(random_);
            windows.SetWindowRect(browser_.window, Rect{outer.left, outer.top, outer.right + dW, outer.bottom + dH});
            lasts = kInstantMs;
            break;
        }
        case Fault::Minimized:
            windows.SetMinimized(browser_.window, true);
            break;
        case Fault::Covered:
            cover_ = windows.AddWindow("Notes - Editor", "Notepad",
                                       Rect{outer.left - 20, outer.top - 20, outer.right + 20, outer.bottom + 20});
            break;
        case Fault::CoveredPartly: {
            const Rect game = GameArea();
            const std::int32_t x = std::uniform_int_distribution<std::int32_t>(game.left, game.right - 100)(random_);
            const std::int32_t y = std::uniform_int_distribution<std::int32_t>(game.top, game.bottom - 100)(random_);
            cover_ = windows.AddWindow("Calculator", "Calc", Rect{x, y, x + 220, y + 160});
            break;
        }
        case Fault::Closed:
            closedOn_ = windows.MonitorOf(browser_.window);
            windows.RemoveWindow(browser_.window);
            break;
        case Fault::ChildGone:
            windows.RemoveChild(browser_.child);
            break;
        case Fault::TitleChanged:
            windows.SetTitle(browser_.window, "New Tab - Google Chrome");
            break;
        case Fault::CaptureFails:
            windows.SetCaptureFails(true);
            lasts = std::min<Tick>(lasts, 5'000);
            break;
        case Fault::Paused: {
            // The user takes the mouse to the menu bar of Quill's window to choose Start.
            const Rect quill = world_.shell.OuterRect();
            world_.input.MoveCursorAsUser({quill.left + 20, quill.top + 32});
            setPlaying_(false);
            break;
        }
        case Fault::CtrlPaused: {
            // Held for a moment, as a hand presses a key: long enough for the
            // program's poll of the key to see it.
            world_.input.SetCtrlDown(true);
            const int pause = begun_;
            world_.scheduler.At(world_.clock.NowMs() + kCtrlHeldMs, [this, pause] {
                if (begun_ == pause) world_.input.SetCtrlDown(false);
            });
            break;
        }
        case Fault::SmallCover:
            cover_ = AddSmallWindow("Tooltip");
            break;
        case Fault::Popups:
            SchedulePopup();
            break;
        case Fault::OffScreen: {
            const Point inner = OffScreenInner();
            windows.MoveWindow(browser_.window, {inner.x - kBrowserFrameSide, inner.y - kBrowserFrameTop});
            break;
        }
        case Fault::PageBlank:
            windows.SetContent(browser_.child, nullptr);
            break;
        case Fault::DraggedToMonitor: {
            // Onto the next monitor, anywhere the whole browser fits there.
            const auto& monitors = windows.Monitors();
            const SimMonitor& from = windows.MonitorOf(browser_.window);
            const auto at = static_cast<std::size_t>(&from - monitors.data());
            const SimMonitor& to = monitors.at((at + 1) % monitors.size());
            world_.DragBrowser(browser_, RandomInnerOn(to));
            // A zoom the game cannot be played at there is seen by the user,
            // who presses Ctrl+0 when the fault ends; until then the game
            // stands still by the user's doing.
            if (Playable(to, browser_.pageZoom)) lasts = kInstantMs;
            break;
        }
        case Fault::PageZoomed: {
            // Ctrl+minus or Ctrl+plus a few times; the page is drawn anew at
            // the zoom, the browser's size kept, and stays so for minutes
            // where the game can be played at it; otherwise the user sees it
            // and presses Ctrl+0 when the fault ends.
            static constexpr std::array<double, 5> kZooms = {0.8, 0.9, 1.1, 1.25, 1.5};
            double zoom = browser_.pageZoom;
            while (zoom == browser_.pageZoom) {
                zoom = kZooms.at(std::uniform_int_distribution<std::size_t>(0, kZooms.size() - 1)(random_));
            }
            browser_.pageZoom = zoom;
            ++zooms_;
            if (Playable(world_.windows.MonitorOf(browser_.window), zoom)) {
                lasts = kInstantMs;
                ScheduleZoomReset();
            }
            break;
        }
    }
    world_.scheduler.At(world_.clock.NowMs() + lasts, [this] { End(); });
}

void FaultInjector::End() {
    SimWindows& windows = world_.windows;
    switch (current_) {
        case Fault::UserMouse: {
            // Off the game again, somewhere along the bottom of the screen.
            const Size screen = windows.ScreenSize();
            Point away{std::uniform_int_distribution<std::int32_t>(0, screen.width - 1)(random_), screen.height - 2};
            if (GameArea().Contains(away)) away.x = 2;
            world_.input.MoveCursorAsUser(away);
            break;
        }
        case Fault::Moved:
        case Fault::Resized:
            break;
        case Fault::Minimized:
            windows.SetMinimized(browser_.window, false);
            break;
        case Fault::Covered:
        case Fault::CoveredPartly:
        case Fault::SmallCover:
            windows.RemoveWindow(cover_);
            cover_ = 0;
            break;
        case Fault::Popups:
            windows.RemoveWindow(popup_);
            popup_ = 0;
            break;
        case Fault::OffScreen: {
            // Dragged back where the whole game shows.
            const Point inner = RandomInner();
            windows.MoveWindow(browser_.window, {inner.x - kBrowserFrameSide, inner.y - kBrowserFrameTop});
            break;
        }
        case Fault::PageBlank:
            windows.SetContent(browser_.child, content_);
            break;
        case Fault::Closed: {
            // Opened again where the user likes it, at the browser's own size.
            SimBrowser again = world_.AddBrowser(kChromeTitle, RandomInnerOn(closedOn_), kBrowserStartSize, content_);
            again.pageZoom = browser_.pageZoom;  // the browser remembers the page's zoom
            browser_ = again;
            break;
        }
        case Fault::ChildGone: {
            const Rect outer = windows.WindowRect(browser_.window);
            const Point inner{outer.left + kBrowserFrameSide, outer.top + kBrowserFrameTop};
            browser_.child = windows.AddChild(
                browser_.window, kRenderChildClass,
                Rect{inner.x, inner.y, outer.right - kBrowserFrameSide, outer.bottom - kBrowserFrameBottom}, content_);
            break;
        }
        case Fault::TitleChanged:
            windows.SetTitle(browser_.window, kChromeTitle);
            break;
        case Fault::CaptureFails:
            windows.SetCaptureFails(false);
            break;
        case Fault::Paused:
            setPlaying_(true);
            break;
        case Fault::CtrlPaused: {
            // Started again from the menu bar of Quill's window.
            world_.input.SetCtrlDown(false);
            const Rect quill = world_.shell.OuterRect();
            world_.input.MoveCursorAsUser({quill.left + 20, quill.top + 32});
            setPlaying_(true);
            break;
        }
        case Fault::DraggedToMonitor:
        case Fault::PageZoomed:
            // Ctrl+0, where the zoom left the game unplayable.
            if (!Playable(windows.MonitorOf(browser_.window), browser_.pageZoom)) {
                browser_.pageZoom = 1.0;
                ++zooms_;
            }
            break;
    }
    active_ = false;
    quietSince_ = world_.clock.NowMs();
    ScheduleNext();
}

}  // namespace quill::sim
