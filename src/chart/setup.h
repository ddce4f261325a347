// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion-factor model behind both stoichiometry panes: the cards the student picks
// from, the set-up line being built, the goal sentence, the expected path of cards and the
// expected answer, all for one starting quantity and one goal in the reaction on show. It
// holds what the cards and the set-up line say; where they stand is the pane's layout.
#pragma once

#include "chem/chemistry.h"
#include "chem/formula.h"
#include "platform/random.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct TChartValues;

// Liters per mole of any gas.
inline constexpr double MolarVolume = 22.4;
// Longest text of a card, an item or the goal sentence.
inline constexpr std::size_t MaxTextLength = 99;

// The kinds of quantity a chart holds. Every decision is taken on the kind; the word a student
// reads for it comes from QuantityPhrase, AmountPhrase or the cards, in the student's language.
enum class UnitKind { None, Grams, Moles, Liters };

// The places of a sentence where a quantity of a substance stands. Each language gives the
// phrase the form its place needs: Russian writes "граммы Na" after "gives" and "has", but
// "граммов Na" after "start from" and "how many"; French adds its article, "des grammes de Na".
enum class QuantityPlace {
    HowMany,    // "How many grams of N2(g) react with ...?"
    Has,        // "The set-up has grams of Na on top", "This card has liters below the line"
    Gives,      // "This card gives grams of Na", "the set-up gives moles of Na"
    Goal,       // "and the goal is grams of H2"
    StartFrom,  // "Start from grams of Na: ..."
    TurnsInto,  // "... turn them into moles of H2", "... turns them into grams"
    Label,      // a quantity on its own, as a button names it: "moles of NaOH"
};
// A unit of one substance in its place of a sentence ("grams of Na"), translated; with an empty
// formula the unit alone ("liters", "grams"), as "turns into" writes it or, in any other place,
// "has": the only places a sentence names a unit of no one substance; empty for None.
TPhrase QuantityPhrase(UnitKind unit, QuantityPlace place, const TPhrase& formula);
// The count whose plural form a shown number takes: a whole number its own value, a number
// with a decimal part or an exponent ("2.5", "1.00", "1.23e+03") that of 2.
int PluralCount(const QString& number);
// An amount of one substance ("10.0 grams of Na"), the unit in the plural form the student's
// language gives the number as shown ("1 gramo de Na", "2.5 gramos de Na"); empty for None.
TPhrase AmountPhrase(const QString& number, UnitKind unit, const TPhrase& formula);

// What a card converts by: a substance's molar mass, the mole ratio of the balanced equation,
// or the molar volume of a gas.
enum class FactorKind { MolarMass, MoleRatio, MolarVolume };

// The two rows of cards; the cards of a pair stand one in each.
enum class CardRow { Upper, Lower };

// A conversion-factor card: numerator over denominator. NumValue and DenValue are the numbers
// written in front of the texts; a card whose texts carry their own numbers has none.
struct TConvert {
    std::optional<float> NumValue;
    std::optional<float> DenValue;
    QString NumText;  // what the card reads above its line
    QString DenText;  // and below it
    CardRow Row = CardRow::Upper;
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

// One item of the set-up line: a fraction (NumText over DenText), the starting quantity or a
// copy of a picked card, or an in-line text (MidText only), " X " or the result.
struct TAns {
    enum class ItemKind { Start, Times, Factor, Result };
    ItemKind Kind = ItemKind::Start;
    QString NumText;
    QString DenText;
    QString MidText;
    // The substances whose formulas end the texts above, below and in line, or none.
    const TChemical* NumChem = nullptr;
    const TChemical* DenChem = nullptr;
    const TChemical* MidChem = nullptr;
};

// The sentence that names the goal (or, in the word problems, asks the question).
struct TGoal {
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

// The set-up a stoichiometry pane holds, and the operations that build it. The pane or the
// generator puts a reaction on show and chooses the start and then the goal; the model files
// the cards, fixes the expected path, computes the answer and builds the set-up line.
class TSetup {
public:
    using Cards = std::vector<std::unique_ptr<const TConvert>>;  // a card, once filed, stays as it is

