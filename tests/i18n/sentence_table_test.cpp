// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences the program builds from a quantity's unit, number and formula, read in every
// language: each explanation, hint and question of the built-in reactions with a formula and a
// number in each of its places, held against the sentence as a speaker of the language writes
// it. A unit word in the form of another place, a lost "de" or a number's wrong plural form
// shows here as a changed sentence.
#include "chart/chart_exercise.h"
#include "chart/explain.h"
#include "chart/formula_text.h"
#include "chart/setup.h"
#include "i18n/language.h"
#include "platform/random.h"
#include "problems/problem_generator.h"
#include "record/session_record.h"
#include "support/reactions.h"
#include "support/scripted.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

using namespace StoichiometryReactions;

// The languages of the table's columns; "C" is the source's English.
constexpr std::array<const char*, 5> Columns{"C", "de", "es", "fr", "ru"};
using Expected = std::array<const char*, Columns.size()>;

constexpr UnitKind Grams = UnitKind::Grams;
constexpr UnitKind Moles = UnitKind::Moles;
constexpr UnitKind Liters = UnitKind::Liters;
constexpr int None = -1;  // a card side of no one substance

// The substances of the built-in reactions by their place: 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) +
// H2(g) and N2(g) + 3 H2(g) -> 2 NH3(g).
constexpr int Na = 0, NaOH = 2, H2 = 3;
// The places count within one reaction, so Na and N2 are both 0, and hydrogen is 3 in the sodium
// reaction but 1 in the ammonia one. A constant is only right together with its own reaction.
constexpr int N2 = 0, H2OfAmmonia = 1, NH3 = 2;

// One problem to set up: reaction is an index into the catalogue, start and goal are places among
// that reaction's substances.
struct Case {
    int reaction;
    int start;
    UnitKind startUnit;
    float startValue;
    int goal;
    UnitKind goalUnit;
};

// Three cards lead to the goal: the molar mass of Na, the coefficients, the molar mass of H2. At
// step 0 the set-up stands at grams of Na, at step 1 at moles of Na and at step 2 at moles of H2.
const Case SodiumToHydrogenGrams{Sodium, Na, Grams, 5.0f, H2, Grams};
// Three cards again, but the last is the molar volume: grams of N2, moles of N2, moles of NH3,
// liters of NH3.
const Case NitrogenToAmmoniaLiters{Nitrogen, N2, Grams, 10.0f, NH3, Liters};
// The start is in moles already, so the first card is the one with the coefficients.
const Case HydrogenMolesToAmmoniaGrams{Nitrogen, H2OfAmmonia, Moles, 3.0f, NH3, Grams};
// The start is a gas in liters, so the first card is the molar volume, and the coefficients then
// give the goal in moles.
const Case HydrogenLitersToNitrogenMoles{Nitrogen, H2OfAmmonia, Liters, 22.4f, N2, Moles};

// A card by what it has above and below its line.
struct CardSides {
    UnitKind top;
    int topSubstance;
    UnitKind bottom;
    int bottomSubstance;
};

// Build brings the set-up to a chosen step of a case, Card finds one of its cards by what is
// written on it, and ExpectInEveryLanguage makes a text once for each language and compares it
// with the table.
class SentenceTable : public ::testing::Test {
protected:
    SentenceTable() { BuildStoichiometryCatalogue(reactions); }
    // The installed translation outlives the fixture, and the last column leaves Russian in place.
    // The empty list goes back to English for the tests that follow.
    ~SentenceTable() override { InstallTranslation({}); }

    // The order matters. The reaction comes first, because Substance looks into the current one;
    // the start and the goal are set before the cards that belong to them, and the answer is
    // computed once both are known. The loop then moves on until the step is reached, so a step of
    // 0 leaves the set-up at its start.
    void Build(const Case& c, int step)
    {
        // The catalogue keeps ownership; the set-up gets a plain pointer, which holds as long as
        // the fixture's reactions do.
        setup.SetReaction(reactions[std::size_t(c.reaction)].get());
        setup.SetStart(Substance(c.start), c.startUnit, c.startValue);
        setup.AddStartItem();
        setup.AddStartCards();
        setup.SetGoal(Substance(c.goal), c.goalUnit);
        setup.AddGoalCards();
        setup.ComputeAnswer();
        while (setup.Step() < step)
            setup.NextStep();
    }

