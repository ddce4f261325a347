// SPDX-License-Identifier: GPL-3.0-or-later
// What the exercise panes may ask of the main frame: handing control back when a cycle of
// reactions is complete.
#pragma once

class TFrameLink {
public:
    virtual ~TFrameLink() = default;
    // The balancing pane has announced that all its reactions are done.
    virtual void EndBalancing() = 0;
    // Leaves the current stoichiometry pane for the welcome pane (command 351).
    virtual void CmQuitReactions() = 0;
};

// The one frame of the program: the application sets it when it builds the frame and clears
// it when it ends; a test sets its stand-in.
extern TFrameLink* MainFrame;