    explicit TSetup(Random& random);
    TSetup(const TSetup&) = delete;
    TSetup& operator=(const TSetup&) = delete;

    // The reaction on show (owned by the pane), or none; the set-up is cleared with it.
    void SetReaction(TEquation* reaction);
    TEquation* Current() const { return current_; }

    // The starting quantity, a substance of Current. Call after ClearSetup, then AddStartItem
    // and AddStartCards.
    void SetStart(TChemical& substance, UnitKind unit, float value);
    // The goal, another cell of Current. Call after the start, then AddGoalCards, the goal's
    // sentence and ComputeAnswer.
    void SetGoal(TChemical& substance, UnitKind unit);
    // The goal's sentence, as shown and as spoken.
    void SetGoalSentence(const TPhrase& sentence)
    {
        goal_.SetSentence(sentence);
        ++revision_;
    }

    TChemical* StartChem() const { return startChem_; }
    UnitKind StartUnit() const { return startUnit_; }
    float StartValue() const { return startValue_; }
    TChemical* GoalChem() const { return goalChem_; }
    UnitKind GoalUnit() const { return goalUnit_; }
    const TGoal& Goal() const { return goal_; }
    const Cards& CardsA() const { return cardsA_; }  // the first card of every pair, left to right
    const Cards& CardsB() const { return cardsB_; }  // the second card of every pair, left to right
    // The cards of the correct set-up in the order they must be picked; they belong to CardsA
    // and CardsB.
    const std::vector<const TConvert*>& ExpectedPath() const { return expectedPath_; }
    const std::vector<TAns>& SetupItems() const { return setupItems_; }  // the set-up line so far
    // Position in ExpectedPath of the card to be picked next.
    int Step() const { return step_; }
    float Answer() const { return answer_; }  // the expected answer, rounded to three figures
    const QString& NumberText() const { return numberText_; }  // what AppendNumber formatted last
    // Counts every change of the cards, the set-up line and the goal sentence, so that what is
    // laid out from them can tell when to lay out again.
    unsigned Revision() const { return revision_; }

    // Appends value with three significant digits and one blank, through NumberText.
    void AppendNumber(QString& text, float value);
    // The same for a measured value, its counting zeros kept (MeasuredText).
    void AppendMeasured(QString& text, float value);

    // Fills a card's texts: its numbers (if it has them), the words, and the substances'
    // formulas (both given or both null).
    void MakeCard(TConvert& card, const QString& numWord, const QString& denWord, const TChemical* numChem,
                  const TChemical* denChem);

    // Files the molar-mass pair of a start in grams (expecting moles per gram) or in liters
    // (a distractor); a start in moles has none.
    void AddStartCards();
    // Files the 22.4-liter pair (a gas involved), the mole-ratio pair (two substances) and
    // the goal's molar-mass pair, and completes ExpectedPath.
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
    // " = " with the answer; also enters Answer into the goal's cell of the chart.
    void AddResultItem(TChartValues& chart);

    // The next card of the path is to be picked; after the last one the step stands past the path.
    void NextStep() { ++step_; }
    void PathDone() { step_ = int(expectedPath_.size()); }
    // Back to the starting quantity: the set-up line keeps its first item, the step is 0, the
    // cards, the goal and the answer stay.
    void BackToStart();

private:
    // One card of a pair; the other card of the pair is its inverse.
    struct CardFace {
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
        const TConvert* First;
        const TConvert* Second;
    };

    CardPair FilePair(const CardFace& first);
    CardPair FileMolarMassPair(const TChemical& substance);

    Random& random_;
    TEquation* current_ = nullptr;
    TChemical* startChem_ = nullptr;  // substances of current_, or none
    TChemical* goalChem_ = nullptr;
    float startValue_ = 0.0f;
    UnitKind startUnit_ = UnitKind::None;
    UnitKind goalUnit_ = UnitKind::None;
    TGoal goal_;
    Cards cardsA_;
    Cards cardsB_;
    std::vector<const TConvert*> expectedPath_;
    std::vector<TAns> setupItems_;
    int step_ = 0;
    float answer_ = 0.0f;
    QString numberText_;
    unsigned revision_ = 0;
};
