// The title picture of the start: drawn at the centre of the screen and held, with nothing
// else processed, until three whole seconds have passed by the clock.
#pragma once

#include <QPixmap>

#include <cstdint>
#include <functional>

struct TitleClock {
    std::function<std::int64_t()> NowMs;  // a monotonic clock in milliseconds
    std::function<void()> Pause;          // a short sleep between two readings
    static TitleClock System();
};

// Reads the clock in a loop until `seconds` whole seconds have passed since the first reading.
void WaitWholeSeconds(int seconds, const TitleClock& clock);

// Shows the picture centred on the primary screen, waits, and takes it away again; returns
// the rectangle it covered.
QRect ShowTitlePicture(const QPixmap& picture, const TitleClock& clock);
