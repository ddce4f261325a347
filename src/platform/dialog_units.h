// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog layouts are given in dialog units: a quarter of the dialog font's average character
// width across, an eighth of its height down. This is the one conversion to pixels.
#pragma once

#include <QFont>
#include <QRect>

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;

private:
    int baseX_;
    int baseY_;
};
