// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"

#include "platform/translation.h"

void Prompts::Show(QWidget* owner, MessageId id)
{
    const MessageText& message = TextOf(id);
    // data() drops the length, so each text and caption in the table must stay a whole,
    // null-terminated literal.
    Message(owner, Translated("Messages", message.text.data()), Translated("Messages", message.caption.data()),
            message.icon);
}

void Prompts::UseCalculator(const QWidget*, TCalculator*) {}

QString Prompts::ChooseReactionFile(QWidget*, const QString&)
{
    // The default gives a null QString, for which isEmpty() is true.
    return {};
}
