// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests of the model with a QCoreApplication alone: no platform, no screen, no fonts,
// so that a model that reached for any of them would fail here. Listing the tests runs none and
// needs no application.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<QCoreApplication> app;
    if (!GTEST_FLAG_GET(list_tests))
        app.emplace(argc, argv);
    return RUN_ALL_TESTS();
}
