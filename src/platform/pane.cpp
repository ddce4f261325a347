#include "pane.h"

#include "qt_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TPane::TPane(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);
}

void TPane::Paint(Canvas&) {}

std::string TPane::AccessibleText() const
{
    return {};
}

void TPane::Invalidate()
{
    update();
    UpdateAccessibleText();
}

void TPane::RepaintNow()
{
    UpdateAccessibleText();
    repaint();
}

void TPane::UpdateAccessibleText()
{
    setAccessibleDescription(QString::fromStdString(AccessibleText()));
    AccessibleStateChanged();
}

void TPane::AddLine(std::string& text, std::string_view line)
{
    if (!text.empty())
        text += '\n';
    text += line;
}
void TPane::EvChar(int) {}
void TPane::EvLButtonDown(QPoint) {}
void TPane::EvRButtonDown(QPoint) {}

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
}

void TPane::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Tab: EvChar(KeyTab); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: EvChar(KeyEnter); return;
    case Qt::Key_Backspace: EvChar(KeyBackspace); return;
    case Qt::Key_Escape: EvChar(KeyEscape); return;
    default: break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() >= 0x20 && text.at(0).unicode() < 0x7f
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        EvChar(text.at(0).unicode());
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPane::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        EvLButtonDown(point);
    else if (event->button() == Qt::RightButton)
        EvRButtonDown(point);
}
