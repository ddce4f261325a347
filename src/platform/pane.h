// A pane of the frame: a child window on a white background that paints itself on a Canvas
// and receives typed characters and mouse clicks in pane pixels.
#pragma once

#include "commands.h"

#include <QWidget>

class Canvas;

class TPane : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit TPane(QWidget* parent);

    // Draws the whole pane.
    virtual void Paint(Canvas& dc);

    // Key codes that EvChar receives besides printable characters.
    static constexpr int KeyBackspace = 8;
    static constexpr int KeyTab = 9;
    static constexpr int KeyEnter = 13;
    static constexpr int KeyEscape = 27;

protected:
    // One typed character, by its code; keys without a character are not passed on.
    virtual void EvChar(int key);
    virtual void EvLButtonDown(QPoint point);
    virtual void EvRButtonDown(QPoint point);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
