#include "qt_canvas.h"

#include "fonts.h"

#include <QPainter>
#include <QString>

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {}

void QtCanvas::DrawText(int x, int y, std::string_view text)
{
    if (Mode() == BkMode::Opaque)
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
    painter_.drawText(x, baseline, QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void QtCanvas::DrawRectangle(int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    painter_.setPen(Pen());
    painter_.setBrush(Colors::White);
    painter_.drawRect(left, top, right - left - 1, bottom - top - 1);
    painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::DrawLine(int x1, int y1, int x2, int y2)
{
    painter_.setPen(Pen());
    painter_.drawLine(x1, y1, x2, y2);
}
