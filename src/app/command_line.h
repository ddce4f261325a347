// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does before it opens a window: the command line read and answered without a
// display (--help, --version, and a refusal of what it does not understand), and a plain message
// instead of an abort when no display can be opened.
#pragma once

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// The exit status of a command line that is refused: an unknown option or argument, or an option
// without the argument it needs.
inline constexpr int CommandLineRefused = 2;

// What the command line asks for.
struct CommandLine {
    // Set when the program ends at once with this status: 0 after the help text or the version,
    // CommandLineRefused after saying on the error stream what is wrong.
    std::optional<int> exitStatus;
    // --reactions FILE: the file this run takes its reactions from.
    std::optional<std::string> reactionsFile;
    // The program's name and the standard Qt options with their arguments, in their order: what
    // QApplication is to read. The tutor's own options are not among them.
    std::vector<char*> qtArguments;
};

// Reads the arguments (the program's name first) in their order; the help text and the version
// go to out, a refusal to err, in UTF-8 and in the first of the student's languages that the
// program speaks (uiLanguages gives them in QLocale::uiLanguages' order, asked only when there is
// something to say; none for the source texts). The first of them that ends the program decides.
CommandLine ParseCommandLine(std::span<char* const> arguments, std::ostream& out, std::ostream& err,
                             const std::function<QStringList()>& uiLanguages = {});

// Holds back Qt's messages while the application connects to the display. When no platform can be
// opened, Qt would end the process with a fatal message and abort(); instead one line saying why goes
// to standard error, in the first of the student's languages that the program speaks (asked only
// then), and the process ends with status 1. Done() (or the destructor) hands the messages held
// back to the handler that was there before.
class DisplayConnection {
public:
    explicit DisplayConnection(std::function<QStringList()> uiLanguages = {});
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    void Done();

private:
    bool done_ = false;
};
