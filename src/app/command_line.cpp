// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "i18n/language.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// What an argument of the command line is to the program.
enum class Meaning {
    Help,       // print the help text and exit
    Version,    // print the version and exit
    Reactions,  // the file of this run's reactions
    Qt,         // one of Qt's standard options, passed on to QApplication
};

// An option as typed. One that takes an argument reads it from the next argument; a Joined one
// ends in "=" and carries it ("-style=fusion", the only way Qt reads some). The tutor's own
// options with an argument take it joined too ("--reactions=FILE").
struct Option {
    std::string_view name;
    Meaning meaning;
    enum { Alone, WithArgument, Joined } form = Alone;
    std::string_view argument = {};  // the argument's name in the help text
    std::string_view help = {};      // the line of the help text; Qt's options have none
    std::string_view shortName = {};
};

// The argument of --reactions, in the options' list and in the usage lines.
constexpr const char* kFile = QT_TRANSLATE_NOOP("CommandLine", "FILE");

// Every option the program understands. Qt's are those that QGuiApplication, QApplication and the
// xcb platform plugin take out of the arguments; Qt reads each of them with one dash or two.
constexpr Option Options[] = {
    {"--help", Meaning::Help, Option::Alone, {}, QT_TRANSLATE_NOOP("CommandLine", "print this help and exit"), "-h"},
    {"--version", Meaning::Version, Option::Alone, {}, QT_TRANSLATE_NOOP("CommandLine", "print the version and exit")},
    {"--reactions", Meaning::Reactions, Option::WithArgument, kFile, QT_TRANSLATE_NOOP("CommandLine", "take this run's reactions from %1")},
    {"-platform", Meaning::Qt, Option::WithArgument},
    {"-platformpluginpath", Meaning::Qt, Option::WithArgument},
    {"-platformtheme", Meaning::Qt, Option::WithArgument},
    {"-plugin", Meaning::Qt, Option::WithArgument},
    {"-qwindowgeometry", Meaning::Qt, Option::WithArgument},
    {"-geometry", Meaning::Qt, Option::WithArgument},
    {"-qwindowtitle", Meaning::Qt, Option::WithArgument},
    {"-title", Meaning::Qt, Option::WithArgument},
    {"-qwindowicon", Meaning::Qt, Option::WithArgument},
    {"-icon", Meaning::Qt, Option::WithArgument},
    {"-session", Meaning::Qt, Option::WithArgument},
    {"-style", Meaning::Qt, Option::WithArgument},
    {"-style=", Meaning::Qt, Option::Joined},
    {"-stylesheet", Meaning::Qt, Option::WithArgument},
    {"-stylesheet=", Meaning::Qt, Option::Joined},
    {"-qmljsdebugger=", Meaning::Qt, Option::Joined},
    {"-display", Meaning::Qt, Option::WithArgument},
    {"-name", Meaning::Qt, Option::WithArgument},
    {"-visual", Meaning::Qt, Option::WithArgument},
    {"-reverse", Meaning::Qt},
    {"-widgetcount", Meaning::Qt},
    {"-testability", Meaning::Qt},
    {"-nograb", Meaning::Qt},
    {"-dograb", Meaning::Qt},
};

// The usage lines name the argument as the options' list does (%1).
constexpr const char* kHelpIntroduction = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: tavik [--reactions %1]\n"
    "       tavik --help | --version\n"
    "A tutor for balancing chemical equations and for stoichiometry with conversion factors.\n");

constexpr const char* kHelpClosing = QT_TRANSLATE_NOOP("CommandLine",
    "Without --help or --version it opens its window on the desktop's display; the standard Qt\n"
    "options, such as -platform NAME, are understood. The keys are listed in tavik(1) and\n"
    "in the help book (Help > Index).\n");

