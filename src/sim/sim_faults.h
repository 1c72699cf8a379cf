// Everyday things that happen on a desktop while the program plays: the user
// takes the mouse, moves, resizes, minimises, covers or closes the browser or
// drags it partly off the screen, small windows (tooltips, notifications)
// stand or flash over the game, the page loses its drawing area, goes blank
// or shows another title, a capture fails, the user pauses play for a while. Drawn at random (seeded) times, about
// one a minute, each lasting a while, one at a time; the world's scheduler
// begins and ends each one in the first pass of event processing at its time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "sim/sim_world.h"

namespace quill::sim {

enum class Fault {
    UserMouse,      // the user's mouse rests on the game
    Moved,          // the user drags the browser elsewhere
    Resized,        // the user gives the browser another size
    Minimized,      // minimised, then restored
    Covered,        // another window over the whole browser
    CoveredPartly,  // another window over part of the game
    Closed,         // the browser closed, and opened again later
    ChildGone,      // the drawing area gone for a while (the page reloading)
    TitleChanged,   // another tab in front: the title is not the game's
    CaptureFails,   // screen copies fail
    Paused,         // the user pauses play from the menu, then starts it again
    SmallCover,     // a small window over the game: a tooltip, a notification, a chat bubble
    Popups,         // small windows that come and go over the game, each for a moment
    OffScreen,      // the browser dragged partly off the screen
    PageBlank,      // the page goes blank for a while, its drawing area kept
    // Drawn only where the world allows them:
    DraggedToMonitor,  // the browser dragged onto another monitor, at its scale
    PageZoomed,        // the page zoomed in or out, the browser's size kept; back to 100 % minutes later
    CtrlPaused,        // the user holds Ctrl a moment to pause play, and later starts it again from the menu
};
inline constexpr int kFaultCount = 18;
// The faults every world allows, the first of the list.
inline constexpr int kEverydayFaultCount = 15;

class FaultInjector {
public:
    // `browser` is kept up to date as the browser is closed and opened again
    // (with the same `content`); `setPlaying` is the user pausing (false) and
    // starting play again (true) from the menu.
    FaultInjector(SimWorld& world, SimBrowser& browser, SimContent* content, std::uint64_t seed,
                  std::function<void(bool)> setPlaying);

    // Also drags the browser to another monitor now and then (the world has
    // more than one), and zooms the page.
    void AllowMonitorDrags();
    void AllowZoomChanges();
    // Also pauses play with the Ctrl key now and then, wherever the user's mouse is.
    void AllowCtrlPauses();
    // Draws the first fault; each one, when it ends, draws the next.
    void Start();
    // Called as each fault begins, before it changes anything.
    void OnBegin(std::function<void(Fault)> listener) { onBegin_ = std::move(listener); }

    bool Active(Fault fault) const { return active_ && current_ == fault; }
    bool AnyActive() const { return active_; }
    // When the last fault ended (or Start ran): the world has been quiet since, unless one is active.
    Tick QuietSince() const { return quietSince_; }
    int Count(Fault fault) const { return counts_.at(static_cast<std::size_t>(fault)); }

private:
    void ScheduleNext();
    void Begin(Fault fault);
    void End();
    // Where the drawing area's corner may go for the whole browser to show on
    // its monitor (on `on`), the drawing area at the size the program gives it.
    Point RandomInner();
    Point RandomInnerOn(const SimMonitor& on);
    // The game's area on the screen as the browser draws it now.
    Rect GameArea() const;
    // The drawing area's size the program gives the game at `scale`.
    static Size DrawingArea(double scale);
    // Whether the game can be played on `on` with the page at `zoom`: at
    // least one device pixel a game pixel, and the drawing area the program
    // gives it fits on the monitor with the browser's frame.
    static bool Playable(const SimMonitor& on, double zoom);
    // The page back at 100 % (Ctrl+0), minutes after a zoom the game can be
    // played at, unless the page has been zoomed again since.
    void ScheduleZoomReset();
    // A small topmost window at a random place over the game.
    WindowId AddSmallWindow(const char* title);
    // The next popup of a Popups fault, after a moment of quiet.
    void SchedulePopup();
    // Where the drawing area's corner goes for the browser to be partly off the screen.
    Point OffScreenInner();

    SimWorld& world_;
    SimBrowser& browser_;
    SimContent* content_;
    std::function<void(bool)> setPlaying_;
    std::function<void(Fault)> onBegin_;
    std::mt19937_64 random_;
    bool active_ = false;
    Fault current_ = Fault::UserMouse;
    Tick quietSince_ = 0;
    WindowId cover_ = 0;
    SimMonitor closedOn_;  // the monitor the browser was closed on
    WindowId popup_ = 0;
    // Counts the faults begun, so that a popup scheduled by a fault that
    // has ended does nothing.
    int begun_ = 0;
    int zooms_ = 0;  // the page's zoom changes, so that a reset meant for an earlier one does nothing
    std::array<int, kFaultCount> counts_{};
    // The faults drawn from, each as likely.
    std::vector<Fault> drawn_;
};

}  // namespace quill::sim
