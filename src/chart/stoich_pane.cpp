// SPDX-License-Identifier: GPL-3.0-or-later
// The chart paint, the card picking and the answer check that both stoichiometry panes use.
#include "chart/stoich_pane.h"

#include "platform/canvas.h"
#include "chart/chart_access.h"
#include "chart/chart_layout.h"
#include "chart/explain.h"
#include "platform/fonts.h"
#include "chart/formula_drawing.h"
#include "chart/formula_text.h"
#include "platform/messages.h"
#include "chart/numbers.h"
#include "platform/on_screen.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "record/session_record.h"
#include "platform/translation.h"

#include <algorithm>

namespace {

constexpr int FormulaCellHeight = 20;

constexpr int PromptLinesX = 5;
constexpr int PromptLinesTop = 5;
constexpr int PromptLineStep = 15;
constexpr int PromptX = 5;
constexpr int PromptY = 10;
constexpr int CardsHeadingY = 175;
QString CardsHeading()
{
    return Translated("Chart", "Conversion factors are in blue below:");
}

// Where the calculator's top edge goes on the screen.
constexpr int CalculatorTop = 50;

SetupPart PartOf(const QString& numerator, const QString& denominator, const QString& inLine)
{
    return {numerator, denominator, inLine};
}

Skill SkillOf(FactorKind kind)
{
    switch (kind) {
    case FactorKind::MolarMass: return Skill::MolarMass;
    case FactorKind::MoleRatio: return Skill::MoleRatio;
    case FactorKind::MolarVolume: return Skill::MolarVolume;
    }
    // Reached only for a value outside the enum; without a default case, a compiler can warn about
    // a kind left out above.
    return Skill::MolarMass;
}

}  // namespace

// Rows are reached by an index below ChartRowCount, so the count has to match the table.
static_assert(TStoichPane::ChartRowCount == std::size(ChartLayout::Rows));

// Makes the calculator at the first call; later calls return the same one.
TCalculator* TCalculatorOnDemand::get()
{
    if (!calculator_)
        calculator_ = std::make_unique<TCalculator>(prompts_);
    return calculator_.get();
}

// The set-up model measures with ChartTextWidth, which uses the same font as TextFont, so the card
// widths fit the texts painted on them.
TStoichPane::TStoichPane(QWidget* parent, Random& random, Prompts& prompts)
    : TPane(parent),
      TSetup(random, ChartTextWidth),
      Calc(prompts),
      FormulaFont(Fonts::WithCellHeight(FormulaCellHeight)),
      TextFont(ChartTextFont()),
      FactorPen(Colors::Blue, 1, Qt::SolidLine),
      prompts_(prompts),
      generator_(random),
      access_(std::make_unique<ChartAccess>(*this))
{
    BuildStoichiometryCatalogue(Reactions);
}

TStoichPane::~TStoichPane() = default;

TCatalogue TStoichPane::UseReactions(const TReactionSource& source)
{
    // The set-up and Current point into the reactions, so both are let go before the list that
    // owns those reactions is emptied.
    ClearSetup();
    Current = nullptr;
    Reactions.clear();
    const TCatalogue built = BuildCatalogue(source, TExercise::Stoichiometry, Reactions);
    Invalidate();
    return built;
}

QString TStoichPane::PickFactorsPrompt()
{
    return Translated("Chart", "Click on the conversion factors you want to use.");
}

// The cap matches the length of the value arrays, so an index below this count is valid in them.
// Without a reaction the count is 0 and the loops over it do nothing.
int TStoichPane::SubstanceCount() const
{
    return Current ? std::min(int(Current->Chemicals.size()), MaxSubstances) : 0;
}

void TStoichPane::Paint(Canvas& dc)
{
    if (!Current)
        return;
    dc.SelectFont(TextFont);
    int y = PromptLinesTop;
    for (const QString& line : PromptLines()) {
        dc.TextOut(PromptLinesX, y, line);
        y += PromptLineStep;
    }

    const QFont previous = dc.SelectFont(FormulaFont);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Colors::Blue);
    // Has to come before PaintChart: it fills ColLeft and ColRight, which place the chart's cells
    // under their substances.
    PaintReactionLine(dc);
    dc.SelectFont(previous);

    PaintChart(dc);

    // Stands before the test for a set-up, so feedback is also painted while there are no cards.
    if (!Feedback.isEmpty()) {
        const QColor previousColor = dc.SetTextColor(Colors::Black);
        int x = SetupLineX;
        DrawRun(dc, x, ChartLayout::FeedbackY, Feedback);
        dc.SetTextColor(previousColor);
    }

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
    dc.TextOut(ChartLayout::LabelX, CardsHeadingY, CardsHeading());
    dc.SetTextColor(Colors::Black);
    DrawGoal(dc, Goal);
}

