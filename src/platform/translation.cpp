// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translation.h"

QString Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QString Filled(const QString& text, std::initializer_list<QString> places)
{
    QString sentence = text;
    // Filled lowest place first; the model's places (formulas, numbers, unit words) hold no
    // '%' that a later pass could take for a place.
    for (const QString& place : places)
        sentence = sentence.arg(place);
    return sentence;
}
