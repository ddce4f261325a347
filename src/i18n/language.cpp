// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("tavik_");

// The program's own translation and Qt's, for the texts Qt draws: the standard buttons of the
// message boxes, the names of keys in tool tips, the edit boxes' context menus.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

std::unique_ptr<QTranslator> LoadTranslation(const QStringList& uiLanguages, QString* code)
{
    std::optional<QStringList> built;  // listed once a language other than English asks
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English || language == QLocale::C)
            return nullptr;
        const QString languageCode = QLocale::languageToCode(language);
        if (!built)
            built = TranslatedLanguages();
        if (!built->contains(languageCode))
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(Prefix + languageCode, Folder))
            continue;
        if (code)
            *code = languageCode;
        return translator;
    }
    return nullptr;
}

QString InstallTranslation(const QStringList& uiLanguages)
{
    Remove(Current().own);
    Remove(Current().qt);
    QString code;
    auto translator = LoadTranslation(uiLanguages, &code);
    if (!translator) {
        // The source texts, with the plural forms of their amounts ("1 gram of Na").
        auto plurals = std::make_unique<QTranslator>();
        if (plurals->load(QStringLiteral("english_plurals"), Folder)) {
            QCoreApplication::installTranslator(plurals.get());
            Current().own = std::move(plurals);
        }
        return {};
    }
    QCoreApplication::installTranslator(translator.get());
    Current().own = std::move(translator);
    // Without Qt's translations installed, Qt's few texts stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Current().qt = std::move(qt);
    }
    return code;
}

QLocale ProgramLocale()
{
    const QLocale system = QLocale::system();
    const QTranslator* own = Current().own.get();
    const QLocale::Language language = own ? QLocale(own->language()).language() : QLocale::English;
    // Without a language of its own ("C") the desktop's ways are still the ones to keep in English.
    if (system.language() == language || (language == QLocale::English && system.language() == QLocale::C))
        return system;
    return QLocale(language);
}

QStringList TranslatedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(Folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages.append(file.mid(Prefix.size(), file.size() - Prefix.size() - 3));
    return languages;
}
