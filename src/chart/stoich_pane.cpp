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

// Paints a reaction, its chart and its set-up, gives the same content as text, and takes the
// student through the conversion factors to a typed answer. A picked card is compared with the
// expected path in setup_; a right one extends the set-up line, and the last one starts the answer
// loop in CheckSetup. The column edges in ColLeft and ColRight come from drawing the reaction
// line, so the chart, the hit test and the goal cell depend on that having happened. Card
// positions come from the layout, which is brought up to date when asked for. Steps are noted in
// the session record only if there is one.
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

// The switch has no default, so a compiler that checks enum switches can report a kind added
// later. The return after it serves only values outside the enumerators.
Skill SkillOf(FactorKind kind)
{
    switch (kind) {
    case FactorKind::MolarMass: return Skill::MolarMass;
    case FactorKind::MoleRatio: return Skill::MoleRatio;
    case FactorKind::MolarVolume: return Skill::MolarVolume;
    }
    return Skill::MolarMass;
}

}  // namespace

// AccessibleText counts rows with ChartRowCount and indexes Rows with them, so the two must change
// together.
static_assert(TStoichPane::ChartRowCount == std::size(ChartLayout::Rows));

// Creates the calculator at the first request and returns the same one from then on. The
// unique_ptr keeps ownership, so callers must not delete it.
TCalculator* TCalculatorOnDemand::get()
{
    if (!calculator_)
        calculator_ = std::make_unique<TCalculator>(prompts_);
    return calculator_.get();
}

TStoichPane::TStoichPane(QWidget* parent, Random& random, Prompts& prompts)
    : TPane(parent),
      Calc(prompts),
      FormulaFont(Fonts::WithCellHeight(FormulaCellHeight)),
      TextFont(ChartTextFont()),
      FactorPen(Colors::Blue, 1, Qt::SolidLine),
      prompts_(prompts),
      generator_(random),
      setup_(random),
      access_(std::make_unique<ChartAccess>(*this))
{
    BuildStoichiometryCatalogue(Reactions);
}

TStoichPane::~TStoichPane() = default;

TCatalogue TStoichPane::UseReactions(const TReactionSource& source)
{
    // The set-up is given raw pointers to equations that Reactions owns, so it has to let go of
    // its reaction before the list is cleared. Afterwards no reaction is current until
    // LoadReaction draws one.
    setup_.SetReaction(nullptr);
    Reactions.clear();
    const TCatalogue built = BuildCatalogue(source, TExercise::Stoichiometry, Reactions);
    Invalidate();
    return built;
}

QString TStoichPane::PickFactorsPrompt()
{
    return Translated("Chart", "Click on the conversion factors you want to use.");
}

// The cap keeps the count within the fixed arrays of MaxSubstances entries; chemicals beyond it
// get no column. It is 0 without a reaction, so loops over the columns simply do nothing.
int TStoichPane::SubstanceCount() const
{
    return Current() ? std::min(int(Current()->Chemicals.size()), MaxSubstances) : 0;
}

void TStoichPane::Paint(Canvas& dc)
{
    if (!Current())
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
    // Must come before PaintChart: drawing the line writes the column edges that the chart's
    // outlines and values are placed by.
    PaintReactionLine(dc);
    // The chart is drawn in the text font again; only the reaction line uses the larger formula
    // font.
    dc.SelectFont(previous);

    PaintChart(dc);

    if (!Feedback.isEmpty()) {
        const QColor previousColor = dc.SetTextColor(Colors::Black);
        int x = SetupLineX;
        DrawRun(dc, x, ChartLayout::FeedbackY, Feedback);
        dc.SetTextColor(previousColor);
    }

    dc.SetTextColor(Colors::Magenta);
    if (!SetupOnShow())
        return;
    // Asking for the layout here picks up any change of the set-up since the last paint, so no
    // other code has to announce one.
    const SetupLayout& layout = Layout();
    for (const PlacedItem& item : layout.Items())
        DrawSetupItem(dc, item);
    dc.SelectPen(FactorPen);
    dc.SetTextColor(Colors::Blue);
    for (const PlacedCard& card : layout.CardsA())
        DrawCard(dc, card);
    for (const PlacedCard& card : layout.CardsB())
        DrawCard(dc, card);
    dc.TextOut(ChartLayout::LabelX, CardsHeadingY, CardsHeading());
    dc.SetTextColor(Colors::Black);
    DrawGoal(dc, setup_.Goal());
}

