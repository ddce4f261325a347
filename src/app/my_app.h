// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: start-up (title picture, frame, control bar) and Exit.
#pragma once

#include "title_picture.h"

#include <memory>

class HelpEngine;
class Prompts;
class QToolBar;
class Random;
class TReactionWindow;

// What the program needs from outside; tests hand in scripted forms.
struct Surroundings {
    Random& random;
    Prompts& prompts;
    HelpEngine& help;
    TitleClock clock;
    bool showTitle = true;
};

class TMyApp {
public:
    explicit TMyApp(Surroundings surroundings);
    ~TMyApp();

    // Builds and shows the main window, then installs the accelerators.
    void InitInstance();
    // InitInstance, then the message loop; the exit code.
    int Run();
    // Exit: closes the frame, which asks its close query first.
    void CmExit();

    TReactionWindow* MainWindow() const { return frame_.get(); }
    QToolBar* ControlBar = nullptr;

private:
    void InitMainWindow();

    Surroundings surroundings_;
    std::unique_ptr<TReactionWindow> frame_;
};
