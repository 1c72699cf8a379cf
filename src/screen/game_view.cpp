/*
 * Holds one capture of the game and answers reads in game pixels from the drawing area's corner.
 * Capture or the bitmap constructor stores the device pixels, then ReadAt cuts them to the drawing
 * area and, at any scale but one, averages them into game pixels through the resampler.
 * ProbeMatches reads one game pixel, also checks its single device pixels when scaled, and records
 * the read. StillAsRead later reads those same device pixels live from the screen, and answers
 * whether every recorded probe still matches as it did.
 */
#include "screen/game_view.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/checked.h"
#include "screen/expected_colours.h"

namespace quill {
namespace {

// The mean of the colours, rounded as the view's reading at a scale rounds
// it; a failed read if any of them is one.
Color AverageColor(std::span<const Color> colors) {
    // Empty reads as failed; a single colour is returned as it is.
    if (colors.empty()) return kFailedRead;
    if (colors.size() == 1) return colors.front();
    std::int64_t r = 0, g = 0, b = 0;
    for (const Color c : colors) {
        if (c == kFailedRead) return kFailedRead;
        r += RedOf(c);
        g += GreenOf(c);
        b += BlueOf(c);
    }
    const auto n = static_cast<std::int64_t>(colors.size());
    // Rounds half up, as the resampler does: 10 and 13 sum to 23, (23 + 1) / 2 = 12.
    const auto mean = [n](std::int64_t sum) { return static_cast<int>((sum + n / 2) / n); };
    return Rgb(mean(r), mean(g), mean(b));
}

}  // namespace

// Each channel must differ by strictly less than the tolerance: red 100 against 104 matches at
// tolerance 5, not at 4; tolerance 0 matches nothing.
bool ColorsMatch(Color sample, Color reference, std::int32_t tolerance) {
    // A failed read (-1) has every bit set, so it splits into white.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) < tolerance; };
    return near(RedOf(sample), RedOf(reference)) && near(GreenOf(sample), GreenOf(reference)) &&
           near(BlueOf(sample), BlueOf(reference));
}

GameView::GameView(Desktop& desktop) : desktop_(&desktop), expected_(&ExpectedColours::Srgb()) {}

// With no desktop, Capture does nothing and StillAsRead answers true; the picture is read at one
// device pixel a game pixel.
GameView::GameView(Bitmap picture, Point origin)
    : picture_(std::move(picture)), expected_(&ExpectedColours::Srgb()), origin_(origin) {
    device_ = Image::Of(picture_);
    ReadAt(GameScale{});
}

void GameView::Capture(const GameWindow& game) {
    if (desktop_ == nullptr) return;
    origin_ = Point{game.inner.left, game.inner.top};
    // The drawing area's top-left in screen coordinates; every offset a step reads is added to it.
    device_ = desktop_->CaptureGame(game.inner);
    ReadAt(game.scale);
}

void GameView::ReadAt(const GameScale& scale) {
    scale_ = scale;
    // Recorded probes belong to one capture: StillAsRead checks only those read since.
    probesRead_.clear();
    const Size area = scale.DrawingArea();
    const Image drawingArea = device_.Within(
        Rect{origin_.x, origin_.y, CheckedAdd(origin_.x, area.width), CheckedAdd(origin_.y, area.height)});
    // At scale one, game pixels are device pixels, so the cut capture is read directly.
    capture_ = scale.IsOne() ? drawingArea : resampler_.Resample(drawingArea, origin_, scale);
}

// A capture of one colour throughout counts as showing nothing.
bool GameView::ShowsAnything() const {
    if (device_.pixels == nullptr || device_.width <= 0 || device_.height <= 0) return false;
    const Pixel first = device_.pixels[0];
    for (std::int32_t y = 0; y < device_.height; ++y) {
        const Pixel* row = device_.pixels + static_cast<std::ptrdiff_t>(y) * device_.stride;
        if (std::any_of(row, row + device_.width, [first](Pixel p) { return p != first; })) return true;
    }
    return false;
}

// Hashes the device capture, not the resampled view, one whole pixel at a time.
std::uint64_t GameView::Fingerprint() const {
    // FNV-1a over the pixels, row by row.
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::int32_t y = 0; y < device_.height; ++y) {
        const Pixel* row = device_.pixels + static_cast<std::ptrdiff_t>(y) * device_.stride;
        for (std::int32_t x = 0; x < device_.width; ++x) hash = (hash ^ row[x]) * 1099511628211ULL;
    }
    return hash;
}

