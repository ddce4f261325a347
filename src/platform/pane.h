// A pane of the frame: a child window on a white background that paints itself on a Canvas,
// receives typed characters and mouse clicks in pane pixels, and tells assistive technology
// in words what its picture shows.
#pragma once

#include "commands.h"

#include <QWidget>

#include <string>
#include <string_view>

class Canvas;

class TPane : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit TPane(QWidget* parent);

    // Draws the whole pane.
    virtual void Paint(Canvas& dc);
    // What the picture shows, in words, one line per part: the pane's accessible description.
    // Empty while the pane shows nothing.
    virtual std::string AccessibleText() const;

    // Key codes that EvChar receives besides printable characters.
    static constexpr int KeyBackspace = 8;
    static constexpr int KeyTab = 9;
    static constexpr int KeyEnter = 13;
    static constexpr int KeyEscape = 27;

protected:
    // The pane's state has changed: it repaints soon, and its accessible description follows.
    void Invalidate();
    // The same, painted at once: for a picture that must be on the screen before a modal box.
    void RepaintNow();
    // Hands AccessibleText() to assistive technology, which Qt tells when it has changed,
    // then AccessibleStateChanged().
    void UpdateAccessibleText();
    // After every change of the pane's state: a pane whose parts are accessible objects of
    // their own tells assistive technology here what became of them.
    virtual void AccessibleStateChanged() {}
    // Appends one line to an accessible text.
    static void AddLine(std::string& text, std::string_view line);

    // One typed character, by its code; keys without a character are not passed on.
    virtual void EvChar(int key);
    virtual void EvLButtonDown(QPoint point);
    virtual void EvRButtonDown(QPoint point);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