void TStoichPane::PaintReactionLine(Canvas& dc)
{
    LayOutReactionLine(dc, *Current, SubstanceCount(), ColLeft, ColRight);
}

// Draws the line and stores where each substance begins and ends. n may not exceed MaxSubstances,
// the size of the span buffer; entries past the number laid out keep their old values.
void TStoichPane::LayOutReactionLine(Canvas& dc, const TEquation& equation, int n, std::int16_t* left, std::int16_t* right)
{
    LineSpan spans[MaxSubstances];
    int x = ChartLayout::ReactionLineX;
    const int laidOut = DrawReactionLine(dc, x, ChartLayout::ReactionLineY, equation, DrawSubstance,
                                         std::span(spans, std::size_t(n)));
    for (int i = 0; i < laidOut; ++i) {
        left[i] = std::int16_t(spans[i].left);
        right[i] = std::int16_t(spans[i].right);
    }
}

int TStoichPane::WidestOn(MeasuringCanvas& dc) const
{
    // The reaction lines drawn nowhere, only measured as the paint draws them.
    dc.SelectFont(FormulaFont);
    int widest = 0;
    std::int16_t left[MaxSubstances];
    std::int16_t right[MaxSubstances];
    for (const auto& reaction : Reactions) {
        const TEquation& equation = *reaction;
        const int n = std::min(int(equation.Chemicals.size()), MaxSubstances);
        LayOutReactionLine(dc, equation, n, left, right);
        // The right edge of the last substance stands for the whole line; a reaction without
        // substances has no such entry and is passed over.
        if (n > 0)
            widest = std::max(widest, int(right[n - 1]));
    }
    return widest;
}

void TStoichPane::PaintChart(Canvas& dc)
{
    using namespace ChartLayout;
    const int n = SubstanceCount();
    // The outlines of all the cells are drawn before any text, so no rectangle is painted over a
    // value.
    for (int i = 0; i < n; ++i)
        for (const Row& row : Rows)
            dc.Rectangle(ColLeft[i] - OutlineMargin, row.outline.top, ColRight[i], row.outline.bottom);

    bool valueOnShow = false;
    for (const Row& row : Rows) {
        dc.SetTextColor(*row.color);
        dc.TextOut(LabelX, row.textY, Translated("Chart", row.label));
        // A row's unit must not be None, for which ValuesFor returns null.
        const float* values = ValuesFor(row.unit);
        for (int i = 0; i < n; ++i) {
            // The gas test comes first, so a substance without a volume cell gets the mark
            // whatever its stored value is. Otherwise 0 means blank and nothing is drawn.
            if (row.gasOnly && !HasVolumeCell(*Current->Chemicals[i])) {
                dc.TextOut(ColLeft[i], row.textY, NotAGasMark);
            } else if (values[i] != 0.0f) {
                DrawValue(dc, values[i], ColLeft[i], row.textY);
                valueOnShow = true;
            }
        }
    }
    // The state prompt goes with the values, but is drawn once: drawn again over itself, its
    // smoothed edges would darken with every value.
    if (valueOnShow) {
        const QColor previous = dc.SetTextColor(Colors::Black);
        dc.TextOut(PromptX, PromptY, StatePrompt());
        dc.SetTextColor(previous);
    }
}

