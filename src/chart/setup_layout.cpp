// SPDX-License-Identifier: GPL-3.0-or-later
// The places and widths of the cards and the set-up items, measured in the panes' text font.
#include "chart/setup_layout.h"

#include "platform/fonts.h"

#include <algorithm>

namespace {

// Computes where cards and set-up items stand by adding up text widths from left to right, each
// position following from the right edge of the one before. LayOut must run first: it fills the
// card and item vectors, which Find and the accessors then read. The result is kept under the
// set-up's address and revision, so a repeated call with neither changed costs nothing.
constexpr int TextCellHeight = 14;
constexpr int ItemGap = 5;

std::int16_t Pixels(int value)
{
    return std::int16_t(value);
}

}  // namespace

const QFont& ChartTextFont()
{
    static const QFont font = Fonts::WithCellHeight(TextCellHeight);
    return font;
}

int ChartTextWidth(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += Fonts::TextWidth(ChartTextFont(), QString(c));
    return width;
}

Card SetupLayout::Place(const TConvert& card, int x, int y) const
{
    Card placed{&card, Pixels(x), Pixels(y), 0, card.NumText, card.DenText};
    // Pad the narrower text with whole blanks until it is at least as wide as the other.
    const bool numeratorWider = Width(placed.NumText) > Width(placed.DenText);
    QString& narrow = numeratorWider ? placed.DenText : placed.NumText;
    const int target = Width(numeratorWider ? placed.NumText : placed.DenText);
    // A blank is rarely an exact fit, so the padded text may end up the wider one. With widths 30
    // and 17 and a blank of 4, four blanks give 33, and Right becomes x + 33. Equal widths get no
    // blanks, and MaxTextLength bounds the loop.
    while (Width(narrow) < target && std::size_t(narrow.size()) < MaxTextLength)
        narrow += ' ';
    placed.Right = Pixels(x + Width(narrow));
    return placed;
}

SetupItem SetupLayout::Fraction(const QString& num, const QString& den, int x, int y, bool padded) const
{
    SetupItem item;
    item.X = Pixels(x);
    item.Y = Pixels(y);
    if (padded) {
        // The TConvert is a temporary that dies with this statement, so card.Factor must not be
        // read afterwards. Only the padded texts, which the Card holds itself, are taken from it.
        const Card card = Place(TConvert{{}, {}, num, den}, x, y);
        item.NumText = card.NumText;
        item.DenText = card.DenText;
        item.Right = Pixels(x + std::max(Width(item.NumText), Width(item.DenText)));
    } else {
        // The starting quantity over "  1 " spans its numerator.
        item.NumText = num;
        item.DenText = den;
        item.Right = Pixels(x + Width(num));
    }
    item.LineX1 = item.X;
    item.LineX2 = item.Right;
    item.LineY1 = Pixels(y + 20);
    item.LineY2 = item.LineY1;
    return item;
}

void SetupLayout::LayOut(const TSetup& setup)
{
    if (laidOut_ == &setup && revision_ == setup.Revision())
        return;
    laidOut_ = &setup;
    revision_ = setup.Revision();

    cardsA_.clear();
    cardsB_.clear();
    int x = FirstCardX;
    const auto top = [](const TConvert& card) { return card.Row == CardRow::Upper ? CardRowTop : CardRowBottom; };
    // Stops at the shorter list, so a card without a partner gets no place. Both cards of a pair
    // share x.
    for (std::size_t k = 0; k < setup.CardsA().size() && k < setup.CardsB().size(); ++k) {
        const TConvert& a = *setup.CardsA()[k];
        const TConvert& b = *setup.CardsB()[k];
        cardsA_.push_back(Place(a, x, top(a)));
        cardsB_.push_back(Place(b, x, top(b)));
        x = cardsA_.back().Right + CardPairGap;
    }

    items_.clear();
    x = SetupLineX;
    for (const TAns& item : setup.SetupItems()) {
        if (item.Kind == TAns::ItemKind::Start || item.Kind == TAns::ItemKind::Factor) {
            items_.push_back(Fraction(item.NumText, item.DenText, x, SetupLineY, item.Kind == TAns::ItemKind::Factor));
        } else {
            SetupItem inLine;
            inLine.X = Pixels(x);
            inLine.Y = Pixels(SetupLineY);
            inLine.MidText = item.MidText;
            inLine.Right = Pixels(x + Width(item.MidText));
            items_.push_back(inLine);
        }
        x = items_.back().Right + ItemGap;
    }
}

// The pointer leads into the layout's own vectors and holds only until LayOut next rebuilds them.
const Card* SetupLayout::Find(const TConvert* card) const
{
    for (const auto* cards : {&cardsA_, &cardsB_})
        for (const Card& placed : *cards)
            if (placed.Factor == card)
                return &placed;
    return nullptr;
}
