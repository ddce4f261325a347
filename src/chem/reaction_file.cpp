// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/reaction_file.h"

#include "chem/gas_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUtf8StringView>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ProblemAt(const QString& name, int line, const QString& reason)
{
    return QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(reason);
}

QString NotARegularFile()
{
    return QCoreApplication::translate("ReactionFile", "not a regular file (a named pipe, a device or a socket)");
}

// Opens the path for reading without waiting: a named pipe put in the place of the file after it
// was looked at would make a plain open wait for a writer. The descriptor of a regular file, or
// -1 with the reason in `error`.
int OpenRegularFile(const QString& path, QString& error)
{
    // O_CLOEXEC keeps the descriptor out of programs started by this one.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        error = qt_error_string(errno);  // as QFile words it
        return -1;
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so what is checked is what will be read even if the
    // path is replaced meanwhile. A failed fstat gets the same message.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        error = NotARegularFile();
        return -1;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // From here the caller owns the descriptor, in blocking mode again.
    return descriptor;
}

// A note for each substance of a good line that is written (g) but boils above 0 °C.
void NoteCondensingGases(const QString& name, int line, const TReactionLine& reaction, QStringList& notices)
{
    for (const TReactionTerm& term : reaction.Terms) {
        if (term.Formula.State != u"g" || IsGasAtZeroCelsius(term.Formula))
            continue;
        // From kelvins: 373.15 becomes 100, shown without decimals.
        const double celsius = *BoilingPointAtOneAtm(term.Formula) - 273.15;
        notices.append(ProblemAt(name, line, QCoreApplication::translate("ReactionFile", "%1 boils at %2 °C, so it is no gas at "
                                                                                         "0 °C and 1 atm: it keeps its (g), "
                                                                                         "but no volume of it is asked")
                                                 .arg(term.Formula.Written())
                                                 .arg(QString::number(celsius, 'f', 0))));
    }
}

// One state of any kind is enough: a file whose only mark is an (s) counts as marking states.
bool MarksAnyState(const std::vector<TReactionLine>& reactions)
{
    for (const TReactionLine& reaction : reactions)
        for (const TReactionTerm& term : reaction.Terms)
            if (!term.Formula.State.isEmpty())
                return true;
    return false;
}

}  // namespace

// Splits the raw bytes into lines before decoding them, so a line in another encoding costs only
// itself. No byte of a longer UTF-8 character equals '\n', so the split cannot cut one in two.
TReactionFile ReadReactionText(const QString& name, const QByteArray& contents)
{
    TReactionFile file;
    file.Name = name;
    QByteArrayView rest(contents);
    // The byte order mark some editors put first would otherwise be read as part of the first
    // line's first formula.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    int number = 0;
    bool utf8 = true;
    while (!rest.isEmpty()) {
        // Counted before any line is skipped, so blank, comment and undecodable lines count too
        // and the number matches what an editor shows.
        ++number;
        // The last line may lack its newline: "a\nb" gives "a" and "b". A newline at the very end
        // adds no further line, as nothing is left after it.
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView bytes = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        // Drops the carriage return of files with CRLF line ends.
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Tested before decoding, because fromUtf8 would quietly put replacement characters for
        // the bad bytes. As comments are cut off only later, a bad byte inside a comment is a
        // problem as well.
        if (!QUtf8StringView(bytes).isValidUtf8()) {
            // The first such line says what to do; a file saved in another encoding has many.
            file.Problems.append(ProblemAt(
                name, number,
                utf8 ? QCoreApplication::translate("ReactionFile", "not UTF-8 text, the first line that is not: save the file "
                                                                   "as UTF-8 (Unicode) text")
                     : QCoreApplication::translate("ReactionFile", "not UTF-8 text")));
            utf8 = false;
            continue;
        }
        QString line = QString::fromUtf8(bytes);
        // A "#" may also follow a reaction: "2 H2 + O2 -> 2 H2O # water" keeps what stands before
        // it.
        const qsizetype comment = line.indexOf(u'#');
        if (comment >= 0)
            line.truncate(comment);
        if (line.trimmed().isEmpty())
            continue;
        TReactionLine reaction = ParseReactionLine(line);
        if (reaction.Ok()) {
            // Must come before the push_back, which moves the terms out of `reaction`.
            NoteCondensingGases(name, number, reaction, file.Notices);
            file.Reactions.push_back(std::move(reaction));
        } else {
            file.Problems.append(ProblemAt(name, number, reaction.Error));
        }
    }
    // A file without a good line gets no such notice; its Problems, if any, say enough.
    if (!file.Reactions.empty() && !MarksAnyState(file.Reactions))
        file.Notices.append(QStringLiteral("%1: %2").arg(
            name, QCoreApplication::translate("ReactionFile", "no substance is marked (g), so no volumes will be asked: "
                                                              "write the states to have them, as in H2(g)")));
    return file;
}

