#include "frame_link.h"

TFrameLink* MainFrame = nullptr;
