// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_canvas.h"

#include "platform/fonts.h"

#include <QPainter>
#include <QString>

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {}

void QtCanvas::DrawText(int x, int y, const QString& text)
{
    if (Mode() == BackgroundMode::Opaque)
        painter_.fillRect(x, y, TextWidth(text), Fonts::CellHeight(Font()), Colors::White);
    painter_.setPen(TextColor());
    const int baseline = y + Fonts::Ascent(Font());
    // A single character, as formulas and numbers are drawn, needs no text layout: its glyph
    // is drawn straight away, the same picture at a fraction of the cost.
    if (text.size() == 1) {
        const QGlyphRun glyph = Fonts::CharacterGlyph(Font(), text[0]);
        if (!glyph.isEmpty()) {
            painter_.drawGlyphRun(QPointF(x, baseline), glyph);
            return;
        }
    }
    painter_.setFont(Font());
    painter_.drawText(x, baseline, text);
}

// Outlines and lines run through the middle of their pixels, so that a pen of one pane pixel
// covers exactly the pixels it names at any device pixel ratio (through a pixel's edge, a
// pen two device pixels wide would cover half of each neighbour).
namespace {
QPointF Middle(int x, int y)
{
    return {x + 0.5, y + 0.5};
}
}  // namespace

void QtCanvas::DrawRectangle(int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    painter_.setPen(Pen());
    painter_.setBrush(Colors::White);
    painter_.drawRect(QRectF(Middle(left, top), Middle(right - 1, bottom - 1)));
    painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::DrawLine(int x1, int y1, int x2, int y2)
{
    painter_.setPen(Pen());
    painter_.drawLine(Middle(x1, y1), Middle(x2, y2));
}
