// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QString>

#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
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

// Every option the program understands. Qt's are those that QGuiApplication, QApplication and the
// xcb platform plugin take out of the arguments; Qt reads each of them with one dash or two.
constexpr Option Options[] = {
    {"--help", Meaning::Help, Option::Alone, {}, "print this help and exit", "-h"},
    {"--version", Meaning::Version, Option::Alone, {}, "print the version and exit"},
    {"--reactions", Meaning::Reactions, Option::WithArgument, "FILE", "take this run's reactions from FILE"},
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

constexpr std::string_view kHelpIntroduction =
    "Usage: tavik [--reactions FILE]\n"
    "       tavik --help | --version\n"
    "A tutor for balancing chemical equations and for stoichiometry with conversion factors.\n"
    "\n";

constexpr std::string_view kHelpClosing =
    "\n"
    "Without --help or --version it opens its window on the desktop's display; the standard Qt\n"
    "options, such as -platform NAME, are understood. The keys are listed in tavik(1) and\n"
    "in the help book (Help > Index).\n";

constexpr std::string_view kLicence =
    "Copyright (C) 2026 the Tavik developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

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
std::string Reason()
{
    if (Unset("QT_QPA_PLATFORM") && Unset("DISPLAY") && Unset("WAYLAND_DISPLAY"))
        return "neither DISPLAY nor WAYLAND_DISPLAY is set (start it on a desktop, or under xvfb-run)";
    for (auto it = Held().rbegin(); it != Held().rend(); ++it) {
        if (it->type == QtWarningMsg && it->category.starts_with("qt.qpa"))
            return it->text.trimmed().toStdString();
    }
    return "no Qt platform plugin could be initialized";
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool platformFailed = text.contains(QStringLiteral("no Qt platform plugin could be initialized"));
    if (type == QtFatalMsg && platformFailed) {
        std::fprintf(stderr, "tavik: cannot open a display: %s\n", Reason().c_str());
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

void PrintHelp(std::ostream& out)
{
    constexpr std::size_t Column = 22;  // where the options' descriptions start
    out << kHelpIntroduction;
    for (const Option& o : Options) {
        if (o.help.empty())
            continue;
        std::string left = o.shortName.empty() ? "    " : std::string(o.shortName) + ", ";
        left += o.name;
        if (!o.argument.empty())
            left += " " + std::string(o.argument);
        out << "  " << left << std::string(left.size() < Column ? Column - left.size() : 1, ' ') << o.help << "\n";
    }
    out << kHelpClosing;
}

} // namespace

CommandLine ParseCommandLine(std::span<char* const> arguments, std::ostream& out, std::ostream& err)
{
    CommandLine line;
    if (!arguments.empty())
        line.qtArguments.push_back(arguments.front());
    const auto refuse = [&line, &err](const std::string& why) {
        err << "tavik: " << why << "\nTry 'tavik --help' for more information.\n";
        line.exitStatus = CommandLineRefused;
    };
    for (std::size_t i = 1; i < arguments.size() && !line.exitStatus; ++i) {
        const std::string_view typed(arguments[i]);
        const auto [option, joined] = Find(typed);
        if (!option) {
            const bool isOption = typed.size() > 1 && typed.starts_with('-');
            refuse((isOption ? "unknown option '" : "unexpected argument '") + std::string(typed) + "'");
            break;
        }
        const std::size_t first = i;
        std::optional<std::string_view> argument = joined;
        if (option->form == Option::WithArgument && !joined && i + 1 < arguments.size())
            argument = arguments[++i];
        if (option->form != Option::Alone && (!argument || argument->empty())) {
            refuse("option '" + std::string(typed.substr(0, typed.find('='))) + "' requires an argument");
            break;
        }
        switch (option->meaning) {
        case Meaning::Help:
            PrintHelp(out);
            line.exitStatus = 0;
            break;
        case Meaning::Version:
            out << "tavik " TAVIK_VERSION "\n" << kLicence;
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

DisplayConnection::DisplayConnection()
{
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