void TStoichPane::PaintReactionLine(Canvas& dc)
{
    LayOutReactionLine(dc, *Current(), SubstanceCount(), ColLeft, ColRight);
}

// Draws the line and copies each substance's left and right edge to the caller's arrays. The
// caller must keep n between 0 and MaxSubstances, because the span over the local array is made n
// long without a check.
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

// Uses arrays of its own, so measuring other reactions leaves the column edges of the one on show
// untouched. An empty catalogue gives 0.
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
        // The last substance ends furthest right, so its edge stands for the line. An equation
        // without chemicals has no such entry, and n - 1 would index before the array.
        if (n > 0)
            widest = std::max(widest, int(right[n - 1]));
    }
    return widest;
}

void TStoichPane::PaintChart(Canvas& dc)
{
    using namespace ChartLayout;
    const int n = SubstanceCount();
    // The outlines are drawn first, so that the labels and values land on top of the rectangles.
    for (int i = 0; i < n; ++i)
        for (const Row& row : Rows)
            dc.Rectangle(ColLeft[i] - OutlineMargin, row.outline.top, ColRight[i], row.outline.bottom);

    bool valueOnShow = false;
    for (const Row& row : Rows) {
        dc.SetTextColor(*row.color);
        dc.TextOut(LabelX, row.textY, Translated("Chart", row.label));
        const TChartValues::Row& values = *Values.ValuesFor(row.unit);
        for (int i = 0; i < n; ++i) {
            // In a gas-only row a substance without a volume cell gets the mark, and the mark does
            // not count as a value on show. The other cells are tested for holding a value, not
            // for its size, so a stored 0 would still be drawn.
            if (row.gasOnly && !HasVolumeCell(*Current()->Chemicals[i])) {
                dc.TextOut(ColLeft[i], row.textY, NotAGasMark);
            } else if (const std::optional<float> value = values[std::size_t(i)]) {
                DrawValue(dc, *value, ColLeft[i], row.textY);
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
    if (!Current())
        return {};
    const int n = SubstanceCount();
    QString text;
    for (const QString& line : PromptLines())
        AddLine(text, line);

    // The chart lines are collected apart from the text, because the state prompt goes ahead of
    // them and whether it is needed is known only after the last cell has been looked at.
    QString chart;
    bool valueOnShow = false;
    for (int r = 0; r < ChartRowCount; ++r) {
        QString line(RowLabel(r));
        for (int i = 0; i < n; ++i) {
            line += i == 0 ? " " : ", ";
            line += CellWords(r, i);
            valueOnShow = valueOnShow || CellValue(r, i).has_value();
        }
        AddLine(chart, line);
    }
    // The state prompt goes with the chart values, as on the picture.
    if (valueOnShow)
        AddLine(text, StatePrompt());
    AddLine(text, Filled(Translated("Chart", "Reaction: %1"), {EquationWords(*Current(), true)}));
    AddLine(text, chart);

    // Without a set-up on show there are no cards or goal to tell, so the text ends with the
    // feedback, if there is any.
    if (!SetupOnShow()) {
        if (!FeedbackWords.isEmpty())
            AddLine(text, FeedbackWords);
        return text;
    }
    if (!setup_.Goal().Words.isEmpty())
        AddLine(text, setup_.Goal().Words);
    AddLine(text, CardsHeading());
    // Each pair stands in one column, one card in each row.
    const TSetup::Cards& cardsA = setup_.CardsA();
    const TSetup::Cards& cardsB = setup_.CardsB();
    for (std::size_t k = 0; k < std::min(cardsA.size(), cardsB.size()); ++k) {
        // Either list can hold the upper card of a pair. If the A card is not in the upper row,
        // the B card is taken as upper and A as lower, so exactly one of each is named.
        const TConvert* upper = cardsA[k]->Row == CardRow::Upper ? cardsA[k].get() : cardsB[k].get();
        const TConvert* lower = upper == cardsA[k].get() ? cardsB[k].get() : cardsA[k].get();
        AddLine(text, Filled(Translated("Chart", "Card pair %1: upper %2, lower %3"),
                             {QString::number(k + 1), CardWords(*upper), CardWords(*lower)}));
    }
    if (!setup_.SetupItems().empty())
        AddLine(text, SetupLineWords());
    if (!FeedbackWords.isEmpty())
        AddLine(text, FeedbackWords);
    return text;
}

QString TStoichPane::RowLabel(int row)
{
    return Translated("Chart", ChartLayout::Rows[row].label);
}

// Needs a current reaction and a column below SubstanceCount. An empty result means either a blank
// cell or a substance without a volume cell.
std::optional<float> TStoichPane::CellValue(int row, int column) const
{
    const ChartLayout::Row& chartRow = ChartLayout::Rows[row];
    if (chartRow.gasOnly && !HasVolumeCell(*Current()->Chemicals[column]))
        return std::nullopt;
    return (*Values.ValuesFor(chartRow.unit))[std::size_t(column)];
}

QString TStoichPane::CellWords(int row, int column) const
{
    QString words = SpokenFormula(Current()->Chemicals[column]->Formula) + ' ';
    const std::optional<float> value = CellValue(row, column);
    // CellValue returns nothing both for a blank cell and for a substance that is no gas, so the
    // gas test comes first to keep the two apart in words.
    if (ChartLayout::Rows[row].gasOnly && !HasVolumeCell(*Current()->Chemicals[column]))
        words += Translated("Chart", "not a gas");
    else if (value)
        words += MeasuredText(*value);
    else
        words += Translated("Chart", "blank");
    return words;
}

QString TStoichPane::SetupLineWords() const
{
    QString words = Translated("Chart", "Set-up line:");
    for (const TAns& item : setup_.SetupItems())
        words += ' ' + SetupItemWords(item);
    return words;
}

void TStoichPane::DrawValue(Canvas& dc, float value, int x, int y)
{
    dc.TextOut(x, y, MeasuredText(value));
}

// Both edges count as inside. An x between two columns or outside them gives -1, which callers
// must check before using it as an index.
int TStoichPane::ColumnAt(int x) const
{
    for (int i = 0; i < SubstanceCount(); ++i)
        if (ColLeft[i] <= x && x <= ColRight[i])
            return i;
    return -1;
}

// Every reader of card and item positions in the pane goes through here, so hit tests and
// measurements work from the current set-up even if it has not been painted yet.
const SetupLayout& TStoichPane::Layout() const
{
    layout_.LayOut(setup_);
    return layout_;
}

// For cards of the current set-up only: the assertion states that rule and is compiled out of
// release builds. Don't keep the reference across a change of the set-up, since a new layout
// replaces the vectors it points into.
const PlacedCard& TStoichPane::Placed(const TConvert& card) const
{
    const PlacedCard* placed = Layout().Find(&card);
    Q_ASSERT(placed);
    return *placed;
}

const TConvert* TStoichPane::CardAt(QPoint point) const
{
    // The comparisons are strict and run from Left to Right, not to the drawn box, which reaches 3
    // further on each side. With Left 5 and Right 60, x from 6 to 59 hits, while 4 is within the
    // box and still misses.
    const auto hit = [point](const PlacedCard& card) {
        return card.Left < point.x() && point.x() < card.Right && card.Top < point.y() && point.y() < CardBox(card).bottom();
    };
    for (const auto* cards : {&Layout().CardsA(), &Layout().CardsB()})
        for (const PlacedCard& card : *cards)
            if (hit(card))
                return card.Card;
    return nullptr;
}

void TStoichPane::PickFactor(const TConvert& card)
{
    const int n = int(setup_.ExpectedPath().size());
    const int step = setup_.Step();
    // Valid steps run from 0 to n - 1. An empty path has none, so any pick then counts as a path
    // already done.
    if (step < 0 || step > n - 1) {
        PathAlreadyDone();
        return;
    }
    // A card that reads the same as the expected one (the molar-mass pair of a substance that
    // is both start and goal is filed twice) is the expected card to the student.
    const bool right = SameFace(*setup_.ExpectedPath()[std::size_t(step)], card);
    // The pick is recorded before a message can hold up the program, and wrong picks are recorded
    // as well as right ones.
    if (Record())
        Record()->CardPicked(PartOf(card.NumText, card.DenText, {}), right);
    if (!right) {
        // The reason stands on the pane while the message says the card is wrong.
        Explain(WhyCardIsWrong(setup_, card));
        prompts_.Show(this, MessageId::WrongFactor);
        return;
    }
    ClearFeedback();
    // The items go in before the step is looked at, so the last card is already part of the line
    // when the answer is asked for.
    setup_.AddFactorItems(card);
    prompts_.Beep(Sound::Asterisk);
    // With three expected cards, picks at steps 0 and 1 move on to the next step, and the pick at
    // step 2 asks for the answer. The step is not advanced in that case: CheckSetup marks the path
    // done once the answer is right, and a cancelled answer goes to AnswerCancelled instead.
    if (step < n - 1) {
        setup_.NextStep();
    } else if (CheckSetup() == IDCANCEL) {
        AnswerCancelled();
        return;
    }
    Invalidate();
}

QRect TStoichPane::SetupLineRect() const
{
    if (!SetupOnShow())
        return {};
    // Nothing reaches the screen: the items are drawn on a canvas that only measures, by the same
    // function as in the paint, so the rectangle follows what the paint draws.
    MeasuringCanvas dc;
    dc.SelectFont(TextFont);
    for (const PlacedItem& item : Layout().Items())
        DrawSetupItem(dc, item);
    return dc.Drawn();
}

QRect TStoichPane::GoalCellRect() const
{
    for (int i = 0; i < SubstanceCount(); ++i) {
        // Compared by address, not by formula: the goal is one particular chemical object of the
        // reaction. If it is in none of the columns, the empty rectangle at the end is returned.
        if (Current()->Chemicals[i].get() != setup_.GoalChem())
            continue;
        const ChartLayout::Band band = ChartLayout::RowOf(setup_.GoalUnit()).outline;
        // A QRect made from two corner points includes both of them, so edges at 90 and 150 give a
        // width of 61.
        return QRect(QPoint(ColLeft[i] - ChartLayout::OutlineMargin, band.top), QPoint(ColRight[i], band.bottom));
    }
    return {};
}

std::vector<QRect> TStoichPane::KeepClear() const
{
    std::vector<QRect> parts;
    // Either rectangle may be empty, the first before the set-up is on show and the second without
    // a goal column; empty ones are left out so callers get only real areas.
    for (const QRect& part : {SetupLineRect(), GoalCellRect()})
        if (!part.isEmpty())
            parts.push_back(part);
    return parts;
}

void TStoichPane::showEvent(QShowEvent* event)
{
    TPane::showEvent(event);
    // Called for its side effect: the calculator is created when the pane is first shown, and
    // later shows find it already there.
    Calc.get();
}

void TStoichPane::ShowCalculator()
{
    // It is put away first, then placed and cleared, and presented last, so it comes up in its new
    // place with nothing left from earlier use.
    Calc->PutAway();
    // Beside the set-up line, and beside the answer dialog once it is on show.
    PlaceBeside(Calc.get(), this, {width() / 2, CalculatorTop});
    Calc->ClearAll();
    Calc->Present();
}

// Runs until the typed answer is right or the dialog is cancelled, and returns IDOK or IDCANCEL.
// On cancelling, the set-up keeps its items and its step; what becomes of them is left to the
// caller.
int TStoichPane::CheckSetup()
{
    // The whole set-up, its last card included, stands on the screen while the answer is
    // asked for, in the frame's view.
    RepaintNow();
    ScrollIntoView(SetupLineRect());
    ShowCalculator();
    std::string buffer;  // kept between attempts: the dialog shows the text typed last
    // The buffer is captured by reference, so each call records the text as it stands at that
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
        // The message has already been shown when this returns true. The fault is then worked out
        // again from the same text, because the result says only that it was refused; faults other
        // than the comma and the unit are recorded as not a number.
        if (RefuseCutShort(buffer)) {
            // Listed in the record as the message named it.
            const TypedFault fault = FaultOfTyped(buffer);
            recordAnswer(fault == TypedFault::DecimalComma      ? Outcome::DecimalComma
                         : fault == TypedFault::UnitAfterNumber ? Outcome::WithUnit
                                                                : Outcome::NotANumber);
            continue;
        }
        Values.TypedValue = TextToValue(buffer);
        // A value of 0 is treated as no number at all, whatever text produced it, so 0 can never
        // be accepted as an answer.
        if (Values.TypedValue == 0.0f) {
            recordAnswer(Outcome::NotANumber);
            prompts_.Show(this, MessageId::NotANumber);
            continue;
        }
        // No tolerance: only a text that reads as the very float of the rounded answer.
        if (Values.TypedValue != setup_.Answer()) {
            recordAnswer(Outcome::Wrong);
            // The explanation goes onto the pane before the message opens, so the student can read
            // both together.
            Explain(DiagnoseAnswer(setup_, buffer).text);
            prompts_.Show(this, MessageId::AnswerIncorrect);
            continue;
        }
        recordAnswer(Outcome::Right);
        break;
    }
    ClearFeedback();
    // The result item has to be added before the line is copied below, or the finished record
    // would lack the answer.
    setup_.AddResultItem(Values);
    if (Record()) {
        std::vector<SetupPart> line;
        for (const TAns& item : setup_.SetupItems())
            line.push_back(PartOf(item.NumText, item.DenText, item.MidText));
        Record()->Finish(line, QuantityWords(setup_.Answer(), setup_.GoalUnit(), *setup_.GoalChem()));
    }
    // The whole path is picked: the step stands past its last card.
    setup_.PathDone();
    // The set-up with its result must be on the screen before the next message opens.
    RepaintNow();
    AnswerAccepted();
    Calc->PutAway();
    return IDOK;
}

// Returns true when the text is refused, with the matching message already shown, so the caller
// need only ask again. Showing another message for the same text would tell the student twice.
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

void TStoichPane::ShowFeedback(const TPhrase& text)
{
    // The shown and the spoken form are set together, since the paint reads one and AccessibleText
    // the other. The immediate repaint puts the text on the pane before a caller opens a message
    // over it.
    Feedback = text.Shown;
    FeedbackWords = text.Spoken;
    RepaintNow();
}

// Differs from ShowFeedback in the signal, which passes the explanation on to listeners; hints use
// ShowFeedback and so do not send it.
void TStoichPane::Explain(const TPhrase& text)
{
    ShowFeedback(text);
    emit ExplanationShown(text.Shown);
}

void TStoichPane::ClearFeedback()
{
    // Nothing on show means nothing to erase, so the repaint is saved.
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
    // No step is -1, so the first hint of a new exercise is never taken for a repeated one.
    hintStep_ = -1;
}

// Hints come in two strengths. The first request at a step gives words only; a second at the same
// step also moves the focus to the expected card. Asking twice at step 1 thus points at its card,
// and after the right pick, step 2 starts with words again.
void TStoichPane::CmHint()
{
    if (!Current())
        return;
    TPhrase hint;
    const TConvert* point = nullptr;
    if (!SetupOnShow()) {
        // No cards yet: what the stage asks for.
        QString prompt;
        for (const QString& line : PromptLines())
            prompt += (prompt.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        hint = prompt.isEmpty() ? StatePrompt() : prompt;
    } else if (const int step = setup_.Step(); step >= 0 && step < int(setup_.ExpectedPath().size())) {
        // Must be tested before hintStep_ is overwritten below, or the very first request would
        // already point at the card.
        if (hintStep_ == step)
            point = setup_.ExpectedPath()[std::size_t(step)];
        hint = NextCardHint(setup_);
        hintStep_ = step;
    }
    // Reached without a hint when the set-up is on show but the step lies outside the path, for
    // instance once the path is done.
    if (hint.isEmpty()) {
        prompts_.Beep(Sound::Hand);
        return;
    }
    ShowFeedback(hint);
    if (point)
        access_->FocusCard(point);
    TellHint(hint.Shown);
}

bool TStoichPane::ChartComplete() const
{
    const int n = SubstanceCount();
    // Without this, a pane with no substances would pass the loop untouched and count as complete.
    if (n == 0)
        return false;
    for (int i = 0; i < n; ++i) {
        const bool volume = HasVolumeCell(*Current()->Chemicals[i]);
        const std::size_t k = std::size_t(i);
        // Mass and moles are needed for every column, volume only where the substance has a volume
        // cell. What counts is that a value is present, so a stored 0 fills its cell.
        if (!Values.MassValues[k] || !Values.MoleValues[k] || (volume && !Values.VolumeValues[k]))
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
    return Current() ? WrittenEquation(*Current(), Coefficients(*Current())) : QString();
}

QString TStoichPane::QuantityWords(float value, UnitKind unit, const TChemical& substance)
{
    QString words = ThreeDigitText(value) + ' ' + UnitWord(unit) + ' ';
    AppendFullFormula(words, substance);
    return words;
}

void TStoichPane::RecordStart(ExerciseKind kind)
{
    if (!Record() || !setup_.StartChem())
        return;
    // A record already open is continued: only the first start of an exercise names the reaction,
    // and later ones add a note to it. Begin has to come before the note.
    if (!Record()->IsOpen())
        Record()->Begin(kind, RecordedReaction());
    Record()->Note(StepKind::Start, QuantityWords(setup_.StartValue(), setup_.StartUnit(), *setup_.StartChem()));
}

// Call it once the expected path exists, since the skills are read from it. They are listed in
// path order, one for each card, with repeats kept.
void TStoichPane::RecordGoal(StepKind kind, const QString& text)
{
    if (!Record())
        return;
    Record()->Note(kind, text);
    std::vector<Skill> skills;
    for (const TConvert* card : setup_.ExpectedPath())
        skills.push_back(SkillOf(card->Kind));
    Record()->ExpectCards(skills);
}

bool TStoichPane::LoadReaction()
{
    // Another reaction leaves the exercise in progress unfinished.
    if (Record())
        Record()->Abandon();
    const int drawn = DrawPending(generator_, int(Reactions.size()), [this](int i) { return IsPending(Reactions[std::size_t(i)].get()); });
    // A negative index means no reaction is pending. The pane is emptied and the end of the cycle
    // is signalled; false tells the caller that there is nothing to work on.
    if (drawn < 0) {
        prompts_.Show(this, MessageId::StoichiometryDone);
        setup_.SetReaction(nullptr);
        Invalidate();
        emit CycleCompleted();
        return false;
    }
    TEquation* next = Reactions[std::size_t(drawn)].get();
    setup_.SetReaction(next);
    // Marked as used when it is drawn, not when it is solved, so an exercise left unfinished
    // counts as used too.
    next->Used = true;
    BeginExercise();
    ClearChart();
    return true;
}

void TStoichPane::ClearChart()
{
    Values.Clear();
    setup_.ClearSetup();
}

void TStoichPane::AccessibleStateChanged()
{
    access_->StateChanged();
}

void TStoichPane::keyPressEvent(QKeyEvent* event)
{
    // The accessibility helper sees the key first; only keys it does not take go on to the base
    // pane.
    if (!access_->Key(*event))
        TPane::keyPressEvent(event);
}

void TStoichPane::mousePressEvent(QMouseEvent* event)
{
    // The helper learns of the mouse before the base class handles the press, so whatever the
    // click sets off finds it already told.
    access_->MouseUsed();
    TPane::mousePressEvent(event);
}

void TStoichPane::paintEvent(QPaintEvent* event)
{
    TPane::paintEvent(event);
    // Painted after the base class has drawn the picture; the other way round the picture would
    // cover it.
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
    // Schedules a repaint, so that PaintFocus runs again now that the focus has left the pane.
    update();
}
