// SPDX-License-Identifier: GPL-3.0-or-later
// The word-problem generator: the given quantity, the wording of the questions, declined
// starts and goals, a simulated student over many seeds, and the proof that the
// generator's open-ended loops always end.
#include "problems/problem_generator.h"
#include "chem/reaction_bank.h"
#include "support/scripted.h"
#include "support/text_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <compare>
#include <ostream>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Index i of n, as one scripted draw.
struct Draw {
    int index;
    int of;
};

// Reactions 0 and 1 are the stoichiometry catalogue: 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) +
// H2(g) and N2(g) + 3 H2(g) -> 2 NH3(g). Reaction 2, NaOH(aq) + HCl(aq) -> NaCl(aq) +
// H2O(l), has no gas.
constexpr int SodiumWater = 0;
constexpr int Ammonia = 1;
constexpr int NoGas = 2;
// Reaction 3, CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(g), as the bank writes it: its water is written
// as a gas but condenses at 0 °C, so it has no volume.
constexpr int Flame = 3;

void AddFlameReaction(TReactionList& reactions)
{
    reactions.push_back(EquationFrom(ParseReactionLine(u"CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(g)"), TExercise::Stoichiometry));
}

void AddNoGasReaction(TReactionList& reactions)
{
    auto equation = std::make_unique<TEquation>();
    const struct {
        const char* formula;
        Side side;
        float molarMass;
    } rows[] = {{"NaOH(aq)", Side::Reactant, 40.0f},
                {"HCl(aq)", Side::Reactant, 36.5f},
                {"NaCl(aq)", Side::Product, 58.5f},
                {"H2O(l)", Side::Product, 18.0f}};
    for (const auto& row : rows) {
        auto chemical = std::make_unique<TChemical>(1, row.side, row.formula);
        chemical->MolarMass = row.molarMass;
        equation->Chemicals.push_back(std::move(chemical));
    }
    reactions.push_back(std::move(equation));
}

// A cell of the chart: a unit at a substance.
struct Cell {
    int kind;  // 0 grams, 1 moles, 2 liters
    int substance;
    auto operator<=>(const Cell&) const = default;
};

void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << "{" << cell.kind << ", " << cell.substance << "}";
}

const UnitKind KindUnit[] = {UnitKind::Grams, UnitKind::Moles, UnitKind::Liters};

int KindOf(UnitKind unit)
{
    for (int kind = 0; kind < 3; ++kind)
        if (unit == KindUnit[kind])
            return kind;
    return -1;
}

// The chart cells of a reaction: grams and moles of every substance, liters of every gas at 0 °C.
std::vector<Cell> ChartCells(const TEquation& reaction)
{
    std::vector<Cell> cells;
    for (int kind = 0; kind < 3; ++kind)
        for (int i = 0; i < int(reaction.Chemicals.size()); ++i)
            if (kind != 2 || HasVolumeCell(*reaction.Chemicals[i]))
                cells.push_back({kind, i});
    return cells;
}

std::set<Cell> FilledCells(const TChartValues& chart)
{
    std::set<Cell> filled;
    for (int kind = 0; kind < 3; ++kind)
        for (int i = 0; i < MaxSubstances; ++i)
            if ((*chart.ValuesFor(KindUnit[kind]))[std::size_t(i)])
                filled.insert({kind, i});
    return filled;
}

// Fills the given cells with 1 and empties all others.
void Fill(TChartValues& chart, const std::set<Cell>& filled)
{
    chart.Clear();
    for (const Cell& cell : filled)
        (*chart.ValuesFor(KindUnit[cell.kind]))[std::size_t(cell.substance)] = 1.0f;
}

int PositionOf(const TSetup& setup, const TChemical* substance)
{
    for (int i = 0; i < int(setup.Current()->Chemicals.size()); ++i)
        if (setup.Current()->Chemicals[i].get() == substance)
            return i;
    return -1;
}

class GeneratorTest : public ::testing::Test {
protected:
    GeneratorTest()
    {
        BuildStoichiometryCatalogue(reactions);
    }

    TReactionList reactions;
};

// The set-up and the generator draw from the same scripted generator, as in the pane.
class ScriptedGeneratorTest : public GeneratorTest {
protected:
    void Script(std::initializer_list<Draw> draws)
    {
        for (const Draw& draw : draws)
            scripted.PushIndex(draw.index, draw.of);
    }
    const TChartValues::Row& Cells(int kind) { return *chart.ValuesFor(KindUnit[kind]); }
    // A reaction on show with an empty chart and no set-up, as the pane hands it over.
    void NewReaction(int reaction)
    {
        setup.SetReaction(reactions[reaction].get());
        chart.Clear();
    }

