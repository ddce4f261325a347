// SPDX-License-Identifier: GPL-3.0-or-later
// A stoichiometry pane with the keyboard alone and with a screen reader: a keyboard focus
// that Tab, Shift+Tab and the arrow keys move through the pane's targets, Space or Enter as
// a left click and Shift+F10 or the Menu key as a right click on it, the focus frame once the
// keyboard has moved it, the targets as accessible objects, and each change of the exercise
// told through a notification.
#pragma once

#include "chart/chart_targets.h"
#include "platform/pane_parts.h"

#include <QString>

#include <optional>
#include <vector>

class QKeyEvent;
class TEquation;

class ChartAccess : public PaneParts {
public:
    explicit ChartAccess(StoichiometryPane& pane);

    std::vector<ChartTarget> Targets() const { return ChartTargets(pane_); }
    // The focused target's place in Targets(), or -1.
    int FocusIndex() const;
    // Whether the focus frame is drawn: the keyboard has moved the focus since the last click
    // and the pane has the keyboard.
    bool FrameShown() const;
    // The last change told, in words.
    const QString& Announcement() const { return announcement_; }

    // A key pressed in the pane; false for a key this does not take.
    bool Key(const QKeyEvent& event);
    // The focus frame to a card on show, told as the keyboard's moves are.
    void FocusCard(const TConvert* card);
    // A mouse click: the focus frame goes until the keyboard moves the focus again.
    void MouseUsed();
    // Draws the focus frame on the pane while FrameShown().
    void PaintFocus();
    // The pane got the keyboard: the focused target is told again.
    void FocusIn();
    // After each change of the pane: the focus stays on its target, or on the one now in its
    // place, and what the change brought is told.
    void StateChanged();

    // The targets, then the goal sentence and the set-up line while on show, then the
    // notification.
    std::vector<PanePart> Parts() const override;
    void PressPart(int index, bool right) override;

private:
    // What the announcements compare.
    struct Told {
        const TEquation* reaction = nullptr;
        std::vector<std::optional<float>> cells;  // row by row
        std::vector<QString> items;
        QString goal;
        std::vector<QString> prompt;
        QString feedback;
    };
    Told Snapshot() const;
    QString Changes(const Told& before, const Told& after) const;
    void MoveFocus(int index);
    void Press(const ChartTarget& target, bool right);

    StoichiometryPane& pane_;
    ChartTarget focus_{};
    int focusIndex_ = -1;  // where focus_ stood in the targets
    bool drawn_ = false;
    Told told_;
    QString announcement_;
};
