// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the program reads it before it opens a window: what ends the program at
// once (help, version, refusals) and what it starts with (the reactions' file, Qt's options).
#include "app/command_line.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Feeds argument lists to ParseCommandLine and compares the four things that come of it: the exit
// status, the reactions' file, the text on each stream, and the arguments left for Qt. Parse
// builds the argv, runs the call and gathers the results here, with Qt's arguments copied to
// strings while their storage still exists. An exit status without a value means that the program
// goes on to start. The last test calls the parser directly, because it counts how often the
// language is asked for.
struct Parsed {
    CommandLine line;
    std::string out, err;
    std::vector<std::string> qt;  // the arguments for QApplication, as texts
};

Parsed Parse(std::vector<std::string> arguments, const QStringList& languages = {})
{
    // Callers list only what follows the program's name; the name is put in front here, which is
    // why each expected list for Qt begins with "tavik".
    arguments.insert(arguments.begin(), "tavik");
    std::vector<char*> argv;
    // The pointers are taken after the insertion, which may move the strings, and the strings are
    // not changed afterwards.
    for (std::string& a : arguments)
        argv.push_back(a.data());
    std::ostringstream out, err;
    // The initialisers in braces are evaluated from left to right, so the parser has written its
    // output before the two streams are read. Written as an ordinary function call's arguments,
    // they could be read while still empty.
    Parsed parsed{ParseCommandLine(argv, out, err, [&languages] { return languages; }), out.str(), err.str(), {}};
    for (char* a : parsed.line.qtArguments)
        parsed.qt.emplace_back(a);
    return parsed;
}

// Both lines of an English refusal. The rows in other languages spell out their own first line
// instead.
std::string Refusal(const std::string& why)
{
    return "tavik: " + why + "\nTry 'tavik --help' for more information.\n";
}

}  // namespace