    ScriptedRandom scripted;
    TSetup setup{scripted};
    TChartValues chart;
    TProblemGenerator generator{setup, chart, scripted};
};

}  // namespace

TEST_F(ScriptedGeneratorTest, GivenQuantityDrawsKindSubstanceAndAmountInOrder)
{
    AddNoGasReaction(reactions);
    struct Row {
        const char* name;
        int reaction;
        std::vector<int> values;  // raw generator values, after the kind
        int kindValue;
        Cell cell;
        float value;
    };
    const int top = 32767;
    const Row rows[] = {
        {"the lowest draws give 1 gram", SodiumWater, {0, 0}, 0, {0, 0}, 1.0f},
        {"the highest draws give 100 grams", SodiumWater, {top, top}, 0, {0, 3}, 100.0f},
        {"the lowest mole draw gives 0.1 mole", Ammonia, {0, 0}, ScriptedRandom::For(1, 3), {1, 0}, 0.1f},
        {"the highest mole draw gives 5.0 moles", Ammonia, {top, top}, ScriptedRandom::For(1, 3), {1, 2}, 5.0f},
        {"liters are drawn again until the substance is a gas",
         SodiumWater, {0, ScriptedRandom::For(1, 4), ScriptedRandom::For(3, 4), top}, top, {2, 3}, 50.0f},
        {"liters at the lowest draw give 1 liter", Ammonia, {0, 0}, top, {2, 0}, 1.0f},
        {"without a gas the kind is drawn below 2", NoGas, {0, ScriptedRandom::For(12, 50)}, top, {1, 0}, 1.3f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewReaction(row.reaction);
        scripted.Push({row.kindValue});
        for (int value : row.values)
            scripted.Push({value});
        generator.GenerateGivenQuantity();
        EXPECT_EQ(FilledCells(chart), (std::set<Cell>{row.cell}));
        EXPECT_EQ(Cells(row.cell.kind)[std::size_t(row.cell.substance)], row.value);
        EXPECT_EQ(scripted.Left(), 0u);
    }
}

TEST_F(ScriptedGeneratorTest, QuestionsAreWordedWithTheirConnectives)
{
    // Each row scripts one whole problem on a new reaction: the given quantity (kind,
    // substance, amount), the start (kind, substance, then one draw per card pair) and the
    // goal (kind, substance, one draw per card pair).
    struct Row {
        const char* name;
        int reaction;
        std::vector<Draw> draws;
        const char* question;
        float answer;
    };
    const Row rows[] = {
        {"reactant from reactant",
         SodiumWater,
         {{0, 3}, {0, 4}, {9, 100}, {0, 3}, {0, 4}, {1, 2}, {0, 3}, {1, 4}, {0, 2}, {1, 2}},
         "How many grams of H2O(l) react with 10.0 grams of Na ?", 7.83f},
        {"reactant needed to produce a product",
         Ammonia,
         {{1, 3}, {2, 3}, {24, 50}, {1, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {1, 2}, {0, 2}},
         "How many moles of N2(g) are needed to produce 2.50 moles of NH3 ?", 1.25f},
        {"product made from a reactant",
         SodiumWater,
         {{1, 3}, {0, 4}, {3, 50}, {1, 3}, {0, 4}, {2, 3}, {3, 4}, {1, 2}, {1, 2}, {0, 2}},
         "How many liters of H2(g) can be made from 0.400 moles of Na ?", 4.48f},
        {"product produced along with a product",
         SodiumWater,
         {{2, 3}, {3, 4}, {11, 50}, {2, 3}, {3, 4}, {0, 2}, {0, 3}, {2, 4}, {0, 2}, {0, 2}, {1, 2}},
         "How many grams of NaOH(aq) are produced along with 12.0 liters of H2 ?", 42.9f},
        {"a goal in liters from a start in grams",
         SodiumWater,
         {{0, 3}, {0, 4}, {9, 100}, {0, 3}, {0, 4}, {1, 2}, {2, 3}, {3, 4}, {1, 2}, {1, 2}, {1, 2}},
         "How many liters of H2(g) can be made from 10.0 grams of Na ?", 4.87f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewReaction(row.reaction);
        for (const Draw& draw : row.draws)
            scripted.PushIndex(draw.index, draw.of);
        generator.GenerateGivenQuantity();
        generator.PoseQuestion();
        EXPECT_EQ(setup.Goal().Text, row.question);
        EXPECT_EQ(setup.Answer(), row.answer);
        EXPECT_EQ(setup.SetupItems().size(), 1u);
        EXPECT_EQ(scripted.Left(), 0u);
    }
}

TEST_F(ScriptedGeneratorTest, DeclinedStartsAreDrawnAgain)
{
    // Sodium's grams are known, but every other substance has its moles and hydrogen its
    // liters: a question from sodium's grams could only ask for grams, so that start is
    // declined and another kind is drawn.
    NewReaction(SodiumWater);
    Fill(chart, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 3}});
    Script({{0, 3}, {0, 4},            // grams of Na: declined
            {1, 3}, {0, 4}, {1, 4},    // moles: Na's are empty, drawn again; H2O's pass
            {0, 3}, {2, 4}, {0, 2}, {0, 2}});  // goal grams of NaOH, two card pairs
    generator.PoseQuestion();
    EXPECT_EQ(setup.StartChem(), setup.Current()->Chemicals[1].get());
    EXPECT_EQ(setup.StartUnit(), UnitKind::Moles);
    EXPECT_EQ(setup.Goal().Text, "How many grams of NaOH(aq) can be made from 1.00 moles of H2O ?");
    EXPECT_EQ(setup.SetupItems().size(), 1u);
    EXPECT_EQ(scripted.Left(), 0u);
}

TEST_F(ScriptedGeneratorTest, DeclinedGoalsAreDrawnAgain)
{
    NewReaction(SodiumWater);
    chart.MassValues[0] = 10.0f;
    Script({{2, 3},                    // no liters known: declined without a draw
            {0, 3}, {2, 4}, {0, 4},    // grams: NaOH's are empty, drawn again; Na's
            {0, 2},                    // the start's molar-mass pair
            {2, 3}, {0, 4},            // liters of Na: not a gas, declined
            {1, 3}, {0, 4},            // moles of Na: the start substance, declined
            {0, 3}, {0, 4}, {3, 4},    // grams: Na's are known, drawn again; H2's
            {0, 2}, {0, 2}, {0, 2}});  // the goal's three card pairs
    generator.PoseQuestion();
    EXPECT_EQ(setup.Goal().Text, "How many grams of H2(g) can be made from 10.0 grams of Na ?");
    EXPECT_EQ(setup.CardsA().size(), 4u);
    EXPECT_EQ(setup.ExpectedPath().size(), 3u);
    EXPECT_EQ(setup.SetupItems().size(), 1u);
    EXPECT_EQ(scripted.Left(), 0u);
}

// PoseQuestion redraws without a count limit until a start and then a goal are accepted.
// Over every set of known values that correct answers can reach from any given quantity,
// each set with an empty cell must have an accepted start, and each accepted start an
// accepted goal; then every redraw has a chance of success above zero. The picks are forced
// through the generator's own steps; the card pairs draw from a separate generator.
TEST_F(GeneratorTest, EveryReachableChartHasAStartAndEveryStartAGoal)
{
    AddNoGasReaction(reactions);
    using StepFunction = bool (TProblemGenerator::*)();
    const StepFunction starts[] = {&TProblemGenerator::StartFromGrams, &TProblemGenerator::StartFromMoles,
                                   &TProblemGenerator::StartFromLiters};
    const StepFunction goals[] = {&TProblemGenerator::AskForGrams, &TProblemGenerator::AskForMoles,
                                  &TProblemGenerator::AskForLiters};
    for (int reaction : {SodiumWater, Ammonia, NoGas}) {
        SCOPED_TRACE("reaction " + std::to_string(reaction));
        ClassicRandEngine cardRandom(7);
        ScriptedRandom picks;
        TSetup setup(cardRandom);
        TChartValues chart;
        TProblemGenerator generator(setup, chart, picks);
        setup.SetReaction(reactions[reaction].get());
        const int n = int(setup.Current()->Chemicals.size());
        const std::vector<Cell> cells = ChartCells(*setup.Current());

        auto startAt = [&](const std::set<Cell>& known, const Cell& start) {
            Fill(chart, known);
            setup.ClearSetup();
            picks.PushIndex(start.substance, n);
            return (generator.*starts[start.kind])();
        };

        std::set<std::set<Cell>> seen;
        std::deque<std::set<Cell>> queue;
        for (const Cell& cell : cells)
            queue.push_back({cell});
        while (!queue.empty()) {
            const std::set<Cell> known = queue.front();
            queue.pop_front();
            if (!seen.insert(known).second || known.size() == cells.size())
                continue;
            int acceptedStarts = 0;
            for (const Cell& start : known) {
                if (!startAt(known, start))
                    continue;
                ++acceptedStarts;
                int acceptedGoals = 0;
                for (const Cell& goal : cells) {
                    if (known.count(goal))
                        continue;
                    ASSERT_TRUE(startAt(known, start));
                    picks.PushIndex(goal.substance, n);
                    if (!(generator.*goals[goal.kind])())
                        continue;
                    ++acceptedGoals;
                    EXPECT_NE(goal.substance, start.substance);
                    std::set<Cell> next = known;
                    next.insert(goal);
                    queue.push_back(next);
                }
                EXPECT_GT(acceptedGoals, 0) << "a start with no goal left";
            }
            EXPECT_GT(acceptedStarts, 0) << "a chart with no start left";
            EXPECT_EQ(picks.Left(), 0u);
        }
        // The full chart is among the reachable ones.
        EXPECT_TRUE(seen.count(std::set<Cell>(cells.begin(), cells.end())) || cells.size() == 1);
        EXPECT_GT(seen.size(), cells.size());
    }
}

TEST_F(GeneratorTest, SimulatedStudentCompletesEveryChartWithOneNewValuePerAnswer)
{
    AddNoGasReaction(reactions);
    AddFlameReaction(reactions);
    std::set<std::string_view> connectives;
    std::set<int> startKinds, goalKinds, givenKinds;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        for (int reaction : {SodiumWater, Ammonia, NoGas, Flame}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", reaction " + std::to_string(reaction));
            // Seeds spread over the whole range: neighbouring small seeds start alike.
            ClassicRandEngine random(seed * 2654435761u);
            TSetup setup(random);
            TChartValues chart;
            TProblemGenerator generator(setup, chart, random);
            setup.SetReaction(reactions[reaction].get());
            generator.GenerateGivenQuantity();
            auto isGas = [&](int i) { return HasVolumeCell(*setup.Current()->Chemicals[i]); };

            // The given quantity: whole grams 1..100, tenths of a mole 0.1..5.0, whole
            // liters 1..50 of a gas.
            std::set<Cell> known = FilledCells(chart);
            ASSERT_EQ(known.size(), 1u);
            const Cell given = *known.begin();
            givenKinds.insert(given.kind);
            const float amount = *(*chart.ValuesFor(KindUnit[given.kind]))[std::size_t(given.substance)];
            const long whole = std::lround(given.kind == 1 ? double(amount) * 10.0 : double(amount));
            EXPECT_EQ(amount, given.kind == 1 ? float(double(whole) / 10.0) : float(whole));
            EXPECT_GE(whole, 1);
            EXPECT_LE(whole, given.kind == 0 ? 100 : 50);
            if (given.kind == 2) {
                EXPECT_TRUE(isGas(given.substance));
            }

            const std::size_t cellCount = ChartCells(*setup.Current()).size();
            int answers = 0;
            while (known.size() < cellCount) {
                setup.ClearSetup();
                generator.PoseQuestion();
                const int start = PositionOf(setup, setup.StartChem());
                const int goal = PositionOf(setup, setup.GoalChem());
                const int startKind = KindOf(setup.StartUnit());
                const int goalKind = KindOf(setup.GoalUnit());
                ASSERT_GE(start, 0);
                ASSERT_GE(goal, 0);
                EXPECT_NE(start, goal);
                EXPECT_TRUE(known.count({startKind, start})) << "the start must be known";
                EXPECT_EQ(setup.StartValue(), (*chart.ValuesFor(setup.StartUnit()))[std::size_t(start)]);
                EXPECT_FALSE(known.count({goalKind, goal})) << "the goal must be empty";
                if (answers == 0) {
                    EXPECT_EQ((Cell{startKind, start}), given) << "the first question starts from the given value";
                }
                if (startKind == 2) {
                    EXPECT_TRUE(isGas(start));
                }
                if (goalKind == 2) {
                    EXPECT_TRUE(isGas(goal));
                }
                if (reaction == Flame) {
                    EXPECT_FALSE(startKind == 2 && start == 3) << "a start in liters of water";
                    EXPECT_FALSE(goalKind == 2 && goal == 3) << "a question in liters of water";
                }
                startKinds.insert(startKind);
                goalKinds.insert(goalKind);
                for (std::string_view words :
                     {" react with ", " are needed to produce ", " can be made from ", " are produced along with "})
                    if (setup.Goal().Text.contains(QString::fromUtf8(words.data(), qsizetype(words.size()))))
                        connectives.insert(words);

                // The student picks the expected cards and types the answer.
                for (const TConvert* card : setup.ExpectedPath())
                    setup.AddFactorItems(*card);
                ASSERT_GT(setup.Answer(), 0.0f);
                setup.AddResultItem(chart);
                known.insert({goalKind, goal});
                ++answers;
                ASSERT_EQ(FilledCells(chart), known);
            }
            EXPECT_EQ(answers, int(cellCount) - 1);
            if (reaction == SodiumWater || reaction == Ammonia) {
                EXPECT_EQ(answers, 8);
            }
            if (reaction == Flame) {
                EXPECT_EQ(answers, 10) << "grams and moles of four substances, liters of three";
            }
        }
    }
    EXPECT_EQ(connectives.size(), 4u);
    EXPECT_EQ(givenKinds, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(startKinds, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(goalKinds, (std::set<int>{0, 1, 2}));
}
