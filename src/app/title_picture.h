// SPDX-License-Identifier: GPL-3.0-or-later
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

// The 200x200 title picture for a screen of the given device pixel ratio: above 1 the
// drawing of twice the size, marked with a ratio of 2, so that it stays sharp at 200x200. The
// words under the flask are those of the student's language.
QPixmap TitlePicture(qreal devicePixelRatio);

// Shows the picture centred on the primary screen, waits, and takes it away again; returns
// the rectangle it covered, in the screen's (device-independent) pixels.
QRect ShowTitlePicture(const QPixmap& picture, const TitleClock& clock);
