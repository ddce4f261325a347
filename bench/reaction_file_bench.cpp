// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a teacher's file of 10,000 reactions: every line read, its formulas parsed and the
// reaction balanced (half of them written without coefficients, one line in twenty bad). The
// goal is well under 100 ms.
#include "chem/reaction_bank.h"
#include "chem/reaction_file.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace {

QByteArray TenThousandLines()
{
    std::vector<QByteArray> lines;
    for (int level = 1; level <= BankLevels; ++level)
        for (const char* line : BankLines(level))
            lines.emplace_back(line);
    const QRegularExpression coefficient(QStringLiteral("(^|(?<=[>+] ))\\d+ "));
    QByteArray text = "# a class's reactions\n";
    for (int i = 1; i < 10'000; ++i) {
        QByteArray line = lines[std::size_t(i) % lines.size()];
        if (i % 2 == 1)  // the same reaction for the balancer to find
            line = QString::fromUtf8(line).remove(coefficient).toUtf8();
        if (i % 20 == 7)
            line.replace("O2", "Q2");
        text += line + '\n';
    }
    return text;
}

void LoadTenThousandLines(benchmark::State& state)
{
    const QByteArray text = TenThousandLines();
    std::size_t reactions = 0;
    for (auto _ : state) {
        const TReactionFile file = ReadReactionText(QStringLiteral("class.txt"), text);
        reactions = file.Reactions.size();
        benchmark::DoNotOptimize(reactions);
    }
    state.counters["lines"] = double(text.count('\n'));
    state.counters["good"] = double(reactions);
}
BENCHMARK(LoadTenThousandLines)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
