// The simulated desktop: top-level windows in z-order with their children,
// a cursor, clicks routed to the window under the point, the Ctrl key, and a
// screen image composed from the windows on every capture, of which a step
// of play copies only the game's area.
//
// Input is as unkind as on a real desktop when the input model asks for it:
// the program's input and the user's mouse go through one queue, in order,
// and are handled a little later; the cursor reads as it was before whatever
// is still queued; a move can come back once more as a late echo (as X does
// under Wine) and undo a later one. Click and MoveCursor then do what the
// win32 backend does: one batch of input, a wait for it to be handled (on
// the virtual clock, as the real one sleeps), and one more move home when the
// cursor still reads as being on the target.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/click_echoes.h"
#include "platform/desktop.h"
#include "sim/sim_clock.h"
#include "sim/sim_content.h"

namespace quill::sim {

inline constexpr Color kDesktopColor = Rgb(0, 128, 128);
// The composed screen catches up with the windows once a frame, 60 times a second.
inline constexpr std::int64_t kFrameMicros = 16'667;

struct SimChild {
    WindowId id = 0;
    std::string className;
    Rect rect;  // screen coordinates
    Color fill = Rgb(255, 255, 255);
    SimContent* content = nullptr;  // paints and takes clicks instead of the fill
};

struct SimWindow {
    WindowId id = 0;
    std::string title;
    std::string className;
    Rect rect;  // outer rectangle, screen coordinates
    Color fill = Rgb(192, 192, 192);
    bool minimized = false;
    bool visible = true;
    // What the composed screen shows of the window until the next frame
    // after its last change of `visible`: a hidden window stays in sight
    // until then, as under a compositor.
    bool visibleOnScreen = true;
    std::int64_t composedAtMicros = 0;
    bool topmost = false;
    bool refusesResize = false;  // a window that ignores every new size
    int resizeRequests = 0;      // every ResizeWindow, refused or not
    Size lastResizeRequest;
    std::vector<SimChild> children;  // front first
};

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
    double echoChance = 0;           // chance that the first move of a click comes back once more
    std::int64_t echoLagMicros = 0;  // up to this long after the move was handled (drawn)
    // How long Click and MoveCursor let their input be handled before they
    // look at the cursor again, as the win32 backend does.
    std::int64_t settleMicros = 0;
    std::uint64_t seed = 1;

