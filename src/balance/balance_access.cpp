// SPDX-License-Identifier: GPL-3.0-or-later
// The blanks read from the pane's state; the focus follows its marker.
#include "balance/balance_access.h"

#include "balance/balance_window.h"
#include "platform/translation.h"

#include <algorithm>

namespace {

// The feedback line's parts come after the blanks'.
constexpr std::uint64_t FeedbackKey = 100;
// Blanks use their index as key, so both fixed keys must stay above the highest blank index.
constexpr std::uint64_t NotificationKey = 101;

// Qt asks the factory about objects of all kinds; nullptr leaves the others to the remaining
// factories.
QAccessibleInterface* BalancePaneAccessible(const QString&, QObject* object)
{
    if (auto* pane = dynamic_cast<TBalanceWindow*>(object))
        return NewPartsAccessible(pane, pane->Blanks());
    return nullptr;
}

}  // namespace

BalanceBlanks::BalanceBlanks(TBalanceWindow& pane) : pane_(pane)
{
    // The static's initializer runs once per process, so further panes do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(BalancePaneAccessible);
        return true;
    }();
    (void)installed;
}

void BalanceBlanks::StateChanged()
{
    // With no reaction the marker counts as -1. If that state is seen between two reactions, blank
    // 0 of the next one is told again although the index is the same.
    const int marked = pane_.Current ? int(pane_.CurrentBlank) : -1;
    if (marked != toldBlank_) {
        toldBlank_ = marked;
        if (marked >= 0)
            SendPartFocus(&pane_, std::uint64_t(marked));
    }
    // A new explanation is spoken as a notification.
    if (pane_.FeedbackWords != toldFeedback_) {
        // Stored even when empty, so the same explanation is spoken again after the line has been
        // cleared.
        toldFeedback_ = pane_.FeedbackWords;
        if (!toldFeedback_.isEmpty())
            SendPartShown(&pane_, NotificationKey);
    }
}

void BalanceBlanks::FocusIn()
{
    // Told without comparing toldBlank_, because the keyboard can return while the marker has not
    // moved.
    if (pane_.Current)
        SendPartFocus(&pane_, pane_.CurrentBlank);
}

std::vector<PanePart> BalanceBlanks::Parts() const
{
    std::vector<PanePart> parts;
    if (!pane_.Current)
        return parts;
    const int n = std::min(int(pane_.Current->Chemicals.size()), MaxSubstances);
    for (int i = 0; i < n; ++i) {
        // A stored 1 stands for a blank left empty and is spoken so; a 2 is spoken as "2".
        const int typed = pane_.Typed[i];
        const QString name = Filled(Translated("Balancing", "Blank %1 of %2, before %3: %4"),
                                        {QString::number(i + 1), QString::number(n), SpokenFormula(pane_.Current->Chemicals[i]->Formula),
                                         typed == 1 ? Translated("Balancing", "empty") : QString::number(typed)});
        // The key is the same index that SendPartFocus passes, which ties the event to this part.
        parts.push_back({std::uint64_t(i), QAccessible::Cell, name, pane_.BlankRect(i), true,
                         pane_.hasFocus() && i == pane_.CurrentBlank, false});
    }
    if (!pane_.FeedbackWords.isEmpty())
        parts.push_back({FeedbackKey, QAccessible::StaticText, pane_.FeedbackWords, QRect(), false, false, false});
    // Listed even without words, unlike the feedback line, so its key is present whenever there is
    // a reaction.
    parts.push_back({NotificationKey, QAccessible::Notification, pane_.FeedbackWords, QRect(), false, false, false});
    return parts;
}
