// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor's start-up as the program runs it, without the title picture's three-second
// wait, ending right after the first paint of the welcome pane.
#include "app/blank_window.h"
#include "first_paint.h"
#include "platform/help.h"
#include "i18n/language.h"
#include "app/my_app.h"
#include "app/qt_prompts.h"
#include "platform/random.h"
#include "app/reaction_window.h"
#include "platform/sounds.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    InstallTranslation(QLocale::system().uiLanguages());
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVIK_APP_ID));
    ClassicRandEngine random;
    CanberraSounds sounds(TAVIK_APP_ID);
    QtPrompts prompts(sounds);
    HelpWindows help({{"tavik.hlp", QStringLiteral("qrc:/res/help/index.html")},
                      {"WINHELP.HLP", QStringLiteral("qrc:/res/help/using-help.html")}});
    TMyApp app({random, prompts, help, TitleClock::System(), /*showTitle=*/false});
    FirstPaintProbe probe([&app]() -> QWidget* { return app.MainWindow() ? app.MainWindow()->BlankPane : nullptr; });
    qt.installEventFilter(&probe);
    return app.Run();
}
