// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the frame and its help engine, and small text helpers shared by the pane tests.
#pragma once

#include "platform/help.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TPane;

// Stands in for the frame where a pane hands it back: counts the pane's CycleCompleted and
// then runs then, when set, as the real frame's next cycle would.
struct CycleWatch {
    explicit CycleWatch(TPane& pane);
    int completed = 0;
    std::function<void()> then;
};

// A help engine that opens nothing.
struct NoHelp : HelpEngine {
    void Command(std::string_view, HelpCommand) override {}
};

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const QString& text);
