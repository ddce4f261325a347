// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

std::string Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toLatin1().toStdString();
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> places)
{
    QString sentence = FromLatin1(text);
    // Filled lowest place first; the model's places (formulas, numbers, unit words) hold no
    // '%' that a later pass could take for a place.
    for (const std::string_view place : places)
        sentence = sentence.arg(FromLatin1(place));
    return sentence.toLatin1().toStdString();
}

QString FromLatin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