//: The lines after "tavik VERSION" in the answer to --version: the copyright, the licence and the
//: warranty, as GNU programs word them in the language. Keep the address as it is.
constexpr const char* kLicence = QT_TRANSLATE_NOOP("CommandLine",
    "Copyright (C) 2026 the Tavik developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n");

// The command line's texts in the student's language, loaded only when one is needed: the
// program has no application yet to install a translation in, and a start that asks for nothing
// reads none.
class Texts {
public:
    explicit Texts(const std::function<QStringList()>& uiLanguages) : uiLanguages_(uiLanguages) {}

    QString operator()(std::string_view source)
    {
        const std::string text(source);
        if (!loaded_) {
            if (uiLanguages_)
                translation_ = LoadTranslation(uiLanguages_());
            loaded_ = true;
        }
        const QString translated = translation_ ? translation_->translate("CommandLine", text.c_str()) : QString();
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    }

private:
    const std::function<QStringList()>& uiLanguages_;
    bool loaded_ = false;
    std::unique_ptr<QTranslator> translation_;
};

// One message held back while connecting.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string file;
    std::string function;
    int line;
    QString text;
};

std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

// Qt hands back its default handler when no other was installed.
QtMessageHandler previousHandler = nullptr;
// The student's languages, for the one line said when no display opens.
std::function<QStringList()> displayLanguages;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    previousHandler(type, context, text);
}

bool Unset(const char* variable)
{
    const char* value = std::getenv(variable);
    return value == nullptr || *value == '\0';
}

// Why no display could be opened, in the words of the platform plugin where it gave any.
QString Reason(Texts& texts)
{
    if (Unset("QT_QPA_PLATFORM") && Unset("DISPLAY") && Unset("WAYLAND_DISPLAY"))
        return texts(QT_TRANSLATE_NOOP("CommandLine", "neither DISPLAY nor WAYLAND_DISPLAY is set (start it on a desktop, or under xvfb-run)"));
    for (auto it = Held().rbegin(); it != Held().rend(); ++it) {
        if (it->type == QtWarningMsg && it->category.starts_with("qt.qpa"))
            return it->text.trimmed();
    }
    return texts(QT_TRANSLATE_NOOP("CommandLine", "no Qt platform plugin could be initialized"));
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool platformFailed = text.contains(QStringLiteral("no Qt platform plugin could be initialized"));
    if (type == QtFatalMsg && platformFailed) {
        Texts texts(displayLanguages);
        //: The one line said when the program finds no display to open its window on; %1 is why,
        //: in the program's words or, after a colon, in those of Qt's platform plugin.
        const QString sentence = texts(QT_TRANSLATE_NOOP("CommandLine", "cannot open a display: %1")).arg(Reason(texts));
        std::fprintf(stderr, "tavik: %s\n", sentence.toUtf8().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        PassOn(type, context, text);
        return;
    }
    Held().push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                      context.function ? context.function : "", context.line, text});
}

// An argument found in the table of options, with the argument joined to it by "=" if any.
struct Match {
    const Option* option = nullptr;
    std::optional<std::string_view> joined;
};

Match Find(std::string_view typed)
{
    for (const Option& o : Options) {
        // Qt takes "--platform" for "-platform"; the tutor's own options are spelt as listed.
        const std::string_view a = o.meaning == Meaning::Qt && typed.starts_with("--") ? typed.substr(1) : typed;
        if (o.form == Option::Joined && a.starts_with(o.name))
            return {&o, a.substr(o.name.size())};
        if (o.form != Option::Joined && (a == o.name || (!o.shortName.empty() && a == o.shortName)))
            return {&o, std::nullopt};
        if (o.meaning != Meaning::Qt && o.form == Option::WithArgument && a.starts_with(o.name)
            && a.substr(o.name.size()).starts_with('='))
            return {&o, a.substr(o.name.size() + 1)};
    }
    return {};
}

