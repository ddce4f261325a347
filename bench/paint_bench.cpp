// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of painting each pane in its fullest state into an image the size of a screen, at
// scale 1 and 2, beside the cost of drawing the same texts whole (one call per run of text
// instead of one per character); prints Google Benchmark's table and then the medians with
// their ratios. The limiting-reactant pane, made of widgets, is rendered whole, and its first
// paint is measured from the pane's construction on.
#include "balance/balance_pane.h"
#include "platform/canvas.h"
#include "problems/word_problem_pane.h"
#include "platform/prompts.h"
#include "platform/qt_canvas.h"
#include "platform/random.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "chart/chart_pane.h"
#include "limiting/limiting_pane.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Chosen values first (the reaction to pose), then the program's own generator.
class ChosenRandom : public Random {
public:
    // Queues the value whose draw below n gives index.
    void Choose(int index, int n) { chosen_.push_back((index * 32768 + n - 1) / n); }
    int Next() override
    {
        if (chosen_.empty())
            return clock_.Next();
        const int r = chosen_.front();
        chosen_.pop_front();
        return r;
    }

private:
    std::deque<int> chosen_;
    ClassicRandEngine clock_;
};

using Op = DrawCall;

// The texts of a paint joined into runs: a text that starts where the run before it ends, in
// the same colour and mode and within that run's line (a lowered subscript digit included),
// continues the run, which is then drawn in one call in its first font at its first place.
std::vector<Op> WholeTexts(const std::vector<Op>& ops)
{
    std::vector<Op> whole;
    int runEnd = 0;
    for (const Op& op : ops) {
        if (op.kind == Op::Kind::Text && !whole.empty()) {
            Op& run = whole.back();
            const bool continues = run.kind == Op::Kind::Text && run.color == op.color && run.mode == op.mode
                                   && op.x == runEnd && op.y >= run.y
                                   && op.y < run.y + QFontMetrics(run.font).height();
            if (continues) {
                run.text += op.text;
                runEnd += QFontMetrics(op.font).horizontalAdvance(op.text);
                continue;
            }
        }
        whole.push_back(op);
        if (op.kind == Op::Kind::Text)
            runEnd = op.x + QFontMetrics(op.font).horizontalAdvance(op.text);
    }
    return whole;
}

void Replay(Canvas& dc, const std::vector<Op>& ops)
{
    for (const Op& op : ops) {
        dc.SelectFont(op.font);
        dc.SetTextColor(op.color);
        dc.SetBackgroundMode(op.mode);
        dc.SelectPen(op.pen);
        switch (op.kind) {
        case Op::Kind::Text:
            dc.DrawTextAt(op.x, op.y, op.text);
            break;
        case Op::Kind::Rectangle:
            dc.Rectangle(op.x, op.y, op.x2, op.y2);
            break;
        case Op::Kind::Line:
            dc.MoveTo(op.x, op.y);
            dc.LineTo(op.x2, op.y2);
            break;
        }
    }
}

int TextCalls(const std::vector<Op>& ops)
{
    int n = 0;
    for (const Op& op : ops)
        n += op.kind == Op::Kind::Text;
    return n;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "paint_bench: %s\n", what);
    std::exit(1);
}

void Type(QWidget& pane, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&pane, &press);
}

// The balancing reaction with the most substances (five of the built-in ones), a digit typed
// into every blank.
std::unique_ptr<BalancePane> FullBalancing(ChosenRandom& random, Prompts& prompts)
{
    auto pane = std::make_unique<BalancePane>(nullptr, random, prompts);
    int widest = -1;
    std::size_t substances = 0;
    for (int i = 0; i < int(pane->Exercise().Reactions().size()); ++i)
        if (pane->Exercise().Reactions()[i]->Chemicals.size() > substances) {
            widest = i;
            substances = pane->Exercise().Reactions()[i]->Chemicals.size();
        }
    if (widest < 0)
        Fail("no reaction to balance");
    random.Choose(widest, int(pane->Exercise().Reactions().size()));
    pane->NextReaction();
    for (int i = 0; i < int(substances); ++i) {
        const int digit = 2 + i;
        Type(*pane, Qt::Key(Qt::Key_0 + digit), QString::number(digit));
        Type(*pane, Qt::Key_Tab, QStringLiteral("\t"));
    }
    return pane;
}

