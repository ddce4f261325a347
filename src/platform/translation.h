// SPDX-License-Identifier: GPL-3.0-or-later
// The student's language. Every text a student reads or hears is marked in the source, with
// QCoreApplication::translate where it is shown or with QT_TRANSLATE_NOOP in a table, and
// looked up when it is shown; the English of the source is what an English desktop, C or a
// language without a translation gets.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>

// A marked text in the language loaded.
QString Translated(const char* context, const char* text);

// A translated sentence with its numbered places (%1, %2, ...) filled in order, so that each
// language puts them where its grammar wants them: Filled(Translated(...), {...}).
QString Filled(const QString& sentence, std::initializer_list<QString> places);
