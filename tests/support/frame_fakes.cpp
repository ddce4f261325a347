// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_fakes.h"

#include <sstream>

StandInFrame::StandInFrame() : previous_(MainFrame)
{
    MainFrame = this;
}

StandInFrame::~StandInFrame()
{
    if (MainFrame == this)
        MainFrame = previous_;
}

void StandInFrame::CmQuitReactions()
{
    ++quitReactions;
    if (onQuitReactions)
        onQuitReactions();
}

std::vector<std::string> Lines(const QString& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text.toStdString());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
