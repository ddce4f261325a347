// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the tutor.
#include "help.h"
#include "my_app.h"
#include "qt_prompts.h"
#include "random.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("tavik"));
    ClockRandom random;
    QtPrompts prompts;
    HelpWindows help({{"tavik.hlp", QStringLiteral("qrc:/res/help/index.html")},
                      {"WINHELP.HLP", QStringLiteral("qrc:/res/help/using-help.html")}});
    TMyApp app({random, prompts, help, TitleClock::System()});
    return app.Run();
}
