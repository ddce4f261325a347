// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_units.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// Turns dialog units into pixels from two base sizes measured once from the font, and sizes
// windows, texts and captions from what their content needs.
DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Halves the advance per letter pair, rounding up: 338 / 26 = 13 gives 7.
    baseX_ = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    baseY_ = metrics.height();
}

int DialogUnits::X(int units) const
{
    // Rounds to the nearest pixel, halves away from zero: with a base of 6, 7 units give 44 / 4 =
    // 11 and -7 give -11.
    return (units * baseX_ + (units >= 0 ? 2 : -2)) / 4;
}

int DialogUnits::Y(int units) const
{
    return (units * baseY_ + (units >= 0 ? 4 : -4)) / 8;
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const
{
    return QRect(QPoint(X(x), Y(y)), Size(width, height));
}

QSize DialogUnits::Size(int width, int height) const
{
    return QSize(X(width), Y(height));
}

// The size is taken once and fixed, so the layout must be filled before the call.
void FixAtLeast(QWidget& window, QSize least)
{
    QSize size = window.sizeHint().expandedTo(window.minimumSizeHint()).expandedTo(least);
    // A text that wraps takes its lines for the width it gets.
    if (window.hasHeightForWidth())
        size.setHeight(std::max(size.height(), window.heightForWidth(size.width())));
    window.setFixedSize(size);
}

QLabel* NewDialogText(const QString& text, int leastWidth, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int most = screen ? screen->availableGeometry().width() / 2 : 640;
    // With a limit of 960, a text 300 wide stays on one line and one of 1500 wraps at 960;
    // leastWidth wins over the limit.
    label->setMinimumWidth(std::max(leastWidth, std::min(label->fontMetrics().horizontalAdvance(text), most)));
    return label;
}

int TitleBarRoom(const QString& caption, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The icon and three buttons (minimize, maximize, close) take about a square of a line and
    // a half each; the margins another two.
    return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}
