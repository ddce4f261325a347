// SPDX-License-Identifier: GPL-3.0-or-later
// Test stand-ins for the program's surroundings: generators that return scripted values or
// ignore the frame's seeding, prompts that answer from a queue and record what was shown, and
// prompts that answer nothing.
#pragma once

#include "platform/prompts.h"
#include "platform/random.h"

#include <QString>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Returns the scripted values in order; running out is a test failure (and yields 0).
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : values_(values) {}
    void Push(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    // The value r that draws index i of n (the smallest r with r * n / 32768 == i).
    static int For(int index, int n) { return (index * 32768 + n - 1) / n; }
    void PushIndex(int index, int n) { values_.push_back(For(index, n)); }
    int Next() override;
    std::size_t Left() const { return values_.size(); }

private:
    std::deque<int> values_;
};

// The program's generator from a fixed seed; the frame's seeding from the clock leaves it alone.
class FixedRandom : public ClassicRandEngine {
public:
    using ClassicRandEngine::ClassicRandEngine;
    void Seed(std::uint32_t) override {}
};

// Shows nothing and cancels every dialog.
class SilentPrompts : public Prompts {
public:
    void Message(QWidget*, const QString&, const QString&, MsgIcon) override {}
    void Beep(Sound) override {}
    bool CorrectDialog(QWidget*) override { return false; }
    bool ValueDialog(QWidget*, std::string&) override { return false; }
    bool AnswerDialog(QWidget*, std::string&) override { return false; }
};

struct ShownMessage {
    QString text;
    QString caption;
    MsgIcon icon;
};

enum class DialogKind { Correct, Value, Answer };

struct ShownDialog {
    DialogKind kind;
    std::string buffer;  // the text the dialog showed on opening
};

// Answers dialogs from queues; an unscripted dialog is a test failure and is cancelled.
class ScriptedPrompts : public Prompts {
public:
    void Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon) override;
    void Beep(Sound sound) override;
    bool CorrectDialog(QWidget* owner) override;
    bool ValueDialog(QWidget* owner, std::string& buffer) override;
    bool AnswerDialog(QWidget* owner, std::string& buffer) override;

    // Queues the button that ends the next "Ta Da !!!!!" dialog.
    void QueueCorrect(bool confirmed) { correct_.push_back(confirmed); }
    // Queues what the next value or answer dialog returns: OK with a text, or Cancel.
    void QueueText(std::string text) { texts_.push_back({true, std::move(text)}); }
    void QueueCancel() { texts_.push_back({false, {}}); }

    std::vector<ShownMessage> messages;
    std::vector<Sound> beeps;
    std::vector<ShownDialog> dialogs;

    // The texts of the messages shown, in order.
    std::vector<QString> MessageTexts() const;
    bool Drained() const { return correct_.empty() && texts_.empty(); }

private:
    struct Reply {
        bool ok;
        std::string text;
    };
    bool Entry(DialogKind kind, std::string& buffer);

    std::deque<bool> correct_;
    std::deque<Reply> texts_;
};

// Scripted prompts that also let a test look at the pane while a message or the answer dialog
// is open: onMessage runs with each message's text once it is recorded, onAnswer as the answer
// dialog opens.
class WatchedPrompts : public ScriptedPrompts {
public:
    void Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon) override;
    bool AnswerDialog(QWidget* owner, std::string& buffer) override;

    std::function<void(const QString&)> onMessage;
    std::function<void()> onAnswer;
};

// Fails the test when scripted draws or dialog replies were left unused.
void ExpectScriptsUsedUp(const ScriptedRandom& random, const ScriptedPrompts& prompts);
