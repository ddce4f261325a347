// SPDX-License-Identifier: GPL-3.0-or-later
// Each part is a virtual accessible object, created on first use, registered with Qt for its
// id, and kept for its key as long as the pane's interface lives.
#include "platform/pane_parts.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <map>
#include <optional>

namespace {

// Presents the parts a pane draws itself to assistive technology as children of the pane's own
// interface. Neither class keeps a copy of a part's data: questions about a part read
// PaneParts::Parts() again and find it by key, so a changed picture shows at the next question.
// ForKey() is the one place where part interfaces are made, shared by the child lookups and the
// two Send functions. Actions run the other way, from doAction() through PressPart() back to the
// pane.
class PartsAccessible;

// Holds the key rather than an index, so the object survives changes in the list of parts: when
// its part disappears it answers as invalid, and when the key comes back it is valid again.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(QWidget* pane, PaneParts& parts, std::uint64_t key) : pane_(pane), parts_(parts), key_(key) {}

    std::uint64_t Key() const { return key_; }

    bool isValid() const override { return Find().has_value(); }
    // No QObject stands behind a part, which is why it must be registered by hand to get an id for
    // events.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return pane_ ? pane_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(pane_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const auto part = Find();
        return part && t == QAccessible::Name ? part->name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const auto part = Find();
        if (!part || !pane_)
            return {};
        return QRect(pane_->mapToGlobal(part->rect.topLeft()), part->rect.size());
    }
    QAccessible::Role role() const override
    {
        const auto part = Find();
        return part ? part->role : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto part = Find();
        if (!part) {
            // A client may still hold the interface of a part that is no longer listed; such a
            // part reports itself invisible.
            state.invisible = true;
            return state;
        }
        state.focusable = part->focusable;
        state.focused = part->focused;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const auto part = Find();
        // Without this interface a client sees no actions, so a part that is not clickable offers
        // neither click.
        if (type == QAccessible::ActionInterface && part && part->clickable)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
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
        // The index is looked up at the moment of the action, since PressPart() counts in the
        // present list; a part gone by then, or an unknown action name, does nothing.
        const int index = IndexOf();
        if (index < 0 || (name != pressAction() && name != showMenuAction()))
            return;
        parts_.PressPart(index, name == showMenuAction());
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        if (name == showMenuAction())
            return {QStringLiteral("Shift+F10")};
        return {};
    }

private:
    // Checks pane_ before touching parts_, a plain reference that cannot tell whether its object
    // still exists; Find() and doAction() rely on this. If a key occurs twice, the first entry
    // wins.
    int IndexOf() const
    {
        if (!pane_)
            return -1;
        const std::vector<PanePart> parts = parts_.Parts();
        for (int i = 0; i < int(parts.size()); ++i)
            if (parts[std::size_t(i)].key == key_)
                return i;
        return -1;
    }
    std::optional<PanePart> Find() const
    {
        const int index = IndexOf();
        if (index < 0)
            return std::nullopt;
        // The index from one Parts() call is applied to a second, so two calls in a row must give
        // the same list.
        return parts_.Parts()[std::size_t(index)];
    }

    QPointer<QWidget> pane_;
    PaneParts& parts_;
    std::uint64_t key_;
};

class PartsAccessible : public QAccessibleWidget {
public:
    PartsAccessible(QWidget* pane, PaneParts& parts) : QAccessibleWidget(pane), parts_(parts) {}
    // Qt's cache holds the parts by id, with no QObject whose end would remove them, so they are
    // removed here.
    ~PartsAccessible() override
    {
        // The interfaces may have gone already when Qt tears down its whole cache.
        for (const auto& [key, id] : ids_)
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(parts_.Parts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<PanePart> parts = parts_.Parts();
        if (index < 0 || index >= int(parts.size()))
            return nullptr;
        return ForKey(parts[std::size_t(index)].key);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* part = dynamic_cast<const PartAccessible*>(child);
        if (!part)
            return -1;
        const std::vector<PanePart> parts = parts_.Parts();
        for (int i = 0; i < int(parts.size()); ++i)
            if (parts[std::size_t(i)].key == part->Key())
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        // Parts that cannot take the focus are passed over; where rectangles overlap, the first in
        // reading order is returned.
        for (const PanePart& part : parts_.Parts())
            if (part.focusable && part.rect.contains(point))
                return ForKey(part.key);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        for (const PanePart& part : parts_.Parts())
            if (part.focused)
                return ForKey(part.key);
        return nullptr;
    }

    // The part's interface, made and registered on first use; null for a key not on show.
    QAccessibleInterface* ForKey(std::uint64_t key) const
    {
        const auto found = ids_.find(key);
        // An id can outlast its interface in Qt's cache; then a new one is made below and its id
        // replaces the old.
        if (found != ids_.end())
            if (QAccessibleInterface* part = QAccessible::accessibleInterface(found->second))
                return part;
        auto* part = new PartAccessible(widget(), parts_, key);
        // Registration gives the object to Qt's cache, hence no delete here.
        ids_[key] = QAccessible::registerAccessibleInterface(part);
        return part;
    }

private:
    PaneParts& parts_;
    mutable std::map<std::uint64_t, QAccessible::Id> ids_;
};

QAccessibleInterface* PartOnShow(QWidget* pane, std::uint64_t key)
{
    auto* accessible = dynamic_cast<PartsAccessible*>(QAccessible::queryAccessibleInterface(pane));
    if (!accessible)
        return nullptr;
    QAccessibleInterface* part = accessible->ForKey(key);
    // ForKey() makes an object for any key, so isValid() decides whether a part with it is listed
    // now.
    return part->isValid() ? part : nullptr;
}

}  // namespace

QAccessibleInterface* NewPartsAccessible(QWidget* pane, PaneParts& parts)
{
    return new PartsAccessible(pane, parts);
}

void SendPartFocus(QWidget* pane, std::uint64_t key)
{
    if (!QAccessible::isActive() || !pane->hasFocus())
        return;
    if (QAccessibleInterface* part = PartOnShow(pane, key)) {
        QAccessibleEvent event(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void SendPartShown(QWidget* pane, std::uint64_t key)
{
    if (!QAccessible::isActive())
        return;
    // Unlike the focus event, this one goes out even when the pane lacks the keyboard.
    if (QAccessibleInterface* part = PartOnShow(pane, key)) {
        QAccessibleEvent event(part, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}
