// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: start-up (title picture, frame, control bar) and Exit.
#pragma once

#include "app/title_picture.h"

#include <QString>

#include <memory>

class HelpEngine;
class Prompts;
class QToolBar;
class Random;
class ReactionSetting;
class MainWindow;

// Before Qt starts: where the desktop has no session bus, neither set for the session, nor at the
// runtime folder, nor started before for this display and home folder, the program takes none
// rather than have D-Bus start one, which would write its address under ~/.dbus unasked. A bus
// that is there is used as D-Bus finds it.
void KeepFromStartingASessionBus();

// What the program needs from outside; tests hand in scripted forms.
struct Surroundings {
    Random& random;
    Prompts& prompts;
    HelpEngine& help;
    TitleClock clock;
    bool showTitle = true;
};

class TutorApp {
public:
    explicit TutorApp(Surroundings surroundings);
    ~TutorApp();

    // Builds and shows the main window, and takes the reactions to start with.
    void InitInstance();
    // InitInstance, then the message loop; the exit code.
    int Run();
    // Exit: closes the frame, which asks its close query first.
    void CmExit();
    // The reactions to start with: the file of --reactions for this run (unless empty), and
    // where the Reactions menu's choice is kept. Without either the built-in reactions stand.
    void StartWithReactions(const QString& file, ReactionSetting* setting)
    {
        reactionFile_ = file;
        setting_ = setting;
    }

    ::MainWindow* MainWindow() const { return frame_.get(); }
    QToolBar* ControlBar = nullptr;

private:
    void InitMainWindow();

    Surroundings surroundings_;
    std::unique_ptr<::MainWindow> frame_;
    QString reactionFile_;
    ReactionSetting* setting_ = nullptr;
};
