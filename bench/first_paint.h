// SPDX-License-Identifier: GPL-3.0-or-later
// The moment a start-up is over: the first paint of the window the user sees first. The
// probe prints the monotonic clock at that moment and ends the event loop, so that a parent
// process can time the start-up of a whole program from its launch.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class FirstPaintProbe : public QObject {
public:
    // target names the widget whose first paint ends the start-up; it may be null until
    // that widget exists.
    explicit FirstPaintProbe(std::function<QWidget*()> target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWidget*()> target_;
    bool painted_ = false;
};

// The monotonic clock in nanoseconds, the same for every process of the machine.
long long MonotonicNs();
