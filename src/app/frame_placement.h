// SPDX-License-Identifier: GPL-3.0-or-later
// Where the frame stands on its screen, decorations included, and how wide it is: it holds the
// widest picture of every pane with the reactions each holds, as far as the screen allows.
#pragma once

#include <QRect>
#include <QSize>

#include <map>
#include <vector>

class QEvent;
class QWidget;
class TPane;

class FramePlacement {
public:
    explicit FramePlacement(QWidget& frame) : frame_(frame) {}
    // The panes whose widest pictures the frame holds.
    void HoldPanes(std::vector<const TPane*> panes) { panes_ = std::move(panes); }

    // Where the frame goes on a screen, decorations included: one ninth of the screen's width
    // from its left edge, at the top, seven ninths wide and as tall as the screen; where that
    // is narrower than needed, as wide as needed (the whole screen at most) and moved left
    // as far as that takes.
    static QRect Placement(const QRect& screen, int needed);

    // Puts the frame at its Placement, sized so that its decorations, once the window
    // manager has added them, lie inside that rectangle too; true when it stands there.
    bool Place();
    // From the frame's first show on, it is kept at its placement until the window manager
    // has framed it and it stands where it belongs; then it is the student's to move.
    void KeepPlacingOnShow() { placing_ = true; }
    // Each move and resize of the frame, after the frame has taken it.
    void Moved(const QEvent& event);
    // After a pane took a new set of reactions: its widths are measured again, and a frame too
    // narrow for its widest picture widens to it, at most to the screen's available width
    // (beyond, the pane scrolls); it never narrows, so a set no wider than the last keeps the
    // width the student sees.
    void WidenFor(const TPane* pane);

private:
    // The frame's width, decorations included, that the widest picture of every pane needs
    // with the reactions it holds now, and at most `most`. Where a bound from the faces' design
    // stays within `enough`, that bound: the panes are measured as painted only where it may
    // not fit. Each pane's set is bounded once, and measured at most once, until it takes
    // another. Bounded first from the face's table of advances alone where `fromTable`.
    int WidthForPanes(int enough, int most, QSize decorations, bool fromTable = false);

    // A pane's widths as far as they have been found for its set (-1 while not yet).
    struct Widths {
        int fromTable = -1;
        int atMost = -1;
        int widest = -1;
    };

    QWidget& frame_;
    std::vector<const TPane*> panes_;
    std::map<const TPane*, Widths> widths_;
    bool placing_ = false;
    int placingTries_ = 0;
    QSize placedDecorations_;  // the decorations the last placement allowed for
};
