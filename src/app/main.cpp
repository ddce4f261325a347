// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the tutor.
#include "app/command_line.h"
#include "platform/help.h"
#include "i18n/language.h"
#include "app/tutor_app.h"
#include "app/qt_prompts.h"
#include "platform/random.h"
#include "app/reaction_setting.h"
#include "platform/sounds.h"

#include <QApplication>
#include <QLocale>

#include <iostream>

int main(int argc, char** argv)
{
    const auto uiLanguages = [] { return QLocale::system().uiLanguages(); };
    CommandLine commandLine = ParseCommandLine({argv, std::size_t(argc)}, std::cout, std::cerr, uiLanguages);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    // Qt reads only its own options, and keeps them for as long as it runs.
    int qtArgc = int(commandLine.qtArguments.size());
    // The null ends the array the way argv ends and is not counted: three arguments give a qtArgc
    // of 3 and four pointers. It goes in before data() is taken, since push_back may move the
    // array.
    commandLine.qtArguments.push_back(nullptr);
    KeepFromStartingASessionBus();
    DisplayConnection connecting(uiLanguages);
    QApplication qt(qtArgc, commandLine.qtArguments.data());
    connecting.Done();
    // Comes before TutorApp, because translate() uses the translators installed when it is called;
    // the language returned also picks the help pages below.
    const QString language = InstallTranslation(QLocale::system().uiLanguages());
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVIK_APP_ID));
    ClassicRandEngine random;
    CanberraSounds sounds(TAVIK_APP_ID);
    QtPrompts prompts(sounds);
    HelpWindows help({{"help-book", HelpPage(language, QStringLiteral("index.html"))},
                      {"using-help", HelpPage(language, QStringLiteral("using-help.html"))}});
    // Declared after the engine, prompts and help it is given, so at the end of main it is
    // destroyed before them.
    TutorApp app({random, prompts, help, TitleClock::System()});
    QtReactionSetting setting;
    const std::optional<std::string>& reactions = commandLine.reactionsFile;
    app.StartWithReactions(reactions ? QString::fromLocal8Bit(reactions->c_str()) : QString(), &setting);
    return app.Run();
}
