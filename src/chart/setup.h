// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion-factor model behind both stoichiometry panes: the cards the student picks
// from, the set-up line being built, the goal sentence, the expected path of cards and the
// expected answer, all for one starting quantity and one goal in the reaction on show.
#pragma once

#include "chem/chemistry.h"
#include "chem/formula.h"
#include "platform/owning_list.h"
#include "platform/random.h"

#include <QFont>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Liters per mole of any gas.
inline constexpr double MolarVolume = 22.4;
// Marks a card whose texts carry their own numbers (the 22.4-liter and mole-ratio cards):
// the single-precision value nearest to pi, told apart by int(NumValue * 1000) == 3141.
inline constexpr float NoNumber = 3.1415927f;
// The two card rows, the first card column and the gap between pairs.
inline constexpr int CardRowTop = 200;
inline constexpr int CardRowBottom = 250;
inline constexpr int FirstCardX = 5;
inline constexpr int CardPairGap = 10;
// The set-up line: first item's left edge and the top of every item.
inline constexpr int SetupLineX = 5;
inline constexpr int SetupLineY = 350;
// Longest text of a card, an item or the goal sentence.
inline constexpr std::size_t MaxTextLength = 99;

// The kinds of quantity a chart holds. Every decision is taken on the kind; the word a student
// reads for it comes from UnitWord, in the student's language.
enum class UnitKind { None, Grams, Moles, Liters };

// The unit word of a kind as a question asks for it ("How many grams ..."), translated;
// empty for None.
QString UnitWord(UnitKind kind);
// The unit word after a number of a sentence ("10 grams"), in the plural form the student's
// language gives that number ("1 gramo", "10 gramos"); empty for None.
QString UnitWordAfter(const QString& number, UnitKind kind);

// What a card converts by: a substance's molar mass, the mole ratio of the balanced equation,
// or the molar volume of a gas.
enum class FactorKind { MolarMass, MoleRatio, MolarVolume };

// A conversion-factor card: numerator over denominator, drawn as a box from (Left - 3, Top)
// to (Right + 3, Bottom + 45). A number of 0 prints nothing; NoNumber prints neither number.
class TConvert {
public:
    TConvert(float numValue, float denValue) : NumValue(numValue), DenValue(denValue) {}
    virtual ~TConvert() = default;

    std::int16_t Left = 0;
    std::int16_t Top = 0;     // CardRowTop or CardRowBottom
    std::int16_t Right = 0;   // Left plus the width of the wider, padded text
    std::int16_t Bottom = 0;  // always Top
    float NumValue;
    float DenValue;
    QString NumText;
    QString DenText;
    FactorKind Kind = FactorKind::MolarMass;

    // What the card converts, for the explanations: the unit and substance above and below
    // the line (no substance on the 22.4-liter cards, which hold for any gas), and the
    // numbers in front of them (1 where none is written).
    UnitKind NumUnit = UnitKind::None;
    UnitKind DenUnit = UnitKind::None;
    const TChemical* NumChem = nullptr;
    const TChemical* DenChem = nullptr;
    double NumFactor = 1.0;
    double DenFactor = 1.0;
};

// One item of the set-up line: a fraction (NumText over DenText with its line) or an
// in-line text (MidText only, all line coordinates 0).
class TAns {
public:
    TAns(int x, int y) : X(std::int16_t(x)), Y(std::int16_t(y)) {}
    virtual ~TAns() = default;

    std::int16_t X;
    std::int16_t Y;
    std::int16_t Right = 0;  // set by whoever fills the item
    QString NumText;
    QString DenText;
    QString MidText;
    // The substances whose formulas end the texts above, below and in line, or none.
    const TChemical* NumChem = nullptr;
    const TChemical* DenChem = nullptr;
    const TChemical* MidChem = nullptr;
    std::int16_t LineX1 = 0;
    std::int16_t LineX2 = 0;
    std::int16_t LineY1 = 0;
    std::int16_t LineY2 = 0;
};

// The sentence that names the goal (or, in the word problems, asks the question).
class TGoal {
public:
    TGoal(int x, int y) : X(std::int16_t(x)), Y(std::int16_t(y)) {}
    virtual ~TGoal() = default;

    std::int16_t X;
    std::int16_t Y;
    QString Text;
    QString Words;  // the sentence as a screen reader says it, its formulas spelt out

    void SetSentence(const TPhrase& sentence)
    {
        Text = sentence.Shown;
        Words = sentence.Spoken;
    }
};

// Two cards that show the same numbers, units and formulas, whichever pair they belong to.
bool SameFace(const TConvert& a, const TConvert& b);

