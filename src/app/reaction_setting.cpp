// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reaction_setting.h"

#include <QSettings>

namespace {

// Keeps the reactions choice as one string in the user's settings, opening QSettings afresh for
// each load or save.
constexpr const char* Key = "reactions";

// ~/.config/tavik/tavik.conf on Linux.
const QString Organization = QStringLiteral("tavik");

}  // namespace

QString QtReactionSetting::Load() const
{
    // A key never saved gives an empty string, which StartWithReactions takes as no choice made.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Organization);
    return settings.value(QLatin1StringView(Key)).toString();
}

void QtReactionSetting::Save(const QString& value)
{
    // Being local, it writes the value out when destroyed at the end of the call.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Organization);
    settings.setValue(QLatin1StringView(Key), value);
}
