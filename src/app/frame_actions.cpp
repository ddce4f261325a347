// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_actions.h"

#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStyleOptionMenuItem>

#include <string_view>

namespace {

unsigned SetOf(PaneOnShow pane)
{
    return 1u << unsigned(pane);
}

// A pop-up whose items may name their key in their own text ("... F2"). Such an item's text
// ends with a tab and nothing after it, which tells the menu that it shows its key itself: the
// menu then neither adds the key at the item's right edge nor widens its column of keys for it.
// The pop-up draws the text without that tab.
class FramePopup : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenu::initStyleOption(option, action);
        if (option->text.endsWith(u'\t'))
            option->text.chop(1);
    }
};

}  // namespace

FrameActions::FrameActions(MainWindow& frame)
{
    auto* mode = new QActionGroup(&frame);
    mode->setExclusive(true);
    auto* reactions = new QActionGroup(&frame);
    reactions->setExclusive(true);
    for (const CommandRow& row : CommandRows()) {
        QString text = row.text ? QCoreApplication::translate(row.context, row.text) : QString();
        if (row.keyInText)
            text += u'\t';
        auto* action = new QAction(text, &frame);
        if (row.key) {
            action->setShortcut(QKeySequence(QString::fromLatin1(row.key), QKeySequence::PortableText));
            action->setShortcutContext(row.keyWorks);
        }
        if (row.group != Group::None) {
            action->setCheckable(true);
            (row.group == Group::Mode ? mode : reactions)->addAction(action);
        }
        const CommandRow* rule = &row;
        QObject::connect(action, &QAction::triggered, &frame, [&frame, rule] {
            if (rule->works & SetOf(frame.OnShow()))
                rule->run(frame);
        });
        frame.addAction(action);
        actions_[std::size_t(row.command)] = action;
    }
    FramePopup* popup = nullptr;
    std::string_view popupTitle;
    for (const MenuItem& item : MenuItems(FrameMenu::Main)) {
        if (!popup || popupTitle != item.popup) {
            popup = new FramePopup(QCoreApplication::translate("Menus", item.popup), &frame);
            popupTitle = item.popup;
            main_.append(popup->menuAction());
        }
        if (item.text)
            popup->addAction(Action(item.command));
        else
            popup->addSeparator();
    }
    for (const MenuItem& item : MenuItems(FrameMenu::Exercise))
        exercise_.append(Action(item.command));
}

void FrameActions::Enable(PaneOnShow pane) const
{
    for (const CommandRow& row : CommandRows())
        Action(row.command)->setEnabled(row.enabled & SetOf(pane));
}
