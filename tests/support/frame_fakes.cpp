// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/frame_fakes.h"

#include "platform/pane.h"

#include <sstream>

// Counts a pane's signals and splits texts into lines; the lambda holds this watch's address, so
// it must neither move nor die while the pane can signal.
CycleWatch::CycleWatch(TPane& pane)
{
    QObject::connect(&pane, &TPane::CycleCompleted, &pane, [this] {
        ++completed;
        if (then)
            then();
    });
}

std::vector<std::string> Lines(const QString& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text.toStdString());
    // A closing line break adds no empty line: "a\n\nb\n" gives three lines, the middle one empty.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
