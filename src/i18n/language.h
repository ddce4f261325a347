// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the student's language: the translations are built into the program, one for each
// language of src/i18n/tavik_<language>.ts.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// Installs the translation of the first language in `uiLanguages` (as QLocale::uiLanguages
// gives them, most wanted first: "de-DE", "es", "C") that is English or has a translation,
// in place of the one installed before. English comes with the source texts, so an English
// language or the untranslated "C", or none with a translation, installs only the plural forms
// of the source's amounts ("1 gram of Na", "2 grams of Na"). Returns the language installed
// ("de", "es"), or an empty text for the source texts.
QString InstallTranslation(const QStringList& uiLanguages);

// The program's translation for the first language of `uiLanguages` that is English or has one,
// chosen as InstallTranslation chooses it, loaded but not installed: for what the program says
// before it has an application to install it in (its command line). Null for the source texts.
std::unique_ptr<QTranslator> LoadTranslation(const QStringList& uiLanguages, QString* code = nullptr);

// The locale of the language installed, for what the program writes in it, such as dates: the
// desktop's own where its language is that one (so "de-AT" keeps Austria's ways), the
// language's usual one otherwise. English, the source texts' language, for none installed.
QLocale ProgramLocale();

// The languages built in besides English, as "de", "es".
QStringList TranslatedLanguages();
