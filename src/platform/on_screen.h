// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the program's own windows (dialogs, message boxes, the calculator) where the student
// can reach them on a small screen or at a large scale factor.
#pragma once

class QWidget;

// Moves a top-level window, decorations included where the window manager has told them, as
// far as it takes to lie inside the available area of its screen; a window larger than that
// area keeps its top-left corner in it.
void KeepOnScreen(QWidget* window);