    // Needs a reaction in the set-up: it dereferences Current() without a check, and the place
    // must be one that this reaction has.
    TChemical& Substance(int i) { return *setup.Current()->Chemicals[std::size_t(i)]; }
    const TChemical* SubstanceOrNone(int i) { return i == None ? nullptr : &Substance(i); }

    // Looks through both groups of cards and returns the first on which both units and both
    // substances agree, or null. Substances are compared by address, so they must come from the
    // reaction now in the set-up; None stands for a null substance, as on the molar volume card.
    // The card still belongs to the set-up.
    const TConvert* Card(const CardSides& sides)
    {
        for (const TSetup::Cards* cards : {&setup.CardsA(), &setup.CardsB()})
            for (const auto& card : *cards)
                if (card->NumUnit == sides.top && card->NumChem == SubstanceOrNone(sides.topSubstance) &&
                    card->DenUnit == sides.bottom && card->DenChem == SubstanceOrNone(sides.bottomSubstance))
                    return card.get();
        return nullptr;
    }

    // Each column's sentence, the translation of its language loaded.
    template <typename Make>
    void ExpectInEveryLanguage(const Expected& expected, Make make)
    {
        // The text is made inside the loop, after the language is installed, so make must build it
        // anew on each call and not hand back one made earlier.
        for (std::size_t i = 0; i < Columns.size(); ++i) {
            SCOPED_TRACE(Columns[i]);
            const QString language = QString::fromLatin1(Columns[i]);
            // The name that comes back is empty for English and otherwise the language asked for.
            // Without this check a translation that did not load would show up only as a puzzling
            // English sentence. ASSERT leaves this helper alone; the calling test goes on.
            ASSERT_EQ(InstallTranslation({language}), i == 0 ? QString() : language);
            EXPECT_EQ(make().toStdString(), expected[i]);
        }
    }

    TReactionList reactions;
    // A fixed seed, so that a run draws the same numbers as the one before.
    ClassicRandEngine random{7};
    // Declared last, because it is built from the random engine and is given reactions of the
    // catalogue: members are destroyed in reverse order, so the set-up goes before what it refers
    // to.
    TSetup setup{random};
};