void PrintHelp(std::ostream& out, Texts& texts)
{
    // The options with their arguments, and where their descriptions start: column 22, or two
    // past the widest where a language's name of the argument is longer.
    std::vector<std::pair<QString, QString>> rows;
    qsizetype column = 22;
    for (const Option& o : Options) {
        if (o.help.empty())
            continue;
        QString left = o.shortName.empty() ? QStringLiteral("    ") : QString::fromUtf8(o.shortName) + QStringLiteral(", ");
        left += QString::fromUtf8(o.name);
        QString description = texts(o.help);
        if (!o.argument.empty()) {
            left += QLatin1Char(' ') + texts(o.argument);
            description = description.arg(texts(o.argument));
        }
        column = std::max(column, left.size() + 2);
        rows.emplace_back(left, description);
    }
    QString help = texts(kHelpIntroduction).arg(texts(kFile)) + QLatin1Char('\n');
    for (const auto& [left, description] : rows)
        help += QStringLiteral("  ") + left.leftJustified(column) + description + QLatin1Char('\n');
    help += QLatin1Char('\n') + texts(kHelpClosing);
    out << help.toStdString();
}

} // namespace

CommandLine ParseCommandLine(std::span<char* const> arguments, std::ostream& out, std::ostream& err,
                             const std::function<QStringList()>& uiLanguages)
{
    CommandLine line;
    Texts texts(uiLanguages);
    if (!arguments.empty())
        line.qtArguments.push_back(arguments.front());
    // The typed argument goes into the sentence as it was typed, bytes for bytes.
    const auto refuse = [&line, &err, &texts](const char* why, std::string_view typed) {
        const QString sentence = texts(why);
        const qsizetype at = sentence.indexOf(QStringLiteral("%1"));
        err << "tavik: " << sentence.left(at).toStdString() << typed << sentence.mid(at + 2).toStdString() << "\n"
            << texts(QT_TRANSLATE_NOOP("CommandLine", "Try 'tavik --help' for more information.")).toStdString() << "\n";
        line.exitStatus = CommandLineRefused;
    };
    for (std::size_t i = 1; i < arguments.size() && !line.exitStatus; ++i) {
        const std::string_view typed(arguments[i]);
        const auto [option, joined] = Find(typed);
        if (!option) {
            const bool isOption = typed.size() > 1 && typed.starts_with('-');
            refuse(isOption ? QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'")
                            : QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"),
                   typed);
            break;
        }
        const std::size_t first = i;
        std::optional<std::string_view> argument = joined;
        if (option->form == Option::WithArgument && !joined && i + 1 < arguments.size())
            argument = arguments[++i];
        if (option->form != Option::Alone && (!argument || argument->empty())) {
            refuse(QT_TRANSLATE_NOOP("CommandLine", "option '%1' requires an argument"), typed.substr(0, typed.find('=')));
            break;
        }
        switch (option->meaning) {
        case Meaning::Help:
            PrintHelp(out, texts);
            line.exitStatus = 0;
            break;
        case Meaning::Version:
            out << "tavik " TAVIK_VERSION "\n" << texts(kLicence).toStdString();
            line.exitStatus = 0;
            break;
        case Meaning::Reactions:
            line.reactionsFile = std::string(*argument);
            break;
        case Meaning::Qt:
            line.qtArguments.insert(line.qtArguments.end(), arguments.begin() + std::ptrdiff_t(first),
                                    arguments.begin() + std::ptrdiff_t(i + 1));
            break;
        }
    }
    return line;
}

DisplayConnection::DisplayConnection(std::function<QStringList()> uiLanguages)
{
    displayLanguages = std::move(uiLanguages);
    previousHandler = qInstallMessageHandler(HoldBack);
}

DisplayConnection::~DisplayConnection()
{
    Done();
}

void DisplayConnection::Done()
{
    if (done_)
        return;
    done_ = true;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : Held())
        PassOn(m.type, QMessageLogContext(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str()), m.text);
    Held().clear();
}