QString TStoichPane::AccessibleText() const
{
    if (!Current)
        return {};
    const int n = SubstanceCount();
    QString text;
    for (const QString& line : PromptLines())
        AddLine(text, line);

    // Collected apart from the text, because the state prompt goes before the chart but depends on
    // whether any of its cells holds a value.
    QString chart;
    bool valueOnShow = false;
    for (int r = 0; r < ChartRowCount; ++r) {
        QString line(RowLabel(r));
        for (int i = 0; i < n; ++i) {
            line += i == 0 ? " " : ", ";
            line += CellWords(r, i);
            valueOnShow = valueOnShow || CellValue(r, i) != 0.0f;
        }
        AddLine(chart, line);
    }
    // The state prompt goes with the chart values, as on the picture.
    if (valueOnShow)
        AddLine(text, StatePrompt());
    AddLine(text, Filled(Translated("Chart", "Reaction: %1"), {EquationWords(*Current, true)}));
    AddLine(text, chart);

    // Without a set-up the text ends here, with the feedback if there is any.
    if (!SetupOnShow()) {
        if (!FeedbackWords.isEmpty())
            AddLine(text, FeedbackWords);
        return text;
    }
    if (!Goal.Words.isEmpty())
        AddLine(text, Goal.Words);
    AddLine(text, CardsHeading());
    // Each pair stands in one column, one card in each row.
    for (int k = 0; k < std::min(CardsA.Count(), CardsB.Count()); ++k) {
        // Top decides which card is the upper one, not the list it comes from: 200 is the upper
        // row, 250 the lower.
        const TConvert* upper = CardsA[k]->Top <= CardsB[k]->Top ? CardsA[k] : CardsB[k];
        const TConvert* lower = upper == CardsA[k] ? CardsB[k] : CardsA[k];
        AddLine(text, Filled(Translated("Chart", "Card pair %1: upper %2, lower %3"),
                             {QString::number(k + 1), CardWords(*upper), CardWords(*lower)}));
    }
    if (SetupItems.Count() > 0)
        AddLine(text, SetupLineWords());
    if (!FeedbackWords.isEmpty())
        AddLine(text, FeedbackWords);
    return text;
}

QString TStoichPane::RowLabel(int row)
{
    return Translated("Chart", ChartLayout::Rows[row].label);
}

// Needs a reaction on show and indexes in range. A volume cell the substance does not have reads
// as 0, the same as a blank one.
float TStoichPane::CellValue(int row, int column) const
{
    const ChartLayout::Row& chartRow = ChartLayout::Rows[row];
    if (chartRow.gasOnly && !HasVolumeCell(*Current->Chemicals[column]))
        return 0.0f;
    return ValuesFor(chartRow.unit)[column];
}

QString TStoichPane::CellWords(int row, int column) const
{
    QString words = SpokenFormula(Current->Chemicals[column]->Formula) + ' ';
    const float value = CellValue(row, column);
    // Asks for the gas again because CellValue gives 0 both for a blank cell and for one that does
    // not exist.
    if (ChartLayout::Rows[row].gasOnly && !HasVolumeCell(*Current->Chemicals[column]))
        words += Translated("Chart", "not a gas");
    else if (value != 0.0f)
        words += MeasuredText(value);
    else
        words += Translated("Chart", "blank");
    return words;
}

QString TStoichPane::SetupLineWords() const
{
    QString words = Translated("Chart", "Set-up line:");
    for (const auto& item : SetupItems)
        words += ' ' + SetupItemWords(*item);
    return words;
}

void TStoichPane::DrawValue(Canvas& dc, float value, int x, int y)
{
    // NumberText is shared with the set-up model, so each value drawn replaces the number
    // formatted before it.
    NumberText = MeasuredText(value);
    dc.TextOut(x, y, NumberText);
}

// Uses the column edges stored when the reaction line was last painted. Both edges count as
// inside, and -1 means no column.
int TStoichPane::ColumnAt(int x) const
{
    for (int i = 0; i < SubstanceCount(); ++i)
        if (ColLeft[i] <= x && x <= ColRight[i])
            return i;
    return -1;
}

// Edges do not count as hits, and the sides are tested against Left and Right, not the box drawn 3
// wider on each side: a card from 5 to 85 is hit from x = 6 to 84. CardsA is searched first.
TConvert* TStoichPane::CardAt(QPoint point) const
{
    const auto hit = [point](const TConvert* card) {
        return card->Left < point.x() && point.x() < card->Right && card->Top < point.y()
               && point.y() < CardBox(*card).bottom();
    };
    if (TConvert* card = CardsA.FirstThat(hit))
        return card;
    return CardsB.FirstThat(hit);
}

