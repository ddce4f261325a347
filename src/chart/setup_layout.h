// SPDX-License-Identifier: GPL-3.0-or-later
// Where the cards, the set-up line and the goal sentence of a set-up stand on a stoichiometry
// pane, and how wide each is in the pane's text font: the set-up holds what they say, this
// lays them out.
#pragma once

#include "chart/setup.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The two card rows, the first card column and the gap between pairs.
inline constexpr int CardRowTop = 200;
inline constexpr int CardRowBottom = 250;
inline constexpr int FirstCardX = 5;
inline constexpr int CardPairGap = 10;
// The set-up line: first item's left edge and the top of every item.
inline constexpr int SetupLineX = 5;
inline constexpr int SetupLineY = 350;
// The goal sentence.
inline constexpr int GoalX = 5;
inline constexpr int GoalY = 315;

// The stoichiometry panes' text font: labels, values, prompts, cards, the set-up line and the
// goal. Narrow enough that the longest row label, "Volume(liters):" from x = 5, ends clear of
// the first column at x = 98.
const QFont& ChartTextFont();
// Width of a text in ChartTextFont as the formula drawing draws it, one character at a time:
// with fractional advances a run of characters can be a pixel wider than the same text
// measured whole, which would put its last character on a card's edge.
int ChartTextWidth(const QString& text);

// A card where it is drawn: a box from (Left - 3, Top) to (Right + 3, Top + 45), its texts
// padded with whole blanks until each is at least as wide as the other.
struct Card {
    const TConvert* Factor = nullptr;  // the conversion factor the card shows
    std::int16_t Left = 0;
    std::int16_t Top = 0;     // CardRowTop or CardRowBottom
    std::int16_t Right = 0;   // Left plus the width of the wider, padded text
    QString NumText;
    QString DenText;
};

// A set-up item where it is drawn: a fraction with its line 20 below its top, or an in-line
// text whose line coordinates are all 0.
struct SetupItem {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Right = 0;
    QString NumText;
    QString DenText;
    QString MidText;
    std::int16_t LineX1 = 0;
    std::int16_t LineX2 = 0;
    std::int16_t LineY1 = 0;
    std::int16_t LineY2 = 0;
};

class SetupLayout {
public:
    using TextWidthFunction = std::function<int(const QString&)>;

    explicit SetupLayout(TextWidthFunction textWidth = ChartTextWidth) : textWidth_(std::move(textWidth)) {}

    // Lays out the cards and the set-up line of a set-up, unless it has not changed since.
    void LayOut(const TSetup& setup);

    // The cards of CardsA and of CardsB, in their order; each pair at the x after the one
    // before, the first at FirstCardX.
    const std::vector<Card>& CardsA() const { return cardsA_; }
    const std::vector<Card>& CardsB() const { return cardsB_; }
    // Where a card of the set-up stands; null for a card it does not hold.
    const Card* Find(const TConvert* card) const;
    // The set-up line, left to right, each item 5 to the right of the one before.
    const std::vector<SetupItem>& Items() const { return items_; }

    // A card at (x, y) with its texts padded.
    Card Place(const TConvert& card, int x, int y) const;

private:
    int Width(const QString& text) const { return textWidth_(text); }
    // The fraction item of a card's texts, padded as on the card.
    SetupItem Fraction(const QString& num, const QString& den, int x, int y, bool padded) const;

    TextWidthFunction textWidth_;
    const TSetup* laidOut_ = nullptr;
    unsigned revision_ = 0;
    std::vector<Card> cardsA_;
    std::vector<Card> cardsB_;
    std::vector<SetupItem> items_;
};
