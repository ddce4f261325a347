// SPDX-License-Identifier: GPL-3.0-or-later
// The idle pane: a line for each exercise, telling the student which key starts it.
#pragma once

#include "platform/pane.h"

class WelcomePane : public TPane {
    Q_OBJECT
public:
    explicit WelcomePane(QWidget* parent);
    void Paint(Canvas& dc) override;
    // Its lines.
    QString AccessibleText() const override;
};
