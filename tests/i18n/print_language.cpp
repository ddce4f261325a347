// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the desktop's language as the program does at its start and prints the language
// installed (empty for English), for the test of the environment the desktop sets.
#include "i18n/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::printf("%s\n", qPrintable(InstallTranslation(QLocale::system().uiLanguages())));
    return 0;
}