// The explanations of a card that does not fit, and the hints for the next card.
TEST_F(SentenceTable, ExplanationsAndHints)
{
    // The step says how far along the path the set-up is when the sentence is asked for, and
    // decides which unit and substance it names. A row without a wrong card tests the hint instead
    // of the explanation.
    struct Row {
        const char* name;
        Case setup;
        int step;
        std::optional<CardSides> wrongCard;  // none: the hint for the next card
        Expected sentences;
    };
    // The first rows have a card with the set-up's own unit on top, the next a card whose lower
    // side does not cancel, then come a molar volume used for a solid and cards that cancel but
    // lead away from the goal. The liters row shows which reason goes first: its card has moles
    // below, which would not cancel liters either, yet the sentence speaks of the liters on top.
    // The last six rows are hints.
    const Row rows[] = {
        {"grams on top already", SodiumToHydrogenGrams, 0, CardSides{Grams, Na, Moles, Na},
         {"The set-up has grams of Na on top already: this card would not cancel them.",
          "Im Ansatz stehen schon Gramm Na oben: Diese Karte würde sie nicht kürzen.",
          "El planteamiento ya tiene gramos de Na arriba: esta tarjeta no los simplificaría.",
          "Le calcul a déjà des grammes de Na en haut\u00a0: cette carte ne les simplifierait pas.",
          "В решении сверху уже стоят граммы Na: эта карточка их не сократит."}},
        {"moles on top already", HydrogenMolesToAmmoniaGrams, 0, CardSides{Moles, H2OfAmmonia, Moles, NH3},
         {"The set-up has moles of H2 on top already: this card would not cancel them.",
          "Im Ansatz stehen schon Mol H2 oben: Diese Karte würde sie nicht kürzen.",
          "El planteamiento ya tiene moles de H2 arriba: esta tarjeta no los simplificaría.",
          "Le calcul a déjà des moles de H2 en haut\u00a0: cette carte ne les simplifierait pas.",
          "В решении сверху уже стоят моли H2: эта карточка их не сократит."}},
        {"liters on top already", HydrogenLitersToNitrogenMoles, 0, CardSides{Liters, None, Moles, None},
         {"The set-up has liters of H2 on top already: this card would not cancel them.",
          "Im Ansatz stehen schon Liter H2 oben: Diese Karte würde sie nicht kürzen.",
          "El planteamiento ya tiene litros de H2 arriba: esta tarjeta no los simplificaría.",
          "Le calcul a déjà des litres de H2 en haut\u00a0: cette carte ne les simplifierait pas.",
          "В решении сверху уже стоят литры H2: эта карточка их не сократит."}},
        {"moles of a substance below, grams given", SodiumToHydrogenGrams, 0, CardSides{Moles, H2, Moles, Na},
         {"This card has moles of Na below the line, and the set-up gives grams of Na: they would not cancel.",
          "Diese Karte hat Mol Na unter dem Bruchstrich, der Ansatz ergibt aber Gramm Na: Das kürzt sich nicht.",
          "Esta tarjeta tiene moles de Na debajo de la línea, y el planteamiento da gramos de Na: no se simplificarían.",
          "Cette carte a des moles de Na sous la barre, et le calcul donne des grammes de Na\u00a0: les unités ne se "
          "simplifieraient pas.",
          "У этой карточки под чертой стоят моли Na, а решение даёт граммы Na: они не сократятся."}},
        {"moles of a substance below, liters given", HydrogenLitersToNitrogenMoles, 0, CardSides{Grams, H2OfAmmonia, Moles, H2OfAmmonia},
         {"This card has moles of H2 below the line, and the set-up gives liters of H2: they would not cancel.",
          "Diese Karte hat Mol H2 unter dem Bruchstrich, der Ansatz ergibt aber Liter H2: Das kürzt sich nicht.",
          "Esta tarjeta tiene moles de H2 debajo de la línea, y el planteamiento da litros de H2: no se simplificarían.",
          "Cette carte a des moles de H2 sous la barre, et le calcul donne des litres de H2\u00a0: les unités ne se "
          "simplifieraient pas.",
          "У этой карточки под чертой стоят моли H2, а решение даёт литры H2: они не сократятся."}},
        {"liters alone below", NitrogenToAmmoniaLiters, 0, CardSides{Moles, None, Liters, None},
         {"This card has liters below the line, and the set-up gives grams of N2: they would not cancel.",
          "Diese Karte hat Liter unter dem Bruchstrich, der Ansatz ergibt aber Gramm N2: Das kürzt sich nicht.",
          "Esta tarjeta tiene litros debajo de la línea, y el planteamiento da gramos de N2: no se simplificarían.",
          "Cette carte a des litres sous la barre, et le calcul donne des grammes de N2\u00a0: les unités ne se "
          "simplifieraient pas.",
          "У этой карточки под чертой стоят литры, а решение даёт граммы N2: они не сократятся."}},
        {"moles alone below", NitrogenToAmmoniaLiters, 0, CardSides{Liters, None, Moles, None},
         {"This card has moles below the line, and the set-up gives grams of N2: they would not cancel.",
          "Diese Karte hat Mol unter dem Bruchstrich, der Ansatz ergibt aber Gramm N2: Das kürzt sich nicht.",
          "Esta tarjeta tiene moles debajo de la línea, y el planteamiento da gramos de N2: no se simplificarían.",
          "Cette carte a des moles sous la barre, et le calcul donne des grammes de N2\u00a0: les unités ne se "
          "simplifieraient pas.",
          "У этой карточки под чертой стоят моли, а решение даёт граммы N2: они не сократятся."}},
        {"the molar volume of a solid", SodiumToHydrogenGrams, 1, CardSides{Liters, None, Moles, None},
         {"Na is not a gas: 22.4 liters per mole holds for gases only.",
          "Na ist kein Gas: 22.4 Liter pro Mol gelten nur für Gase.",
          "Na no es un gas: 22.4 litros por mol solo valen para los gases.",
          "Na n'est pas un gaz\u00a0: 22.4 litres par mole ne valent que pour les gaz.",
          "Na — не газ: молярный объём 22.4 литра на моль верен только для газов."}},
        {"another substance than the goal's", SodiumToHydrogenGrams, 1, CardSides{Grams, Na, Moles, Na},
         {"This card gives grams of Na, and the goal is H2.",
          "Diese Karte ergibt Gramm Na, gesucht ist aber H2.",
          "Esta tarjeta da gramos de Na, pero la sustancia buscada es H2.",
          "Cette carte donne des grammes de Na, mais la substance cherchée est H2.",
          "Эта карточка даёт граммы Na, а искомое вещество — H2."}},
        {"the goal's substance in liters, grams asked", SodiumToHydrogenGrams, 2, CardSides{Liters, None, Moles, None},
         {"This card gives liters of H2, and the goal is grams of H2.",
          "Diese Karte ergibt Liter H2, gesucht sind aber Gramm H2.",
          "Esta tarjeta da litros de H2, pero el objetivo es obtener gramos de H2.",
          "Cette carte donne des litres de H2, mais le but est d'obtenir des grammes de H2.",
          "Эта карточка даёт литры H2, а цель — граммы H2."}},
        {"the goal's substance in grams, liters asked", NitrogenToAmmoniaLiters, 2, CardSides{Grams, NH3, Moles, NH3},
         {"This card gives grams of NH3, and the goal is liters of NH3.",
          "Diese Karte ergibt Gramm NH3, gesucht sind aber Liter NH3.",
          "Esta tarjeta da gramos de NH3, pero el objetivo es obtener litros de NH3.",
          "Cette carte donne des grammes de NH3, mais le but est d'obtenir des litres de NH3.",
          "Эта карточка даёт граммы NH3, а цель — литры NH3."}},
        {"start from grams, a molar mass", SodiumToHydrogenGrams, 0, std::nullopt,
         {"Start from grams of Na: the molar mass of Na turns them into moles.",
          "Beginne mit den Gramm Na: Die molare Masse von Na rechnet sie in Mol um.",
          "Empieza por los gramos de Na: la masa molar de Na los convierte en moles.",
          "Partez des grammes de Na\u00a0: la masse molaire de Na les convertit en moles.",
          "Начните с граммов Na: молярная масса Na превращает их в моли."}},
        {"start from liters, the molar volume", HydrogenLitersToNitrogenMoles, 0, std::nullopt,
         {"Start from liters of H2: 22.4 liters per mole of a gas turns them into moles.",
          "Beginne mit den Litern H2: 22.4 Liter pro Mol eines Gases rechnen sie in Mol um.",
          "Empieza por los litros de H2: 22.4 litros por mol de un gas los convierten en moles.",
          "Partez des litres de H2\u00a0: 22.4 litres par mole de gaz les convertissent en moles.",
          "Начните с литров H2: молярный объём газа, 22.4 литра на моль, превращает их в моли."}},
        {"start from moles, the coefficients", HydrogenMolesToAmmoniaGrams, 0, std::nullopt,
         {"Start from moles of H2: the coefficients of the equation turn them into moles of NH3.",
          "Beginne mit den Mol H2: Die Koeffizienten der Gleichung rechnen sie in Mol NH3 um.",
          "Empieza por los moles de H2: los coeficientes de la ecuación los convierten en moles de NH3.",
          "Partez des moles de H2\u00a0: les coefficients de l'équation les convertissent en moles de NH3.",
          "Начните с молей H2: коэффициенты уравнения превращают их в моли NH3."}},
        {"moles given, the coefficients", SodiumToHydrogenGrams, 1, std::nullopt,
         {"The set-up gives moles of Na: the coefficients of the equation turn them into moles of H2.",
          "Der Ansatz ergibt Mol Na: Die Koeffizienten der Gleichung rechnen sie in Mol H2 um.",
          "El planteamiento da moles de Na: los coeficientes de la ecuación los convierten en moles de H2.",
          "Le calcul donne des moles de Na\u00a0: les coefficients de l'équation les convertissent en moles de H2.",
          "Решение даёт моли Na: коэффициенты уравнения превращают их в моли H2."}},
        {"moles given, a molar mass", SodiumToHydrogenGrams, 2, std::nullopt,
         {"The set-up gives moles of H2: the molar mass of H2 turns them into grams.",
          "Der Ansatz ergibt Mol H2: Die molare Masse von H2 rechnet sie in Gramm um.",
          "El planteamiento da moles de H2: la masa molar de H2 los convierte en gramos.",
          "Le calcul donne des moles de H2\u00a0: la masse molaire de H2 les convertit en grammes.",
          "Решение даёт моли H2: молярная масса H2 превращает их в граммы."}},
        {"moles given, the molar volume", NitrogenToAmmoniaLiters, 2, std::nullopt,
         {"The set-up gives moles of NH3: 22.4 liters per mole of a gas turns them into liters.",
          "Der Ansatz ergibt Mol NH3: 22.4 Liter pro Mol eines Gases rechnen sie in Liter um.",
          "El planteamiento da moles de NH3: 22.4 litros por mol de un gas los convierten en litros.",
          "Le calcul donne des moles de NH3\u00a0: 22.4 litres par mole de gaz les convertissent en litres.",
          "Решение даёт моли NH3: молярный объём газа, 22.4 литра на моль, превращает их в литры."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Once for a row is enough here: the sentences are written when they are asked for, so the
        // same set-up serves all the languages.
        Build(row.setup, row.step);
        const TConvert* card = row.wrongCard ? Card(*row.wrongCard) : nullptr;
        if (row.wrongCard) {
            // A null card means "ask for the hint" further down, so a card that was not found must
            // stop the test here, or the row would compare the wrong kind of sentence.
            ASSERT_NE(card, nullptr);
            // The card must differ from the one the path expects at this step, or there would be
            // nothing wrong to explain. The path must also reach as far as the step used as index.
            ASSERT_NE(card, setup.ExpectedPath()[std::size_t(row.step)]);
        }
        ExpectInEveryLanguage(row.sentences, [&] { return card ? WhyCardIsWrong(setup, *card).Shown : NextCardHint(setup).Shown; });
    }
}

// The screen reader hears the same sentence, its formulas spelt out, in every language.
TEST_F(SentenceTable, TheSpokenSentenceIsTheShownOneWithItsFormulasSpeltOut)
{
    // At step 2 the set-up gives moles of H2. Both sentences below are taken at this point, so the
    // explanation and the hint name the same substance.
    Build(SodiumToHydrogenGrams, 2);
    const TConvert* card = Card({Liters, None, Moles, None});
    ASSERT_NE(card, nullptr);
    // Compared with the shown sentence of the same case, only the formula changes: H2 becomes "H
    // 2", its symbol and its figure read one by one.
    ExpectInEveryLanguage({"This card gives liters of H 2, and the goal is grams of H 2.",
                           "Diese Karte ergibt Liter H 2, gesucht sind aber Gramm H 2.",
                           "Esta tarjeta da litros de H 2, pero el objetivo es obtener gramos de H 2.",
                           "Cette carte donne des litres de H 2, mais le but est d'obtenir des grammes de H 2.",
                           "Эта карточка даёт литры H 2, а цель — граммы H 2."},
                          [&] { return WhyCardIsWrong(setup, *card).Spoken; });
    ExpectInEveryLanguage({"The set-up gives moles of H 2: the molar mass of H 2 turns them into grams.",
                           "Der Ansatz ergibt Mol H 2: Die molare Masse von H 2 rechnet sie in Gramm um.",
                           "El planteamiento da moles de H 2: la masa molar de H 2 los convierte en gramos.",
                           "Le calcul donne des moles de H 2\u00a0: la masse molaire de H 2 les convertit en grammes.",
                           "Решение даёт моли H 2: молярная масса H 2 превращает их в граммы."},
                          [&] { return NextCardHint(setup).Spoken; });
}

// A card as the screen reader reads it: the units its language writes as symbols said as words,
// in the form that its number asks, and its formulas spelt out; the set-up line's start likewise.
TEST_F(SentenceTable, CardsAreReadWithTheirUnitsAsWords)
{
    // The card is named by its sides only; its numbers come from the reaction and are checked
    // through the words.
    struct Row {
        const char* name;
        CardSides card;
        Expected words;
    };
    // Russian shows the plural forms best: 28 and 17 take "граммов", 2 takes "моля", 1 takes
    // "моль", and the fraction 22.4 takes "литра". The ratio of 2 to 1 comes from N2 + 3 H2 -> 2
    // NH3.
    const Row rows[] = {
        {"a molar mass", {Grams, N2, Moles, N2},
         {"28 grams N 2 over 1 mole N 2", "28 Gramm N 2 durch 1 Mol N 2", "28 gramos N 2 entre 1 mol N 2",
          "28 grammes N 2 sur 1 mole N 2", "28 граммов N 2 делить на 1 моль N 2"}},
        {"a mole ratio", {Moles, NH3, Moles, N2},
         {"2 mole N H 3 over 1 mole N 2", "2 Mol N H 3 durch 1 Mol N 2", "2 moles N H 3 entre 1 mol N 2",
          "2 moles N H 3 sur 1 mole N 2", "2 моля N H 3 делить на 1 моль N 2"}},
        {"the molar volume", {Liters, None, Moles, None},
         {"22.4 liters over 1 mole", "22.4 Liter durch 1 Mol", "22.4 litros entre 1 mol", "22.4 litres sur 1 mole",
          "22.4 литра делить на 1 моль"}},
        {"a molar mass of a whole number of grams", {Grams, NH3, Moles, NH3},
         {"17 grams N H 3 over 1 mole N H 3", "17 Gramm N H 3 durch 1 Mol N H 3", "17 gramos N H 3 entre 1 mol N H 3",
          "17 grammes N H 3 sur 1 mole N H 3", "17 граммов N H 3 делить на 1 моль N H 3"}},
    };
    // The cards are written in the language on show, so each language builds its own.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectInEveryLanguage(row.words, [&] {
            // Build stands inside the callable, so it runs after the language is installed; cards
            // built before the loop would keep the words of the language they were made in.
            Build(NitrogenToAmmoniaLiters, 0);
            const TConvert* card = Card(row.card);
            // A lambda that returns a text cannot use ASSERT, so a missing card becomes a text
            // that matches no column and names the trouble in the failure.
            return card ? CardWords(*card) : QStringLiteral("no such card");
        });
    }
    // The given 10 is a measured value and is read as 10.0, which Russian counts as a fraction:
    // "10.0 грамма", where the whole number 28 of the molar mass above takes "граммов". The start
    // has nothing but a 1 below its line.
    ExpectInEveryLanguage({"10.0 grams N 2 over 1", "10.0 Gramm N 2 durch 1", "10.0 gramos N 2 entre 1",
                           "10.0 grammes N 2 sur 1", "10.0 грамма N 2 делить на 1"},
                          [&] {
                              Build(NitrogenToAmmoniaLiters, 0);
                              // At step 0 the start is the first item of the set-up line.
                              return SetupItemWords(setup.SetupItems().front());
                          });
}

