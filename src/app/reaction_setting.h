// SPDX-License-Identifier: GPL-3.0-or-later
// The program's setting: which reactions the Reactions menu chose last, and which version of a
// teacher's file was last reported to the student, so that a file used at every start is
// reported once, not at every start.
#pragma once

#include <QString>

class ReactionSetting {
public:
    virtual ~ReactionSetting() = default;
    virtual QString Load() const = 0;
    virtual void Save(const QString& value) = 0;
    // The stamp of the file whose report the student was last shown (its path, size and time
    // of change); empty when none.
    virtual QString Reported() const = 0;
    virtual void SaveReported(const QString& stamp) = 0;
};

// Kept with QSettings in the desktop's configuration folder (~/.config/tavik/tavik.conf).
class QtReactionSetting : public ReactionSetting {
public:
    QString Load() const override;
    void Save(const QString& value) override;
    QString Reported() const override;
    void SaveReported(const QString& stamp) override;
};
