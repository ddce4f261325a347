// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator tells assistive technology: a spoken name for every key, and a display
// named "display" whose description is the text on show.
#include "calculator.h"

#include "scripted.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

struct KeyName {
    int id;
    const char* name;
};

const std::vector<KeyName> KeyNames = {
    {200, "0"},
    {201, "1"},
    {202, "2"},
    {203, "3"},
    {204, "4"},
    {205, "5"},
    {206, "6"},
    {207, "7"},
    {208, "8"},
    {209, "9"},
    {210, "plus"},
    {211, "minus"},
    {212, "times"},
    {213, "divided by"},
    {214, "equals"},
    {215, "clear"},
    {216, "sine"},
    {217, "cosine"},
    {218, "tangent"},
    {219, "inverse sine"},
    {220, "inverse cosine"},
    {221, "inverse tangent"},
    {222, "square"},
    {223, "square root"},
    {224, "decimal point"},
    {226, "clear entry"},
    {227, "exponent entry"},
    {228, "change sign"},
    {229, "reciprocal"},
};

class CalculatorAccessible : public testing::Test {
protected:
    CalculatorAccessible() : calc(prompts) {}

    QLabel* Display() const
    {
        for (QLabel* label : calc.findChildren<QLabel*>())
            if (AccessibleText(label, QAccessible::Name) == "display")
                return label;
        return nullptr;
    }

    ScriptedPrompts prompts;
    TCalculator calc;
};

}  // namespace

TEST_F(CalculatorAccessible, EveryKeyHasItsSpokenName)
{
    for (const KeyName& key : KeyNames) {
        SCOPED_TRACE(key.id);
        QPushButton* button = calc.Button(key.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(AccessibleText(button, QAccessible::Name), key.name);
    }
    EXPECT_EQ(calc.findChildren<QPushButton*>().size(), qsizetype(KeyNames.size()));
    EXPECT_EQ(AccessibleText(&calc, QAccessible::Name), "Calculator");
}

TEST_F(CalculatorAccessible, TheDisplayReadsAsItStands)
{
    QLabel* display = Display();
    ASSERT_NE(display, nullptr);
    struct Step {
        const char* name;
        std::vector<int> keys;
        const char* told;
    };
    const Step steps[] = {
        {"an empty display", {}, "empty"},
        {"a typed mantissa", {206, 224, 200, 202}, "6.02"},
        {"exponent entry", {227, 202, 203}, "6.02 +23"},
        {"a result", {212, 202, 214}, "1.204 +24"},
        {"an error", {215, 201, 224, 205, 219}, "-Error-"},
        {"cleared", {215}, "empty"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (const int id : step.keys)
            QTest::mouseClick(calc.Button(id), Qt::LeftButton);
        EXPECT_EQ(AccessibleText(display, QAccessible::Description), step.told);
    }
    calc.ClearAll();
    EXPECT_EQ(AccessibleText(display, QAccessible::Description), "empty");
}
