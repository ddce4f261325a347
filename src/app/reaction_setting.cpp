// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reaction_setting.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr const char* Key = "reactions";

// ~/.config/tavik/tavik.conf on Linux, named as a file: Qt's own settings, which the file
// dialogs would write, are sent nowhere (app/qt_prompts.cpp), and this one must not follow them.
QString SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavik/tavik.conf");
}

}  // namespace

QString QtReactionSetting::Load() const
{
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    return settings.value(QLatin1StringView(Key)).toString();
}

void QtReactionSetting::Save(const QString& value)
{
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(QLatin1StringView(Key), value);
}
