// SPDX-License-Identifier: GPL-3.0-or-later
// The control bar: the three value buttons New Mass, New Moles and New Vol., also on
// Ctrl+1, Ctrl+2 and Ctrl+3 (their tool tips say so).
#pragma once

class QToolBar;
class TReactionWindow;

// Builds the bar with the frame as parent; each button carries its command as its data, and
// the frame connects and enables it.
QToolBar* BuildControlBar(TReactionWindow* frame);
