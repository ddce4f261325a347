// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface every pane paints on: text at a point, text widths, colours, the
// background mode, fonts, pens, rectangles and lines, in pane pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

namespace Colors {
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 255, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Magenta{255, 0, 255};
}  // namespace Colors

// A canvas starts as a fresh device context does: the pane font, black text, opaque
// background mode and a black pen of width 1.
class Canvas {
public:
    Canvas();
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Draws text with the top-left corner of its cell at (x, y); in opaque mode the cell is
    // filled white first.
    void DrawTextAt(int x, int y, const QString& text);
    // Width of text in the selected font.
    int TextWidth(const QString& text) const { return MeasureWidth(text); }

    QColor SetTextColor(const QColor& color);  // returns the previous colour
    QColor TextColor() const { return textColor_; }
    BackgroundMode SetBackgroundMode(BackgroundMode mode);  // returns the previous mode
    BackgroundMode Mode() const { return mode_; }
    QFont SelectFont(const QFont& font);  // returns the previous font
    const QFont& Font() const { return font_; }
    QPen SelectPen(const QPen& pen);  // returns the previous pen
    const QPen& Pen() const { return pen_; }

    // Outline in the selected pen, filled white; covers left..right-1 and top..bottom-1.
    void Rectangle(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    // Line in the selected pen from the current position to (x, y), which becomes current.
    void LineTo(int x, int y);

    // The smallest rectangle that holds everything drawn so far: text cells, rectangles and
    // lines. The pane's needed size.
    QRect Drawn() const { return drawn_; }

protected:
    // Width of a text in the selected font, and the height of the font's cell.
    virtual int MeasureWidth(const QString& text) const;
    virtual int MeasureCellHeight() const;
    virtual void DrawText(int x, int y, const QString& text) = 0;
    virtual void DrawRectangle(int left, int top, int right, int bottom) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;

private:
    QFont font_;
    QColor textColor_ = Colors::Black;
    BackgroundMode mode_ = BackgroundMode::Opaque;
    QPen pen_;
    int penX_ = 0;
    int penY_ = 0;
    QRect drawn_;
};

// Lays out without drawing: widths in the selected font, nothing painted. For a pane that must
// know where its paint puts things before it first paints.
class MeasuringCanvas : public Canvas {
protected:
    void DrawText(int, int, const QString&) override {}
    void DrawRectangle(int, int, int, int) override {}
    void DrawLine(int, int, int, int) override {}
};

// Lays out without drawing and without loading a font: each text as narrow or as wide as it can
// be (Fonts::TextWidthBounds), or wider still from the face's design advances alone, which
// loads no glyph either (Fonts::TextWidthAtMost), and without height. For knowing where
// something surely ends before its font is needed.
class BoundingCanvas : public MeasuringCanvas {
public:
    enum class Bound { Least, Most, Designed };
    explicit BoundingCanvas(Bound bound) : bound_(bound) {}

protected:
    int MeasureWidth(const QString& text) const override;
    int MeasureCellHeight() const override { return 0; }

private:
    Bound bound_;
};
