// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does before it opens a window: --help and --version answered without a display,
// and a plain message instead of an abort when no display can be opened.
#pragma once

#include <QtGlobal>

#include <optional>
#include <ostream>
#include <span>
#include <string>

// The exit status when the arguments ask for the help text or the version, which go to out;
// nothing when the program should start (every other argument is left to Qt).
std::optional<int> AnswerCommandLine(std::span<char* const> arguments, std::ostream& out);

// The FILE of "--reactions FILE" or "--reactions=FILE" (the last one given); an empty text when
// the option has no file (AnswerCommandLine refuses that), nothing without the option.
std::optional<std::string> ReactionsOption(std::span<char* const> arguments);

// Holds back Qt's messages while the application connects to the display. When no platform can be
// opened, Qt would end the process with a fatal message and abort(); instead one line saying why goes
// to standard error and the process ends with status 1. Done() (or the destructor) hands the messages
// held back to the handler that was there before.
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    void Done();

private:
    bool done_ = false;
};