// The word problems' questions, one for each way the goal is linked to the start, with each
// unit asked for and given; the given value is a measured one ("5.00"), which every language
// counts as a fraction.
TEST_F(SentenceTable, Questions)
{
    // Only the reaction, the start and the goal of the case are used; a question needs no cards
    // and no answer.
    struct Row {
        Case asked;
        Expected questions;
    };
    // The sides of the two substances choose the verb. Two reactants "react with" each other, a
    // reactant asked for a given product is "needed to produce" it, a product "can be made from" a
    // reactant, and two products are "produced along with" one another. Values are shown with
    // three figures, so 2.5 becomes 2.50 and 21 becomes 21.0. The substance asked for keeps its
    // state, as in N2(g), while the given one is written without it.
    const Row rows[] = {
        {{Nitrogen, H2OfAmmonia, Grams, 1.0f, N2, Grams},
         {"How many grams of N2(g) react with 1.00 grams of H2 ?",
          "Wie viel Gramm N2(g) reagieren mit 1.00 Gramm H2?",
          "¿Cuántos gramos de N2(g) reaccionan con 1.00 gramos de H2?",
          "Combien de grammes de N2(g) réagissent avec 1.00 g de H2\u00a0?",
          "Сколько граммов N2(g) вступит в реакцию, если взять 1.00 грамма H2?"}},
        {{Nitrogen, NH3, Moles, 2.5f, H2OfAmmonia, Liters},
         {"How many liters of H2(g) are needed to produce 2.50 moles of NH3 ?",
          "Wie viel Liter H2(g) braucht man, um 2.50 mol NH3 herzustellen?",
          "¿Cuántos litros de H2(g) se necesitan para producir 2.50 moles de NH3?",
          "Combien de litres de H2(g) faut-il pour produire 2.50 mol de NH3\u00a0?",
          "Сколько литров H2(g) нужно, чтобы получить 2.50 моль NH3?"}},
        {{Sodium, Na, Grams, 5.0f, H2, Moles},
         {"How many moles of H2(g) can be made from 5.00 grams of Na ?",
          "Wie viel Mol H2(g) lassen sich aus 5.00 Gramm Na herstellen?",
          "¿Cuántos moles de H2(g) se pueden obtener a partir de 5.00 gramos de Na?",
          "Combien de moles de H2(g) peut-on obtenir à partir de 5.00 g de Na\u00a0?",
          "Сколько молей H2(g) можно получить, если взять 5.00 грамма Na?"}},
        {{Nitrogen, H2OfAmmonia, Grams, 21.0f, NH3, Liters},
         {"How many liters of NH3(g) can be made from 21.0 grams of H2 ?",
          "Wie viel Liter NH3(g) lassen sich aus 21.0 Gramm H2 herstellen?",
          "¿Cuántos litros de NH3(g) se pueden obtener a partir de 21.0 gramos de H2?",
          "Combien de litres de NH3(g) peut-on obtenir à partir de 21.0 g de H2\u00a0?",
          "Сколько литров NH3(g) можно получить, если взять 21.0 грамма H2?"}},
        {{Sodium, H2, Liters, 22.0f, NaOH, Grams},
         {"How many grams of NaOH(aq) are produced along with 22.0 liters of H2 ?",
          "Wie viel Gramm NaOH(aq) entstehen zusammen mit 22.0 Liter H2?",
          "¿Cuántos gramos de NaOH(aq) se producen junto con 22.0 litros de H2?",
          "Combien de grammes de NaOH(aq) se forment en même temps que 22.0 L de H2\u00a0?",
          "Сколько граммов NaOH(aq) образуется, если одновременно получается 22.0 литра H2?"}},
        {{Sodium, NaOH, Moles, 1.0f, Na, Grams},
         {"How many grams of Na(s) are needed to produce 1.00 moles of NaOH ?",
          "Wie viel Gramm Na(s) braucht man, um 1.00 mol NaOH herzustellen?",
          "¿Cuántos gramos de Na(s) se necesitan para producir 1.00 moles de NaOH?",
          "Combien de grammes de Na(s) faut-il pour produire 1.00 mol de NaOH\u00a0?",
          "Сколько граммов Na(s) нужно, чтобы получить 1.00 моль NaOH?"}},
    };
    TChartValues chart;
    // The generator works on the fixture's own set-up, which is how the question it builds can be
    // read back from there.
    TProblemGenerator generator(setup, chart, random);
    for (const Row& row : rows) {
        // The English question serves as the name of the row in a failure.
        SCOPED_TRACE(row.questions[0]);
        ExpectInEveryLanguage(row.questions, [&] {
            // The reaction must be set before Substance is called, since the places are looked up
            // in the current one.
            setup.SetReaction(reactions[std::size_t(row.asked.reaction)].get());
            setup.SetStart(Substance(row.asked.start), row.asked.startUnit, row.asked.startValue);
            setup.SetGoal(Substance(row.asked.goal), row.asked.goalUnit);
            // The question is left in the goal's text and not returned. It is built again for each
            // language, because a text already written does not change when another translation is
            // installed.
            generator.BuildQuestionText();
            return setup.Goal().Text;
        });
    }
}

