// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_link.h"

TFrameLink* MainFrame = nullptr;
