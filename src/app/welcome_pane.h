// SPDX-License-Identifier: GPL-3.0-or-later
// The idle pane: two lines telling the student which key starts which exercise.
#pragma once

#include "platform/pane.h"

class WelcomePane : public TPane {
    Q_OBJECT
public:
    explicit WelcomePane(QWidget* parent);
    void Paint(Canvas& dc) override;
    // The two lines.
    QString AccessibleText() const override;
};
