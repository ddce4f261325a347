// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QtEndian>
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

// Where the search for a cell height's pixel size starts: the cell grows with the size by
// about 7/6 in this face.
int FirstGuess(int cellHeight)
{
    return std::clamp((cellHeight * 6 + 3) / 7, 1, std::max(1, cellHeight));
}

// The face as a raw font, at the size the pane font is expected at (whose engine the panes then
// draw with); none for a face with bitmaps of its own, which only the font itself measures.
// Each size asked of it clones its engine without going through the font database: the cells
// of the sizes searched and the advances of a bound come from it.
const std::optional<QRawFont>& Raw()
{
    static const std::optional<QRawFont> raw = []() -> std::optional<QRawFont> {
        QFont font = FontOfFace();
        font.setPixelSize(FirstGuess(PaneCellHeight));
        QRawFont face = QRawFont::fromFont(font);
        if (!face.isValid())
            return std::nullopt;
        for (const char* bitmaps : {"EBLC", "CBLC", "bdat"})
            if (!face.fontTable(bitmaps).isEmpty())
                return std::nullopt;
        return face;
    }();
    return raw;
}

// The face's advance widths as it designs them, in font units, as its 'hhea' and 'hmtx' tables
// give them: what a bound reads that must load no glyph. None where the tables are not there.
struct DesignedAdvances {
    QByteArray metrics;  // the 'hmtx' table: an advance and a side bearing for each glyph
    int count = 0;       // of glyphs with an advance of their own; those after take the last
    qreal unitsPerEm = 0;

    quint16 Of(quint32 glyph) const
    {
        const int i = int(std::min<quint32>(glyph, quint32(count - 1)));
        return qFromBigEndian<quint16>(metrics.constData() + 4 * i);
    }

    // The glyph of an ASCII character, looked up once; 0 where the face has none.
    quint32 AsciiGlyph(char16_t c) const
    {
        std::optional<quint32>& glyph = asciiGlyphs[c];
        if (!glyph) {
            const QList<quint32> found = Raw()->glyphIndexesForString(QString(QChar(c)));
            glyph = found.size() == 1 ? found[0] : 0;
        }
        return *glyph;
    }
    mutable std::array<std::optional<quint32>, 128> asciiGlyphs;
};

const std::optional<DesignedAdvances>& Designed()
{
    static const std::optional<DesignedAdvances> designed = []() -> std::optional<DesignedAdvances> {
        if (!Raw())
            return std::nullopt;
        const QByteArray header = Raw()->fontTable("hhea");
        constexpr int CountAt = 34;  // numberOfHMetrics, the header's last field
        if (header.size() < CountAt + 2)
            return std::nullopt;
        DesignedAdvances advances;
        advances.metrics = Raw()->fontTable("hmtx");
        advances.count = qFromBigEndian<quint16>(header.constData() + CountAt);
        advances.unitsPerEm = Raw()->unitsPerEm();
        if (advances.count == 0 || advances.metrics.size() < 4 * advances.count || advances.unitsPerEm <= 0)
            return std::nullopt;
        return advances;
    }();
    return designed;
}

// An ASCII character's advance at a size: as the font engine gives it (what QFontMetrics
// measures, before rounding) and as the face designs it.
struct Advance {
    qreal engine;
    qreal design;
};

// The face's raw font at a pixel size, and what the bounds of widths ask of it at that size:
// each ASCII character's advance, and the bounds of the first texts of more than one.
struct RawSize {
    QRawFont raw;
    std::array<std::optional<Advance>, 128> advances;
    std::map<QString, WidthBounds> texts;
};

// Kept for each size asked.
RawSize& RawSizeOf(int pixelSize)
{
    static auto* sizes = new std::map<int, RawSize>;
    auto [known, isNew] = sizes->try_emplace(pixelSize);
    if (isNew) {
        known->second.raw = *Raw();
        known->second.raw.setPixelSize(pixelSize);
    }
    return known->second;
}

const QRawFont& RawAt(int pixelSize)
{
    return RawSizeOf(pixelSize).raw;
}

// The advance of the ASCII character c, whose glyph is given.
const Advance& AdvanceOf(RawSize& size, char16_t c, quint32 glyph)
{
    auto& advance = size.advances[c];
    if (!advance) {
        const QList<quint32> glyphs{glyph};
        advance = Advance{size.raw.advancesForGlyphIndexes(glyphs).constFirst().x(),
                          size.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics).constFirst().x()};
    }
    return *advance;
}

// A design advance rounded up, with the pixel that hinting or kerning may add.
int Bounding(qreal design)
{
    return int(std::ceil(design)) + SlackPerCharacter;
}

// The glyphs of a text all of whose characters the face has; none for another text.
std::optional<QList<quint32>> GlyphsOf(const RawSize& size, const QString& text)
{
    QList<quint32> glyphs = size.raw.glyphIndexesForString(text);
    if (glyphs.size() != qsizetype(text.size()) || glyphs.contains(0))
        return std::nullopt;
    return glyphs;
}

