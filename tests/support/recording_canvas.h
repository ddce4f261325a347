// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that keeps every drawing call, for tests and the paint benchmark: where, what, in
// which font, colour, mode and pen. It measures with the same font metrics as the painting canvas.
#pragma once

#include "platform/canvas.h"

#include <QString>

#include <vector>

struct DrawCall {
    enum class Kind { Text, Rectangle, Line };
    Kind kind;
    int x, y;    // text: top-left of the cell; rectangle: left, top; line: start
    int x2, y2;  // rectangle: right, bottom; line: end; text: unused
    QString text;
    QFont font;
    QColor color;  // text colour for texts, pen colour for rectangles and lines
    BackgroundMode mode;
    QPen pen{};  // the whole pen selected, for a replay
};

class RecordingCanvas : public Canvas {
public:
    const std::vector<DrawCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    // The text calls only, in order.
    std::vector<DrawCall> Texts() const;
    // The texts drawn, concatenated in order.
    QString AllText() const;
    // The texts drawn with their cell's top-left corner at (x, y), in order.
    std::vector<QString> TextsAt(int x, int y) const;

protected:
    void DrawText(int x, int y, const QString& text) override;
    void DrawRectangle(int left, int top, int right, int bottom) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;

private:
    std::vector<DrawCall> calls_;
};