// Judges a picked card against the one due at Step. A wrong card leaves the set-up line and Step
// as they are; a right one joins the line, and the last of the path leads on to the answer.
void TStoichPane::PickFactor(TConvert& card)
{
    const int n = int(ExpectedPath.size());
    // An empty path ends here too: with n = 0, Step 0 is already greater than -1.
    if (Step < 0 || Step > n - 1) {
        PathAlreadyDone();
        return;
    }
    // A card that reads the same as the expected one (the molar-mass pair of a substance that
    // is both start and goal is filed twice) is the expected card to the student.
    const bool right = SameFace(*ExpectedPath[std::size_t(Step)], card);
    // Record() can be null, so each use in this pane tests it first. The pick is recorded before
    // any message opens.
    if (Record())
        Record()->CardPicked(PartOf(card.NumText, card.DenText, {}), right);
    if (!right) {
        // The reason stands on the pane while the message says the card is wrong.
        Explain(WhyCardIsWrong(*this, card));
        prompts_.Show(this, MessageId::WrongFactor);
        return;
    }
    ClearFeedback();
    // The card must be on the line before CheckSetup, which paints the complete set-up and then
    // asks for the answer.
    AddFactorItems(card);
    prompts_.Beep(Sound::Asterisk);
    // In a path of three cards, Step goes 0, 1, 2; the third right card leaves it at 2 and calls
    // CheckSetup, which sets it to 3 after a right answer. A further pick then meets the test at
    // the top.
    if (Step < n - 1) {
        ++Step;
    } else if (CheckSetup() == IDCANCEL) {
        AnswerCancelled();
        return;
    }
    Invalidate();
}

// Runs the paint's own item drawing on a measuring canvas, so the rectangle follows what is
// painted. Empty without a set-up.
QRect TStoichPane::SetupLineRect() const
{
    if (!SetupOnShow())
        return {};
    MeasuringCanvas dc;
    dc.SelectFont(TextFont);
    for (const auto& item : SetupItems)
        DrawSetupItem(dc, *item);
    return dc.Drawn();
}

QRect TStoichPane::GoalCellRect() const
{
    for (int i = 0; i < SubstanceCount(); ++i) {
        // The goal is found by address, so with no goal, or one that is not a column of the chart,
        // the result is an empty rectangle.
        if (Current->Chemicals[i].get() != GoalChem)
            continue;
        const ChartLayout::Band band = ChartLayout::RowOf(GoalUnit).outline;
        return QRect(QPoint(ColLeft[i] - ChartLayout::OutlineMargin, band.top), QPoint(ColRight[i], band.bottom));
    }
    return {};
}

std::vector<QRect> TStoichPane::KeepClear() const
{
    std::vector<QRect> parts;
    for (const QRect& part : {SetupLineRect(), GoalCellRect()})
        if (!part.isEmpty())
            parts.push_back(part);
    return parts;
}

void TStoichPane::showEvent(QShowEvent* event)
{
    TPane::showEvent(event);
    // Makes the calculator as soon as the pane is shown, ahead of the first answer check.
    Calc.get();
}

void TStoichPane::ShowCalculator()
{
    // Put away first and presented last, so it comes up already moved and cleared.
    Calc->PutAway();
    // Beside the set-up line, and beside the answer dialog once it is on show.
    PlaceBeside(Calc.get(), this, {width() / 2, CalculatorTop});
    Calc->ClearAll();
    Calc->Present();
}

