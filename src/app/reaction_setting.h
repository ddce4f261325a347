// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one setting: which reactions the Reactions menu chose last.
#pragma once

#include <QString>

class ReactionSetting {
public:
    virtual ~ReactionSetting() = default;
    virtual QString Load() const = 0;
    virtual void Save(const QString& value) = 0;
};

// Kept with QSettings in the desktop's configuration folder (~/.config/tavik/tavik.conf).
class QtReactionSetting : public ReactionSetting {
public:
    QString Load() const override;
    void Save(const QString& value) override;
};
