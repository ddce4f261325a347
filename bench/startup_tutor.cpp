// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor's start-up as the program runs it, without the title picture's three-second
// wait, ending right after the first paint of the welcome pane.
#include "app/welcome_pane.h"
#include "first_paint.h"
#include "platform/help.h"
#include "i18n/language.h"
#include "app/tutor_app.h"
#include "app/qt_prompts.h"
#include "platform/random.h"
#include "app/main_window.h"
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
    HelpWindows help({{"help-book", QStringLiteral("qrc:/res/help/index.html")},
                      {"using-help", QStringLiteral("qrc:/res/help/using-help.html")}});
    TutorApp app({random, prompts, help, TitleClock::System(), /*showTitle=*/false});
    FirstPaintProbe probe([&app]() -> QWidget* { return app.MainWindow() ? app.MainWindow()->BlankPane : nullptr; });
    qt.installEventFilter(&probe);
    return app.Run();
}
