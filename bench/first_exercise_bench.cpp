// SPDX-License-Identifier: GPL-3.0-or-later
// The first F2 and the first F3 after a teacher's file of 1,000, 10,000 and 60,000 good lines:
// the exercise builds its catalogue from the set and the frame finds the width its widest line
// needs. Each run starts a fresh frame with the file taken and times the key alone.
#include "app/main_window.h"
#include "app/tutor_app.h"
#include "chem/reaction_bank.h"
#include "platform/random.h"
#include "support/frame_fakes.h"
#include "support/scripted.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The bank's reactions, all levels, again and again.
QString FileOf(const QTemporaryDir& dir, int lines)
{
    std::vector<const char*> bank;
    for (int level = 1; level <= BankLevels; ++level)
        for (const char* line : BankLines(level))
            bank.push_back(line);
    const QString path = dir.filePath(QStringLiteral("class-%1.txt").arg(lines));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < lines; ++i) {
        file.write(bank[std::size_t(i) % bank.size()]);
        file.write("\n");
    }
    return path;
}

QTemporaryDir& Files()
{
    static QTemporaryDir dir;
    return dir;
}

// F2 alone, or F2 and then the F3 that is timed.
void FirstKeyAfterASet(benchmark::State& state, bool f3)
{
    const QString path = FileOf(Files(), int(state.range(0)));
    FixedRandom random(1);
    SilentPrompts prompts;
    NoHelp help;
    for (auto _ : state) {
        TutorApp app({random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false});
        app.InitInstance();
        MainWindow& frame = *app.MainWindow();
        frame.Sets().UseFile(path, false);
        QApplication::processEvents();
        QElapsedTimer clock;
        if (!f3)
            clock.start();
        frame.Action(Command::Balancing)->trigger();
        if (f3) {
            clock.start();
            frame.Action(Command::Problems)->trigger();
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

void FirstF2(benchmark::State& state)
{
    FirstKeyAfterASet(state, false);
}

void FirstF3AfterF2(benchmark::State& state)
{
    FirstKeyAfterASet(state, true);
}

void Statistics(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000)->Arg(10'000)->Arg(60'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
    b->ReportAggregatesOnly(true);
}
BENCHMARK(FirstF2)->Apply(Statistics);
BENCHMARK(FirstF3AfterF2)->Apply(Statistics);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
