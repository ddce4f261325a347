// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reaction_setting.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr const char* Key = "reactions";
constexpr const char* ReportedKey = "reported-file";

// ~/.config/tavik/tavik.conf on Linux, named as a file: Qt's own settings, which the file
// dialogs would write, are sent nowhere (app/qt_prompts.cpp), and this one must not follow them.
QString SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavik/tavik.conf");
}

QString Value(const char* key)
{
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    return settings.value(QLatin1StringView(key)).toString();
}

void SetValue(const char* key, const QString& value)
{
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(QLatin1StringView(key), value);
}

}  // namespace

QString QtReactionSetting::Load() const
{
    return Value(Key);
}

void QtReactionSetting::Save(const QString& value)
{
    SetValue(Key, value);
}

QString QtReactionSetting::Reported() const
{
    return Value(ReportedKey);
}

void QtReactionSetting::SaveReported(const QString& stamp)
{
    SetValue(ReportedKey, stamp);
}
