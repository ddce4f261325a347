// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the tutor against a bare Qt window, as whole processes: launched side by side in
// alternating order, each timed from its launch to its first paint, with its peak resident
// memory; prints the medians and their ratios as a table.
#include "first_paint.h"

#include <algorithm>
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

// Launches the program, reads the clock it printed at its first paint and waits for it.
Sample RunOnce(const char* program)
{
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
    char* argv[] = {const_cast<char*>(program), nullptr};

    pid_t child = 0;
    const long long launched = MonotonicNs();
    if (posix_spawn(&child, program, &actions, nullptr, argv, environ) != 0) {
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
    RunOnce(tutor);
    RunOnce(bare);

    std::vector<double> tutorMs, tutorRss, bareMs, bareRss;
    for (int i = 0; i < runs; ++i) {
        // ABBA order, so that neither program always runs right after the other.
        const bool tutorFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isTutor = (turn == 0) == tutorFirst;
            const Sample s = RunOnce(isTutor ? tutor : bare);
            (isTutor ? tutorMs : bareMs).push_back(s.firstPaintMs);
            (isTutor ? tutorRss : bareRss).push_back(s.peakRssMiB);
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up to the first paint, %d runs each, alternating (platform: %s)\n\n", runs,
                platform && *platform ? platform : (std::getenv("DISPLAY") ? "xcb" : "default"));
    std::printf("| Program | Median time to first paint | Peak RSS (median) |\n");
    std::printf("|---|---:|---:|\n");
    std::printf("| Bare Qt window (menu, tool bar, empty client) | %.1f ms | %.1f MiB |\n", Median(bareMs), Median(bareRss));
    std::printf("| Tutor (frame, four panes, welcome pane painted) | %.1f ms | %.1f MiB |\n", Median(tutorMs),
                Median(tutorRss));
    std::printf("| Ratio tutor / bare (goal: 1.3 and 1.2) | %.2f | %.2f |\n", Median(tutorMs) / Median(bareMs),
                Median(tutorRss) / Median(bareRss));
    unlink(log);
    if (ownRuntime)
        rmdir(runtime);
    return 0;
}
