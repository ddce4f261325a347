// The chart paint, the card picking and the answer check that both stoichiometry panes use.
#include "stoich_pane.h"

#include "canvas.h"
#include "fonts.h"
#include "formula_drawing.h"
#include "frame_link.h"
#include "numbers.h"
#include "prompts.h"
#include "random.h"

#include <algorithm>

namespace {

constexpr int ReactionLineX = 100;
constexpr int ReactionLineY = 40;
constexpr int FormulaCellHeight = 20;
constexpr int TextCellHeight = 14;

const QFont& ChartTextFont()
{
    static const QFont font = Fonts::WithCellHeight(TextCellHeight);
    return font;
}

// The model measures the cards and the set-up line as the formula drawing draws them, one
// character at a time: with fractional advances a run of characters can be a pixel wider
// than the same text measured whole, which would put its last character on the card's edge.
int ChartTextWidth(std::string_view text)
{
    int width = 0;
    for (const char c : text)
        width += Fonts::TextWidth(ChartTextFont(), std::string_view(&c, 1));
    return width;
}

// The three bands of a column; each rectangle reaches 10 pixels into the next band, which
// the next rectangle covers.
constexpr int CellTops[] = {70, 100, 130};
constexpr int CellHeight = 40;
constexpr int LabelX = 5;

// The rows of the chart as painted and told: label, colour, the values, and whether only a
// gas has a cell there (any other substance shows NotAGasMark).
struct ChartRow {
    std::string_view label;
    int y;
    const QColor* color;
    float (TSetup::*values)[MaxSubstances];
    bool gasOnly;
};
constexpr ChartRow ChartRows[] = {
    {"Mass(grams):", 80, &Colors::Magenta, &TSetup::MassValues, false},
    {"Moles:", 110, &Colors::Green, &TSetup::MoleValues, false},
    {"Volume(liters):", 140, &Colors::Red, &TSetup::VolumeValues, true},
};
constexpr std::string_view NotAGasMark = "  XXXX";

constexpr int PromptLinesX = 5;
constexpr int PromptLinesTop = 5;
constexpr int PromptLineStep = 15;
constexpr int PromptX = 5;
constexpr int PromptY = 10;
constexpr int CardsHeadingY = 175;
constexpr std::string_view CardsHeading = "Conversion factors are in blue below:";

// A card's or an item's text as read out: its words with single blanks between them.
std::string Words(std::string_view text)
{
    std::string words;
    for (const char c : text) {
        if (c == ' ' && (words.empty() || words.back() == ' '))
            continue;
        words += c;
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

std::string FractionWords(std::string_view numerator, std::string_view denominator)
{
    return Words(numerator) + " over " + Words(denominator);
}

// Where the calculator's top edge goes on the screen.
constexpr int CalculatorTop = 50;

}  // namespace

TCalculator* TCalculatorOnDemand::get()
{
    if (!calculator_)
        calculator_ = std::make_unique<TCalculator>(prompts_);
    return calculator_.get();
}

TStoichPane::TStoichPane(QWidget* parent, Random& random, Prompts& prompts)
    : TPane(parent),
      TSetup(random, ChartTextWidth),
      Calc(prompts),
      FormulaFont(Fonts::WithCellHeight(FormulaCellHeight)),
      TextFont(ChartTextFont()),
      FactorPen(Colors::Blue, 1, Qt::SolidLine),
      prompts_(prompts),
      generator_(random)
{
    BuildStoichiometryCatalogue(Reactions);
}

TStoichPane::~TStoichPane() = default;

int TStoichPane::SubstanceCount() const
{
    return Current ? std::min(Current->Chemicals.Count(), MaxSubstances) : 0;
}

void TStoichPane::Paint(Canvas& dc)
{
    if (!Current)
        return;
    dc.SelectFont(TextFont);
    int y = PromptLinesTop;
    for (const std::string& line : PromptLines()) {
        dc.TextOut(PromptLinesX, y, line);
        y += PromptLineStep;
    }

    const QFont previous = dc.SelectFont(FormulaFont);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Colors::Blue);
    PaintReactionLine(dc);
    dc.SelectFont(previous);

    PaintChart(dc);

    dc.SetTextColor(Colors::Magenta);
    if (!SetupOnShow())
        return;
    for (const auto& item : SetupItems)
        DrawSetupItem(dc, *item);
    dc.SelectPen(FactorPen);
    dc.SetTextColor(Colors::Blue);
    for (const auto& card : CardsA)
        DrawCard(dc, *card);
    for (const auto& card : CardsB)
        DrawCard(dc, *card);
    dc.TextOut(LabelX, CardsHeadingY, CardsHeading);
    dc.SetTextColor(Colors::Black);
    DrawGoal(dc, Goal);
}

void TStoichPane::PaintReactionLine(Canvas& dc)
{
    const int n = SubstanceCount();
    int x = ReactionLineX;
    for (int i = 0; i < n; ++i) {
        const TChemical& substance = *Current->Chemicals[i];
        ColLeft[i] = std::int16_t(x);
        x += dc.TextWidth("  ");
        DrawSubstance(dc, x, ReactionLineY, substance);
        x += dc.TextWidth(" ");
        ColRight[i] = std::int16_t(x);
        const std::string_view separator = SeparatorAfter(*Current, i);
        if (!separator.empty()) {
            dc.TextOut(x, ReactionLineY, separator);
            x += dc.TextWidth(separator);
        }
    }
}

void TStoichPane::PaintChart(Canvas& dc)
{
    const int n = SubstanceCount();
    for (int i = 0; i < n; ++i)
        for (const int top : CellTops)
            dc.Rectangle(ColLeft[i] - 2, top, ColRight[i], top + CellHeight);

    for (const ChartRow& row : ChartRows) {
        dc.SetTextColor(*row.color);
        dc.TextOut(LabelX, row.y, row.label);
        const float* values = this->*row.values;
        for (int i = 0; i < n; ++i) {
            if (row.gasOnly && Current->Chemicals[i]->IsGas == 0)
                dc.TextOut(ColLeft[i], row.y, NotAGasMark);
            else if (values[i] != 0.0f)
                DrawValue(dc, values[i], ColLeft[i], row.y);
        }
    }
}

std::string TStoichPane::AccessibleText() const
{
    if (!Current)
        return {};
    const int n = SubstanceCount();
    std::string text;
    for (const std::string& line : PromptLines())
        AddLine(text, line);

    std::string chart;
    bool valueOnShow = false;
    for (const ChartRow& row : ChartRows) {
        std::string line(row.label);
        const float* values = this->*row.values;
        for (int i = 0; i < n; ++i) {
            line += i == 0 ? " " : ", ";
            line += Current->Chemicals[i]->Formula + ' ';
            if (row.gasOnly && Current->Chemicals[i]->IsGas == 0) {
                line += "not a gas";
            } else if (values[i] != 0.0f) {
                line += ThreeDigitText(values[i]);
                valueOnShow = true;
            } else {
                line += "blank";
            }
        }
        AddLine(chart, line);
    }
    // The state prompt goes with the chart values, as on the picture.
    if (valueOnShow)
        AddLine(text, StatePrompt());
    AddLine(text, "Reaction: " + EquationWords(*Current, true));
    AddLine(text, chart);

    if (!SetupOnShow())
        return text;
    if (!Goal.Text.empty())
        AddLine(text, Goal.Text);
    AddLine(text, CardsHeading);
    // Each pair stands in one column, one card in each row.
    for (int k = 0; k < std::min(CardsA.Count(), CardsB.Count()); ++k) {
        const TConvert* upper = CardsA[k]->Top <= CardsB[k]->Top ? CardsA[k] : CardsB[k];
        const TConvert* lower = upper == CardsA[k] ? CardsB[k] : CardsA[k];
        AddLine(text, "Card pair " + std::to_string(k + 1) + ": upper " + FractionWords(upper->NumText, upper->DenText)
                          + ", lower " + FractionWords(lower->NumText, lower->DenText));
    }
    std::string setupLine = "Set-up line:";
    for (const auto& item : SetupItems) {
        const std::string mid = Words(item->MidText);
        if (mid.empty())
            setupLine += ' ' + FractionWords(item->NumText, item->DenText);
        else
            setupLine += ' ' + (mid == "X" ? std::string("times") : mid);
    }
    if (SetupItems.Count() > 0)
        AddLine(text, setupLine);
    return text;
}

void TStoichPane::DrawValue(Canvas& dc, float value, int x, int y)
{
    const QColor previous = dc.TextColor();
    NumberText = ThreeDigitText(value);
    dc.TextOut(x, y, NumberText);
    // Drawn with every value, always at the same place: on show exactly when a value is.
    dc.SetTextColor(Colors::Black);
    dc.TextOut(PromptX, PromptY, StatePrompt());
    dc.SetTextColor(previous);
}

TConvert* TStoichPane::CardAt(QPoint point) const
{
    const auto hit = [point](const TConvert* card) {
        return card->Left < point.x() && point.x() < card->Right && card->Top < point.y()
               && point.y() < card->Bottom + 45;
    };
    if (TConvert* card = CardsA.FirstThat(hit))
        return card;
    return CardsB.FirstThat(hit);
}

void TStoichPane::PickFactor(TConvert& card)
{
    const int n = int(ExpectedPath.size());
    if (Step < 0 || Step > n - 1) {
        PathAlreadyDone();
        return;
    }
    if (ExpectedPath[std::size_t(Step)] != &card) {
        prompts_.Message(this, "This is the incorrect conversion factor. The units will not work out!!",
                         "Sorry Charlie", MsgIcon::Exclamation);
        return;
    }
    AddFactorItems(card);
    prompts_.Beep(Sound::Asterisk);
    if (Step == n - 1 && CheckSetup() == IDCANCEL) {
        AnswerCancelled();
        return;
    }
    ++Step;
    Invalidate();
}

void TStoichPane::ShowCalculator()
{
    Calc->hide();
    Calc->move(width() / 2, CalculatorTop);
    Calc->ClearAll();
    Calc->show();
    Calc->raise();
}

int TStoichPane::CheckSetup()
{
    // The whole set-up, its last card included, stands on the screen while the answer is
    // asked for.
    RepaintNow();
    ShowCalculator();
    std::string buffer;  // kept between attempts: the dialog shows the text typed last
    for (;;) {
        if (!prompts_.AnswerDialog(this, buffer)) {
            Calc->hide();
            return IDCANCEL;
        }
        TypedValue = TextToValue(buffer);
        if (TypedValue == 0.0f) {
            prompts_.Message(this, "You must enter a number !!", "Warning", MsgIcon::Exclamation);
            continue;
        }
        // No tolerance: only a text that reads as the very float of the rounded answer.
        if (TypedValue != Answer) {
            prompts_.Message(this, "You are incorrect!!!!!  Try again", "Sorry", MsgIcon::Stop);
            continue;
        }
        break;
    }
    AddResultItem();
    // The set-up with its result must be on the screen before the next message opens.
    RepaintNow();
    AnswerAccepted();
    Calc->hide();
    return IDOK;
}

bool TStoichPane::ChartComplete() const
{
    const int n = SubstanceCount();
    if (n == 0)
        return false;
    for (int i = 0; i < n; ++i) {
        const bool gas = Current->Chemicals[i]->IsGas != 0;
        if (MassValues[i] == 0.0f || MoleValues[i] == 0.0f || (gas && VolumeValues[i] == 0.0f))
            return false;
    }
    return true;
}

bool TStoichPane::AnnounceIfComplete()
{
    if (!ChartComplete())
        return false;
    prompts_.Message(this,
                     "You have completed the chart for this reaction. Be sure to copy it and select Next Reaction "
                     "or Quit Reactions to quit.",
                     "Information", MsgIcon::Exclamation);
    return true;
}

bool TStoichPane::LoadReaction()
{
    if (!Reactions.FirstThat(IsPending)) {
        prompts_.Message(this, "You have completed all of the reactions. If you would like to do them again press F3.",
                         "Information", MsgIcon::Information);
        Current = nullptr;
        Invalidate();
        if (MainFrame)
            MainFrame->CmQuitReactions();
        return false;
    }
    TEquation* next;
    do
        next = Reactions[generator_.Below(Reactions.Count())];
    while (!IsPending(next));
    Current = next;
    Current->Used = 1;
    std::fill(std::begin(MassValues), std::end(MassValues), 0.0f);
    std::fill(std::begin(MoleValues), std::end(MoleValues), 0.0f);
    std::fill(std::begin(VolumeValues), std::end(VolumeValues), 0.0f);
    return true;
}