    // As measured under Wine: a few milliseconds in the queue, and most
    // clicks' first move echoed late, up to some 200 ms after it.
    static SimInputModel LikeWine() { return SimInputModel{8'000, 0.9, 200'000, 30'000, 1}; }
};

class SimDesktop final : public Desktop {
public:
    explicit SimDesktop(SimClock& clock, Size screen = {1280, 1024});

    void SetInputModel(const SimInputModel& model);

    // Building the world. A new window goes in front of every window that is
    // not topmost (and behind the topmost ones, unless it is topmost itself).
    WindowId AddWindow(std::string title, std::string className, Rect outer, Color fill = Rgb(192, 192, 192));
    // A new child goes in front of its siblings; `rect` is in screen coordinates.
    WindowId AddChild(WindowId parent, std::string className, Rect rect, SimContent* content = nullptr,
                      Color fill = Rgb(255, 255, 255));
    void RemoveWindow(WindowId window);
    void RemoveChild(WindowId child);
    void SetTitle(WindowId window, std::string title);
    // Moves a window and its children so its top-left corner is at `topLeft`.
    void MoveWindow(WindowId window, Point topLeft);
    // Sets a top-level window's outer rectangle directly, as the user dragging
    // it would; children keep their offsets from the top-left corner and
    // change size with the window.
    void SetWindowRect(WindowId window, Rect outer);
    void BringToFront(WindowId window);
    void SetTopmost(WindowId window, bool topmost);
    void SetMinimized(WindowId window, bool minimized);
    void SetVisible(WindowId window, bool visible);
    void SetRefusesResize(WindowId window, bool refuses);
    void SetFill(WindowId window, Color fill);
    void SetContent(WindowId child, SimContent* content);
    // While set, every capture fails (an empty image, every read a failed read).
    void SetCaptureFails(bool fails) { captureFails_ = fails; }

    // Looking at the world. Null when there is no such top-level window.
    const SimWindow* Window(WindowId window) const;
    const std::vector<SimWindow>& Windows() const { return windows_; }  // z-order, front first

    // The user's side of input.
    void SetCtrlDown(bool down) { ctrlDown_ = down; }
    // The user moves the mouse. It joins the queue behind the program's input
    // and is handled at once when nothing is waiting ahead of it.
    void MoveCursorAsUser(Point p);
    // Where the user last put the mouse (as handled so far).
    Point UserCursor() const { return userCursor_; }
    void SetTimeOfDaySeed(std::uint64_t seed) { seed_ = seed; }
    // Handles the queued input that is due; every pass of event processing does.
    void DeliverInput();
    // When the next queued input falls due, in microseconds; none when empty.
    std::optional<std::int64_t> NextInputDue() const;
    // Called with every click as it is handled.
    void OnClick(std::function<void(const SimClick&)> listener) { onClick_ = std::move(listener); }

    // The Windows calls a click was once made of, for the tests that show why
    // it no longer is: SetCursorPos moves the cursor at once, past the queue;
    // a press sent without coordinates is queued and lands wherever the
    // cursor is when it is handled.
    void SetCursorPos(Point p);
    void SendPress();

    // What the program did.
    // Every point the program's input sent the cursor to: each click's target
    // and its way home, each MoveCursor.
    const std::vector<Point>& CursorHistory() const { return cursorHistory_; }
    const std::vector<SimClick>& Clicks() const { return clicks_; }
    // Clicks of the program after which the cursor was neither back where it
    // had been nor where the user had moved it since.
    int CursorNotRestored() const { return notRestored_; }
    const std::vector<Tick>& Beeps() const { return beeps_; }
    int FindWindowCalls() const { return findWindowCalls_; }
    int CaptureCount() const { return captures_; }
    // Pixels the last game capture copied.
    std::int64_t LastCapturePixels() const { return lastCapturePixels_; }

    // Desktop
    Tick TickCount() override { return clock_.NowMs(); }
    std::uint64_t TimeOfDaySeed() override { return seed_; }
    // The virtual clock read as a wall clock that showed 2024-06-01 08:00:00
    // at tick 0, so that every run of the world tells the same times.
    LocalTime LocalTimeNow() override;
    WindowId FindWindowByTitle(std::string_view title) override;
    WindowId FindBrowserByTitleStart(std::span<const std::string_view> titleStarts,
                                     std::string_view childClass) override;
    WindowId FindChildByClass(WindowId parent, std::string_view className) override;
    bool IsMinimized(WindowId window) override;
    Rect WindowRect(WindowId window) override;
    void ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) override;
    WindowId WindowAtPoint(Point p) override;
    Point CursorPos() override;
    void Click(Point target) override;
    Point MoveCursor(Point p) override;
    bool CtrlDown() override { return ctrlDown_; }
    Image CaptureGame(Rect area) override;
    Bitmap CaptureWholeScreen() override;
    Size ScreenSize() override { return screenSize_; }
    void Beep() override { beeps_.push_back(clock_.NowMs()); }

private:
    struct InputEvent {
        enum class Kind { Move, Press } kind = Kind::Move;
        Point at;
        InputSource source = InputSource::Program;
        std::int64_t dueMicros = 0;
        bool echoes = false;  // may come back once more, late
    };

    Point Clamp(Point p) const;
    std::int64_t DrawMicros(std::int64_t most);
    void Queue(InputEvent event);
    // A move of the program's, into the queue with the drawn lag.
    void QueueMove(Point p);
    // Counts the last click as not restored when the cursor, read before the
    // program's next click or move, is not where that click found it and the
    // user has not moved it since.
    void JudgeLastClick(Point reading);
    void Apply(const InputEvent& event);
    void Press(InputSource source);
    // Lets `micros` pass on the clock while the queued input is handled.
    void WaitForInput(std::int64_t micros);
    SimWindow* Find(WindowId window);
    const SimChild* FindChild(WindowId child) const;
    SimChild* FindChild(WindowId child);
    // Takes the window out of the list and puts it back at the front of its band.
    void Restack(WindowId window);
    void Insert(SimWindow window);
    void Fill(Rect rect, Color color);
    // Paints every shown window, back to front, into the screen image.
    void Compose();
    // Whether the composed screen shows the window now.
    bool OnScreen(const SimWindow& w) const;

    SimClock& clock_;
    Size screenSize_;
    SimInputModel input_;
    std::mt19937_64 inputRandom_{1};
    std::deque<InputEvent> queue_;
    std::function<void(const SimClick&)> onClick_;
    // Echoes on their own: they do not wait their turn in the queue.
    std::vector<InputEvent> echoes_;
    ClickEchoes clickEchoes_;  // the program's side, as the win32 backend keeps it
    struct LastClick {
        Point home;
        int userMoves = 0;
    };
    std::optional<LastClick> lastClick_;  // whether its cursor got home is judged at the next reading
    Point userCursor_;
    int userMoves_ = 0;
    int notRestored_ = 0;
    bool captureFails_ = false;
    std::vector<SimWindow> windows_;  // front first; the topmost band leads
    WindowId nextId_ = 0x1000;
    Point cursor_;
    bool ctrlDown_ = false;
    std::uint64_t seed_ = 20220604;
    Bitmap screen_;  // what the monitor shows, composed on every capture
    Bitmap game_;    // the one game capture buffer, sized for the game's area
    std::int64_t lastCapturePixels_ = 0;
    std::vector<Point> cursorHistory_;
    std::vector<SimClick> clicks_;
    std::vector<Tick> beeps_;
    int findWindowCalls_ = 0;
    int captures_ = 0;
};

}  // namespace quill::sim
