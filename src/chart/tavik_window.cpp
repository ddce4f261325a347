#include "tavik_window.h"

#include "command_ids.h"
#include "frame_link.h"
#include "prompts.h"
#include "random.h"

TTavikWindow::TTavikWindow(QWidget* parent, Random& random, Prompts& prompts)
    : TPane(parent), random_(random), prompts_(prompts)
{
    BuildStoichiometryCatalogue(Reactions);
    Bind(CM_NEXTREACTION, [this] { CmNextReaction(); });
}

std::int16_t TTavikWindow::NextReaction()
{
    if (!Reactions.FirstThat(IsPending)) {
        prompts_.Message(this, "You have completed all of the reactions. If you would like to do them again press F3.",
                         "Information", MsgIcon::Information);
        Current = nullptr;
        MainFrame->CmQuitReactions();
        return 0;
    }
    do
        Current = Reactions[random_.Below(Reactions.Count())];
    while (Current->Used != 0);
    Current->Used = 1;
    update();
    return 1;
}
