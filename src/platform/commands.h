// SPDX-License-Identifier: GPL-3.0-or-later
// Command numbers travel along a route of windows (the current pane, the frame, the
// application); the first whose table lists a command handles it.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    bool Handles(int command) const;
    // Runs the handler of the command; false when the table does not list it.
    bool Execute(int command);

protected:
    // Adds an entry to the response table.
    void Bind(int command, std::function<void()> handler);

private:
    std::vector<std::pair<int, std::function<void()>>> table_;
};

// Sends the command to the first target on the route that handles it; null targets are
// skipped. False when none does.
bool RouteCommand(std::initializer_list<CommandTarget*> route, int command);
// True when some target on the route handles the command (a button for it is enabled).
bool RouteHandles(std::initializer_list<CommandTarget*> route, int command);
