// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus, the accessible parts and the spoken changes of a stoichiometry pane.
#include "chart/chart_access.h"

#include "chart/chart_layout.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "chart/stoichiometry_pane.h"
#include "platform/translation.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cstdint>

namespace {

// Part keys: the kind in the top byte; a formula's or a cell's line and column, or a card's
// address, below it.
enum PartKind : std::uint64_t { FormulaPart = 1, CellPart, CardPart, GoalPart, SetupLinePart, NotificationPart, FeedbackPart };

std::uint64_t KeyOf(const ChartTarget& target)
{
    switch (target.kind) {
    case ChartTarget::Kind::Formula:
    case ChartTarget::Kind::Cell:
        return (std::uint64_t(target.kind == ChartTarget::Kind::Formula ? FormulaPart : CellPart) << 56)
               | (std::uint64_t(target.line) << 8) | std::uint64_t(target.column);
    // The address is cut to its low 56 bits so that it cannot spill into the kind byte.
    case ChartTarget::Kind::Card:
        return (std::uint64_t(CardPart) << 56)
               | (std::uint64_t(reinterpret_cast<std::uintptr_t>(target.card)) & ((std::uint64_t(1) << 56) - 1));
    }
    return 0;
}

// For a part that occurs once in the pane: the kind alone tells it apart, and the lower bits stay
// 0.
constexpr std::uint64_t KeyOf(PartKind kind)
{
    return std::uint64_t(kind) << 56;
}

// Qt asks this factory for the interface of an object; nullptr leaves any object that is not a
// pane to the other factories.
QAccessibleInterface* ChartPaneAccessible(const QString&, QObject* object)
{
    if (auto* pane = qobject_cast<StoichiometryPane*>(object))
        return NewPartsAccessible(pane, pane->Access());
    return nullptr;
}

QString Joined(const std::vector<QString>& lines)
{
    QString text;
    for (const QString& line : lines)
        text += (text.isEmpty() ? QString() : QString(" ")) + line;
    return text;
}

// "Mass(grams):" as "Mass(grams)".
QString RowName(int row)
{
    QString label = StoichiometryPane::RowLabel(row);
    if (!label.isEmpty() && label.back() == ':')
        label.chop(1);
    return label;
}

}  // namespace

ChartAccess::ChartAccess(StoichiometryPane& pane) : pane_(pane)
{
    // The static's initialiser runs once in the process, so the first pane built installs the
    // factory for all of them.
    static const bool installed = [] {
        QAccessible::installFactory(ChartPaneAccessible);
        return true;
    }();
    (void)installed;
}

// Looks the focused target up afresh, since the list may have changed since focusIndex_ was
// stored. The stored index counts here just for its sign: negative means no focus. The result is
// also -1 when the target has gone.
int ChartAccess::FocusIndex() const
{
    if (focusIndex_ < 0)
        return -1;
    const std::vector<ChartTarget> targets = Targets();
    for (int i = 0; i < int(targets.size()); ++i)
        if (targets[std::size_t(i)].SameAs(focus_))
            return i;
    return -1;
}

bool ChartAccess::FrameShown() const
{
    return drawn_ && pane_.hasFocus() && FocusIndex() >= 0;
}

// True means the key was used; false leaves it to the caller. Targets and focus index are read
// once here, so that from indexes this same list.
bool ChartAccess::Key(const QKeyEvent& event)
{
    // The keypad flag is dropped so that the keypad's arrows and Enter count as unmodified keys.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const std::vector<ChartTarget> targets = Targets();
    const int from = FocusIndex();
    switch (event.key()) {
    case Qt::Key_Tab:
        if (!plain)
            return false;
        MoveFocus(StepTarget(targets, from, 1));
        return true;
    case Qt::Key_Backtab:
        // Shift+Tab arrives as Backtab with Shift still set, so Shift has to be let through; Ctrl,
        // Alt or Meta refuse the key.
        if (modifiers & ~Qt::ShiftModifier)
            return false;
        MoveFocus(StepTarget(targets, from, -1));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!plain)
            return false;
        const Direction direction = event.key() == Qt::Key_Left    ? Direction::Left
                                    : event.key() == Qt::Key_Right ? Direction::Right
                                    : event.key() == Qt::Key_Up    ? Direction::Up
                                                                   : Direction::Down;
        MoveFocus(NeighbourTarget(targets, from, direction));
        return true;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain || from < 0)
            return false;
        Press(targets[std::size_t(from)], false);
        return true;
    // Shift+F10 and the Menu key stand for a right click on the focused target; without a focus
    // they are passed on.
    case Qt::Key_F10:
        if (modifiers != Qt::ShiftModifier || from < 0)
            return false;
        Press(targets[std::size_t(from)], true);
        return true;
    case Qt::Key_Menu:
        if (!plain || from < 0)
            return false;
        Press(targets[std::size_t(from)], true);
        return true;
    default:
        return false;
    }
}

