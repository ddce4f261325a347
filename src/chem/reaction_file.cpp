// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/reaction_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUtf8StringView>

namespace {

// Finds, loads and parses a list of reactions. LoadReactionFile turns a path into bytes or a
// single Error, and ReadReactionText splits the bytes into lines, where a bad line adds a problem
// and reading goes on. FindSchoolReactionFile only names a path and does not open it.
QString ProblemAt(const QString& name, int line, const QString& reason)
{
    return QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(reason);
}

}  // namespace

TReactionFile ReadReactionText(const QString& name, const QByteArray& contents)
{
    TReactionFile file;
    file.Name = name;
    QByteArrayView rest(contents);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    int number = 0;
    while (!rest.isEmpty()) {
        // Counted before any line is skipped, so blank and comment lines count and the numbers
        // match those of a text editor.
        ++number;
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView bytes = end < 0 ? rest : rest.first(end);
        // A last line without a line break is still read, while a break at the very end adds no
        // empty line.
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Tested on the raw bytes, because fromUtf8 would replace bad sequences without reporting
        // them. It comes before the comment is cut, so a bad byte inside a comment is a problem
        // too.
        if (!QUtf8StringView(bytes).isValidUtf8()) {
            file.Problems.append(
                ProblemAt(name, number, QCoreApplication::translate("ReactionFile", "not UTF-8 text")));
            continue;
        }
        QString line = QString::fromUtf8(bytes);
        const qsizetype comment = line.indexOf(u'#');
        if (comment >= 0)
            line.truncate(comment);
        if (line.trimmed().isEmpty())
            continue;
        TReactionLine reaction = ParseReactionLine(line);
        if (reaction.Ok())
            file.Reactions.push_back(std::move(reaction));
        else
            file.Problems.append(ProblemAt(name, number, reaction.Error));
    }
    return file;
}

TReactionFile LoadReactionFile(const QString& path)
{
    QFile input(path);
    const QFileInfo info(path);
    QString error;
    // Asked before opening, so that a folder gets its own message.
    if (info.isDir())
        error = QCoreApplication::translate("ReactionFile", "it is a folder, not a file");
    else if (!input.open(QIODevice::ReadOnly))
        error = input.errorString();
    QByteArray contents;
    if (error.isEmpty()) {
        // One byte more than the limit is asked for, to tell a full file from an oversized one:
        // 4194304 bytes pass, 4194305 do not.
        contents = input.read(MaxReactionFileBytes + 1);
        if (contents.size() > MaxReactionFileBytes)
            error = QCoreApplication::translate("ReactionFile", "larger than %1 MB: no list of reactions")
                        .arg(MaxReactionFileBytes / (1024 * 1024));
        else if (input.error() != QFileDevice::NoError)
            error = input.errorString();
    }
    if (!error.isEmpty()) {
        TReactionFile file;
        file.Name = path;
        file.Error = QStringLiteral("%1: %2").arg(path, error);
        return file;
    }
    return ReadReactionText(path, contents);
}

QString FindSchoolReactionFile(const QProcessEnvironment& environment)
{
    // Relative folders in these variables are ignored, as the XDG base directory rules say.
    QStringList folders;
    QString home = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (home.isEmpty() && !environment.value(QStringLiteral("HOME")).isEmpty())
        home = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
    // May be empty when neither variable is set; the loop skips it. The user's folder goes first
    // and so wins over the shared ones.
    folders.append(home);
    QString dirs = environment.value(QStringLiteral("XDG_CONFIG_DIRS"));
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    folders.append(dirs.split(u':'));
    for (const QString& folder : folders) {
        // "/etc/xdg::conf" splits into three entries, of which only "/etc/xdg" is searched.
        if (folder.isEmpty() || QDir::isRelativePath(folder))
            continue;
        const QString path = folder + QStringLiteral("/tavik/reactions.txt");
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable())
            return path;
    }
    return {};
}