// The prompt that asks where a value typed goes is one sentence in every language, drawn on the
// two lines its translation breaks it into ("|" here).
TEST(ValuePrompt, IsOneSentenceOnTwoLines)
{
    // There is one row for each unit, because what the student gives away is named differently:
    // the mass, the moles or the volume. Each sentence holds a single break, at the place that
    // suits its own word order.
    const struct {
        UnitKind kind;
        Expected prompt;
    } rows[] = {
        {UnitKind::Grams,
         {"Click the left mouse button on the symbol of the substance|you want to assign the mass to.",
          "Klicke mit der linken Maustaste auf die Formel des Stoffes,|dem du die Masse geben willst.",
          "Haz clic con el botón izquierdo en la fórmula de la sustancia|a la que quieres dar la masa.",
          "Cliquez avec le bouton gauche sur la formule de l'espèce|à laquelle vous voulez attribuer la masse.",
          "Щёлкните левой кнопкой мыши по формуле вещества,|которому принадлежит эта масса."}},
        {UnitKind::Moles,
         {"Click the left mouse button on the symbol of the substance|you want to assign the moles to.",
          "Klicke mit der linken Maustaste auf die Formel des Stoffes,|dem du die Stoffmenge geben willst.",
          "Haz clic con el botón izquierdo en la fórmula de la sustancia|a la que quieres dar los moles.",
          "Cliquez avec le bouton gauche sur la formule de l'espèce|à laquelle vous voulez attribuer la quantité de "
          "matière.",
          "Щёлкните левой кнопкой мыши по формуле вещества,|которому принадлежит это количество вещества."}},
        {UnitKind::Liters,
         {"Click the left mouse button on the symbol of the substance|you want to assign the volume to.",
          "Klicke mit der linken Maustaste auf die Formel des Stoffes,|dem du das Volumen geben willst.",
          "Haz clic con el botón izquierdo en la fórmula de la sustancia|a la que quieres dar el volumen.",
          "Cliquez avec le bouton gauche sur la formule de l'espèce|à laquelle vous voulez attribuer le volume.",
          "Щёлкните левой кнопкой мыши по формуле вещества,|которому принадлежит этот объём."}},
    };
    for (const auto& row : rows) {
        // This test has no fixture, so it goes through the languages by itself and puts English
        // back at the end.
        for (std::size_t i = 0; i < Columns.size(); ++i) {
            SCOPED_TRACE(Columns[i]);
            InstallTranslation({QString::fromLatin1(Columns[i])});
            FixedRandom random(3);
            ScriptedPrompts prompts;
            // A new exercise for each language, made after the translation is installed, so that
            // no text or value of the previous language is carried over.
            ChartExercise exercise(random, prompts);
            // A value can only be given to a substance of a reaction, so without one the rest
            // would say nothing about the prompt.
            ASSERT_TRUE(exercise.NextReaction());
            // The answer must wait in the queue before EnterValue runs, because that call asks for
            // the number.
            prompts.QueueText("5");
            // The value is entered but given to no substance yet, and it is in this state that the
            // prompt is on show.
            exercise.EnterValue(row.kind);
            QStringList lines;
            for (const QString& line : exercise.PromptLines())
                lines << line;
            // Joining puts a bar between the lines only, so a prompt drawn on one line or on three
            // fails here even if its words are right.
            EXPECT_EQ(lines.join(u'|').toStdString(), row.prompt[i]);
        }
    }
    InstallTranslation({});
}