Color GameView::PixelAt(std::int32_t dx, std::int32_t dy) const {
    return capture_.At(CheckedAdd(origin_.x, dx), CheckedAdd(origin_.y, dy));
}

// The same pixels, their corner moved so coordinates count from the board origin rather than the
// screen.
Image GameView::GameImage() const {
    Image image = capture_;
    image.left = CheckedSub(capture_.left, origin_.x);
    image.top = CheckedSub(capture_.top, origin_.y);
    return image;
}

// A thin mark covering one of several device pixels may be lost in the average; any single
// non-failed pixel that matches also counts.
bool ProbeRead::MatchesSeen(Color average, std::span<const Color> seen) const {
    return Matches(average) ||
           std::any_of(seen.begin(), seen.end(), [this](Color c) { return c != kFailedRead && Matches(c); });
}

bool GameView::ProbeMatches(std::int32_t dx, std::int32_t dy, Color first, Color second, std::int32_t tolerance) const {
    ProbeRead read{dx, dy, first, second, tolerance, false};
    seen_.clear();
    // Only when scaled and the game pixel lies in the view; otherwise the average alone decides.
    if (!scale_.IsOne() &&
        capture_.Within(Rect{origin_.x + dx, origin_.y + dy, origin_.x + dx + 1, origin_.y + dy + 1}).pixels !=
            nullptr) {
        lookPoints_.clear();
        AddDevicePoints(dx, dy, lookPoints_);
        for (const Point p : lookPoints_) seen_.push_back(device_.At(p.x, p.y));
    }
    read.matched = read.MatchesSeen(PixelAt(dx, dy), seen_);
    NoteRead(read);
    return read.matched;
}

// At 1.5, game pixel 1 spans device pixels [1, 3), so dx = dy = 1 appends four points and returns
// 4.
std::size_t GameView::AddDevicePoints(std::int32_t dx, std::int32_t dy, std::vector<Point>& points) const {
    const GameScale::Span columns = scale_.DevicePixels(dx);
    const GameScale::Span rows = scale_.DevicePixels(dy);
    for (std::int32_t y = rows.first; y < rows.last; ++y) {
        for (std::int32_t x = columns.first; x < columns.last; ++x) {
            points.push_back({CheckedAdd(origin_.x, x), CheckedAdd(origin_.y, y)});
        }
    }
    return static_cast<std::size_t>(columns.last - columns.first) * static_cast<std::size_t>(rows.last - rows.first);
}

bool GameView::StillAsRead() const {
    if (desktop_ == nullptr) return true;
    lookPoints_.clear();
    lookCounts_.clear();
    for (const ProbeRead& probe : probesRead_) lookCounts_.push_back(AddDevicePoints(probe.dx, probe.dy, lookPoints_));
    if (lookPoints_.empty()) return true;
    // Points the desktop leaves unread stay failed reads.
    lookColors_.assign(lookPoints_.size(), kFailedRead);
    desktop_->ReadPixels(lookPoints_, lookColors_);
    // Each probe's game pixel is the device pixels the browser shows it as,
    // read as their average, as the step read them.
    std::size_t next = 0;
    for (std::size_t i = 0; i < probesRead_.size(); ++i) {
        const ProbeRead& probe = probesRead_[i];
        const std::size_t count = lookCounts_[i];
        const std::span<const Color> seen = std::span<const Color>(lookColors_).subspan(next, count);
        next += count;
        // False when any probe's outcome has flipped, either way.
        const bool matches = count == 1 ? probe.Matches(seen.front()) : probe.MatchesSeen(AverageColor(seen), seen);
        if (matches != probe.matched) return false;
    }
    return true;
}

bool GameView::ProbeMatches(std::int32_t dx, std::int32_t dy, Color reference, std::int32_t tolerance) const {
    return ProbeMatches(dx, dy, reference, reference, tolerance);
}

// A repeated read is kept once, so rechecking reads each probe's pixels once.
void GameView::NoteRead(const ProbeRead& read) const {
    if (std::find(probesRead_.begin(), probesRead_.end(), read) == probesRead_.end()) probesRead_.push_back(read);
}

}  // namespace quill