// The chart pane with the richest reaction, every cell of its chart filled, the start on the
// gas's liters and the goal on the grams of another substance: four card pairs, and the set-up
// line of the start item and three picked factors (seven items).
// The reaction of a stoichiometry pane's catalogue that has a gas and the most substances.
int RichestReaction(const StoichiometryPane& pane)
{
    int chosen = -1;
    for (int i = 0; i < int(pane.Exercise().Reactions().size()); ++i) {
        const auto& chemicals = pane.Exercise().Reactions()[i]->Chemicals;
        bool gas = false;
        for (const auto& chemical : chemicals)
            gas = gas || HasVolumeCell(*chemical);
        if (gas && (chosen < 0 || chemicals.size() > pane.Exercise().Reactions()[std::size_t(chosen)]->Chemicals.size()))
            chosen = i;
    }
    if (chosen < 0)
        Fail("no stoichiometry reaction with a gas");
    return chosen;
}

// The first gas of the reaction on show, and another substance for the goal.
struct StartAndGoal {
    int gas;
    int goal;
};

// Every cell of the chart filled but the goal's grams.
StartAndGoal FillChart(StoichiometryPane& pane)
{
    const int n = int(pane.Current()->Chemicals.size());
    int gas = 0;
    while (!HasVolumeCell(*pane.Current()->Chemicals[std::size_t(gas)]))
        ++gas;
    const int goal = gas == 0 ? 1 : 0;
    TChartValues chart;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        chart.MassValues[k] = 123.0f + float(i);
        chart.MoleValues[k] = 0.456f + float(i);
        chart.VolumeValues[k] = HasVolumeCell(*pane.Current()->Chemicals[k]) ? std::optional(78.9f + float(i)) : std::nullopt;
    }
    chart.MassValues[std::size_t(goal)] = std::nullopt;
    pane.Exercise().ShowChart(chart);
    return {gas, goal};
}

// Prompts whose answer dialog runs `whileAsked` once, with the whole set-up on show as it stands
// while the answer is asked for, and then gives the answer up.
class AskedPrompts : public SilentPrompts {
public:
    std::function<void()> whileAsked;
    bool AnswerDialog(QWidget*, std::string&) override
    {
        if (const std::function<void()> run = std::exchange(whileAsked, nullptr))
            run();
        return false;
    }
};

bool FourPairsSevenItems(const StoichiometryPane& pane)
{
    const TSetup& setup = pane.Setup();
    return setup.CardsA().size() == 4 && setup.CardsB().size() == 4 && setup.SetupItems().size() == 7;
}

// Picks every card of the expected path; the last pick asks for the answer, and `then` runs
// while it is asked.
void PickWholePath(StoichiometryPane& pane, AskedPrompts& prompts, const char* failure, const std::function<void()>& then)
{
    prompts.whileAsked = [&pane, failure, then] {
        if (!FourPairsSevenItems(pane))
            Fail(failure);
        then();
    };
    for (const TConvert* card : std::vector<const TConvert*>(pane.Setup().ExpectedPath()))
        pane.Exercise().ChooseCard(*card);
    if (prompts.whileAsked)
        Fail("the answer was never asked for");
}

// The chart with every cell but the goal's filled, from the gas's liters to the other
// substance's grams: four card pairs and, with the whole path picked, seven items.
void FullChart(ChosenRandom& random, AskedPrompts& prompts, const std::function<void(ChartPane&)>& then)
{
    ChartPane pane(nullptr, random, prompts);
    random.Choose(RichestReaction(pane), int(pane.Exercise().Reactions().size()));
    pane.NextReaction();
    const auto [gas, goal] = FillChart(pane);

    // A paint lays out the columns that the clicks find.
    MeasuringCanvas layout;
    pane.Paint(layout);
    pane.LeftClick(QPoint(pane.ColLeft[gas] + 5, 140));
    pane.RightClick(QPoint(pane.ColLeft[goal] + 5, 80));
    PickWholePath(pane, prompts, "the chart's set-up is not four card pairs and seven items", [&] { then(pane); });
}

