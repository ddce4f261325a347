// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text_room.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Finds the texts that a window's labels and push buttons cannot show whole. CutTexts takes the
// labels first, then the buttons, skips empty or hidden ones, measures each text in its widget's
// own font and compares it with the room through EndsBy, across and down. A label's room comes
// from TextRoom, a button's from its style. Each misfit becomes one line worded by Cut, so an
// empty list means that the texts checked all fit.
QString Cut(const QString& text, QSize needed, QSize room)
{
    return QStringLiteral("\"%1\" needs %2 x %3 in %4 x %5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Where a plain-text label draws its text: its contents less its margin and, on the sides its
// text is aligned to, its indent (half an x beside a frame when the indent is left to Qt).
QRect TextRoom(const QLabel& label)
{
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent();
    // A negative indent means automatic; without a frame it stays negative and takes nothing off.
    // With an x 7 pixels wide, a framed label gets 3.
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // Resolves the alignment for the reading direction first: in a right-to-left label,
        // AlignLeft becomes right, and the indent comes off that side. Centred text loses none.
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

}  // namespace

QStringList CutTexts(const QWidget& window)
{
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Asks whether the label would show if the window did, so the window itself may still be
        // hidden.
        if (label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        const QRect room = TextRoom(*label);
        // With wrapping, lines break at the room's width, so too long a text mostly shows up as
        // too much height.
        int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // Only a label with a buddy treats & as a shortcut mark: "&Name" then measures as "Name";
        // otherwise the & takes up width too.
        if (label->buddy())
            flags |= Qt::TextShowMnemonic;
        const QSize needed = label->fontMetrics().boundingRect(room, flags, label->text()).size();
        if (!EndsBy(0, needed.width(), room.width()) || !EndsBy(0, needed.height(), room.height()))
            cut << Cut(label->text(), needed, room.size());
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(&window))
            continue;
        QStyleOptionButton option;
        // Fills in only the general widget state; the text and default flags, which a style may
        // use to place the contents, are added by hand.
        option.initFrom(button);
        option.text = button->text();
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (!EndsBy(0, needed.width(), room.width()) || !EndsBy(0, needed.height(), room.height()))
            cut << Cut(button->text(), needed, room.size());
    }
    return cut;
}
