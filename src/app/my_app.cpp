// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/my_app.h"

#include "app/control_bar.h"
#include "problems/word_problem_pane.h"
#include "app/reaction_window.h"
#include "chart/chart_pane.h"

#include <QApplication>
#include <QScreen>
#include <QIcon>
#include <QPixmap>

// Run has InitInstance build the frame with its control bar, show it and hand it the starting
// reactions, then stays in the event loop until the program quits. A QApplication must exist
// before Run.
TMyApp::TMyApp(Surroundings surroundings) : surroundings_(std::move(surroundings))
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavik"));
    // Every window of the program carries its icon: the frame, the calculators, the help
    // windows, the dialogs and the message boxes.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/rxn.png")));
}

// Defined here because the unique_ptr needs the complete TReactionWindow to delete it, and the
// header only forward-declares that class.
TMyApp::~TMyApp() = default;

void TMyApp::InitMainWindow()
{
    if (surroundings_.showTitle)
        ShowTitlePicture(TitlePicture(QGuiApplication::primaryScreen()->devicePixelRatio()), surroundings_.clock);

    frame_ = std::make_unique<TReactionWindow>(QCoreApplication::translate("Frame", "Stoichiometry"), surroundings_.random,
                                               surroundings_.prompts, surroundings_.help);
    // The frame is also the context object, so the connection ends with it.
    QObject::connect(frame_.get(), &TReactionWindow::ExitProgram, frame_.get(), [this] { CmExit(); });
    ControlBar = BuildControlBar(frame_.get());
    frame_->InsertControlBar(ControlBar);
}

void TMyApp::InitInstance()
{
    InitMainWindow();
    frame_->SetupWindow();
    frame_->LoadAccelerators();
    // Comes after SetupWindow because a file's warnings open as message boxes over the frame.
    if (setting_ || !reactionFile_.isEmpty())
        frame_->StartWithReactions(reactionFile_, setting_);
}

int TMyApp::Run()
{
    InitInstance();
    return QApplication::exec();
}

void TMyApp::CmExit()
{
    // Leads to the frame's closeEvent, which quits the help books it opened.
    frame_->close();
}
