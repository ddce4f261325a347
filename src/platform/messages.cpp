// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

void Prompts::Show(QWidget* owner, MessageId id)
{
    const MessageText& message = TextOf(id);
    Message(owner, message.text, message.caption, message.icon);
}