// Asks for the answer until it is right or the student cancels. Returns IDOK with the result on
// the line and Step past the path, or IDCANCEL with Step unchanged.
int TStoichPane::CheckSetup()
{
    // The whole set-up, its last card included, stands on the screen while the answer is
    // asked for, in the frame's view.
    RepaintNow();
    ScrollIntoView(SetupLineRect());
    ShowCalculator();
    std::string buffer;  // kept between attempts: the dialog shows the text typed last
    // Captures the buffer by reference, so each call records the text as it was typed in that
    // attempt.
    const auto recordAnswer = [this, &buffer](Outcome outcome) {
        if (Record())
            Record()->AnswerTyped(QString::fromStdString(buffer), outcome);
    };
    for (;;) {
        // Each try finds the calculator beside the dialog, also after the window manager closed it.
        Calc->Reopen();
        if (!prompts_.AnswerDialog(this, buffer)) {
            if (Record())
                Record()->Note(StepKind::Cancelled, {});
            Calc->PutAway();
            return IDCANCEL;
        }
        // Tested before the text is turned into a value: a decimal comma, a unit or other text
        // after the number gets its own message and another try.
        if (RefuseCutShort(buffer)) {
            recordAnswer(Outcome::NotANumber);
            continue;
        }
        TypedValue = TextToValue(buffer);
        // 0 stands for a text without a number, so a typed 0 gets the same message.
        if (TypedValue == 0.0f) {
            recordAnswer(Outcome::NotANumber);
            prompts_.Show(this, MessageId::NotANumber);
            continue;
        }
        // No tolerance: only a text that reads as the very float of the rounded answer.
        if (TypedValue != Answer) {
            // Answer has three significant figures: if it is 12.3, a typed 12.34 lands here, while
            // 12.30 passes.
            recordAnswer(Outcome::Wrong);
            Explain(DiagnoseAnswer(*this, buffer).text);
            prompts_.Show(this, MessageId::AnswerIncorrect);
            continue;
        }
        recordAnswer(Outcome::Right);
        break;
    }
    ClearFeedback();
    // Comes before the recording below, so the recorded line includes the equals sign and the
    // answer.
    AddResultItem();
    if (Record()) {
        std::vector<SetupPart> line;
        for (const auto& item : SetupItems)
            line.push_back(PartOf(item->NumText, item->DenText, item->MidText));
        Record()->Finish(line, QuantityWords(Answer, GoalUnit, *GoalChem));
    }
    // The whole path is picked: the step stands past its last card.
    Step = std::int16_t(ExpectedPath.size());
    // The set-up with its result must be on the screen before the next message opens.
    RepaintNow();
    AnswerAccepted();
    Calc->PutAway();
    return IDOK;
}

// Returns true once it has shown a message, which tells the caller to ask again; false lets the
// text go on to be converted.
bool TStoichPane::RefuseCutShort(std::string_view text)
{
    switch (FaultOfTyped(text)) {
    case TypedFault::None: return false;
    case TypedFault::DecimalComma:
        prompts_.Show(this, MessageId::DecimalComma);
        return true;
    case TypedFault::UnitAfterNumber:
        prompts_.Show(this, MessageId::NumberWithUnit);
        return true;
    case TypedFault::TextAfterNumber:
        prompts_.Show(this, MessageId::NotANumber);
        return true;
    }
    return false;
}

// Keeps the painted and the spoken form together, and repaints at once so that the text is visible
// before a message the caller may open next.
void TStoichPane::ShowFeedback(const TPhrase& text)
{
    Feedback = text.Shown;
    FeedbackWords = text.Spoken;
    RepaintNow();
}

// Differs from ShowFeedback by the signal, which hands the shown text to whoever listens. Hints go
// through ShowFeedback and do not send it.
void TStoichPane::Explain(const TPhrase& text)
{
    ShowFeedback(text);
    emit ExplanationShown(text.Shown);
}

void TStoichPane::ClearFeedback()
{
    // With nothing to clear, no repaint is asked for.
    if (Feedback.isEmpty())
        return;
    Feedback.clear();
    FeedbackWords.clear();
    Invalidate();
}

void TStoichPane::BeginExercise()
{
    ClearFeedback();
    HintsTaken = 0;
    // No card has step -1, so the first hint of an exercise never counts as a repeated one.
    hintStep_ = -1;
}

