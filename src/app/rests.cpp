#include "app/rests.h"

#include <algorithm>
#include <cmath>

#include "platform/appearance.h"
#include "platform/time_text.h"

namespace quill {
namespace {

// Uniform between half and one and a half times the scale value, in single
// precision like the scale itself, as whole milliseconds. A draw is below 1
// and so is every span below one and a half times the mean, though single
// precision would round a draw just below 1 up to 1, and the sum up to the bound.
Tick RandomSpan(Random& random, std::int32_t scaleSeconds) {
    const float mean = static_cast<float>(SnoozySeconds(scaleSeconds));
    const float r = std::min(static_cast<float>(random.Next()), std::nextafter(1.0f, 0.0f));
    const float seconds = r * mean + mean / 2.0f;
    const auto beyond = static_cast<Tick>(std::ceil(1.5 * static_cast<double>(mean) * 1000.0));
    return std::min(static_cast<Tick>(seconds * 1000.0f), beyond - 1);
}

}  // namespace

bool Rests::Check() {
    const std::int32_t frequency = settings_.Value(Option::Frequency);
    const std::int32_t duration = settings_.Value(Option::Duration);
    if (frequency <= 0 || duration <= 0) return true;

    if (startTick_ != 0) {
        if (desktop_.TickCount() <= startTick_) return true;
        status_.Write("Snoozy");
        setColors_(kRestColor);
        const Tick length = RandomSpan(random_, duration);
        endTick_ = desktop_.TickCount() + length;
        startTick_ = 0;
        log_.RestBegun(static_cast<std::int32_t>((length + 500) / 1000));
        return false;
    }
    if (endTick_ != 0) {
        const Tick now = desktop_.TickCount();
        if (now > endTick_) {
            status_.Write("");
            setColors_(kRestEndColor);
            endTick_ = 0;
            log_.RestEnded();
        } else {
            // Halves round to the even neighbour: 1500 ms and 2500 ms left both show 0:02.
            const double left = std::nearbyint(static_cast<double>(endTick_ - now) / 1000.0);
            status_.Write(TimeText(static_cast<std::int32_t>(left)));
        }
        return false;
    }
    startTick_ = desktop_.TickCount() + RandomSpan(random_, frequency);
    return true;
}

}  // namespace quill
