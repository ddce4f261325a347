// SPDX-License-Identifier: GPL-3.0-or-later
// The control bar: the three value buttons New Mass, New Moles and New Vol., also on
// Ctrl+1, Ctrl+2 and Ctrl+3 (their tool tips say so).
#pragma once

class QToolBar;
class MainWindow;

// Builds the bar with the frame as parent; each button is the action of its command, which
// the frame enables and runs.
QToolBar* BuildControlBar(MainWindow* frame);
