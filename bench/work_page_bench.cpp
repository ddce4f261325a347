// SPDX-License-Identifier: GPL-3.0-or-later
// The Work window's cost as the record grows: reporting a step, making the page's HTML, laying
// the whole page out as printing and saving do, and one step of the exercise in progress with
// the window on show, for records of 10, 100 and 1000 exercises of a word problem's size (nine
// steps and a set-up line of seven parts each).
#include "app/work_window.h"
#include "record/session_record.h"
#include "record/work_page.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Plays one finished exercise into the record through the calls a real one would make. The figures
// agree: 17 grams / 40 * 2 / 2 * 23 = 9.775, typed as 9.78.
void Exercise(SessionRecord& record)
{
    record.Begin(ExerciseKind::WordProblem, QStringLiteral("2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)"));
    record.Note(StepKind::ValueGiven, QStringLiteral("17 grams NaOH(aq)"));
    record.Note(StepKind::Question, QStringLiteral("How many grams of Na(s) are needed to produce 17 grams of NaOH ?"));
    record.Note(StepKind::Start, QStringLiteral("17 grams NaOH(aq)"));
    record.ExpectCards({Skill::MolarMass, Skill::MoleRatio, Skill::MolarMass});
    // The molar mass card upside down, noted as a wrong pick; the three right picks after it match
    // the three expected skills in order.
    record.CardPicked({QStringLiteral("40 grams NaOH"), QStringLiteral(" 1 mole NaOH "), {}}, false);
    record.CardPicked({QStringLiteral(" 1 mole NaOH "), QStringLiteral("40 grams NaOH"), {}}, true);
    record.CardPicked({QStringLiteral(" 2 mole Na "), QStringLiteral(" 2 mole NaOH "), {}}, true);
    record.CardPicked({QStringLiteral("23 grams Na"), QStringLiteral(" 1 mole Na "), {}}, true);
    record.AnswerTyped(QStringLiteral("9.78"), Outcome::Right);
    // Seven parts: the start, three factors with a times sign before each, and the result.
    record.Finish({{QStringLiteral("17 grams NaOH"), QStringLiteral("  1 "), {}},
                   {{}, {}, QStringLiteral(" X ")},
                   {QStringLiteral(" 1 mole NaOH "), QStringLiteral("40 grams NaOH"), {}},
                   {{}, {}, QStringLiteral(" X ")},
                   {QStringLiteral(" 2 mole Na "), QStringLiteral(" 2 mole NaOH "), {}},
                   {{}, {}, QStringLiteral(" X ")},
                   {{}, {}, QStringLiteral(" = 9.78 grams Na ")}},
                  QStringLiteral("9.78 grams Na(s)"));
}

void Filled(SessionRecord& record, int exercises)
{
    for (int i = 0; i < exercises; ++i)
        Exercise(record);
}

const WorkPageHeading Heading{QStringLiteral("Ada"), QDateTime(QDate(2026, 12, 26), QTime(2, 0))};

// One record takes the exercises of every iteration, so the time is an average over a record that
// keeps growing.
void ReportOneExercise(benchmark::State& state)
{
    SessionRecord record([] { return 0; });
    for (auto _ : state)
        Exercise(record);
    state.SetItemsProcessed(state.iterations());
}

void PageHtml(benchmark::State& state)
{
    SessionRecord record([] { return 0; });
    // Filled ahead of the loop, so that only the making of the page is timed.
    Filled(record, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkPageHtml(record, Heading));
}

// Times the HTML as well as the layout; PageHtml at the same count gives the share to subtract.
void PageLaidOut(benchmark::State& state)
{
    SessionRecord record([] { return 0; });
    Filled(record, int(state.range(0)));
    for (auto _ : state) {
        // A new document each time, so that no earlier layout is reused.
        QTextDocument page;
        page.setHtml(WorkPageHtml(record, Heading));
        // Without a width the lines would not wrap. It is set before the size is asked for, which
        // is then that of the wrapped page.
        page.setTextWidth(600);
        benchmark::DoNotOptimize(page.size());
    }
}

// One step recorded while the window shows the page: the page follows it (as its timer would
// a moment later), is laid out and painted. Each repetition starts from a record of the given
// length with an exercise in progress, which the steps then lengthen.
void StepWithThePageOnShow(benchmark::State& state)
{
    SessionRecord record([] { return 0; });
    Filled(record, int(state.range(0)));
    record.Begin(ExerciseKind::WordProblem, QStringLiteral("N2(g) + 3 H2(g) -> 2 NH3(g)"));
    WorkWindow window(record, nullptr);
    window.Now = [] { return Heading.when; };
    window.show();
    window.CatchUp();
    QApplication::processEvents();
    for (auto _ : state) {
        record.Note(StepKind::ValueGiven, QStringLiteral("1 mole N2(g)"));
        window.CatchUp();
        benchmark::DoNotOptimize(window.Page()->document()->documentLayout()->documentSize());
        window.Page()->viewport()->repaint();
    }
}

double Least(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

double Most(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}

BENCHMARK(ReportOneExercise);
BENCHMARK(PageHtml)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(PageLaidOut)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(StepWithThePageOnShow)
    ->Arg(10)->Arg(100)->Arg(1000)
    ->Iterations(40)->Repetitions(7)->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Least)->ComputeStatistics("max", Most)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, whose constructor picks the platform; it replaces a value set
    // outside.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
