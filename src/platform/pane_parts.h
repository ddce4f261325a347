// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a pane as accessible objects of their own: a pane that draws its exercise
// itself (formulas, cells, cards, blanks) lists them here, and assistive technology finds
// each as a child of the pane with a role, a name, its place, the focusable and focused
// states, and the left and right click as actions.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

struct PanePart {
    // Tells the part apart from the others, and from itself after the picture has changed.
    std::uint64_t key;
    QAccessible::Role role;
    QString name;
    QRect rect;  // on the pane
    bool focusable;
    bool focused;
    bool clickable;  // the left and right click as actions
};

// What a pane tells about its parts, asked afresh each time.
class PaneParts {
public:
    virtual ~PaneParts() = default;
    // The parts in reading order.
    virtual std::vector<PanePart> Parts() const = 0;
    // A left (or right) click on the part at this place of Parts(), from its action.
    virtual void PressPart(int index, bool right) = 0;
};

// The accessible interface of a pane with parts: its own texts and role come from the
// widget, its children are the parts. For an accessibility factory.
QAccessibleInterface* NewPartsAccessible(QWidget* pane, PaneParts& parts);

// Tells assistive technology that the part with this key took the focus; nothing while the
// pane has not the keyboard, or without such a part.
void SendPartFocus(QWidget* pane, std::uint64_t key);
// Tells it that the part with this key has been shown: a part of role Notification is
// spoken so.
void SendPartShown(QWidget* pane, std::uint64_t key);