TEST(CommandLine, WhatIsRefusedEndsTheProgramWithStatus2AndOneReasonOnTheErrorStream)
{
    struct Row {
        const char* what;
        std::vector<std::string> arguments;
        std::string err;
    };
    // An option's argument is taken along with it: in "-platform xcb --colour" the "xcb" belongs
    // to -platform, so the refusal names --colour and not an unexpected argument. A joined option
    // is named without its equals sign, as "-style=" shows.
    const Row rows[] = {
        {"an unknown long option", {"--bogus"}, Refusal("unknown option '--bogus'")},
        {"an unknown short option", {"-x"}, Refusal("unknown option '-x'")},
        {"an unknown option after good ones", {"-platform", "xcb", "--colour"}, Refusal("unknown option '--colour'")},
        {"an own option with Qt's single dash", {"-reactions", "bank.txt"}, Refusal("unknown option '-reactions'")},
        {"an argument that is no option", {"bank.txt"}, Refusal("unexpected argument 'bank.txt'")},
        {"a lone dash", {"-"}, Refusal("unexpected argument '-'")},
        {"--reactions at the end", {"--reactions"}, Refusal("option '--reactions' requires an argument")},
        {"--reactions with an empty argument", {"--reactions", ""}, Refusal("option '--reactions' requires an argument")},
        {"--reactions= with nothing after it", {"--reactions="}, Refusal("option '--reactions' requires an argument")},
        {"a Qt option at the end", {"-platform"}, Refusal("option '-platform' requires an argument")},
        {"a Qt option with two dashes at the end", {"--style"}, Refusal("option '--style' requires an argument")},
        {"a joined Qt option with nothing joined", {"-style="}, Refusal("option '-style' requires an argument")},
        {"the first fault decides", {"--bogus", "--reactions"}, Refusal("unknown option '--bogus'")},
        {"a refusal before --help", {"--bogus", "--help"}, Refusal("unknown option '--bogus'")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Parsed parsed = Parse(row.arguments);
        EXPECT_EQ(parsed.line.exitStatus, std::optional<int>(CommandLineRefused));
        // The whole text is compared, so a second reason after the first fails the row, as it
        // would for "--bogus --reactions".
        EXPECT_EQ(parsed.err, row.err);
        EXPECT_EQ(parsed.out, "");
    }
}

TEST(CommandLine, HelpAndVersionEndTheProgramWithStatus0)
{
    // The first option that decides ends the reading: --bogus after --help is not refused, whereas
    // --bogus before it is, in the refusals' table.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"-platform", "xcb", "--help"}, {"--help", "--bogus"}}) {
        SCOPED_TRACE(arguments.back());
        const Parsed parsed = Parse(arguments);
        EXPECT_EQ(parsed.line.exitStatus, std::optional<int>(0));
        EXPECT_TRUE(parsed.out.starts_with("Usage: tavik [--reactions FILE]\n")) << parsed.out;
        // Each option of the tutor's own on a line of its own, the descriptions in one column.
        EXPECT_NE(parsed.out.find("\n  -h, --help            print this help and exit\n"), std::string::npos) << parsed.out;
        // Six blanks stand in for the indent and "-h, ", so the long names line up. The
        // descriptions start at column 24, counted from 0: 6 + 9 characters and 9 blanks here, 6 +
        // 16 and 2 for --reactions FILE.
        EXPECT_NE(parsed.out.find("\n      --version         print the version and exit\n"), std::string::npos);
        EXPECT_NE(parsed.out.find("\n      --reactions FILE  take this run's reactions from FILE\n"), std::string::npos);
        EXPECT_EQ(parsed.err, "");
    }
    // The --reactions at the end has no argument, yet is not refused, because --version has
    // already decided.
    const Parsed version = Parse({"--style", "fusion", "--version", "--reactions"});
    EXPECT_EQ(version.line.exitStatus, std::optional<int>(0));
    // The version is joined to its neighbours as adjacent literals, so the macro must expand to a
    // string literal.
    EXPECT_TRUE(version.out.starts_with("tavik " TAVIK_VERSION_FOR_TESTS "\nCopyright (C) ")) << version.out;
    EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AStartKeepsTheReactionsFileAndPassesQtItsOptionsAlone)
{
    struct Row {
        const char* what;
        std::vector<std::string> arguments;
        // No value means that --reactions was not given; an empty name is no third case, as it is
        // refused.
        std::optional<std::string> reactions;
        std::vector<std::string> qt;
    };
    // What follows --reactions is its file whatever it looks like, so "-platform" there does not
    // reach Qt. Qt's own options pass unchanged, whether with one dash or two, joined or apart,
    // and -reverse takes no argument.
    const Row rows[] = {
        {"nothing", {}, std::nullopt, {"tavik"}},
        {"--reactions FILE", {"--reactions", "bank.txt"}, "bank.txt", {"tavik"}},
        {"--reactions=FILE", {"--reactions=my bank.txt"}, "my bank.txt", {"tavik"}},
        {"a file whose name starts with a dash", {"--reactions", "-platform"}, "-platform", {"tavik"}},
        {"the last --reactions counts", {"--reactions", "a.txt", "--reactions", "b.txt"}, "b.txt", {"tavik"}},
        {"Qt's options in their order, with their arguments",
         {"-platform", "offscreen", "--reactions", "bank.txt", "-reverse", "--style", "fusion", "-stylesheet=x.qss"},
         "bank.txt",
         {"tavik", "-platform", "offscreen", "-reverse", "--style", "fusion", "-stylesheet=x.qss"}},
        {"Qt's options of the X server", {"-display", ":3", "-geometry", "640x480", "-name", "t", "-title", "T"}, std::nullopt,
         {"tavik", "-display", ":3", "-geometry", "640x480", "-name", "t", "-title", "T"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Parsed parsed = Parse(row.arguments);
        EXPECT_EQ(parsed.line.exitStatus, std::nullopt) << parsed.err;
        EXPECT_EQ(parsed.line.reactionsFile, row.reactions);
        EXPECT_EQ(parsed.qt, row.qt);
        EXPECT_EQ(parsed.out + parsed.err, "");
    }
}

// The help and the refusals in the student's language: the usage line and the options' lines
// with the language's name of the argument, the descriptions in one column however long that
// name is, and a refusal naming what was typed byte for byte (a name that is no UTF-8 too).
TEST(CommandLine, SpeaksTheStudentsLanguage)
{
    struct Row {
        const char* language;
        const char* usage;
        const char* reactionsOption;
        const char* refusal;
    };
    // The byte \xe9 must come through unchanged amid UTF-8 text. A hex escape swallows every hex
    // digit after it, so the character following it in a row must not be one.
    const Row rows[] = {
        {"de-DE", "Aufruf: tavik [--reactions DATEI]\n", "--reactions DATEI", "tavik: unbekannte Option \u201e-\xe9\u201c\n"},
        {"es", "Uso: tavik [--reactions ARCHIVO]\n", "--reactions ARCHIVO", "tavik: opci\u00f3n desconocida \u00ab-\xe9\u00bb\n"},
        {"fr", "Usage : tavik [--reactions FICHIER]\n", "--reactions FICHIER", "tavik: option inconnue \u00ab -\xe9 \u00bb\n"},
        {"ru", "\u0417\u0430\u043f\u0443\u0441\u043a: tavik [--reactions \u0424\u0410\u0419\u041b]\n",
         "--reactions \u0424\u0410\u0419\u041b", "tavik: \u043d\u0435\u0438\u0437\u0432\u0435\u0441\u0442\u043d\u044b\u0439 \u043f\u0430\u0440\u0430\u043c\u0435\u0442\u0440 \u00ab-\xe9\u00bb\n"},
        {"en-GB", "Usage: tavik [--reactions FILE]\n", "--reactions FILE", "tavik: unknown option '-\xe9'\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        // The student's language comes first with English behind it, so a row fails if the
        // fallback is taken too early. "de-DE" also shows that a tag with a region finds its
        // language.
        const QStringList languages{QString::fromLatin1(row.language), QStringLiteral("en")};
        const Parsed help = Parse({"--help"}, languages);
        EXPECT_EQ(help.line.exitStatus, std::optional<int>(0));
        EXPECT_TRUE(help.out.starts_with(row.usage)) << help.out;
        // Where each option's description starts, counted in characters.
        std::vector<qsizetype> columns;
        // Decoded first, because bytes would mislead: "--reactions ФАЙЛ" is 16 characters but 20
        // bytes in UTF-8.
        for (const QString& line : QString::fromStdString(help.out).split(QLatin1Char('\n'))) {
            // The blank after the two fixed names makes them match as whole words; it is trimmed
            // off again where the length is taken.
            for (const char* option : {"--help ", "--version ", row.reactionsOption}) {
                const qsizetype at = line.indexOf(QString::fromUtf8(option));
                // Only a line that lists the option counts: it is indented, and the name starts at
                // 6 at the latest, where it stands after "  -h, ". A mention further along a line
                // is passed over.
                if (line.startsWith(QStringLiteral("  ")) && at >= 0 && at <= 6) {
                    const qsizetype end = at + qsizetype(QString::fromUtf8(option).trimmed().size());
                    qsizetype start = end;
                    while (start < line.size() && line[start] == QLatin1Char(' '))
                        ++start;
                    // Two blanks are the least that sets a description apart; the English
                    // --reactions FILE has exactly these two.
                    EXPECT_GE(start - end, 2) << line.toStdString();
                    columns.push_back(start);
                }
            }
        }
        // Must stop the test on a wrong count, since the lines below index three entries.
        ASSERT_EQ(columns.size(), 3u) << help.out;
        EXPECT_EQ(columns[0], columns[1]);
        EXPECT_EQ(columns[0], columns[2]);

        // "-é" as a Latin-1 terminal types it: one byte that is no UTF-8.
        const Parsed refused = Parse({"-\xe9"}, languages);
        EXPECT_EQ(refused.line.exitStatus, std::optional<int>(CommandLineRefused));
        EXPECT_TRUE(refused.err.starts_with(row.refusal)) << refused.err;
        // The second line is translated as well, so only the command in it is looked for.
        EXPECT_NE(refused.err.find("tavik --help"), std::string::npos);
    }
    // The version's licence lines in the language too.
    const struct {
        const char* language;
        const char* licence;
    } versions[] = {
        {"de", "\nCopyright (C) 2026 die Tavik-Entwickler\nLizenz GPLv3+"},
        {"es", "\nCopyright (C) 2026 los desarrolladores de Tavik\nLicencia GPLv3+"},
        {"fr", "\nCopyright (C) 2026 les développeurs de Tavik\nLicence GPLv3+"},
        {"ru", "\nCopyright (C) 2026 разработчики Tavik\nЛицензия GPLv3+"},
        {"en", "\nCopyright (C) 2026 the Tavik developers\nLicense GPLv3+"},
    };
    for (const auto& row : versions) {
        SCOPED_TRACE(row.language);
        // A single language is given, without English behind it.
        const Parsed version = Parse({"--version"}, {QString::fromLatin1(row.language)});
        EXPECT_EQ(version.line.exitStatus, std::optional<int>(0));
        EXPECT_TRUE(version.out.starts_with("tavik " TAVIK_VERSION_FOR_TESTS + std::string(row.licence))) << version.out;
    }
}


// A start that has nothing to say asks for no language, so that it loads no translation.
TEST(CommandLine, AStartAsksForNoLanguage)
{
    std::string a0 = "tavik", a1 = "--reactions", a2 = "bank.txt", a3 = "-platform", a4 = "offscreen";
    std::vector<char*> argv{a0.data(), a1.data(), a2.data(), a3.data(), a4.data()};
    std::ostringstream out, err;
    int asked = 0;
    // Counts its calls, so the test sees whether the parser asked, which the output alone would
    // not tell.
    const auto german = [&asked] {
        ++asked;
        return QStringList{QStringLiteral("de")};
    };
    const CommandLine line = ParseCommandLine(argv, out, err, german);
    EXPECT_FALSE(line.exitStatus);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(line.reactionsFile, std::optional<std::string>("bank.txt"));
    // A refusal asks once for its two lines.
    std::vector<char*> refused{a0.data(), a4.data()};
    // "offscreen" without -platform before it is an unexpected argument. The count was 0 until
    // here, so 1 means that both lines of the refusal came from one question.
    ParseCommandLine(refused, out, err, german);
    EXPECT_EQ(asked, 1);
}
