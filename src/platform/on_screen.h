// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the program's own windows (dialogs, message boxes, the calculator) where the student
// can reach them on a small screen or at a large scale factor, and clear of what they speak of.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Where a window of this size goes inside area: as near its usual top-left corner as it can
// be while it covers none of the parts to keep clear, which come in order of importance.
// Where no place clears them all, the window covers as little as it can of the first part,
// then of the second, and so on: a part is given up only as far as the screen leaves no room
// for it once the parts before it are clear, and the parts after it are still cleared where
// they can be. Nearness is the distance across plus the distance down. A window larger than
// the area keeps its top-left corner in it.
QPoint PlaceClear(const QRect& area, const QSize& size, const QPoint& usual, const std::vector<QRect>& keepClear);

// Moves a top-level window of the owner's by the top-left corner of its decorations to
// PlaceClear on the available area of the screen, from its usual corner, clear of
// PartsToKeepClear(owner, window). Until the window manager has framed the window, its
// decorations are taken to be those of the owner's window.
void PlaceBeside(QWidget* window, const QWidget* owner, const QPoint& usual);
// Moves a top-level window, decorations included where they are known, as far as it takes to
// lie inside the available area of its screen; a window larger than that area keeps its
// top-left corner in it.
void KeepOnScreen(QWidget* window);

// Marks a part of a window, a dialog's instructions, that the program's other windows keep
// clear of while it is on show.
void MarkKeptClear(QWidget* part);
// What a window of the owner's keeps clear of, in global coordinates and in order: the first
// part of the owner's picture it names itself (TPane::KeepClear(), the set-up line), then the
// marked parts of the other windows on show, then the owner's other parts.
std::vector<QRect> PartsToKeepClear(const QWidget* owner, const QWidget* placed);