// Each check runs only if the ones before it passed, and the first reason found ends up in
// `error`; the file is read only while that is empty. The two looks at the path give folders and
// special files a clear message, and OpenRegularFile checks again on what it really opened. A
// missing path passes both looks and gets the system's reason from the open.
TReactionFile LoadReactionFile(const QString& path)
{
    QFile input(path);
    const QFileInfo info(path);
    QString error;
    if (info.isDir())
        error = QCoreApplication::translate("ReactionFile", "it is a folder, not a file");
    else if (info.exists() && !info.isFile())
        error = NotARegularFile();
    else if (const int descriptor = OpenRegularFile(path, error);
             descriptor >= 0 && !input.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        // Reached when QFile did not take the descriptor, which is why it is closed by hand above;
        // once taken, AutoCloseHandle lets `input` close it.
        error = input.errorString();
    }
    QByteArray contents;
    if (error.isEmpty()) {
        // One byte past the limit is enough to tell a file of exactly 4194304 bytes, which is
        // accepted, from a larger one, without reading the rest of it.
        contents = input.read(MaxReactionFileBytes + 1);
        if (contents.size() > MaxReactionFileBytes)
            error = QCoreApplication::translate("ReactionFile", "larger than %1 MB: no list of reactions")
                        .arg(MaxReactionFileBytes / (1024 * 1024));
        else if (input.error() != QFileDevice::NoError)
            error = input.errorString();
    }
    // With an Error set, the Reactions, Problems and Notices stay empty.
    if (!error.isEmpty()) {
        TReactionFile file;
        file.Name = path;
        // Both texts go in with one arg call, so a "%1" or "%2" inside the path is not taken for a
        // place to fill.
        file.Error = QStringLiteral("%1: %2").arg(path, error);
        return file;
    }
    return ReadReactionText(path, contents);
}

QString FindSchoolReactionFile(const QProcessEnvironment& environment)
{
    // Relative folders in these variables are ignored, as the XDG base directory rules say.
    QStringList folders;
    // value() gives an empty string for a variable that is not set, so unset and empty are treated
    // alike here and for XDG_CONFIG_DIRS.
    QString home = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (home.isEmpty() && !environment.value(QStringLiteral("HOME")).isEmpty())
        home = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
    // Goes first, so a user's own file wins over the shared ones. It is still empty when HOME is
    // missing too; the loop passes over it.
    folders.append(home);
    QString dirs = environment.value(QStringLiteral("XDG_CONFIG_DIRS"));
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    // Split keeps empty parts, as in "/a::/b"; the loop skips those as well.
    folders.append(dirs.split(u':'));
    for (const QString& folder : folders) {
        if (folder.isEmpty() || QDir::isRelativePath(folder))
            continue;
        const QString path = folder + QStringLiteral("/tavik/reactions.txt");
        // A file that is there but cannot be read does not end the search: the next folder is
        // tried.
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable())
            return path;
    }
    return {};
}