// The first request at a step gives the hint in words; asking again at the same step also moves
// the focus to the expected card. Once Step changes, the next request is a first one again.
void TStoichPane::CmHint()
{
    if (!Current)
        return;
    TPhrase hint;
    const TConvert* point = nullptr;
    if (!SetupOnShow()) {
        // No cards yet: what the stage asks for.
        QString prompt;
        for (const QString& line : PromptLines())
            prompt += (prompt.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        // A stage without prompt lines falls back on the state prompt.
        hint = prompt.isEmpty() ? StatePrompt() : prompt;
    } else if (Step >= 0 && Step < int(ExpectedPath.size())) {
        if (hintStep_ == Step)
            point = ExpectedPath[std::size_t(Step)];
        hint = NextCardHint(*this);
        hintStep_ = Step;
    }
    // Still empty when the set-up is on show but Step is past the path: there is no next card to
    // hint at.
    if (hint.isEmpty()) {
        prompts_.Beep(Sound::Hand);
        return;
    }
    ShowFeedback(hint);
    if (point)
        access_->FocusCard(point);
    TellHint(hint.Shown);
}

// Complete means grams and moles for each substance, and liters where it has a volume cell. A
// chart with no substances is not complete.
bool TStoichPane::ChartComplete() const
{
    const int n = SubstanceCount();
    if (n == 0)
        return false;
    for (int i = 0; i < n; ++i) {
        const bool volume = HasVolumeCell(*Current->Chemicals[i]);
        if (MassValues[i] == 0.0f || MoleValues[i] == 0.0f || (volume && VolumeValues[i] == 0.0f))
            return false;
    }
    return true;
}

bool TStoichPane::AnnounceIfComplete()
{
    if (!ChartComplete())
        return false;
    prompts_.Show(this, MessageId::ChartComplete);
    return true;
}

QString TStoichPane::RecordedReaction() const
{
    return Current ? WrittenEquation(*Current, Coefficients(*Current)) : QString();
}

QString TStoichPane::QuantityWords(float value, UnitKind unit, const TChemical& substance)
{
    QString words = ThreeDigitText(value) + ' ' + UnitWord(unit) + ' ';
    AppendFullFormula(words, substance);
    return words;
}

void TStoichPane::RecordStart(ExerciseKind kind)
{
    if (!Record() || !StartChem)
        return;
    // Opens a record only if none is open, so a second start in the same exercise is noted in the
    // record already begun.
    if (!Record()->IsOpen())
        Record()->Begin(kind, RecordedReaction());
    Record()->Note(StepKind::Start, QuantityWords(StartValue, StartUnit, *StartChem));
}

void TStoichPane::RecordGoal(StepKind kind, const QString& text)
{
    if (!Record())
        return;
    Record()->Note(kind, text);
    // Taken from ExpectedPath in picking order, so the goal's cards must be filed before this is
    // called.
    std::vector<Skill> skills;
    for (const TConvert* card : ExpectedPath)
        skills.push_back(SkillOf(card->Kind));
    Record()->ExpectCards(skills);
}

// Takes up a random pending reaction with a blank chart. When none is pending it says so, leaves
// the pane without a reaction and returns false.
bool TStoichPane::LoadReaction()
{
    // Another reaction leaves the exercise in progress unfinished.
    if (Record())
        Record()->Abandon();
    if (!FirstPending(Reactions)) {
        prompts_.Show(this, MessageId::StoichiometryDone);
        Current = nullptr;
        Invalidate();
        emit CycleCompleted();
        return false;
    }
    // Draws until a pending reaction comes up; the check above makes sure there is one, or this
    // would not end. With 1 of 20 left it takes 20 draws on average.
    TEquation* next;
    do
        next = Reactions[std::size_t(generator_.Below(int(Reactions.size())))].get();
    while (!IsPending(next));
    Current = next;
    // Marked when loaded, not when solved, so a reaction left unfinished counts as used as well.
    Current->Used = true;
    BeginExercise();
    // Values are stored by position, so those of the previous reaction would otherwise appear
    // under the new one's substances.
    std::fill(std::begin(MassValues), std::end(MassValues), 0.0f);
    std::fill(std::begin(MoleValues), std::end(MoleValues), 0.0f);
    std::fill(std::begin(VolumeValues), std::end(VolumeValues), 0.0f);
    return true;
}

void TStoichPane::AccessibleStateChanged()
{
    access_->StateChanged();
}

void TStoichPane::keyPressEvent(QKeyEvent* event)
{
    // Keyboard access has the first say; a key it does not take goes to the base pane.
    if (!access_->Key(*event))
        TPane::keyPressEvent(event);
}

void TStoichPane::mousePressEvent(QMouseEvent* event)
{
    access_->MouseUsed();
    TPane::mousePressEvent(event);
}

void TStoichPane::paintEvent(QPaintEvent* event)
{
    TPane::paintEvent(event);
    // Painted after the pane itself, so the focus mark lies on top of the picture.
    access_->PaintFocus();
}

void TStoichPane::focusInEvent(QFocusEvent* event)
{
    TPane::focusInEvent(event);
    access_->FocusIn();
}

void TStoichPane::focusOutEvent(QFocusEvent* event)
{
    TPane::focusOutEvent(event);
    // Repaints because the picture depends on the focus, through PaintFocus.
    update();
}
