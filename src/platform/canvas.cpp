// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include "platform/fonts.h"

#include <QFontMetrics>
#include <QString>

#include <utility>

// Keeps the selected font, pen, colour and mode for the canvases derived from it, and passes each
// drawing call on to their virtual functions. Each call then adds the area it covered to drawn_,
// which only grows. Text extents come from the virtual measuring functions, so a subclass that
// measures differently also changes the drawn area.
Canvas::Canvas() : font_(Fonts::Pane()), pen_(Colors::Black, 1) {}

void Canvas::DrawTextAt(int x, int y, const QString& text)
{
    // An empty text has no width but still a cell's height, so uniting it would stretch drawn_ to
    // its place.
    if (text.isEmpty())
        return;
    DrawText(x, y, text);
    drawn_ |= QRect(x, y, MeasureWidth(text), MeasureCellHeight());
}

int Canvas::MeasureWidth(const QString& text) const
{
    return Fonts::TextWidth(font_, text);
}

int Canvas::MeasureCellHeight() const
{
    return Fonts::CellHeight(font_);
}

int BoundingCanvas::MeasureWidth(const QString& text) const
{
    if (bound_ == Bound::Designed)
        return Fonts::TextWidthAtMost(Font(), text);
    const Fonts::WidthBounds bounds = Fonts::TextWidthBounds(Font(), text);
    return bound_ == Bound::Least ? bounds.least : bounds.most;
}

QColor Canvas::SetTextColor(const QColor& color)
{
    return std::exchange(textColor_, color);
}

BackgroundMode Canvas::SetBackgroundMode(BackgroundMode mode)
{
    return std::exchange(mode_, mode);
}

QFont Canvas::SelectFont(const QFont& font)
{
    return std::exchange(font_, font);
}

QPen Canvas::SelectPen(const QPen& pen)
{
    return std::exchange(pen_, pen);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    DrawRectangle(left, top, right, bottom);
    drawn_ |= QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void Canvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y)
{
    DrawLine(penX_, penY_, x, y);
    // Both end points count: (0, 5) to (10, 5) adds 11 by 1 pixels.
    drawn_ |= QRect(QPoint(penX_, penY_), QPoint(x, y)).normalized();
    MoveTo(x, y);
}
