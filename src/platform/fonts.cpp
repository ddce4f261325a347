// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Fonts {

namespace {
constexpr const char* Face = "DejaVu Sans";
constexpr int PaneCellHeight = 16;  // the height of a classic system font's cell
// What a character's width may gain over its design advance rounded up: hinting moves an
// advance by a pixel at most at these sizes, and the face's kerning by less.
constexpr int SlackPerCharacter = 1;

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
    std::map<QString, int> textWidths;  // of the first texts of more than one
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

bool IsAscii(QChar c)
{
    return c.unicode() < 128;
}

// The panes' face, at no size yet.
QFont FontOfFace()
{
    QFont font(Face);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    return font;
}

// Whether the font is the panes' face at a pixel size, as WithCellHeight makes them.
bool IsOfFace(const QFont& font)
{
    return font.pixelSize() > 0 && font.family() == QLatin1String(Face) && font.weight() == QFont::Normal
           && font.style() == QFont::StyleNormal;
}

// The ascent and descent of a scalable face in its design units, as the font engine reads
// them from the face's tables: those of the horizontal header, overridden by the Windows
// metrics of the OS/2 table, or by its typographic ones where the face asks for those. None
// for a face without such tables or with bitmaps of its own, which the engine measures itself.
struct DesignMetrics {
    qreal unitsPerEm;
    int ascent, descent;
    std::array<int, 128> advances;  // of each ASCII character's glyph; -1 where the face has none
};

// The 16-bit big-endian number at an offset of a font table that holds it.
quint16 Unsigned16(const QByteArray& table, int offset)
{
    return quint16(quint8(table.at(offset)) << 8 | quint8(table.at(offset + 1)));
}

qint16 Signed16(const QByteArray& table, int offset)
{
    return qint16(Unsigned16(table, offset));
}

// The advance of each ASCII character's glyph in the horizontal metrics table; glyphs past the
// table's last full entry share that entry's advance.
std::array<int, 128> DesignAdvancesOf(const QRawFont& raw, const QByteArray& hhea)
{
    std::array<int, 128> advances;
    advances.fill(-1);
    const QByteArray hmtx = raw.fontTable("hmtx");
    const int entries = hhea.size() >= 36 ? Unsigned16(hhea, 34) : 0;
    if (entries == 0 || hmtx.size() < entries * 4)
        return advances;
    for (char c = ' '; c < 127; ++c) {
        const QList<quint32> glyph = raw.glyphIndexesForString(QString(QChar::fromLatin1(c)));
        if (glyph.size() == 1 && glyph[0] != 0)
            advances[std::size_t(c)] = Unsigned16(hmtx, int(std::min<quint32>(glyph[0], entries - 1)) * 4);
    }
    return advances;
}

std::optional<DesignMetrics> DesignMetricsOf(const QRawFont& raw)
{
    for (const char* bitmaps : {"EBLC", "CBLC", "bdat"})
        if (!raw.fontTable(bitmaps).isEmpty())
            return std::nullopt;
    std::optional<DesignMetrics> metrics;
    const QByteArray hhea = raw.fontTable("hhea");
    if (hhea.size() >= 10) {
        const int ascent = Signed16(hhea, 4);
        const int descent = -Signed16(hhea, 6);
        if (ascent != 0 || descent != 0)
            metrics = DesignMetrics{raw.unitsPerEm(), ascent, descent, {}};
    }
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() >= 78) {
        constexpr quint16 UseTypoMetrics = 0x80;
        const bool typo = Unsigned16(os2, 62) & UseTypoMetrics;
        const int ascent = typo ? Signed16(os2, 68) : Unsigned16(os2, 74);
        const int descent = typo ? -Signed16(os2, 70) : Unsigned16(os2, 76);
        if (ascent != 0 || descent != 0)
            metrics = DesignMetrics{raw.unitsPerEm(), ascent, descent, {}};
    }
    if (metrics)
        metrics->advances = DesignAdvancesOf(raw, hhea);
    return metrics;
}

// The cell of the face at a pixel size: ascent and descent scaled to 1/64 pixel each and
// rounded to whole pixels, as the font's metrics give them.
int CellAt(const DesignMetrics& metrics, int pixelSize)
{
    const auto pixels = [&](int units) {
        const int sixtyFourths = qRound(qreal(units) * pixelSize / metrics.unitsPerEm * 64);
        return (sixtyFourths + 32) >> 6;
    };
    return pixels(metrics.ascent) + pixels(metrics.descent);
}

