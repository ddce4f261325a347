// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator tells assistive technology: a spoken name for every key, which says
// what the key does, and a display named "display" whose description is the text on show.
#include "calc/calculator.h"

#include "support/scripted.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the calculator as a screen reader meets it, through Qt's accessibility interfaces instead
// of the widgets' own texts. One test looks the keys up by spoken name, clicks them in sequences
// and compares the results; the other follows the display's description through entry, result,
// error and clearing. Both work on a calculator built afresh by the fixture with scripted prompts,
// which also record the beeps. A widget without an accessible interface yields an empty text here,
// so it fails a comparison instead of crashing the test.
QString AccessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

class CalculatorAccessible : public testing::Test {
protected:
    CalculatorAccessible() : calc(prompts) {}

    QLabel* Display() const
    {
        // The label is found by its spoken name, so a renamed display gives null, which the caller
        // must check.
        for (QLabel* label : calc.findChildren<QLabel*>())
            if (AccessibleText(label, QAccessible::Name) == "display")
                return label;
        return nullptr;
    }

    // Must stay above calc, whose constructor receives it.
    ScriptedPrompts prompts;
    TCalculator calc;
};

}  // namespace

// A screen-reader user finds the keys by their spoken names and presses them: each sequence
// gives what the keys' names promise, and together the sequences use every key.
TEST_F(CalculatorAccessible, EveryKeyIsPressedByItsSpokenName)
{
    std::map<QString, QAccessibleInterface*> keys;
    for (QPushButton* button : calc.findChildren<QPushButton*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        // emplace refuses a name already in the map, which is how two keys with the same spoken
        // name are noticed.
        EXPECT_TRUE(keys.emplace(accessible->text(QAccessible::Name), accessible).second)
            << "two keys are called " << accessible->text(QAccessible::Name).toStdString();
    }
    struct Sequence {
        std::vector<const char*> names;
        const char* display;
    };
    // The results also show what a key does: in the clear entry row the 3 is dropped but the plus
    // stays, so 2 and 4 give 6. Angles are in degrees. A new key needs a row here, or the count at
    // the end of the test fails.
    const Sequence sequences[] = {
        {{"2", "plus", "3", "equals"}, "5"},
        {{"2", "minus", "3", "equals"}, "-1"},
        {{"7", "times", "8", "equals"}, "56"},
        {{"2", "divided by", "3", "equals"}, "0.66666667"},
        {{"2", "plus", "3", "clear entry", "4", "equals"}, "6"},
        {{"1", "0", "clear"}, ""},
        {{"3", "0", "sine"}, "0.5"},
        {{"6", "0", "cosine"}, "0.5"},
        {{"4", "5", "tangent"}, "1"},
        {{"1", "inverse sine"}, "90"},
        {{"1", "inverse cosine"}, "0"},
        {{"1", "inverse tangent"}, "45"},
        {{"3", "square"}, "9"},
        {{"9", "square root"}, "3"},
        {{"decimal point", "5"}, ".5"},
        {{"2", "exponent entry"}, "2 +00"},
        {{"2", "change sign"}, "-2"},
        {{"4", "reciprocal"}, "0.25"},
    };
    std::set<QString> pressed;
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.display);
        // Called directly and not through a key, so it does not count as a press of "clear".
        calc.ClearAll();
        for (const char* name : sequence.names) {
            const auto key = keys.find(QString::fromLatin1(name));
            ASSERT_NE(key, keys.end()) << "no key is called " << name;
            // Only confirms that assistive technology is offered a press action; the action is not
            // triggered.
            QAccessibleActionInterface* action = key->second->actionInterface();
            ASSERT_TRUE(action && action->actionNames().contains(QAccessibleActionInterface::pressAction()));
            // The press action clicks after a delay; the click itself, at once.
            QTest::mouseClick(qobject_cast<QPushButton*>(key->second->object()), Qt::LeftButton);
            pressed.insert(key->first);
        }
        EXPECT_EQ(calc.DisplayText(), sequence.display);
    }
    // Names enter pressed only after being found in keys, so equal sizes mean that no key was left
    // out.
    EXPECT_EQ(pressed.size(), keys.size()) << "a key no sequence presses";
    EXPECT_TRUE(prompts.beeps.empty());
    EXPECT_EQ(AccessibleText(&calc, QAccessible::Name), "Calculator");
}

TEST_F(CalculatorAccessible, TheDisplayReadsAsItStands)
{
    QLabel* display = Display();
    ASSERT_NE(display, nullptr);
    struct Step {
        const char* name;
        std::vector<CalcKey> keys;
        const char* told;
    };
    // The steps build on each other without clearing in between: 6.02 gets the exponent 23, and
    // doubling that gives 1.204 +24. The error comes from the inverse sine of 1.5, which is
    // outside its domain. Reordering the steps changes what they should tell.
    const Step steps[] = {
        {"an empty display", {}, "empty"},
        {"a typed mantissa", {CalcKey::Digit6, CalcKey::Point, CalcKey::Digit0, CalcKey::Digit2}, "6.02"},
        {"exponent entry", {CalcKey::Exponent, CalcKey::Digit2, CalcKey::Digit3}, "6.02 +23"},
        {"a result", {CalcKey::Times, CalcKey::Digit2, CalcKey::Equals}, "1.204 +24"},
        {"an error", {CalcKey::Clear, CalcKey::Digit1, CalcKey::Point, CalcKey::Digit5, CalcKey::ArcSin}, "-Error-"},
        {"cleared", {CalcKey::Clear}, "empty"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (const CalcKey key : step.keys)
            QTest::mouseClick(calc.Button(key), Qt::LeftButton);
        EXPECT_EQ(AccessibleText(display, QAccessible::Description), step.told);
    }
    // The last step has already emptied the display; clearing again by the method must leave the
    // description as it is.
    calc.ClearAll();
    EXPECT_EQ(AccessibleText(display, QAccessible::Description), "empty");
}
