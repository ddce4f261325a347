// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the panes: one sans-serif face, chosen by the height of its text cell.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>

namespace Fonts {

// The sans-serif face at the pixel size whose cell (ascent + descent) is cellHeight pixels.
QFont WithCellHeight(int cellHeight);

// The default font of every pane's device context, for all texts that select no font.
const QFont& Pane();

// Cell height (ascent + descent) and ascent of a font, in pixels.
int CellHeight(const QFont& font);
int Ascent(const QFont& font);

// Width of a text in the font, in pixels.
int TextWidth(const QFont& font, const QString& text);

// The least and the most that TextWidth can be, for a font of WithCellHeight found without
// loading the font, from the face's advances at the font's size: both the width itself for a
// text of ASCII characters without a kerning pair or a ligature, which the text engine lays out
// as the sum of their advances; otherwise from nothing up to the design advances, each rounded
// up with a pixel to spare. TextWidth itself, twice, for any other font or text.
struct WidthBounds {
    int least;
    int most;
};
WidthBounds TextWidthBounds(const QFont& font, const QString& text);

// At least TextWidthBounds(font, text).most, from the face's table of design advances alone,
// which loads no glyph: each character's advance at the font's size rounded down, with two
// pixels to spare. For knowing cheaply that a text surely fits.
int TextWidthAtMost(const QFont& font, const QString& text);

// The glyph of one ASCII character in the font, with its origin on the baseline, drawn as
// the text of that character alone would be; empty for any other character and when the font
// itself has no glyph for it.
QGlyphRun CharacterGlyph(const QFont& font, QChar c);

}  // namespace Fonts
