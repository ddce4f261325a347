// SPDX-License-Identifier: GPL-3.0-or-later
// A pane of the frame: a child window on a white background that paints itself on a Canvas,
// receives typed characters and mouse clicks in pane pixels, and tells assistive technology
// in words what its picture shows.
#pragma once

#include <QWidget>

#include <vector>

class Canvas;
class MeasuringCanvas;
class SessionRecord;

// The character a key press types, as the keyboard's character message carries it: Tab
// (Shift+Tab too), Enter, Backspace, Escape, the character of a printable key, and the
// control character of Ctrl with a letter (Ctrl+A is 1) or a bracket. -1 for a key that types
// nothing: a key without a character, Alt or Meta with a key, Ctrl with a digit or Tab.
int TypedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text);

class TPane : public QWidget {
    Q_OBJECT
public:
    explicit TPane(QWidget* parent);

    // Draws the whole pane.
    virtual void Paint(Canvas& dc);
    // What the picture shows, in words, one line per part: the pane's accessible description.
    // Empty while the pane shows nothing.
    virtual QString AccessibleText() const;

    // The size its picture needs, with a small margin right and below, as of its last change
    // of state, paint or language; nothing while hidden. A frame smaller than this scrolls
    // the pane.
    QSize minimumSizeHint() const override { return needed_; }
    // The room left right of and below the picture in that size.
    static constexpr int NeededMargin = 5;

    // Hints the student has taken in the exercise on show, in a pane that counts them itself; a
    // pane with an exercise model reads the model's count instead.
    int HintsTaken = 0;

    // The right edge of the widest picture the pane can show, over all its reactions, in the
    // student's language: where it is painted, and a bound of it, at least as far right,
    // found without loading the pane's fonts. 0 for a pane without reactions.
    int Widest() const;
    int WidestAtMost() const;
    // Widest() where WidestAtMost() is known already: one layout fewer.
    int Widest(int atMost) const;
    // A looser bound, at least WidestAtMost(), from the face's table of design advances alone:
    // WidestAtMost() loads the glyphs of the texts it finds exactly, this loads none.
    int WidestDesignBound() const;

    // The parts of the picture that the pane's dialogs and messages leave in view, in pane
    // pixels and in order of importance; none by default.
    virtual std::vector<QRect> KeepClear() const { return {}; }

    // Where the pane reports what the student does; none until the frame connects it.
    virtual void SetRecord(SessionRecord* record) { record_ = record; }

    // Key codes that EvChar receives besides printable characters.
    static constexpr int KeyBackspace = 8;
    static constexpr int KeyTab = 9;
    static constexpr int KeyEnter = 13;
    static constexpr int KeyEscape = 27;

signals:
    // A hint was given: its number in the exercise and what it said.
    void HintTaken(int number, const QString& text);
    // The pane explains something to the student: a mistake, a slip or a hint.
    void ExplanationShown(const QString& text);
    // The pane has announced that every reaction of its cycle is done and started the next
    // cycle or let it go: the frame takes the student back to the welcome pane.
    void CycleCompleted();

protected:
    // Counts a hint given in words and tells the listeners.
    void TellHint(const QString& text);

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
    static void AddLine(QString& text, const QString& line);

    // The widest picture as laid out on dc, which measures or bounds the texts. It moves no
    // further left when a text is wider, so that the texts' bounds bound it.
    virtual int WidestOn(MeasuringCanvas&) const { return 0; }

    // One typed character, by its code (TypedCharacter); keys without a character are not
    // passed on.
    virtual void EvChar(int key);
    virtual void LeftClick(QPoint point);
    virtual void RightClick(QPoint point);

    // Brings a part of the picture, in pane pixels, into the frame's view where the frame
    // scrolls the pane: what the keyboard marks, what a window asks about.
    void ScrollIntoView(const QRect& part);
    // The width of the pane that the window shows: the frame's view where it scrolls the pane,
    // where a line of feedback wraps.
    int VisibleWidth() const;
    // That width changed while the pane was on show, or may have while it was hidden: a pane
    // whose feedback wraps lays it out again.
    virtual void VisibleWidthChanged() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    // The session's record, or null when nothing is recorded.
    SessionRecord* Record() const { return record_; }

private:
    // Lays the picture out without drawing it, for the size it needs.
    void Measure();
    // The size that a picture covering drawn needs.
    void SetNeeded(const QRect& drawn);

    QSize needed_;
    SessionRecord* record_ = nullptr;
    QObject* watchedView_ = nullptr;  // the frame's view of the pane, followed for its width
};
