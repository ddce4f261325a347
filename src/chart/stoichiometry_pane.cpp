// SPDX-License-Identifier: GPL-3.0-or-later
// The chart paint, the words for it, and the calculator beside the answer that both
// stoichiometry panes use.
#include "chart/stoichiometry_pane.h"

#include "platform/canvas.h"
#include "chart/chart_layout.h"
#include "chart/chart_parts.h"
#include "platform/fonts.h"
#include "platform/line_breaks.h"
#include "chart/formula_drawing.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "platform/on_screen.h"
#include "platform/prompts.h"
#include "platform/translation.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <tuple>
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
      exercise_(std::move(exercise))
{
    ChartPart::InstallAccessible();
    exercise_->SetPromptOwner(this);
    StoichiometryExercise* model = exercise_.get();
    connect(model, &StoichiometryExercise::Changed, this, &StoichiometryPane::Invalidate);
    connect(model, &StoichiometryExercise::ShownNow, this, &StoichiometryPane::RepaintNow);
    connect(model, &StoichiometryExercise::StageChanged, this, &StoichiometryPane::StageChanged);
    // Each try finds the calculator beside the dialog, also after the window manager closed it.
    connect(model, &StoichiometryExercise::AnswerAsked, this, [this] { Calc->Reopen(); });
    connect(model, &StoichiometryExercise::AnswerClosed, this, [this] { Calc->PutAway(); });
    connect(model, &StoichiometryExercise::CardPointed, this, &StoichiometryPane::FocusCard);
    connect(model, &StoichiometryExercise::HintTaken, this, &TPane::HintTaken);
    connect(model, &StoichiometryExercise::ExplanationShown, this, &TPane::ExplanationShown);
    connect(model, &StoichiometryExercise::CycleCompleted, this, &TPane::CycleCompleted);
}

StoichiometryPane::~StoichiometryPane()
{
    for (const QPointer<ChartPart>& part : retired_)
        delete part.data();
}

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

    if (const std::vector<QString> lines = FeedbackLines(); !lines.empty()) {
        const QColor previousColor = dc.SetTextColor(Colors::Black);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int x = SetupLineX;
            DrawRun(dc, x, ChartLayout::FeedbackY + int(i) * FeedbackPitch(), lines[i]);
        }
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
    const TChemical& substance = *Current()->Chemicals[column];
    if (ChartRows[row].gasOnly && !HasVolumeCell(substance)) {
        const QString note = NoVolumeCellText(substance);
        if (note.isEmpty())
            return SpokenFormula(substance.Formula) + ' ' + Translated("Chart", "not a gas");
        // Read after a formula that ends in "gas", the note would contradict it: the formula
        // goes without its state.
        QString formula;
        AppendFormula(formula, substance);
        return SpokenFormula(formula) + ' ' + note;
    }
    QString words = SpokenFormula(substance.Formula) + ' ';
    const std::optional<float> value = exercise_->CellValue(row, column);
    if (value)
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
    if (!Current())
        return {};
    MeasuringCanvas dc;
    dc.SelectFont(TextFont);
    const std::vector<QString> lines = FeedbackLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = SetupLineX;
        DrawRun(dc, x, ChartLayout::FeedbackY + int(i) * FeedbackPitch(), lines[i]);
    }
    return dc.Drawn();
}

int StoichiometryPane::FeedbackPitch() const
{
    return Fonts::CellHeight(TextFont) + 2;
}

std::vector<QString> StoichiometryPane::FeedbackLines() const
{
    const QString& text = exercise_->Feedback().Shown;
    if (text.isEmpty())
        return {};
    // Hidden, the pane has no view of its own yet: the line stays whole until it is shown.
    if (!isVisible())
        return {text};
    return WrappedLines(text, VisibleWidth() - SetupLineX - NeededMargin, [this](const QString& line) { return RunWidth(TextFont, line); });
}

