// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_canvas.h"

// Turns each drawing call into a record of its coordinates and of the font, colour, mode and pen
// in force at that moment, and appends it to one list. The queries walk that list front to back,
// so results keep drawing order, and they return copies that later drawing or Clear leaves
// untouched.
std::vector<DrawCall> RecordingCanvas::Texts() const
{
    std::vector<DrawCall> texts;
    for (const DrawCall& call : calls_)
        if (call.kind == DrawCall::Kind::Text)
            texts.push_back(call);
    return texts;
}

QString RecordingCanvas::AllText() const
{
    QString all;
    // Nothing separates the texts: "Na" then "Cl" reads "NaCl".
    for (const DrawCall& call : calls_)
        if (call.kind == DrawCall::Kind::Text)
            all += call.text;
    return all;
}

std::vector<QString> RecordingCanvas::TextsAt(int x, int y) const
{
    std::vector<QString> texts;
    // The match is exact, so a text drawn one pixel off is not found.
    for (const DrawCall& call : calls_)
        if (call.kind == DrawCall::Kind::Text && call.x == x && call.y == y)
            texts.push_back(call.text);
    return texts;
}

void RecordingCanvas::DrawText(int x, int y, const QString& text)
{
    calls_.push_back({DrawCall::Kind::Text, x, y, 0, 0, text, Font(), TextColor(), Mode(), Pen()});
}

void RecordingCanvas::DrawRectangle(int left, int top, int right, int bottom)
{
    calls_.push_back({DrawCall::Kind::Rectangle, left, top, right, bottom, {}, Font(), Pen().color(), Mode(), Pen()});
}

void RecordingCanvas::DrawLine(int x1, int y1, int x2, int y2)
{
    calls_.push_back({DrawCall::Kind::Line, x1, y1, x2, y2, {}, Font(), Pen().color(), Mode(), Pen()});
}
