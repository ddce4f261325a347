// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_bar.h"

#include "command_ids.h"
#include "reaction_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QToolBar>

namespace {

struct Button {
    const char* glyph;
    const char* name;  // the tool tip and the accessible name, translated
    int command;
    QKeyCombination keys;
};

constexpr Button Buttons[] = {
    {":/res/glyph_802.png", QT_TRANSLATE_NOOP("ControlBar", "New Mass"), CM_NEWMASS, Qt::CTRL | Qt::Key_1},
    {":/res/glyph_803.png", QT_TRANSLATE_NOOP("ControlBar", "New Moles"), CM_NEWMOLES, Qt::CTRL | Qt::Key_2},
    {":/res/glyph_804.png", QT_TRANSLATE_NOOP("ControlBar", "New Vol."), CM_NEWVOLUME, Qt::CTRL | Qt::Key_3},
};

constexpr int SeparatorSize = 6;

}  // namespace

QToolBar* BuildControlBar(TReactionWindow* frame)
{
    auto* bar = new QToolBar(frame);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    QFont gadgetFont = bar->font();
    gadgetFont.setPointSize(10);
    gadgetFont.setBold(false);
    gadgetFont.setItalic(false);
    bar->setFont(gadgetFont);
    bar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; }"));

    bool first = true;
    for (const Button& button : Buttons) {
        if (!first) {
            auto* gap = new QWidget(bar);
            gap->setFixedSize(SeparatorSize, SeparatorSize);
            bar->addWidget(gap);
        }
        first = false;
        QAction* action =
            bar->addAction(QIcon(QString::fromLatin1(button.glyph)), QCoreApplication::translate("ControlBar", button.name));
        action->setData(button.command);
        // The key runs the button's command while the button is enabled, as a click would.
        action->setShortcut(QKeySequence(button.keys));
        action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(),
                                                         action->shortcut().toString(QKeySequence::NativeText)));
        action->setEnabled(false);
        QObject::connect(action, &QAction::triggered, frame, [frame, command = button.command] { frame->Dispatch(command); });
    }
    return bar;
}