// An index outside the current list is ignored, so callers may pass the result of a search
// unchecked. The frame is drawn and scrolled into view even when the focus stays put, but the
// accessibility event is sent just for a real move.
void ChartAccess::MoveFocus(int index)
{
    const std::vector<ChartTarget> targets = Targets();
    if (index < 0 || index >= int(targets.size()))
        return;
    // Must be worked out before focus_ and focusIndex_ are overwritten; afterwards the target
    // would match itself and no move would be reported.
    const bool moved = !targets[std::size_t(index)].SameAs(focus_) || focusIndex_ < 0;
    focus_ = targets[std::size_t(index)];
    focusIndex_ = index;
    drawn_ = true;
    pane_.update();
    pane_.ScrollIntoView(focus_.rect);
    if (moved)
        SendPartFocus(&pane_, KeyOf(focus_));
}

void ChartAccess::FocusCard(const TConvert* card)
{
    const std::vector<ChartTarget> targets = Targets();
    for (int i = 0; i < int(targets.size()); ++i)
        if (targets[std::size_t(i)].card == card) {
            // Told afresh even where the focus already stood.
            focusIndex_ = -1;
            MoveFocus(i);
            return;
        }
}

// Keyboard and accessible presses go through the pane's own click methods at the target's point,
// so what a press does is decided there and not here.
void ChartAccess::Press(const ChartTarget& target, bool right)
{
    if (right)
        pane_.RightClick(target.point);
    else
        pane_.LeftClick(target.point);
}

// Hides the frame but keeps the focus, so the next arrow or Tab goes on from the same target and
// shows the frame again.
void ChartAccess::MouseUsed()
{
    if (drawn_) {
        drawn_ = false;
        pane_.update();
    }
}

void ChartAccess::PaintFocus()
{
    if (!FrameShown())
        return;
    QPainter painter(&pane_);
    QStyleOptionFocusRect option;
    option.initFrom(&pane_);
    // The keyboard has moved it: styles draw the frame only then.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    // The rectangle comes from the current targets, as focus_ may hold one from before a layout
    // change. FrameShown() has already made sure that the index is not -1.
    option.rect = Targets()[std::size_t(FocusIndex())].rect;
    option.backgroundColor = pane_.palette().color(QPalette::Window);
    pane_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &pane_);
}

// When the pane regains the keyboard, the part that had the focus is reported again. Nothing is
// reported if there was none or it has gone.
void ChartAccess::FocusIn()
{
    const int index = FocusIndex();
    if (index >= 0)
        SendPartFocus(&pane_, KeyOf(focus_));
    if (drawn_)
        pane_.update();
}

// Call after any change of the pane's state: it first repairs the focus, then compares the new
// state with the one last told and announces the difference.
void ChartAccess::StateChanged()
{
    // A focused target that went (a card of a set-up given up) leaves the focus to the
    // target now in its place, or the last one.
    if (focusIndex_ >= 0 && FocusIndex() < 0) {
        const std::vector<ChartTarget> targets = Targets();
        if (targets.empty()) {
            focusIndex_ = -1;
            focus_ = {};
        } else {
            // The old index is clamped to the shorter list: focus at 5 with 4 targets left goes to
            // 3.
            focusIndex_ = std::min(focusIndex_, int(targets.size()) - 1);
            focus_ = targets[std::size_t(focusIndex_)];
            SendPartFocus(&pane_, KeyOf(focus_));
        }
    } else if (focusIndex_ >= 0) {
        // The target is still there but may have moved; its new place is kept as the fallback
        // should it go later.
        focusIndex_ = FocusIndex();
    }

    Told now = Snapshot();
    // The comparison has to come before told_ is replaced, and told_ is replaced even if there is
    // nothing to say, so that each call compares with the state just before it.
    const QString changes = Changes(told_, now);
    told_ = std::move(now);
    if (changes.isEmpty())
        return;
    // Set before the event is sent, because Parts() hands this text out as the notification part's
    // name.
    announcement_ = changes;
    SendPartShown(&pane_, KeyOf(NotificationPart));
}

// Without a reaction all other fields stay empty. Cells are stored row by row, which Changes()
// relies on when it computes r * n + i.
ChartAccess::Told ChartAccess::Snapshot() const
{
    Told told;
    told.reaction = pane_.Current();
    if (!pane_.Current())
        return told;
    const int n = pane_.SubstanceCount();
    for (int r = 0; r < ChartRowCount; ++r)
        for (int i = 0; i < n; ++i)
            told.cells.push_back(pane_.Exercise().CellValue(r, i));
    for (const TAns& item : pane_.Setup().SetupItems())
        told.items.push_back(SetupItemWords(item));
    if (pane_.SetupOnShow())
        told.goal = pane_.Setup().Goal().Words;
    told.prompt = pane_.Exercise().PromptLines();
    // The state prompt joins the others once at least one cell holds a value.
    if (std::any_of(told.cells.begin(), told.cells.end(), [](const std::optional<float>& value) { return value.has_value(); }))
        told.prompt.emplace_back(pane_.Exercise().StatePrompt());
    told.feedback = pane_.Exercise().Feedback().Spoken;
    return told;
}

