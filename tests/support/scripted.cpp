// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted.h"

#include <gtest/gtest.h>

// Answers the program's draws and dialogs from queues filled by the test, taking each value from
// the front and recording each dialog before answering it. An empty queue adds a test failure but
// still returns 0 or Cancel, so the test runs on. ExpectScriptsUsedUp catches the opposite case,
// replies that nobody asked for.
int ScriptedRandom::Next()
{
    if (values_.empty()) {
        ADD_FAILURE() << "the generator was asked for more values than scripted";
        return 0;
    }
    const int value = values_.front();
    values_.pop_front();
    return value;
}

void ScriptedPrompts::Message(QWidget*, const QString& text, const QString& caption, MsgIcon icon)
{
    messages.push_back({text, caption, icon});
}

void ScriptedPrompts::Beep(Sound sound)
{
    beeps.push_back(sound);
}

bool ScriptedPrompts::CorrectDialog(QWidget*)
{
    dialogs.push_back({DialogKind::Correct, {}});
    if (correct_.empty()) {
        ADD_FAILURE() << "an unscripted \"Ta Da !!!!!\" dialog";
        return false;
    }
    const bool confirmed = correct_.front();
    correct_.pop_front();
    return confirmed;
}

bool ScriptedPrompts::ValueDialog(QWidget*, std::string& buffer)
{
    return Entry(DialogKind::Value, buffer);
}

bool ScriptedPrompts::AnswerDialog(QWidget*, std::string& buffer)
{
    return Entry(DialogKind::Answer, buffer);
}

bool ScriptedPrompts::Entry(DialogKind kind, std::string& buffer)
{
    // Recorded before the reply overwrites buffer, so dialogs keeps the text shown on opening.
    dialogs.push_back({kind, buffer});
    if (texts_.empty()) {
        ADD_FAILURE() << "an unscripted entry dialog";
        return false;
    }
    Reply reply = texts_.front();
    texts_.pop_front();
    // Cancel leaves the caller's buffer as it was; OK cuts the text to EntryLimit characters.
    if (reply.ok)
        buffer = reply.text.substr(0, EntryLimit);
    return reply.ok;
}

std::vector<QString> ScriptedPrompts::MessageTexts() const
{
    std::vector<QString> texts;
    for (const ShownMessage& m : messages)
        texts.push_back(m.text);
    return texts;
}

void WatchedPrompts::Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon)
{
    // Recorded first, so onMessage already finds this message in messages.
    ScriptedPrompts::Message(owner, text, caption, icon);
    if (onMessage)
        onMessage(text);
}

bool WatchedPrompts::AnswerDialog(QWidget* owner, std::string& buffer)
{
    // Runs before a reply is taken from the queue, so onAnswer can still queue the one for this
    // dialog.
    if (onAnswer)
        onAnswer();
    return ScriptedPrompts::AnswerDialog(owner, buffer);
}

void ExpectScriptsUsedUp(const ScriptedRandom& random, const ScriptedPrompts& prompts)
{
    EXPECT_EQ(random.Left(), 0u) << "scripted draws left over";
    EXPECT_TRUE(prompts.Drained()) << "scripted dialogs left over";
}
