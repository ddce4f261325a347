// SPDX-License-Identifier: GPL-3.0-or-later
// The chart paint, the words for it, and the calculator beside the answer that both
// stoichiometry panes use.
#include "chart/stoichiometry_pane.h"

#include "platform/canvas.h"
#include "chart/chart_access.h"
#include "chart/chart_layout.h"
#include "platform/fonts.h"
#include "chart/formula_drawing.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "platform/on_screen.h"
#include "platform/prompts.h"
#include "platform/translation.h"

#include <algorithm>
#include <utility>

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

// The volume cell of a substance written as a gas that is none at 0 °C and 1 atm says so in two
// lines of a smaller text, inside the cell's outline.
constexpr int NoteCellHeight = 12;
constexpr int NoteTopMargin = 3;
const QFont& NoteFont()
{
    static const QFont font = Fonts::WithCellHeight(NoteCellHeight);
    return font;
}

// The text in two lines, broken at the blank that leaves the wider line narrowest; one line
// where the text has no blank. A number keeps its unit ("0 °C", "1 atm") on its line.
std::pair<QString, QString> TwoLines(const QString& text, const QFont& font)
{
    std::pair<QString, QString> best{text, {}};
    int narrowest = Fonts::TextWidth(font, text);
    for (qsizetype at = text.indexOf(' '); at >= 0; at = text.indexOf(' ', at + 1)) {
        const QString first = text.left(at);
        const QString lastWord = first.mid(first.lastIndexOf(' ') + 1);
        if (!lastWord.isEmpty() && std::all_of(lastWord.begin(), lastWord.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        const QString second = text.mid(at + 1);
        const int wider = std::max(Fonts::TextWidth(font, first), Fonts::TextWidth(font, second));
        if (wider < narrowest) {
            narrowest = wider;
            best = {first, second};
        }
    }
    return best;
}

}  // namespace

TCalculatorOnDemand::~TCalculatorOnDemand()
{
    if (calculator_ && owner_)
        prompts_.UseCalculator(owner_, nullptr);
}

TCalculator* TCalculatorOnDemand::get()
{
    if (!calculator_) {
        calculator_ = std::make_unique<TCalculator>(prompts_);
        if (owner_)
            prompts_.UseCalculator(owner_, calculator_.get());
    }
    return calculator_.get();
}

StoichiometryPane::StoichiometryPane(QWidget* parent, std::unique_ptr<StoichiometryExercise> exercise, Prompts& prompts)
    : TPane(parent),
      Calc(prompts, this),
      FormulaFont(Fonts::WithCellHeight(FormulaCellHeight)),
      TextFont(ChartTextFont()),
      FactorPen(Colors::Blue, 1, Qt::SolidLine),
      exercise_(std::move(exercise)),
      access_(std::make_unique<ChartAccess>(*this))
{
    exercise_->SetPromptOwner(this);
    StoichiometryExercise* model = exercise_.get();
    connect(model, &StoichiometryExercise::Changed, this, &StoichiometryPane::Invalidate);
    connect(model, &StoichiometryExercise::ShownNow, this, &StoichiometryPane::RepaintNow);
    connect(model, &StoichiometryExercise::StageChanged, this, &StoichiometryPane::StageChanged);
    // Each try finds the calculator beside the dialog, also after the window manager closed it.
    connect(model, &StoichiometryExercise::AnswerAsked, this, [this] { Calc->Reopen(); });
    connect(model, &StoichiometryExercise::AnswerClosed, this, [this] { Calc->PutAway(); });
    connect(model, &StoichiometryExercise::CardPointed, this, [this](const TConvert* card) { access_->FocusCard(card); });
    connect(model, &StoichiometryExercise::HintTaken, this, &TPane::HintTaken);
    connect(model, &StoichiometryExercise::ExplanationShown, this, &TPane::ExplanationShown);
    connect(model, &StoichiometryExercise::CycleCompleted, this, &TPane::CycleCompleted);
}

StoichiometryPane::~StoichiometryPane() = default;

void StoichiometryPane::SetRecord(SessionRecord* record)
{
    TPane::SetRecord(record);
    exercise_->SetRecord(record);
}

void StoichiometryPane::Paint(Canvas& dc)
{
    if (!Current())
        return;
    dc.SelectFont(TextFont);
    int y = PromptLinesTop;
    for (const QString& line : exercise_->PromptLines()) {
        dc.DrawTextAt(PromptLinesX, y, line);
        y += PromptLineStep;
    }

    const QFont previous = dc.SelectFont(FormulaFont);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextColor(Colors::Blue);
    PaintReactionLine(dc);
    dc.SelectFont(previous);

    PaintChart(dc);

    if (const QString& feedback = exercise_->Feedback().Shown; !feedback.isEmpty()) {
        const QColor previousColor = dc.SetTextColor(Colors::Black);
        int x = SetupLineX;
        DrawRun(dc, x, ChartLayout::FeedbackY, feedback);
        dc.SetTextColor(previousColor);
    }

    dc.SetTextColor(Colors::Magenta);
    if (!SetupOnShow())
        return;
    const SetupLayout& layout = Layout();
    for (const SetupItem& item : layout.Items())
        DrawSetupItem(dc, item);
    dc.SelectPen(FactorPen);
    dc.SetTextColor(Colors::Blue);
    for (const Card& card : layout.CardsA())
        DrawCard(dc, card);
    for (const Card& card : layout.CardsB())
        DrawCard(dc, card);
    dc.DrawTextAt(ChartLayout::LabelX, CardsHeadingY, CardsHeading());
    dc.SetTextColor(Colors::Black);
    DrawGoal(dc, Setup().Goal());
}

void StoichiometryPane::PaintReactionLine(Canvas& dc)
{
    LayOutReactionLine(dc, *Current(), SubstanceCount(), ColLeft, ColRight);
}

void StoichiometryPane::LayOutReactionLine(Canvas& dc, const TEquation& equation, int n, std::int16_t* left, std::int16_t* right)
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

int StoichiometryPane::WidestOn(MeasuringCanvas& dc) const
{
    // The reaction lines drawn nowhere, only measured as the paint draws them.
    dc.SelectFont(FormulaFont);
    int widest = 0;
    std::int16_t left[MaxSubstances];
    std::int16_t right[MaxSubstances];
    for (const auto& reaction : exercise_->Reactions()) {
        const TEquation& equation = *reaction;
        const int n = std::min(int(equation.Chemicals.size()), MaxSubstances);
        LayOutReactionLine(dc, equation, n, left, right);
        if (n > 0)
            widest = std::max(widest, int(right[n - 1]));
    }
    return widest;
}

void StoichiometryPane::PaintChart(Canvas& dc)
{
    using namespace ChartLayout;
    const int n = SubstanceCount();
    for (int i = 0; i < n; ++i)
        for (const Row& row : Rows)
            dc.Rectangle(ColLeft[i] - OutlineMargin, row.outline.top, ColRight[i], row.outline.bottom);

    bool valueOnShow = false;
    for (const Row& row : Rows) {
        const ChartRow& texts = ChartRowOf(row.unit);
        dc.SetTextColor(*row.color);
        dc.DrawTextAt(LabelX, row.textY, Translated("Chart", texts.label));
        const TChartValues::Row& values = *exercise_->Values().ValuesFor(row.unit);
        for (int i = 0; i < n; ++i) {
            if (texts.gasOnly && !HasVolumeCell(*Current()->Chemicals[i])) {
                const QString note = NoVolumeCellText(*Current()->Chemicals[i]);
                if (note.isEmpty()) {
                    dc.DrawTextAt(ColLeft[i], row.textY, NotAGasMark);
                } else {
                    const QFont previous = dc.SelectFont(NoteFont());
                    const auto [first, second] = TwoLines(note, NoteFont());
                    dc.DrawTextAt(ColLeft[i], row.outline.top + NoteTopMargin, first);
                    dc.DrawTextAt(ColLeft[i], row.outline.top + NoteTopMargin + NoteCellHeight, second);
                    dc.SelectFont(previous);
                }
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
        dc.DrawTextAt(PromptX, PromptY, exercise_->StatePrompt());
        dc.SetTextColor(previous);
    }
}

QString StoichiometryPane::AccessibleText() const
{
    if (!Current())
        return {};
    const int n = SubstanceCount();
    QString text;
    for (const QString& line : exercise_->PromptLines())
        AddLine(text, line);

    QString chart;
    bool valueOnShow = false;
    for (int r = 0; r < ChartRowCount; ++r) {
        QString line(RowLabel(r));
        for (int i = 0; i < n; ++i) {
            line += i == 0 ? " " : ", ";
            line += CellWords(r, i);
            valueOnShow = valueOnShow || exercise_->CellValue(r, i).has_value();
        }
        AddLine(chart, line);
    }
    // The state prompt goes with the chart values, as on the picture.
    if (valueOnShow)
        AddLine(text, exercise_->StatePrompt());
    AddLine(text, Filled(Translated("Chart", "Reaction: %1"), {EquationWords(*Current(), true)}));
    AddLine(text, chart);

    const QString& feedback = exercise_->Feedback().Spoken;
    if (!SetupOnShow()) {
        if (!feedback.isEmpty())
            AddLine(text, feedback);
        return text;
    }
    const TSetup& setup = Setup();
    if (!setup.Goal().Words.isEmpty())
        AddLine(text, setup.Goal().Words);
    AddLine(text, CardsHeading());
    // Each pair stands in one column, one card in each row.
    const TSetup::Cards& cardsA = setup.CardsA();
    const TSetup::Cards& cardsB = setup.CardsB();
    for (std::size_t k = 0; k < std::min(cardsA.size(), cardsB.size()); ++k) {
        const TConvert* upper = cardsA[k]->Row == CardRow::Upper ? cardsA[k].get() : cardsB[k].get();
        const TConvert* lower = upper == cardsA[k].get() ? cardsB[k].get() : cardsA[k].get();
        AddLine(text, Filled(Translated("Chart", "Card pair %1: upper %2, lower %3"),
                             {QString::number(k + 1), CardWords(*upper), CardWords(*lower)}));
    }
    if (!setup.SetupItems().empty())
        AddLine(text, SetupLineWords());
    if (!feedback.isEmpty())
        AddLine(text, feedback);
    return text;
}

QString StoichiometryPane::RowLabel(int row)
{
    return Translated("Chart", ChartRows[row].label);
}

QString StoichiometryPane::CellWords(int row, int column) const
{
    QString words = SpokenFormula(Current()->Chemicals[column]->Formula) + ' ';
    const std::optional<float> value = exercise_->CellValue(row, column);
    if (ChartRows[row].gasOnly && !HasVolumeCell(*Current()->Chemicals[column])) {
        const QString note = NoVolumeCellText(*Current()->Chemicals[column]);
        words += note.isEmpty() ? Translated("Chart", "not a gas") : note;
    }
    else if (value)
        words += MeasuredText(*value);
    else
        words += Translated("Chart", "blank");
    return words;
}

QString StoichiometryPane::SetupLineWords() const
{
    QString words = Translated("Chart", "Set-up line:");
    for (const TAns& item : Setup().SetupItems())
        words += ' ' + SetupItemWords(item);
    return words;
}

void StoichiometryPane::DrawValue(Canvas& dc, float value, int x, int y)
{
    dc.DrawTextAt(x, y, MeasuredText(value));
}

int StoichiometryPane::ColumnAt(int x) const
{
    for (int i = 0; i < SubstanceCount(); ++i)
        if (ColLeft[i] <= x && x <= ColRight[i])
            return i;
    return -1;
}

const SetupLayout& StoichiometryPane::Layout() const
{
    layout_.LayOut(Setup());
    return layout_;
}

const Card& StoichiometryPane::Placed(const TConvert& card) const
{
    const Card* placed = Layout().Find(&card);
    Q_ASSERT(placed);
    return *placed;
}

const TConvert* StoichiometryPane::CardAt(QPoint point) const
{
    const auto hit = [point](const Card& card) {
        return card.Left < point.x() && point.x() < card.Right && card.Top < point.y() && point.y() < CardBox(card).bottom();
    };
    for (const auto* cards : {&Layout().CardsA(), &Layout().CardsB()})
        for (const Card& card : *cards)
            if (hit(card))
                return card.Factor;
    return nullptr;
}

void StoichiometryPane::LeftClick(QPoint point)
{
    if (const TConvert* card = CardAt(point))
        exercise_->ChooseCard(*card);
}

QRect StoichiometryPane::SetupLineRect() const
{
    if (!SetupOnShow())
        return {};
    MeasuringCanvas dc;
    dc.SelectFont(TextFont);
    for (const SetupItem& item : Layout().Items())
        DrawSetupItem(dc, item);
    return dc.Drawn();
}

QRect StoichiometryPane::GoalCellRect() const
{
    for (int i = 0; i < SubstanceCount(); ++i) {
        if (Current()->Chemicals[i].get() != Setup().GoalChem())
            continue;
        const ChartLayout::Band band = ChartLayout::RowOf(Setup().GoalUnit()).outline;
        return QRect(QPoint(ColLeft[i] - ChartLayout::OutlineMargin, band.top), QPoint(ColRight[i], band.bottom));
    }
    return {};
}

QRect StoichiometryPane::FeedbackRect() const
{
    const QString& feedback = exercise_->Feedback().Shown;
    if (!Current() || feedback.isEmpty())
        return {};
    MeasuringCanvas dc;
    dc.SelectFont(TextFont);
    int x = SetupLineX;
    DrawRun(dc, x, ChartLayout::FeedbackY, feedback);
    return dc.Drawn();
}

QRect StoichiometryPane::ReactionLineRect() const
{
    const int n = SubstanceCount();
    if (n == 0)
        return {};
    return QRect(QPoint(ColLeft[0], ChartLayout::Formulas.top), QPoint(ColRight[n - 1], ChartLayout::Formulas.bottom));
}

QRect StoichiometryPane::CardsRect() const
{
    QRect cards;
    if (!SetupOnShow())
        return cards;
    for (const auto* row : {&Layout().CardsA(), &Layout().CardsB()})
        for (const Card& card : *row)
            cards |= CardBox(card);
    return cards;
}

std::vector<QRect> StoichiometryPane::KeepClear() const
{
    std::vector<QRect> parts;
    for (const QRect& part : {SetupLineRect(), GoalCellRect(), FeedbackRect(), ReactionLineRect(), CardsRect()})
        if (!part.isEmpty())
            parts.push_back(part);
    return parts;
}

void StoichiometryPane::AnswerHelpAsked()
{
    emit HelpPageAsked(QStringLiteral("answers.html"));
}

void StoichiometryPane::showEvent(QShowEvent* event)
{
    TPane::showEvent(event);
    Calc.get();
}

void StoichiometryPane::ShowCalculator()
{
    Calc->PutAway();
    // Beside the set-up line, and beside the answer dialog once it is on show.
    PlaceBeside(Calc.get(), this, {width() / 2, CalculatorTop});
    Calc->ClearAll();
    Calc->Present();
}

void StoichiometryPane::StageChanged(StoichiometryExercise::Stage stage)
{
    if (stage != StoichiometryExercise::Stage::Answering)
        return;
    // The whole set-up, its last card included, stands on the screen while the answer is
    // asked for, in the frame's view.
    RepaintNow();
    ScrollIntoView(SetupLineRect());
    ShowCalculator();
}

void StoichiometryPane::AccessibleStateChanged()
{
    access_->StateChanged();
}

void StoichiometryPane::keyPressEvent(QKeyEvent* event)
{
    if (!access_->Key(*event))
        TPane::keyPressEvent(event);
}

void StoichiometryPane::mousePressEvent(QMouseEvent* event)
{
    access_->MouseUsed();
    TPane::mousePressEvent(event);
}

void StoichiometryPane::paintEvent(QPaintEvent* event)
{
    TPane::paintEvent(event);
    access_->PaintFocus();
}

void StoichiometryPane::focusInEvent(QFocusEvent* event)
{
    TPane::focusInEvent(event);
    access_->FocusIn();
}

void StoichiometryPane::focusOutEvent(QFocusEvent* event)
{
    TPane::focusOutEvent(event);
    update();
}