// Builds one spoken text from the differences, in a fixed order: reaction, cells, start, goal,
// added items, prompt, feedback. The after snapshot must be of the pane's present state, as the
// substance count is read from the pane.
QString ChartAccess::Changes(const Told& before, const Told& after) const
{
    if (!after.reaction)
        return {};
    std::vector<QString> changes;
    const bool sameReaction = before.reaction == after.reaction;
    if (!sameReaction)
        changes.push_back(Filled(Translated("Chart", "Reaction: %1"), {EquationWords(*after.reaction, true)}));

    const int n = pane_.SubstanceCount();
    for (int r = 0; r < ChartRowCount; ++r)
        for (int i = 0; i < n; ++i) {
            const std::size_t k = std::size_t(r * n + i);
            // The old cells are looked at just for the same reaction; for another one the old list
            // may be shorter or empty, and every filled cell counts as new. A value that is
            // replaced or removed is not announced.
            const bool wasBlank = !sameReaction || !before.cells[k];
            if (wasBlank && after.cells[k])
                changes.push_back(Filled(Translated("Chart", "Placed %1 in %2 of %3"),
                                         {MeasuredText(*after.cells[k]), RowName(r),
                                          SpokenFormula(after.reaction->Chemicals[i]->Formula)}));
        }

    // The set-up line: a new start, or items added to the same one.
    const bool sameStart = !before.items.empty() && !after.items.empty() && before.items[0] == after.items[0]
                           && before.items.size() <= after.items.size()
                           && std::equal(before.items.begin(), before.items.end(), after.items.begin());
    if (!after.items.empty() && !sameStart)
        changes.push_back(Filled(Translated("Chart", "Start: %1"), {after.items[0]}));
    if (!after.goal.isEmpty() && after.goal != before.goal)
        changes.push_back(after.goal);
    // Items before this count are not repeated. From A, B to A, B, C it is 2 and "C" is announced
    // as gained; from A, B to D, E it is 1, as D was already told as the start, and "E" is gained.
    const std::size_t kept = sameStart ? before.items.size() : 1;
    if (after.items.size() > kept) {
        std::vector<QString> added(after.items.begin() + std::ptrdiff_t(kept), after.items.end());
        changes.push_back(Filled(Translated("Chart", "Set-up line gained: %1"), {Joined(added)}));
    }
    if (!after.prompt.empty() && after.prompt != before.prompt)
        changes.push_back(Joined(after.prompt));
    if (!after.feedback.isEmpty() && after.feedback != before.feedback)
        changes.push_back(after.feedback);

    QString text;
    for (const QString& change : changes) {
        // A full stop is added where a change does not already end in a closing mark, so that the
        // joined changes are read as separate sentences.
        const bool closed = QString(".?!").contains(change.back());
        text += (text.isEmpty() ? QString() : QString(" ")) + change + (closed ? QString() : QString("."));
    }
    return text;
}

// The targets come first and in the order of Targets(), so that a part's index is also its
// target's index, as PressPart() needs. Text parts follow them.
std::vector<PanePart> ChartAccess::Parts() const
{
    std::vector<PanePart> parts;
    const std::vector<ChartTarget> targets = Targets();
    const int focus = pane_.hasFocus() ? FocusIndex() : -1;
    for (int i = 0; i < int(targets.size()); ++i) {
        const ChartTarget& target = targets[std::size_t(i)];
        const QAccessible::Role role = target.kind == ChartTarget::Kind::Cell ? QAccessible::Cell : QAccessible::Button;
        parts.push_back({KeyOf(target), role, target.name, target.rect, true, i == focus, true});
    }
    if (pane_.Current() && pane_.SetupOnShow()) {
        const TGoal& goal = pane_.Setup().Goal();
        if (!goal.Text.isEmpty())
            parts.push_back({KeyOf(GoalPart), QAccessible::StaticText, goal.Words,
                             QRect(GoalX, GoalY, pane_.width() - GoalX, 20), false, false, false});
        if (!pane_.Setup().SetupItems().empty())
            parts.push_back({KeyOf(SetupLinePart), QAccessible::StaticText,
                             pane_.SetupLineWords(),
                             QRect(SetupLineX, SetupLineY, pane_.width() - SetupLineX, 40), false, false, false});
    }
    if (pane_.Current() && !pane_.Exercise().Feedback().Shown.isEmpty())
        parts.push_back({KeyOf(FeedbackPart), QAccessible::StaticText, pane_.Exercise().Feedback().Spoken,
                         QRect(SetupLineX, ChartLayout::FeedbackY, pane_.width() - SetupLineX, 20), false, false, false});
    // Listed even while there is no reaction or announcement, so the key that StateChanged() sends
    // belongs to a listed part. It has no place on the screen, hence the empty rectangle.
    parts.push_back({KeyOf(NotificationPart), QAccessible::Notification, announcement_, QRect(),
                     false, false, false});
    return parts;
}

// The list is fetched again, so an index that has become too large, or that belongs to one of the
// text parts after the targets, does nothing.
void ChartAccess::PressPart(int index, bool right)
{
    const std::vector<ChartTarget> targets = Targets();
    if (index >= 0 && index < int(targets.size()))
        Press(targets[std::size_t(index)], right);
}