// Where the search for a cell height's pixel size starts: the cell grows with the size by
// about 7/6 in this face.
int FirstGuess(int cellHeight)
{
    return std::clamp((cellHeight * 6 + 3) / 7, 1, std::max(1, cellHeight));
}

// The design metrics of the face, read once from the size the pane font is expected at (whose
// engine the panes then draw with); none for a face without them.
const std::optional<DesignMetrics>& Design()
{
    static const std::optional<DesignMetrics> design = [] {
        QFont font = FontOfFace();
        font.setPixelSize(FirstGuess(PaneCellHeight));
        return DesignMetricsOf(QRawFont::fromFont(font));
    }();
    return design;
}

// The largest pixel size of the font whose cell still fits the height, stepping from the first
// guess to where the next size up no longer fits. Every size measured through the font's
// metrics loads a font engine, so the sizes are measured in the face's design metrics instead;
// a face without them is measured size by size.
int LargestFittingSize(QFont font, int cellHeight)
{
    const std::optional<DesignMetrics>& design = Design();
    const auto cellAt = [&font, &design](int px) {
        if (design)
            return CellAt(*design, px);
        font.setPixelSize(px);
        return CellOf(QFontMetrics(font));
    };
    int best = FirstGuess(cellHeight);
    while (best > 1 && cellAt(best) > cellHeight)
        --best;
    while (best < cellHeight && cellAt(best + 1) <= cellHeight)
        ++best;
    return best;
}

}  // namespace

QFont WithCellHeight(int cellHeight)
{
    // One font for each height, found once: copies of it share what the font engine has
    // loaded for it.
    static auto* fonts = new std::map<int, QFont>;
    auto [known, isNew] = fonts->try_emplace(cellHeight);
    if (isNew) {
        QFont& font = known->second;
        font = FontOfFace();
        font.setPixelSize(LargestFittingSize(font, cellHeight));
    }
    return known->second;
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

int TextWidth(const QFont& font, const QString& text)
{
    FontFace& face = FaceOf(font);
    if (text.size() == 1 && IsAscii(text[0])) {
        // One character alone measures as its glyph's advance, without the text engine's shaping.
        int& width = face.widths[text[0].unicode()];
        if (width < 0)
            width = face.metrics.horizontalAdvance(text[0]);
        return width;
    }
    // The panes measure the same few texts again and again (the blanks and signs between the
    // substances, the labels): the first of them are kept, up to a bound, since typed values
    // are texts without end.
    constexpr std::size_t KeptTexts = 256;
    if (const auto kept = face.textWidths.find(text); kept != face.textWidths.end())
        return kept->second;
    const int width = face.metrics.horizontalAdvance(text);
    if (face.textWidths.size() < KeptTexts)
        face.textWidths.emplace(text, width);
    return width;
}

int TextWidthAtMost(const QFont& font, const QString& text)
{
    const std::optional<DesignMetrics>& design = Design();
    if (!design || !IsOfFace(font))
        return TextWidth(font, text);
    int width = 0;
    for (const QChar c : text) {
        const int advance = IsAscii(c) ? design->advances[c.unicode()] : -1;
        if (advance < 0)
            return TextWidth(font, text);
        width += int(std::ceil(advance * font.pixelSize() / design->unitsPerEm)) + SlackPerCharacter;
    }
    return width;
}

QGlyphRun CharacterGlyph(const QFont& font, QChar c)
{
    if (!IsAscii(c))
        return {};
    FontFace& face = FaceOf(font);
    const std::size_t i = c.unicode();
    if (!face.glyphLooked[i]) {
        face.glyphLooked[i] = true;
        const QList<quint32> indexes = face.raw.glyphIndexesForString(QString(c));
        if (indexes.size() == 1 && indexes[0] != 0) {
            face.glyphs[i].setRawFont(face.raw);
            face.glyphs[i].setGlyphIndexes(indexes);
            face.glyphs[i].setPositions({QPointF(0, 0)});
        }
    }
    return face.glyphs[i];
}

}  // namespace Fonts