void StoichiometryPane::VisibleWidthChanged()
{
    if (!exercise_->Feedback().Shown.isEmpty())
        Invalidate();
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

namespace {

// How far a focus frame stands inside the lines drawn around its target.
constexpr int FrameInset = 2;

QRect Corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Both buttons find a cell of row r at this y: inside the left button's band and the right
// button's, and in no other row's band.
int CellClickY(int row)
{
    const ChartLayout::Row& chartRow = ChartLayout::Rows[row];
    const int top = std::max(chartRow.start.top, chartRow.goal.top);
    const int bottom = std::min(chartRow.start.bottom, chartRow.goal.bottom);
    return (top + bottom) / 2;
}

}  // namespace

void StoichiometryPane::ShowParts()
{
    using namespace ChartLayout;
    using Kind = ChartPart::Kind;
    struct Wanted {
        Kind kind;
        int line;
        int column;
        const TConvert* card;
        QRect frame;
        QPoint click;
        QString name;
    };
    std::vector<Wanted> wanted;
    if (Current()) {
        // The columns as the paint lays them out.
        MeasuringCanvas dc;
        dc.SelectFont(FormulaFont);
        LayOutReactionLine(dc, *Current(), SubstanceCount(), ColLeft, ColRight);
        const int n = SubstanceCount();
        for (int i = 0; i < n; ++i)
            wanted.push_back({Kind::Formula, ChartPart::ReactionLine, i, nullptr,
                              Corners(ColLeft[i], Formulas.top, ColRight[i] - 1, Formulas.bottom),
                              QPoint((ColLeft[i] + ColRight[i]) / 2, (Formulas.top + Formulas.bottom) / 2),
                              SpokenFormula(Current()->Chemicals[i]->Formula)});
        for (int r = 0; r < ChartRowCount; ++r) {
            // A cell on show runs from its outline's top to the next row's, the last one to its
            // own outline's bottom.
            const int top = Rows[r].outline.top;
            const int bottom = r + 1 < ChartRowCount ? Rows[r + 1].outline.top : Rows[r].outline.bottom;
            for (int i = 0; i < n; ++i)
                wanted.push_back({Kind::Cell, ChartPart::FirstChartLine + r, i, nullptr,
                                  Corners(ColLeft[i] - OutlineMargin + FrameInset, top + FrameInset, ColRight[i] - FrameInset,
                                          bottom - FrameInset),
                                  QPoint((ColLeft[i] + ColRight[i]) / 2, CellClickY(r)), RowLabel(r) + ' ' + CellWords(r, i)});
        }
        if (SetupOnShow())
            for (const int line : {ChartPart::UpperCardLine, ChartPart::LowerCardLine}) {
                std::vector<const Card*> row;
                for (const auto* cards : {&Layout().CardsA(), &Layout().CardsB()})
                    for (const Card& card : *cards)
                        if ((card.Top == CardRowTop) == (line == ChartPart::UpperCardLine))
                            row.push_back(&card);
                std::stable_sort(row.begin(), row.end(), [](const Card* a, const Card* b) { return a->Left < b->Left; });
                for (int k = 0; k < int(row.size()); ++k) {
                    const Card& card = *row[std::size_t(k)];
                    const QRect box = CardBox(card);
                    wanted.push_back({Kind::Card, line, k, card.Factor,
                                      box.adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset),
                                      QPoint((card.Left + card.Right) / 2, (box.top() + box.bottom()) / 2),
                                      CardWords(*card.Factor)});
                }
            }
    }

    // Each target keeps its widget, and so its accessible object, while it stays in its place.
    const int focusedAt = FocusIndex();
    const bool hadKeyboard = hasFocus();
    ChartPart* const focused = focusedAt >= 0 ? targets_[std::size_t(focusedAt)] : nullptr;
    const auto identity = [](const ChartPart* part) {
        return std::tuple(part->PartKind(), part->Line(), part->Column(), part->Factor());
    };
    using Identity = decltype(identity(focused));
    const Identity before = focused ? identity(focused) : Identity{};
    while (targets_.size() > wanted.size()) {
        if (focusProxy() == targets_.back())
            setFocusProxy(nullptr);
        // The change may come from a click on this very target, whose events are still being
        // handled, perhaps under a message's own event loop: it leaves the pane now and goes
        // once the event loop it was clicked in has it back. Its keyboard goes nowhere until
        // the target now in its place takes it, below.
        ChartPart* gone = targets_.back();
        targets_.pop_back();
        gone->clearFocus();
        gone->hide();
        gone->setParent(nullptr);
        gone->deleteLater();
        std::erase_if(retired_, [](const QPointer<ChartPart>& part) { return part.isNull(); });
        retired_.emplace_back(gone);
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Wanted& part = wanted[i];
        if (i == targets_.size())
            targets_.push_back(new ChartPart(*this, part.kind));
        targets_[i]->ShowTarget(part.kind, part.line, part.column, part.card, part.frame, part.click, part.name);
    }

    // The texts after the targets, then the notification. Made once and placed with the pane's
    // width, they change only their words: a widget made, shown or moved over a window on show
    // costs it a round of events, and a message that opens at once would be placed before its
    // window manager has framed it.
    if (!notification_) {
        goal_ = new ChartPart(*this, Kind::Text);
        setupLine_ = new ChartPart(*this, Kind::Text);
        feedback_ = new ChartPart(*this, Kind::Text);
        notification_ = new ChartPart(*this, Kind::Notification);
        // Drawn nowhere; where it stands matters only to being on show.
        notification_->setGeometry(0, 0, 1, 1);
        PlaceTexts();
    }
    const TSetup& setup = Setup();
    const bool setupOnShow = Current() && SetupOnShow();
    goal_->ShowText(setupOnShow && !setup.Goal().Text.isEmpty() ? setup.Goal().Words : QString());
    setupLine_->ShowText(setupOnShow && !setup.SetupItems().empty() ? SetupLineWords() : QString());
    feedback_->ShowText(Current() && !exercise_->Feedback().Shown.isEmpty() ? exercise_->Feedback().Spoken : QString());

    // A focused target that went (a card of a set-up given up) leaves the keyboard to the
    // target now in its place, or the last one.
    if (focused && !targets_.empty()) {
        ChartPart* now = targets_[std::size_t(std::min(focusedAt, int(targets_.size()) - 1))];
        if (now != focused) {
            now->setFocus(Qt::TabFocusReason);
            setFocusProxy(now);
        } else if (identity(now) != before && now->hasFocus() && QAccessible::isActive()) {
            QAccessibleEvent event(now, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    } else if (focusedAt >= 0 && hadKeyboard) {
        setFocus(Qt::OtherFocusReason);
    }
}

void StoichiometryPane::PlaceTexts()
{
    if (!notification_)
        return;
    // Their lines across the pane.
    goal_->setGeometry(GoalX, GoalY, width() - GoalX, 20);
    setupLine_->setGeometry(SetupLineX, SetupLineY, width() - SetupLineX, 40);
    feedback_->setGeometry(SetupLineX, ChartLayout::FeedbackY, width() - SetupLineX, 20);
}

void StoichiometryPane::resizeEvent(QResizeEvent* event)
{
    TPane::resizeEvent(event);
    PlaceTexts();
}

std::vector<ChartPart*> StoichiometryPane::AccessibleParts() const
{
    std::vector<ChartPart*> parts = targets_;
    for (ChartPart* text : {goal_, setupLine_, feedback_})
        if (text && text->Says())
            parts.push_back(text);
    if (notification_)
        parts.push_back(notification_);
    return parts;
}

ChartPart* StoichiometryPane::FocusedTarget() const
{
    const int index = FocusIndex();
    return index < 0 ? nullptr : targets_[std::size_t(index)];
}

int StoichiometryPane::FocusIndex() const
{
    // The pane's last focused child, kept while the keyboard is elsewhere.
    const auto found = std::find(targets_.begin(), targets_.end(), focusWidget());
    return found == targets_.end() ? -1 : int(found - targets_.begin());
}

bool StoichiometryPane::FocusFrameShown() const
{
    const ChartPart* focused = FocusedTarget();
    return frameShown_ && focused && focused->hasFocus();
}

void StoichiometryPane::MoveFocus(int index)
{
    if (index < 0 || index >= int(targets_.size()))
        return;
    ChartPart* part = targets_[std::size_t(index)];
    frameShown_ = true;
    // The pane's keyboard goes on to the target, from the frame and from a click alike; the
    // target takes it first, as Tab gives it, since a proxy set on the pane that has the
    // keyboard would pass it on for no reason a screen reader can tell from coming back.
    part->setFocus(Qt::TabFocusReason);
    setFocusProxy(part);
    part->update();
    ScrollIntoView(part->geometry());
}

void StoichiometryPane::FocusCard(const TConvert* card)
{
    for (int i = 0; i < int(targets_.size()); ++i) {
        ChartPart* part = targets_[std::size_t(i)];
        if (part->Factor() != card)
            continue;
        // A screen reader takes a second focus on the part it is on as nothing new.
        if (part->hasFocus() && QAccessible::isActive()) {
            QAccessibleEvent event(part, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
        MoveFocus(i);
        return;
    }
}

void StoichiometryPane::Click(QPoint point, Qt::MouseButton button)
{
    if (frameShown_) {
        frameShown_ = false;
        if (ChartPart* focused = FocusedTarget())
            focused->update();
    }
    if (button == Qt::LeftButton)
        LeftClick(point);
    else if (button == Qt::RightButton)
        RightClick(point);
}

void StoichiometryPane::PressAt(QPoint point, bool right)
{
    if (right)
        RightClick(point);
    else
        LeftClick(point);
}

void StoichiometryPane::AccessibleStateChanged()
{
    ShowParts();
    const QString changes = news_.Tell(*exercise_);
    if (changes.isEmpty())
        return;
    announcement_ = changes;
    notification_->setAccessibleName(announcement_);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(notification_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

void StoichiometryPane::changeEvent(QEvent* event)
{
    TPane::changeEvent(event);
    // The parts' names in the new language.
    if (event->type() == QEvent::LanguageChange)
        ShowParts();
}

void StoichiometryPane::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const int from = FocusIndex();
    ChartPart* const focused = FocusedTarget();
    switch (event->key()) {
    case Qt::Key_Tab:
        if (!plain)
            break;
        MoveFocus(ChartPart::Step(targets_, from, 1));
        return;
    case Qt::Key_Backtab:
        if (modifiers & ~Qt::ShiftModifier)
            break;
        MoveFocus(ChartPart::Step(targets_, from, -1));
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!plain)
            break;
        using Direction = ChartPart::Direction;
        const Direction direction = event->key() == Qt::Key_Left    ? Direction::Left
                                    : event->key() == Qt::Key_Right ? Direction::Right
                                    : event->key() == Qt::Key_Up    ? Direction::Up
                                                                    : Direction::Down;
        MoveFocus(ChartPart::Neighbour(targets_, from, direction));
        return;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain || !focused)
            break;
        focused->Press(false);
        return;
    case Qt::Key_F10:
        if (modifiers != Qt::ShiftModifier || !focused)
            break;
        focused->Press(true);
        return;
    case Qt::Key_Menu:
        if (!plain || !focused)
            break;
        focused->Press(true);
        return;
    default:
        break;
    }
    TPane::keyPressEvent(event);
}

void StoichiometryPane::mousePressEvent(QMouseEvent* event)
{
    Click(event->position().toPoint(), event->button());
}

void StoichiometryPane::paintEvent(QPaintEvent* event)
{
    TPane::paintEvent(event);
    if (!FocusFrameShown())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The keyboard has moved it: styles draw the frame only then.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.rect = FocusedTarget()->geometry();
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
