// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor's start-up as the program runs it, without the title picture's three-second
// wait, ending right after the first paint of the welcome pane.
#include "blank_window.h"
#include "first_paint.h"
#include "help.h"
#include "language.h"
#include "my_app.h"
#include "qt_prompts.h"
#include "random.h"
#include "reaction_window.h"
#include "sounds.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    InstallTranslation(QLocale::system().uiLanguages());
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVIK_APP_ID));
    ClockRandom random;
    CanberraSounds sounds(TAVIK_APP_ID);
    QtPrompts prompts(sounds);
    HelpWindows help({{"tavik.hlp", QStringLiteral("qrc:/res/help/index.html")},
                      {"WINHELP.HLP", QStringLiteral("qrc:/res/help/using-help.html")}});
    TMyApp app({random, prompts, help, TitleClock::System(), /*showTitle=*/false});
    FirstPaintProbe probe([&app]() -> QWidget* { return app.MainWindow() ? app.MainWindow()->BlankPane : nullptr; });
    qt.installEventFilter(&probe);
    return app.Run();
}
