// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the main frame and small text helpers shared by the pane tests.
#pragma once

#include "frame_link.h"

#include <QString>

#include <string>
#include <vector>

// Takes the panes' hand-backs without acting on them; it is MainFrame while it lives.
class IgnoringFrame : public TFrameLink {
public:
    IgnoringFrame() { MainFrame = this; }
    ~IgnoringFrame() override
    {
        if (MainFrame == this)
            MainFrame = nullptr;
    }
    IgnoringFrame(const IgnoringFrame&) = delete;
    IgnoringFrame& operator=(const IgnoringFrame&) = delete;
    void EndBalancing() override {}
    void CmQuitReactions() override {}
};

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const QString& text);
