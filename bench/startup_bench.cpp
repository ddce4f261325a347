// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the tutor against a bare Qt window, as whole processes: launched side by side in
// alternating order, each timed from its launch to its first paint, with its peak resident
// memory; then each run once under callgrind, which counts the instructions to the first
// paint the same every time. Prints the medians, the ratios of the runs paired side by side
// and the instruction counts as tables.
#include "first_paint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Sample {
    double firstPaintMs;
    double peakRssMiB;
};

// Where a launched program's complaints go; shown only when it fails.
std::string ErrorLog;

// Launches the command, reads the clock its program printed at its first paint and waits for it.
Sample RunOnce(const std::vector<std::string>& command)
{
    const char* program = command.front().c_str();
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, ErrorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    const long long launched = MonotonicNs();
    if (posix_spawnp(&child, program, &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    std::string printed;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, std::size_t(n));
    close(out[0]);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const long long painted = std::atoll(printed.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted <= launched) {
        std::fprintf(stderr, "%s did not end after its first paint (status %d, output \"%s\"); it said:\n", program,
                     status, printed.c_str());
        if (FILE* log = std::fopen(ErrorLog.c_str(), "r")) {
            for (int c; (c = std::fgetc(log)) != EOF;)
                std::fputc(c, stderr);
            std::fclose(log);
        }
        std::exit(1);
    }
    return {double(painted - launched) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each tutor run over the bare run beside it, as minimum / median / maximum.
std::string PairedRatios(const std::vector<double>& tutor, const std::vector<double>& bare)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < tutor.size(); ++i)
        ratios.push_back(tutor[i] / bare[i]);
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.2f / %.2f / %.2f", *least, Median(ratios), *most);
    return text;
}

// The number with its digits in groups of three: 66,428,925.
std::string Grouped(std::uint64_t n)
{
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// The instructions the program runs from its launch to its end after the first paint, as
// callgrind counts them.
std::uint64_t Instructions(const char* program)
{
    char log[] = "/tmp/tavik-bench-callgrind-XXXXXX";
    const int logFile = mkstemp(log);
    if (logFile < 0) {
        std::perror("mkstemp");
        std::exit(1);
    }
    close(logFile);
    RunOnce({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", std::string("--log-file=") + log,
             program});
    std::uint64_t collected = 0;
    if (FILE* file = std::fopen(log, "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, file))
            if (const char* found = std::strstr(line, "Collected : "))
                collected = std::strtoull(found + std::strlen("Collected : "), nullptr, 10);
        std::fclose(file);
    }
    unlink(log);
    if (collected == 0) {
        std::fprintf(stderr, "callgrind counted no instructions for %s\n", program);
        std::exit(1);
    }
    return collected;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const char* tutor = TAVIK_STARTUP_TUTOR;
    const char* bare = TAVIK_STARTUP_BARE;
    // A desktop session has a runtime folder; without one every launch would warn.
    char runtime[] = "/tmp/tavik-bench-XXXXXX";
    const bool ownRuntime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
    if (ownRuntime)
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    char log[] = "/tmp/tavik-bench-log-XXXXXX";
    const int logFile = mkstemp(log);
    if (logFile < 0) {
        std::perror("mkstemp");
        return 1;
    }
    close(logFile);
    ErrorLog = log;

    // One unmeasured launch each brings the libraries and fonts into the page cache.
    RunOnce({tutor});
    RunOnce({bare});

    std::vector<double> tutorMs, tutorRss, bareMs, bareRss;
    for (int i = 0; i < runs; ++i) {
        // ABBA order, so that neither program always runs right after the other.
        const bool tutorFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isTutor = (turn == 0) == tutorFirst;
            const Sample s = RunOnce({isTutor ? tutor : bare});
            (isTutor ? tutorMs : bareMs).push_back(s.firstPaintMs);
            (isTutor ? tutorRss : bareRss).push_back(s.peakRssMiB);
        }
    }

    const std::uint64_t tutorInstructions = Instructions(tutor);
    const std::uint64_t bareInstructions = Instructions(bare);

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up to the first paint, %d runs each, alternating (platform: %s)\n\n", runs,
                platform && *platform ? platform : (std::getenv("DISPLAY") ? "xcb" : "default"));
    std::printf("| Program | Time to first paint (median) | Peak RSS (median) |\n");
    std::printf("|---|---:|---:|\n");
    std::printf("| Bare Qt window (menu, tool bar, empty client) | %.1f ms | %.1f MiB |\n", Median(bareMs),
                Median(bareRss));
    std::printf("| Tutor (frame, four panes, welcome pane painted) | %.1f ms | %.1f MiB |\n", Median(tutorMs),
                Median(tutorRss));
    std::printf("| Tutor / bare, runs paired: min / median / max (goal: 1.3 and 1.2) | %s | %s |\n\n",
                PairedRatios(tutorMs, bareMs).c_str(), PairedRatios(tutorRss, bareRss).c_str());
    std::printf("| Instructions to the first paint (callgrind) | Bare Qt window | Tutor | Tutor / bare (goal: 1.15) |\n");
    std::printf("|---|---:|---:|---:|\n");
    std::printf("| From launch to the exit after it, libraries loaded included | %s | %s | %.3f |\n",
                Grouped(bareInstructions).c_str(), Grouped(tutorInstructions).c_str(),
                double(tutorInstructions) / double(bareInstructions));
    unlink(log);
    if (ownRuntime)
        rmdir(runtime);
    return 0;
}
