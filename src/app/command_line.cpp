// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kHelp =
    "Usage: tavik [--help | --version | --reactions FILE]\n"
    "A tutor for balancing chemical equations and for stoichiometry with conversion factors.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "      --reactions FILE\n"
    "                 pose the reactions of FILE (UTF-8 text, one reaction a line, such as\n"
    "                 \"CH4(g) + O2(g) -> CO2(g) + H2O(g)\") in this run\n"
    "\n"
    "Without these options it opens its window on the desktop's display; the standard Qt\n"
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

} // namespace

std::optional<int> AnswerCommandLine(std::span<char* const> arguments, std::ostream& out)
{
    for (const char* argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        const std::string_view a(argument);
        if (a == "--help" || a == "-h") {
            out << kHelp;
            return 0;
        }
        if (a == "--version") {
            out << "tavik " TAVIK_VERSION "\n" << kLicence;
            return 0;
        }
    }
    if (ReactionsOption(arguments) && ReactionsOption(arguments)->empty()) {
        std::fprintf(stderr, "tavik: --reactions needs the name of a file\n");
        return 2;
    }
    return std::nullopt;
}

std::optional<std::string> ReactionsOption(std::span<char* const> arguments)
{
    std::optional<std::string> file;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view a(arguments[i]);
        if (a == "--reactions")
            file = i + 1 < arguments.size() ? std::string(arguments[++i]) : std::string();
        else if (a.starts_with("--reactions="))
            file = std::string(a.substr(12));
    }
    return file;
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
