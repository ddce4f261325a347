// SPDX-License-Identifier: GPL-3.0-or-later
// The parts' clicks and keys, and what assistive technology finds of them.
#include "chart/chart_parts.h"

#include "chart/stoichiometry_pane.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// A part as a screen reader finds it: formulas and cards as buttons and cells as cells, with the
// left and the right click as their actions; the texts as static texts, the notification as a
// notification; each under the name the pane gave it.
class ChartPartAccessible : public QAccessibleWidget {
public:
    explicit ChartPartAccessible(ChartPart* part) : QAccessibleWidget(part) {}

    ChartPart* Part() const { return static_cast<ChartPart*>(widget()); }

    QAccessible::Role role() const override
    {
        switch (Part()->PartKind()) {
        case ChartPart::Kind::Formula:
        case ChartPart::Kind::Card: return QAccessible::Button;
        case ChartPart::Kind::Cell: return QAccessible::Cell;
        case ChartPart::Kind::Text: return QAccessible::StaticText;
        case ChartPart::Kind::Notification: return QAccessible::Notification;
        }
        return QAccessible::NoRole;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && !Part()->Target())
            return nullptr;
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    QString localizedActionDescription(const QString& name) const override
    {
        if (name == pressAction())
            return QCoreApplication::translate("PaneParts", "Left click");
        if (name == showMenuAction())
            return QCoreApplication::translate("PaneParts", "Right click");
        return {};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() || name == showMenuAction())
            Part()->Press(name == showMenuAction());
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        if (name == showMenuAction())
            return {QStringLiteral("Shift+F10")};
        return {};
    }
};

// The pane: its children are the parts on show in reading order, and the target the keyboard is
// on is its focused child while the pane has the keyboard (Qt would name the pane itself, whose
// keyboard goes on to it).
class PaneAccessible : public QAccessibleWidget {
public:
    explicit PaneAccessible(StoichiometryPane* pane) : QAccessibleWidget(pane) {}
    StoichiometryPane* Pane() const { return static_cast<StoichiometryPane*>(widget()); }

    int childCount() const override { return int(Pane()->AccessibleParts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<ChartPart*> parts = Pane()->AccessibleParts();
        return index >= 0 && index < int(parts.size()) ? QAccessible::queryAccessibleInterface(parts[std::size_t(index)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<ChartPart*> parts = Pane()->AccessibleParts();
        const auto found = std::find(parts.begin(), parts.end(), child ? child->object() : nullptr);
        return found == parts.end() ? -1 : int(found - parts.begin());
    }
    QAccessibleInterface* focusChild() const override
    {
        ChartPart* part = static_cast<StoichiometryPane*>(widget())->FocusedTarget();
        return part && part->hasFocus() ? QAccessible::queryAccessibleInterface(part) : nullptr;
    }
};

// Qt asks with each class name up the object's hierarchy; the type decides, not the name.
QAccessibleInterface* ChartPartsAccessible(const QString& /*key*/, QObject* object)
{
    if (auto* part = qobject_cast<ChartPart*>(object))
        return new ChartPartAccessible(part);
    if (auto* pane = qobject_cast<StoichiometryPane*>(object))
        return new PaneAccessible(pane);
    return nullptr;
}

}  // namespace

void ChartPart::InstallAccessible()
{
    static const bool installed = (QAccessible::installFactory(ChartPartsAccessible), true);
    (void)installed;
}

ChartPart::ChartPart(StoichiometryPane& pane, Kind kind) : QWidget(&pane), pane_(pane), kind_(kind)
{
    // A click leaves the keyboard where it is: the pane's click rule decides what it means.
    setFocusPolicy(Target() ? Qt::TabFocus : Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, !Target());
    show();
}

void ChartPart::ShowTarget(Kind kind, int line, int column, const TConvert* card, const QRect& frame, QPoint click,
                           const QString& name)
{
    kind_ = kind;
    line_ = line;
    column_ = column;
    card_ = card;
    click_ = click;
    if (geometry() != frame)
        setGeometry(frame);
    SetName(name);
}

void ChartPart::ShowText(const QString& name)
{
    SetName(name);
}

void ChartPart::SetName(const QString& name)
{
    // Qt tells assistive technology of every new name, even one that is the same.
    if (accessibleName() != name)
        setAccessibleName(name);
}

void ChartPart::Press(bool right)
{
    pane_.PressAt(click_, right);
}

bool ChartPart::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        event->ignore();
        return false;
    }
    return QWidget::event(event);
}

void ChartPart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The keyboard back in the pane from elsewhere (a message, a dialog, a menu, another pane):
    // a screen reader hears the pane's name and description again, as it did while the pane
    // itself held the keyboard, once Qt has told of this part's focus. The pane moves the
    // keyboard between its parts as Tab does.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || !QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus())
                return;
            QAccessibleEvent focus(&pane_, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void ChartPart::mousePressEvent(QMouseEvent* event)
{
    pane_.Click(mapToParent(event->position().toPoint()), event->button());
}

int ChartPart::Step(const std::vector<ChartPart*>& targets, int from, int step)
{
    const int n = int(targets.size());
    if (n == 0)
        return -1;
    if (from < 0 || from >= n)
        return step > 0 ? 0 : n - 1;
    return (from + step + n) % n;
}

int ChartPart::Neighbour(const std::vector<ChartPart*>& targets, int from, Direction direction)
{
    if (targets.empty())
        return -1;
    if (from < 0 || from >= int(targets.size()))
        return 0;
    const ChartPart& here = *targets[std::size_t(from)];
    if (direction == Direction::Left || direction == Direction::Right) {
        const int next = from + (direction == Direction::Right ? 1 : -1);
        if (next >= 0 && next < int(targets.size()) && targets[std::size_t(next)]->Line() == here.Line())
            return next;
        return from;
    }
    // The nearest line that way holding a target, then the target there nearest across.
    const int step = direction == Direction::Down ? 1 : -1;
    const auto across = [&here](const ChartPart* part) { return std::abs(part->geometry().center().x() - here.geometry().center().x()); };
    for (int line = here.Line() + step; line >= ReactionLine && line <= LowerCardLine; line += step) {
        int best = -1;
        for (int k = 0; k < int(targets.size()); ++k)
            if (targets[std::size_t(k)]->Line() == line
                && (best < 0 || across(targets[std::size_t(k)]) < across(targets[std::size_t(best)])))
                best = k;
        if (best >= 0)
            return best;
    }
    return from;
}
