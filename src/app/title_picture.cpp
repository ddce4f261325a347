// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/title_picture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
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

namespace {

// The words under the flask, as the picture draws them in English.
const char* const TitleWords = QT_TRANSLATE_NOOP("Title", "Stoichiometry tutor");

// The band of the picture that holds the words, its background colour, and the widest the
// words may be, in the picture's 200x200 pixels.
const QRect WordsBand(14, 164, 172, 26);
const QColor WordsBackground(0xE8, 0xF0, 0xFF);
constexpr int WordsBottom = 186;  // the lowest pixel of the English words

// Paints the words of another language over the English ones, in the picture's face and size
// (made smaller until they fit the band), centred where the English words stand.
void DrawWords(QPixmap& picture, const QString& words)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(WordsBand, WordsBackground);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(words) > WordsBand.width() - 4)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const int baseline = WordsBottom - metrics.descent() + 1;
    painter.drawText((200 - metrics.horizontalAdvance(words)) / 2, baseline, words);
}

}  // namespace

QPixmap TitlePicture(qreal devicePixelRatio)
{
    const bool twice = devicePixelRatio > 1.0;
    QPixmap picture(twice ? QStringLiteral(":/res/title@2x.png") : QStringLiteral(":/res/title.png"));
    if (twice)
        picture.setDevicePixelRatio(2.0);
    const QString words = QCoreApplication::translate("Title", TitleWords);
    if (words != QLatin1String(TitleWords))
        DrawWords(picture, words);
    return picture;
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
