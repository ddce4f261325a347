// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own reactions: a plain UTF-8 text file, one reaction a line, "#" starting a
// comment, blank lines ignored. The program only ever reads it.
#pragma once

#include "chem/reaction_text.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

// A file larger than this is no list of reactions; reading stops there.
inline constexpr qint64 MaxReactionFileBytes = 4 * 1024 * 1024;

struct TReactionFile {
    QString Name;                          // as the teacher gave it, for the messages
    std::vector<TReactionLine> Reactions;  // the good lines, in file order
    QStringList Problems;                  // "FILE:LINE: reason", one for each bad line
    // What a teacher may want to know of lines that are used: "FILE:LINE: note" for a substance
    // written (g) that is no gas at 0 °C and 1 atm, "FILE: note" once for a file that marks no
    // state at all.
    QStringList Notices;
    QString Error;                         // the file could not be read at all: why
};

// The reactions of a file's contents; `name` is what the messages call the file.
TReactionFile ReadReactionText(const QString& name, const QByteArray& contents);
// Reads the file at `path`. Anything but a regular file (a folder, a named pipe, a device) is
// refused before it is read, so that no read waits for a writer that never comes.
TReactionFile LoadReactionFile(const QString& path);

// Where a school puts its reactions for every student: the first of
// $XDG_CONFIG_HOME/tavik/reactions.txt (~/.config when unset) and tavik/reactions.txt in each
// folder of $XDG_CONFIG_DIRS (/etc/xdg when unset) that is a readable file; empty when none is.
QString FindSchoolReactionFile(const QProcessEnvironment& environment);
