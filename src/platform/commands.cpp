// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <algorithm>

// Keeps handlers in a table searched in the order of binding, so the first entry wins when a
// number is bound twice. Routing asks Handles of each target in turn and runs only the first
// match.
bool CommandTarget::Handles(int command) const
{
    return std::ranges::any_of(table_, [command](const auto& entry) { return entry.first == command; });
}

bool CommandTarget::Execute(int command)
{
    for (const auto& [number, handler] : table_) {
        if (number == command) {
            // A handler must not call Bind on its own target, as a growing table_ may move the
            // function being run.
            handler();
            return true;
        }
    }
    return false;
}

void CommandTarget::Bind(int command, std::function<void()> handler)
{
    table_.emplace_back(command, std::move(handler));
}

bool RouteCommand(std::initializer_list<CommandTarget*> route, int command)
{
    for (CommandTarget* target : route)
        if (target && target->Handles(command))
            return target->Execute(command);
    return false;
}

bool RouteHandles(std::initializer_list<CommandTarget*> route, int command)
{
    return std::ranges::any_of(route, [command](CommandTarget* t) { return t && t->Handles(command); });
}
