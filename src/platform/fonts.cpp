#include "fonts.h"

#include <QFontMetrics>
#include <QString>

namespace Fonts {

namespace {
constexpr const char* Face = "DejaVu Sans";
constexpr int PaneCellHeight = 16;  // the height of a classic system font's cell
}  // namespace

QFont WithCellHeight(int cellHeight)
{
    QFont font(Face);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // Cell height grows with the pixel size; take the largest size that still fits.
    int best = 1;
    for (int px = 1; px <= cellHeight; ++px) {
        font.setPixelSize(px);
        if (CellHeight(font) <= cellHeight)
            best = px;
        else
            break;
    }
    font.setPixelSize(best);
    return font;
}

const QFont& Pane()
{
    static const QFont font = WithCellHeight(PaneCellHeight);
    return font;
}

int CellHeight(const QFont& font)
{
    QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

int Ascent(const QFont& font)
{
    return QFontMetrics(font).ascent();
}

int TextWidth(const QFont& font, std::string_view text)
{
    return QFontMetrics(font).horizontalAdvance(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

}  // namespace Fonts
