// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tutor_app.h"

#include "app/control_bar.h"
#include "app/main_window.h"

#include <QApplication>
#include <QScreen>
#include <QIcon>
#include <QPixmap>

TutorApp::TutorApp(Surroundings surroundings) : surroundings_(std::move(surroundings))
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavik"));
    // Every window of the program carries its icon: the frame, the calculators, the help
    // windows, the dialogs and the message boxes.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/rxn.png")));
}

TutorApp::~TutorApp() = default;

void TutorApp::InitMainWindow()
{
    if (surroundings_.showTitle)
        ShowTitlePicture(TitlePicture(QGuiApplication::primaryScreen()->devicePixelRatio()), surroundings_.clock);

    frame_ = std::make_unique<::MainWindow>(QCoreApplication::translate("Frame", "Stoichiometry"), surroundings_.random,
                                               surroundings_.prompts, surroundings_.help);
    QObject::connect(frame_.get(), &MainWindow::ExitProgram, frame_.get(), [this] { CmExit(); });
    ControlBar = BuildControlBar(frame_.get());
    frame_->InsertControlBar(ControlBar);
}

void TutorApp::InitInstance()
{
    InitMainWindow();
    frame_->SetupWindow();
    if (setting_ || !reactionFile_.isEmpty())
        frame_->Sets().Start(reactionFile_, setting_);
}

int TutorApp::Run()
{
    InitInstance();
    return QApplication::exec();
}

void TutorApp::CmExit()
{
    frame_->close();
}
