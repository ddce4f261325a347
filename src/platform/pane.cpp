// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pane.h"

#include "platform/canvas.h"
#include "platform/qt_canvas.h"
#include "platform/translation.h"

#include <QKeyEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

TPane::TPane(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);
}

void TPane::Paint(Canvas&) {}

int TPane::Widest() const
{
    return Widest(WidestAtMost());
}

int TPane::Widest(int atMost) const
{
    // Laid out with every text as narrow and as wide as it can be, which loads no font: where
    // both end at the same edge, the picture as painted ends there too. Only where they part is
    // it measured as painted.
    BoundingCanvas least(BoundingCanvas::Bound::Least);
    if (const int edge = WidestOn(least); edge == atMost)
        return edge;
    MeasuringCanvas dc;
    return WidestOn(dc);
}

int TPane::WidestAtMost() const
{
    BoundingCanvas dc(BoundingCanvas::Bound::Most);
    return WidestOn(dc);
}

int TPane::WidestDesignBound() const
{
    BoundingCanvas dc(BoundingCanvas::Bound::Designed);
    return WidestOn(dc);
}

QString TPane::AccessibleText() const
{
    return {};
}

void TPane::TellHint(const QString& text)
{
    ++HintsTaken;
    emit HintTaken(HintsTaken, text);
}

void TPane::Invalidate()
{
    Measure();
    update();
    UpdateAccessibleText();
}

void TPane::RepaintNow()
{
    Measure();
    UpdateAccessibleText();
    repaint();
}

void TPane::Measure()
{
    // Only a pane on show holds the frame's client area open.
    if (!isVisible())
        return;
    MeasuringCanvas dc;
    Paint(dc);
    SetNeeded(dc.Drawn());
}

void TPane::SetNeeded(const QRect& drawn)
{
    const QSize needed = drawn.isEmpty() ? QSize() : QSize(drawn.right() + 1 + NeededMargin, drawn.bottom() + 1 + NeededMargin);
    if (needed != needed_) {
        needed_ = needed;
        updateGeometry();
    }
}

void TPane::ScrollIntoView(const QRect& part)
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        auto* scroller = qobject_cast<QScrollArea*>(up);
        if (!scroller || !scroller->widget())
            continue;
        // Sizes follow through the event loop: the pane's new size reaches the scroll area
        // before the part, perhaps just drawn, can be scrolled to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect there(mapTo(scroller->widget(), part.topLeft()), part.size());
        const QPoint centre = there.center();
        scroller->ensureVisible(centre.x(), centre.y(), part.width() / 2 + NeededMargin, part.height() / 2 + NeededMargin);
        return;
    }
}

void TPane::UpdateAccessibleText()
{
    setAccessibleDescription(AccessibleText());
    AccessibleStateChanged();
}

void TPane::AddLine(QString& text, const QString& line)
{
    if (!text.isEmpty())
        text += '\n';
    text += line;
}
void TPane::EvChar(int) {}
void TPane::LeftClick(QPoint) {}
void TPane::RightClick(QPoint) {}

bool TPane::event(QEvent* event)
{
    // Tab and Backtab belong to the pane's exercise, not to focus navigation.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void TPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtCanvas canvas(painter);
    Paint(canvas);
    // The picture is drawn whole whatever part needs painting, so its extent is the size the
    // pane needs.
    SetNeeded(canvas.Drawn());
}

void TPane::changeEvent(QEvent* event)
{
    // Another language writes other widths.
    if (event->type() == QEvent::LanguageChange) {
        Measure();
        update();
    }
    QWidget::changeEvent(event);
}

void TPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Measure();
    // Follow the view's width from now on; the window may have changed it while another pane
    // was on show.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* scroller = qobject_cast<QScrollArea*>(up)) {
            if (watchedView_ != scroller->viewport()) {
                watchedView_ = scroller->viewport();
                watchedView_->installEventFilter(this);
            }
            break;
        }
    }
    VisibleWidthChanged();
}

int TPane::VisibleWidth() const
{
    for (const QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (const auto* scroller = qobject_cast<const QScrollArea*>(up))
            return scroller->viewport()->width();
    return width();
}

bool TPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedView_ && event->type() == QEvent::Resize && isVisible())
        VisibleWidthChanged();
    return QWidget::eventFilter(watched, event);
}

void TPane::hideEvent(QHideEvent* event)
{
    // A hidden pane must not hold the frame's client area open.
    SetNeeded(QRect());
    QWidget::hideEvent(event);
}

int TypedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Alt with a key belongs to the menus.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return -1;
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return control ? -1 : TPane::KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return control ? '\n' : TPane::KeyEnter;
    case Qt::Key_Backspace: return control ? 0x7f : TPane::KeyBackspace;
    case Qt::Key_Escape: return TPane::KeyEscape;
    default: break;
    }
    if (control) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        if (key == Qt::Key_BracketLeft || key == Qt::Key_Backslash || key == Qt::Key_BracketRight)
            return key - Qt::Key_BracketLeft + TPane::KeyEscape;
        // Ctrl with a digit or a sign types nothing.
        return -1;
    }
    if (text.size() == 1 && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7f)
        return text.at(0).unicode();
    return -1;
}

void TPane::keyPressEvent(QKeyEvent* event)
{
    const int character = TypedCharacter(event->key(), event->modifiers(), event->text());
    if (character >= 0) {
        EvChar(character);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPane::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        LeftClick(point);
    else if (event->button() == Qt::RightButton)
        RightClick(point);
}
