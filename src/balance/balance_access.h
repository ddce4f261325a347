// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing pane's blanks as accessible objects of their own: one per substance, the
// marked one focused, and the focus told again each time the marker moves.
#pragma once

#include "platform/pane_parts.h"

#include <QString>

class TBalanceWindow;

class BalanceBlanks : public PaneParts {
public:
    explicit BalanceBlanks(TBalanceWindow& pane);

    // After each change of the pane: a marker that moved takes the focus along.
    void StateChanged();
    // The pane got the keyboard: the marked blank is told.
    void FocusIn();

    // "Blank 2 of 4, before H2O(l): 2", or ": empty" while left empty.
    std::vector<PanePart> Parts() const override;
    // The blanks take no clicks.
    void PressPart(int, bool) override {}

private:
    TBalanceWindow& pane_;
    int toldBlank_ = -1;
    QString toldFeedback_;
};