// The record of work writes the value given and the start as the sentences write an amount:
// its measured figures, the unit in the plural form of the number as shown (that of a fraction),
// and the language's "of". %1 is the formula.
TEST(RecordedAmounts, TakeThePluralFormOfTheirNumber)
{
    // The value is what the student types, the rest what the record should say of it. Typed as 21,
    // it is written 21.0, so Russian takes "грамма", though a whole 21 would take "грамм";
    // likewise 12.0 takes "грамма" and not "граммов".
    const struct {
        const char* language;
        const char* value;
        const char* given;
    } rows[] = {
        {"C", "1", "1.00 grams of %1"},  {"C", "5", "5.00 grams of %1"},   {"de", "1", "1.00 Gramm %1"},
        {"de", "5", "5.00 Gramm %1"},    {"es", "1", "1.00 gramos de %1"}, {"es", "5", "5.00 gramos de %1"},
        {"fr", "1", "1.00 g de %1"},     {"ru", "1", "1.00 грамма %1"},    {"ru", "3", "3.00 грамма %1"},
        {"ru", "21", "21.0 грамма %1"},  {"ru", "12", "12.0 грамма %1"},   {"ru", "2.5", "2.50 грамма %1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.language) + ": " + row.value);
        // Installed before the exercise is made and used, since the steps are recorded as finished
        // text.
        InstallTranslation({QString::fromLatin1(row.language)});
        FixedRandom random(3);
        ScriptedPrompts prompts;
        ChartExercise exercise(random, prompts);
        SessionRecord record;
        // Attached before NextReaction, so that the reaction it brings is the one exercise counted
        // below.
        exercise.SetRecord(&record);
        ASSERT_TRUE(exercise.NextReaction());
        // The three calls that follow depend on each other: EnterValue takes the queued number,
        // GiveValueTo hands it to the first substance, and ChooseStart begins from that same
        // substance in the same unit.
        prompts.QueueText(row.value);
        exercise.EnterValue(UnitKind::Grams);
        exercise.GiveValueTo(0);
        exercise.ChooseStart(0, {UnitKind::Grams});
        QString formula;
        // The formula is taken from the reaction on show, so the table need not know which one was
        // drawn. It is appended to the string, which therefore starts empty.
        AppendFullFormula(formula, *exercise.Setup().Current()->Chemicals[0]);
        // The sizes are asserted before they are relied on: the references below index the first
        // exercise and both of its steps.
        ASSERT_EQ(record.Exercises().size(), 1u);
        const RecordedExercise& written = record.Exercises()[0];
        ASSERT_EQ(written.steps.size(), 2u);
        EXPECT_EQ(written.steps[0].kind, StepKind::ValueGiven);
        EXPECT_EQ(written.steps[1].kind, StepKind::Start);
        // Giving the value and choosing the start are two separate steps, but both must be
        // recorded with the very same amount, so one expected text serves for both.
        for (const RecordStep& step : written.steps)
            EXPECT_EQ(step.text.toStdString(), QString::fromUtf8(row.given).arg(formula).toStdString());
    }
    InstallTranslation({});
}

}  // namespace