// A word problem about the same reaction whose question leads from the gas's liters to the
// grams of another substance, the one value the chart misses: four card pairs and, with the
// whole path picked, seven items. The generator chooses the start, so questions are posed
// until it takes the liters.
void FullProblem(ChosenRandom& random, AskedPrompts& prompts, const std::function<void(WordProblemPane&)>& then)
{
    WordProblemPane pane(nullptr, random, prompts);
    random.Choose(RichestReaction(pane), int(pane.Exercise().Reactions().size()));
    pane.ChooseReaction();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        FillChart(pane);
        pane.PoseQuestion();
        if (pane.Setup().CardsA().size() == 4) {
            PickWholePath(pane, prompts, "the word problem's set-up is not four card pairs and seven items",
                          [&] { then(pane); });
            return;
        }
    }
    Fail("the generator never started from liters");
}

struct Scene {
    std::string name;
    TPane* pane;
};

QImage ScreenImage(int scale)
{
    QImage image(1280 * scale, 1024 * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

void PaintPane(benchmark::State& state, TPane* pane, int scale)
{
    QImage image = ScreenImage(scale);
    for (auto _ : state) {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        pane->Paint(canvas);
    }
}

void PaintOps(benchmark::State& state, const std::vector<Op>* ops, int scale)
{
    QImage image = ScreenImage(scale);
    for (auto _ : state) {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        Replay(canvas, *ops);
    }
}

// The limiting-reactant pane as a problem is posed on N2 + 3 H2 -> 2 NH3, liters of nitrogen
// and grams of hydrogen given, grams of ammonia asked: the first set-up's four card pairs and
// its start on show.
std::unique_ptr<LimitingPane> PosedLimiting(Random& random, Prompts& prompts)
{
    auto pane = std::make_unique<LimitingPane>(nullptr, random, prompts);
    // The pane's own white fill, a screen of pixels that every pane of the frame fills alike,
    // is left out, as the other panes' paint leaves it out.
    pane->setAutoFillBackground(false);
    pane->resize(1280, 1024);
    pane->show();
    BuildStoichiometryCatalogue(pane->Exercise().Reactions());
    TEquation* nitrogen = pane->Exercise().Reactions()[1].get();
    pane->Exercise().Pose({nitrogen, {LimitingGiven{0, UnitKind::Liters, 11.2f}, LimitingGiven{1, UnitKind::Grams, 5.0f}}, 2,
                           UnitKind::Grams, {}});
    if (pane->Exercise().Setup().CardsA().size() != 4)
        Fail("the limiting-reactant problem is not posed with four card pairs");
    return pane;
}

// The same problem further on: the first set-up answered, the second one's cards all picked
// (four card pairs, seven items), as it stands when its answer is asked for.
std::unique_ptr<LimitingPane> FullLimiting(Random& random, Prompts& prompts)
{
    auto pane = PosedLimiting(random, prompts);
    LimitingExercise& exercise = pane->Exercise();
    const auto pickAll = [&exercise] {
        while (exercise.CurrentStage() == LimitingExercise::Stage::PickCards)
            exercise.ChooseCard(exercise.Setup().ExpectedPath()[std::size_t(exercise.Setup().Step())]);
    };
    pickAll();
    exercise.TypeAnswer(QStringLiteral("17.0"));
    pickAll();
    const TSetup& setup = exercise.Setup();
    if (exercise.CurrentStage() != LimitingExercise::Stage::TypeSetupAnswer || setup.CardsA().size() != 4 ||
        setup.SetupItems().size() != 7)
        Fail("the limiting-reactant set-up is not four card pairs and seven items");
    return pane;
}

// The pane's widgets rendered into the image.
void RenderChildren(QWidget& pane, QImage& image)
{
    QPainter painter(&image);
    pane.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void RenderWidget(benchmark::State& state, QWidget* pane, int scale)
{
    QImage image = ScreenImage(scale);
    for (auto _ : state)
        RenderChildren(*pane, image);
}

// The limiting-reactant pane's render against the chart's paint, timed in turns into the same
// image, each first in every other pair, so that the machine's noise falls on both alike: the
// ratios of the pairs, sorted.
std::vector<double> PairedRatios(TPane& chart, QWidget& limiting, int scale)
{
    constexpr int Pairs = 31;
    constexpr int PaintsEach = 20;
    QImage image = ScreenImage(scale);
    const auto chartPaint = [&] {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        chart.Paint(canvas);
    };
    const auto limitingPaint = [&] { RenderChildren(limiting, image); };
    const auto timed = [](const std::function<void()>& paint) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < PaintsEach; ++i)
            paint();
        return double(clock.nsecsElapsed());
    };
    timed(chartPaint);
    timed(limitingPaint);
    std::vector<double> ratios;
    for (int pair = 0; pair < Pairs; ++pair) {
        double chartNs = 0;
        double limitingNs = 0;
        if (pair % 2 == 0) {
            chartNs = timed(chartPaint);
            limitingNs = timed(limitingPaint);
        } else {
            limitingNs = timed(limitingPaint);
            chartNs = timed(chartPaint);
        }
        ratios.push_back(limitingNs / chartNs);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

// From nothing to the first picture: the pane built, the problem posed, its widgets laid out
// and rendered.
void FirstLimitingPaint(benchmark::State& state, Random* random, Prompts* prompts)
{
    QImage image = ScreenImage(1);
    for (auto _ : state) {
        const auto pane = PosedLimiting(*random, *prompts);
        RenderChildren(*pane, image);
    }
}

// Keeps the median of every benchmark, by name, besides printing the usual table.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> medianUs;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medianUs[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// Registers and runs the benchmarks of the three panes in their fullest states, then prints the
// medians with their ratios.
// The limiting-reactant pane as posed and further on, and what its first paint is built with.
struct LimitingScenes {
    QWidget* posed;
    QWidget* full;
    Random* random;
    Prompts* prompts;
};

void RunAll(TPane* balancing, TPane* chart, TPane* problem, const LimitingScenes& limiting)
{
        const std::vector<Scene> scenes = {
            {"balancing, five substances, digits typed", balancing},
            {"chart, every cell but the goal, 4 pairs, 7 items", chart},
            {"word problem, 4 pairs, 7 items", problem},
        };

        struct Row {
            std::string scene;
            int scale;
            int perCharacterCalls;
            int wholeCalls;
            std::string paint, perCharacter, whole;
        };
        std::vector<Row> rows;
        std::vector<std::unique_ptr<std::vector<Op>>> kept;
        for (const Scene& scene : scenes) {
            RecordingCanvas recorder;
            scene.pane->Paint(recorder);
            auto& perCharacter = *kept.emplace_back(std::make_unique<std::vector<Op>>(recorder.Calls()));
            auto& whole = *kept.emplace_back(std::make_unique<std::vector<Op>>(WholeTexts(recorder.Calls())));
            for (const int scale : {1, 2}) {
                const std::string tag = scene.name + " @" + std::to_string(scale) + "x";
                Row row{scene.name, scale, TextCalls(perCharacter), TextCalls(whole), "pane: " + tag,
                        "replayed per character: " + tag, "texts whole: " + tag};
                for (const auto& [name, run] : std::vector<std::pair<std::string, std::function<void(benchmark::State&)>>>{
                         {row.paint, [pane = scene.pane, scale](benchmark::State& s) { PaintPane(s, pane, scale); }},
                         {row.perCharacter, [ops = &perCharacter, scale](benchmark::State& s) { PaintOps(s, ops, scale); }},
                         {row.whole, [ops = &whole, scale](benchmark::State& s) { PaintOps(s, ops, scale); }},
                     })
                    benchmark::RegisterBenchmark(name.c_str(), run)
                        ->Unit(benchmark::kMicrosecond)
                        ->Repetitions(7)
                        ->ReportAggregatesOnly(true);
                rows.push_back(row);
            }
        }

        const std::string posedScene = "limiting reactant posed, 4 pairs, its start";
        const std::string limitingScene = "limiting reactant, 4 pairs, 7 items, a set-up answered";
        for (const auto& [scene, pane] : {std::pair{posedScene, limiting.posed}, std::pair{limitingScene, limiting.full}})
            for (const int scale : {1, 2})
                benchmark::RegisterBenchmark(("widgets rendered: " + scene + " @" + std::to_string(scale) + "x").c_str(),
                                             [pane = pane, scale](benchmark::State& s) { RenderWidget(s, pane, scale); })
                    ->Unit(benchmark::kMicrosecond)
                    ->Repetitions(7)
                    ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("first paint: " + posedScene + " @1x").c_str(),
                                     [r = limiting.random, p = limiting.prompts](benchmark::State& s) { FirstLimitingPaint(s, r, p); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(7)
            ->ReportAggregatesOnly(true);

        MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);

        std::printf("\nPaint into a 1280x1024 image (scale 2: 2560x2048 at device pixel ratio 2), median per paint\n\n");
        std::printf("| Pane state | Scale | Pane's paint | Its calls replayed | Texts drawn whole | Paint / whole | Text calls (per character / whole) |\n");
        std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
        for (const Row& row : rows) {
            const double paint = reporter.medianUs[row.paint];
            const double perCharacter = reporter.medianUs[row.perCharacter];
            const double whole = reporter.medianUs[row.whole];
            std::printf("| %s | %d | %.0f us | %.0f us | %.0f us | %.2f | %d / %d |\n", row.scene.c_str(), row.scale, paint,
                        perCharacter, whole, whole > 0 ? paint / whole : 0.0, row.perCharacterCalls, row.wholeCalls);
        }
        std::printf("\n| Limiting-reactant pane (widgets) | Scale | Rendered | From its construction to its first picture |\n|---|---:|---:|---:|\n");
        for (const std::string& scene : {posedScene, limitingScene})
            for (const int scale : {1, 2}) {
                const std::string tag = scene + " @" + std::to_string(scale) + "x";
                const auto first = reporter.medianUs.find("first paint: " + tag);
                std::printf("| %s | %d | %.0f us | %s |\n", scene.c_str(), scale, reporter.medianUs["widgets rendered: " + tag],
                            first != reporter.medianUs.end() ? (std::to_string(int(first->second)) + " us").c_str() : "");
            }

        std::printf("\n| Limiting-reactant pane rendered / chart painted, paired | Scale | Min | Median | Max |\n|---|---:|---:|---:|---:|\n");
        for (const auto& [scene, pane] : {std::pair{posedScene, limiting.posed}, std::pair{limitingScene, limiting.full}})
            for (const int scale : {1, 2}) {
                const std::vector<double> ratios = PairedRatios(*chart, *pane, scale);
                std::printf("| %s | %d | %.2f | %.2f | %.2f |\n", scene.c_str(), scale, ratios.front(), ratios[ratios.size() / 2],
                            ratios.back());
            }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);

    SilentPrompts prompts;
    AskedPrompts chartPrompts;
    AskedPrompts problemPrompts;
    ChosenRandom random;
    const auto balancing = FullBalancing(random, prompts);
    const auto posed = PosedLimiting(random, prompts);
    const auto limiting = FullLimiting(random, prompts);
    // The stoichiometry panes are painted while their answer is asked for.
    FullChart(random, chartPrompts, [&](ChartPane& chart) {
        FullProblem(random, problemPrompts, [&](WordProblemPane& problem) {
            RunAll(balancing.get(), &chart, &problem, {posed.get(), limiting.get(), &random, &prompts});
        });
    });
    benchmark::Shutdown();
    return 0;
}
