// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas that draws with a QPainter, used by the panes' paint events.
#pragma once

#include "platform/canvas.h"

class QPainter;

class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);

protected:
    void DrawText(int x, int y, const QString& text) override;
    void DrawRectangle(int left, int top, int right, int bottom) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;

private:
    QPainter& painter_;
};
