// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Fonts {

namespace {
constexpr const char* Face = "DejaVu Sans";
constexpr int PaneCellHeight = 16;  // the height of a classic system font's cell

int CellOf(const QFontMetrics& metrics)
{
    return metrics.ascent() + metrics.descent();
}

// What painting asks of a font for every character, measured once: the panes draw formulas
// and numbers one character at a time, and each measurement or drawing of a text through
// the font's metrics shapes it anew, which costs far more than the drawing itself.
struct FontFace {
    explicit FontFace(const QFont& f) : font(f), metrics(f), raw(QRawFont::fromFont(f))
    {
        ascent = metrics.ascent();
        cellHeight = CellOf(metrics);
        widths.fill(-1);
    }

    QFont font;
    QFontMetrics metrics;
    QRawFont raw;
    int ascent = 0;
    int cellHeight = 0;
    std::array<int, 128> widths;  // of each ASCII character alone; -1 until measured
    std::array<QGlyphRun, 128> glyphs;
    std::array<bool, 128> glyphLooked{};
};

// The faces of the few fonts the program selects. They live as long as the program: font
// engines must not be released after the application object is gone.
FontFace& FaceOf(const QFont& font)
{
    static auto* faces = new std::vector<std::unique_ptr<FontFace>>;
    for (const auto& face : *faces)
        if (face->font == font)
            return *face;
    return *faces->emplace_back(std::make_unique<FontFace>(font));
}

bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 128;
}

}  // namespace

QFont WithCellHeight(int cellHeight)
{
    QFont font(Face);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // The largest pixel size whose cell still fits, found once for each height: every size
    // measured loads a font. The cell grows with the size by about 7/6 in this face, so the
    // search starts there and steps to where the next size up no longer fits.
    static std::map<int, int> sizes;
    auto [known, isNew] = sizes.try_emplace(cellHeight, 0);
    if (isNew) {
        const auto cellAt = [&font](int px) {
            font.setPixelSize(px);
            return CellOf(QFontMetrics(font));
        };
        int best = std::clamp(cellHeight * 6 / 7, 1, std::max(1, cellHeight));
        while (best > 1 && cellAt(best) > cellHeight)
            --best;
        while (best < cellHeight && cellAt(best + 1) <= cellHeight)
            ++best;
        known->second = best;
    }
    font.setPixelSize(known->second);
    return font;
}

const QFont& Pane()
{
    static const QFont font = WithCellHeight(PaneCellHeight);
    return font;
}

int CellHeight(const QFont& font)
{
    return FaceOf(font).cellHeight;
}

int Ascent(const QFont& font)
{
    return FaceOf(font).ascent;
}

int TextWidth(const QFont& font, std::string_view text)
{
    FontFace& face = FaceOf(font);
    if (text.size() == 1 && IsAscii(text[0])) {
        int& width = face.widths[std::size_t(text[0])];
        if (width < 0)
            width = face.metrics.horizontalAdvance(QString(QChar::fromLatin1(text[0])));
        return width;
    }
    return face.metrics.horizontalAdvance(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

QGlyphRun CharacterGlyph(const QFont& font, char c)
{
    if (!IsAscii(c))
        return {};
    FontFace& face = FaceOf(font);
    const std::size_t i = std::size_t(c);
    if (!face.glyphLooked[i]) {
        face.glyphLooked[i] = true;
        const QList<quint32> indexes = face.raw.glyphIndexesForString(QString(QChar::fromLatin1(c)));
        if (indexes.size() == 1 && indexes[0] != 0) {
            face.glyphs[i].setRawFont(face.raw);
            face.glyphs[i].setGlyphIndexes(indexes);
            face.glyphs[i].setPositions({QPointF(0, 0)});
        }
    }
    return face.glyphs[i];
}

}  // namespace Fonts
