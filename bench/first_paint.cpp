// SPDX-License-Identifier: GPL-3.0-or-later
// Watches every event of the application for the first paint of the target widget.
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

FirstPaintProbe::FirstPaintProbe(std::function<QWidget*()> target) : target_(std::move(target)) {}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && watched == target_()) {
        painted_ = true;
        // The filter runs before the paint; the queued call runs once the paint and the
        // flush of the window's backing store that goes with it are done.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                std::printf("%lld\n", MonotonicNs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}