// The stoichiometry panes' text font: labels, values, prompts, cards, the set-up line and the
// goal. Narrow enough that the longest row label, "Volume(liters):" from x = 5, ends clear of
// the first column at x = 98.
const QFont& ChartTextFont();
// Width of a text in ChartTextFont as the formula drawing draws it, one character at a time:
// with fractional advances a run of characters can be a pixel wider than the same text
// measured whole, which would put its last character on a card's edge.
int ChartTextWidth(const QString& text);

// The set-up state a stoichiometry pane holds, and the operations that build a set-up.
// The pane sets Current, the chart values, the start (StartChem, StartValue, StartUnit)
// and the goal (GoalChem, GoalUnit); the model files the cards, fixes the expected path,
// computes the answer and lays out the set-up line. Widths are measured with the text-width
// function handed in: the panes hand in ChartTextWidth.
class TSetup {
public:
    using TextWidthFunction = std::function<int(const QString&)>;

    TSetup(Random& random, TextWidthFunction textWidth);
    virtual ~TSetup() = default;
    TSetup(const TSetup&) = delete;
    TSetup& operator=(const TSetup&) = delete;

    // Known grams, moles and liters of each substance of Current, by its position; 0 is blank.
    float MassValues[MaxSubstances] = {};
    float MoleValues[MaxSubstances] = {};
    float VolumeValues[MaxSubstances] = {};
    float TypedValue = 0.0f;  // the last number the student typed
    float StartValue = 0.0f;
    UnitKind StartUnit = UnitKind::None;
    UnitKind GoalUnit = UnitKind::None;
    TGoal Goal{5, 315};
    TIArray<TConvert> CardsA;  // the first card of every pair, left to right
    TIArray<TConvert> CardsB;  // the second card of every pair, left to right
    // The cards of the correct set-up in the order they must be picked; the cards belong to
    // CardsA and CardsB.
    std::vector<TConvert*> ExpectedPath;
    TIArray<TAns> SetupItems;  // the set-up line so far, left to right
    TChemical* StartChem = nullptr;  // substances of Current, or none
    TChemical* GoalChem = nullptr;
    std::int16_t Step = 0;  // position in ExpectedPath of the card to be picked next
    float Answer = 0.0f;    // the expected answer, rounded to three significant figures
    QString NumberText;  // the number AppendNumber formatted last
    TEquation* Current = nullptr;  // the reaction on show, owned by the pane; or none

    // The chart table of a kind (MassValues, MoleValues or VolumeValues), or null for None.
    float* ValuesFor(UnitKind unit);
    const float* ValuesFor(UnitKind unit) const;

    // Appends value with three significant digits and one blank, through NumberText.
    void AppendNumber(QString& text, float value);
    // The same for a measured value, its counting zeros kept (MeasuredText).
    void AppendMeasured(QString& text, float value);

    // Fills a constructed card: numbers (unless NoNumber), words, the substances' formulas
    // (both given or both null), the place, and blanks that make both texts equally wide to
    // within one blank.
    void MakeCard(TConvert& card, const QString& numWord, const QString& denWord, int x, int y,
                  const TChemical* numChem, const TChemical* denChem);

    // Left edge of the next card pair.
    int NextCardX() const;

    // Files the molar-mass pair of a start in grams (expecting moles per gram) or in liters
    // (a distractor); a start in moles has none. Call after ClearSetup and the start fields.
    void AddStartCards();
    // Files the 22.4-liter pair (a gas involved), the mole-ratio pair (two substances) and
    // the goal's molar-mass pair, and completes ExpectedPath. Call after the goal fields.
    void AddGoalCards();
    // Answer from the start and the goal by the formula, not the cards, as the calculator
    // works it out: the start, the molar masses, the coefficients and 22.4 as they are shown,
    // multiplied and divided in double precision in the order of the set-up, the result read
    // at the calculator's display digits and rounded to three figures, halves away from
    // zero. Answer is then the float a student's text of those three figures reads as.
    void ComputeAnswer();
    // Discards the set-up: the path, the items, the goal text, the cards, the substances
    // and the step.
    void ClearSetup();

    // The first item of the set-up line: the starting quantity over "  1 ".
    void AddStartItem();
    // " X " and a copy of a correctly picked card.
    void AddFactorItems(const TConvert& card);
    // " = " with the answer; also enters Answer into the goal's chart cell.
    void AddResultItem();

private:
    // One card of a pair; the other card of the pair is its inverse.
    struct CardFace {
        float NumValue;
        float DenValue;
        QString NumWord;
        QString DenWord;
        const TChemical* NumChem;
        const TChemical* DenChem;
        FactorKind Kind;
        UnitKind NumUnit;
        UnitKind DenUnit;
        double NumFactor;
        double DenFactor;
    };
    struct CardPair {
        TConvert* First;
        TConvert* Second;
    };

    CardPair FilePair(const CardFace& first);
    CardPair FileMolarMassPair(const TChemical& substance);
    int Width(const QString& text) const { return textWidth_(text); }

    Random& random_;
    TextWidthFunction textWidth_;
};
