// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Builds command targets whose handlers append their own name and the command number to one shared
// log, then routes commands through ordered lists of them. The log shows which target answered and
// the return value whether one did.
struct Target : CommandTarget {
    Target(std::string name, std::initializer_list<int> commands, std::string& log)
    {
        for (int c : commands)
            Bind(c, [&log, name, c] { log += name + std::to_string(c) + " "; });
    }
};
}  // namespace

TEST(CommandRoute, FirstTargetThatListsTheCommandHandlesIt)
{
    std::string log;
    Target pane("pane", {201, 350}, log), frame("frame", {101, 350}, log), app("app", {24340}, log);
    // Pane and frame both bind 350, yet the log gains only "pane350 ".
    EXPECT_TRUE(RouteCommand({&pane, &frame, &app}, 350));
    EXPECT_TRUE(RouteCommand({&pane, &frame, &app}, 101));
    EXPECT_TRUE(RouteCommand({&pane, &frame, &app}, 24340));
    EXPECT_FALSE(RouteCommand({&pane, &frame, &app}, 999));
    EXPECT_EQ(log, "pane350 frame101 app24340 ");
    EXPECT_TRUE(RouteHandles({&pane, &frame}, 201));
    EXPECT_FALSE(RouteHandles({nullptr, &frame}, 201));
}