// At least the text's width: its characters' design advances at the size, each rounded up with
// a pixel to spare.
int DesignBound(RawSize& size, const QString& text, const QList<quint32>& glyphs)
{
    int bound = 0;
    if (std::all_of(text.begin(), text.end(), IsAscii)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            bound += Bounding(AdvanceOf(size, text[i].unicode(), glyphs[i]).design);
        return bound;
    }
    for (const QPointF& advance : size.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics))
        bound += Bounding(advance.x());
    return bound;
}

// Characters that the face joins into one glyph when they follow each other, as the text engine
// shapes them: its ligatures of f with f, i and l.
bool StartsLigature(const QString& text, qsizetype i)
{
    return text[i] == u'f' && i + 1 < text.size() && (text[i + 1] == u'f' || text[i + 1] == u'i' || text[i + 1] == u'l');
}

// The width of a text as the text engine lays it out, where that is the sum of its characters'
// advances: ASCII without a ligature or a kerning pair.
std::optional<int> WidthFromAdvances(RawSize& size, const QString& text, const QList<quint32>& glyphs)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!IsAscii(text[i]) || StartsLigature(text, i))
            return std::nullopt;
    qreal advances = 0;  // multiples of the engine's 64ths of a pixel, so summed without error
    for (qsizetype i = 0; i < text.size(); ++i)
        advances += AdvanceOf(size, text[i].unicode(), glyphs[i]).engine;
    if (text.size() > 1) {
        // A kerning pair moves the glyphs after it.
        qreal kerned = 0;
        for (const QPointF& advance : size.raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances))
            kerned += advance.x();
        if (kerned != advances)
            return std::nullopt;
    }
    return qRound(advances);
}

// The largest pixel size of the font whose cell still fits the height, stepping from the first
// guess to where the next size up no longer fits. Every size measured through a QFont's
// metrics looks its engine up in the font database and loads it, so the sizes are measured
// through the face's raw font instead; a face with bitmaps of its own through its QFont.
int LargestFittingSize(QFont font, int cellHeight)
{
    const auto cellAt = [&font](int px) {
        if (Raw()) {
            const QRawFont& raw = RawAt(px);
            return qRound(raw.ascent()) + qRound(raw.descent());
        }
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

WidthBounds TextWidthBounds(const QFont& font, const QString& text)
{
    const auto measured = [&]() -> WidthBounds {
        const int width = TextWidth(font, text);
        return {width, width};
    };
    if (!Raw() || !IsOfFace(font))
        return measured();
    RawSize& size = RawSizeOf(font.pixelSize());
    if (text.size() == 1 && IsAscii(text[0]) && size.advances[text[0].unicode()]) {
        const int width = qRound(size.advances[text[0].unicode()]->engine);
        return {width, width};
    }
    // Kept as the widths of texts are (TextWidth).
    constexpr std::size_t KeptTexts = 256;
    if (const auto kept = size.texts.find(text); kept != size.texts.end())
        return kept->second;
    const std::optional<QList<quint32>> glyphs = GlyphsOf(size, text);
    if (!glyphs)
        return measured();
    const std::optional<int> width = WidthFromAdvances(size, text, *glyphs);
    const WidthBounds bounds = width ? WidthBounds{*width, *width} : WidthBounds{0, DesignBound(size, text, *glyphs)};
    if (text.size() > 1 && size.texts.size() < KeptTexts)
        size.texts.emplace(text, bounds);
    return bounds;
}

int TextWidthAtMost(const QFont& font, const QString& text)
{
    const std::optional<DesignedAdvances>& designed = Designed();
    if (!designed || !IsOfFace(font))
        return TextWidthBounds(font, text).most;
    // Rounded up, with a pixel more than the bound of TextWidthBounds spares: the engine's design
    // advance, in its fixed point, may lie a hair beyond the one computed here.
    const qreal scale = font.pixelSize() / designed->unitsPerEm;
    const auto bounding = [scale, &designed](quint32 glyph) {
        return int(std::ceil(designed->Of(glyph) * scale)) + SlackPerCharacter + 1;
    };
    int bound = 0;
    if (std::all_of(text.begin(), text.end(), IsAscii)) {
        for (const QChar c : text) {
            const quint32 glyph = designed->AsciiGlyph(c.unicode());
            if (glyph == 0)
                return TextWidthBounds(font, text).most;
            bound += bounding(glyph);
        }
        return bound;
    }
    const QList<quint32> glyphs = Raw()->glyphIndexesForString(text);
    if (glyphs.size() != qsizetype(text.size()) || glyphs.contains(0))
        return TextWidthBounds(font, text).most;
    for (const quint32 glyph : glyphs)
        bound += bounding(glyph);
    return bound;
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
