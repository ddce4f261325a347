#include "problem_window.h"

#include "command_ids.h"
#include "frame_link.h"
#include "prompts.h"
#include "random.h"

TProblemWindow::TProblemWindow(QWidget* parent, Random& random, Prompts& prompts)
    : TPane(parent), random_(random), prompts_(prompts)
{
    BuildStoichiometryCatalogue(Reactions);
    Bind(CM_NEXTREACTION, [this] { CmNextReaction(); });
}

bool TProblemWindow::ChooseReaction()
{
    if (!Reactions.FirstThat(IsPending)) {
        prompts_.Message(this, "You have completed all of the reactions. If you would like to do them again press F3.",
                         "Information", MsgIcon::Information);
        Current = nullptr;
        MainFrame->CmQuitReactions();
        return false;
    }
    TEquation* next;
    do
        next = Reactions[random_.Below(Reactions.Count())];
    while (next->Used != 0);
    Current = next;
    Current->Used = 1;
    update();
    return true;
}

void TProblemWindow::PoseQuestion() {}

void TProblemWindow::CmNextReaction()
{
    if (ChooseReaction())
        PoseQuestion();
}
