// SPDX-License-Identifier: GPL-3.0-or-later
#include "title_picture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWindow>

TitleClock TitleClock::System()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return {[timer] { return timer->elapsed(); }, [] { QThread::msleep(10); }};
}

void WaitWholeSeconds(int seconds, const TitleClock& clock)
{
    const std::int64_t start = clock.NowMs();
    while ((clock.NowMs() - start) / 1000 < seconds)
        clock.Pause();
}

QPixmap TitlePicture(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return QPixmap(QStringLiteral(":/res/title.png"));
    QPixmap twice(QStringLiteral(":/res/title@2x.png"));
    twice.setDevicePixelRatio(2.0);
    return twice;
}

QRect ShowTitlePicture(const QPixmap& picture, const TitleClock& clock)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = picture.deviceIndependentSize().toSize();
    const QRect place(screen.width() / 2 - size.width() / 2, screen.height() / 2 - size.height() / 2, size.width(),
                      size.height());

    QLabel title;
    title.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    title.setPixmap(picture);
    title.setGeometry(place);
    title.show();
    // Let the window system map the picture so that it is on the screen during the wait.
    QElapsedTimer mapping;
    mapping.start();
    while (!(title.windowHandle() && title.windowHandle()->isExposed()) && mapping.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    title.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    WaitWholeSeconds(3, clock);
    title.hide();
    return place;
}
