// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the frame and its help engine, and small text helpers shared by the pane tests.
#pragma once

#include "commands.h"
#include "frame_link.h"
#include "help.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Stands in for the main frame: it is MainFrame while it lives (the one before comes back
// after it) and counts the panes' hand-backs. onQuitReactions, when set, runs on each
// CmQuitReactions, as the real frame's next cycle would.
class StandInFrame : public TFrameLink {
public:
    StandInFrame();
    ~StandInFrame() override;
    StandInFrame(const StandInFrame&) = delete;
    StandInFrame& operator=(const StandInFrame&) = delete;

    void EndBalancing() override { ++endBalancing; }
    void CmQuitReactions() override;

    int endBalancing = 0;
    int quitReactions = 0;
    std::function<void()> onQuitReactions;

private:
    TFrameLink* previous_;
};

// The next stop of a command route after a pane: it takes the commands it lists and keeps
// them, in order.
class CommandLog : public CommandTarget {
public:
    explicit CommandLog(std::initializer_list<int> commands)
    {
        for (const int command : commands)
            Bind(command, [this, command] { taken.push_back(command); });
    }
    std::vector<int> taken;
};

// A help engine that opens nothing.
struct NoHelp : HelpEngine {
    void WinHelp(std::string_view, HelpCommand) override {}
};

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const QString& text);
