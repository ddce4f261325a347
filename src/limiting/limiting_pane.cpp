// SPDX-License-Identifier: GPL-3.0-or-later
// The limiting-reactant pane's widgets, where they stand, and how the exercise's signals
// become what they show.
#include "limiting/limiting_pane.h"

#include "limiting/limiting_widgets.h"

#include "chart/chart_layout.h"
#include "chart/explain.h"
#include "chart/formula_drawing.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "chem/formula.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/on_screen.h"
#include "platform/prompts.h"
#include "platform/qt_canvas.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTableWidget>


using namespace LimitingView;
using Stage = LimitingExercise::Stage;

namespace {

// Where the parts stand, in pane pixels.
constexpr int ProblemY = 3;
constexpr int ProblemLineStep = 15;
constexpr int TableX = 5;
constexpr int ReactionY = 52;
constexpr int TableY = 82;
constexpr int TableHeight = 95;
constexpr int ResultsY = 182;
constexpr int ResultStep = 15;
constexpr int StepPromptY = 232;
constexpr int AnswerWidth = 110;
constexpr int GivenColumnWidth = 170;
constexpr int ColumnWidth = 100;
constexpr int RowHeaderWidth = 88;
constexpr int TableWidth = GivenColumnWidth + 3 * ColumnWidth + 90;
// The goal choices stand right of the table.
constexpr int GoalChoicesX = TableX + TableWidth - 1 + 15;
constexpr int GoalChoiceStep = 20;
constexpr int CalculatorBesideY = 50;

// A table figure: three figures, a change with its sign.
QString TableText(std::optional<float> value, bool signed_)
{
    if (!value)
        return {};
    if (*value == 0.0f)
        return QStringLiteral("0");
    const QString number = MeasuredText(std::abs(*value));
    if (!signed_)
        return number;
    return (*value < 0.0f ? QStringLiteral("\u2212") : QStringLiteral("+")) + number;
}

// A quantity of a substance of the reaction that a set-up may end in: its moles and grams, and
// the liters of a gas.
struct GoalChoice {
    int substance;
    UnitKind unit;
    TPhrase words;
};

std::vector<GoalChoice> GoalChoices(const TEquation& reaction)
{
    std::vector<GoalChoice> choices;
    for (int i = 0; i < int(reaction.Chemicals.size()); ++i) {
        const TChemical& substance = *reaction.Chemicals[std::size_t(i)];
        for (UnitKind unit : {UnitKind::Moles, UnitKind::Grams, UnitKind::Liters})
            if (unit != UnitKind::Liters || HasVolumeCell(substance))
                choices.push_back({i, unit, QuantityWords({unit, &substance}, QuantityPlace::Label)});
    }
    return choices;
}

// The reaction line laid out as the chart lays out its own, in the formulas' font, on dc; x
// ends past its last substance.
void LayOutReaction(Canvas& dc, int& x, const TEquation& reaction, std::vector<LineSpan>& spans)
{
    dc.SelectFont(FormulaFont());
    spans.assign(reaction.Chemicals.size(), {});
    x = ChartLayout::ReactionLineX;
    DrawReactionLine(dc, x, ReactionY, reaction, DrawSubstance, spans);
}

bool AsksForAnswer(Stage stage)
{
    return stage == Stage::TypeSetupAnswer || stage == Stage::TypeYield || stage == Stage::TypeLeftover ||
           stage == Stage::TypePercent;
}

}  // namespace

LimitingPane::LimitingPane(QWidget* parent, Random& random, Prompts& prompts)
    : TPane(parent), prompts_(prompts), exercise_(random), calc_(prompts)
{
    //: The accessible name of the limiting-reactant pane.
    setAccessibleName(QCoreApplication::translate("Limiting", "Limiting reactant"));
    connect(&exercise_, &LimitingExercise::CycleCompleted, this, [this] {
        //: Every reaction of the set has had its problems.
        prompts_.Message(this, QCoreApplication::translate("Limiting", "You have completed all of the reactions. If you would like to do them again press F5."),
                         QCoreApplication::translate("Limiting", "Information"), MsgIcon::Exclamation);
        emit CycleCompleted();
    });
}

LimitingPane::~LimitingPane() = default;

void LimitingPane::Build()
{
    if (built_)
        return;
    built_ = true;
    setFont(ChartTextFont());
    for (int line = 0; line < 3; ++line) {
        auto* label = new RunLabel(this, Colors::Black);
        label->move(5, ProblemY + line * ProblemLineStep);
        label->hide();
        problem_.push_back(label);
    }

    table_ = new QTableWidget(LimitingExercise::TableRows, 4, this);
    // In place of the table's own row header, with the clicks and highlights it has.
    auto* rowHeader = new FormulaHeader(Qt::Vertical, table_);
    rowHeader->setSectionsClickable(true);
    rowHeader->setHighlightSections(true);
    table_->setVerticalHeader(rowHeader);
    table_->setFont(ChartTextFont());
    //: The columns of the table of moles: the quantity given, then before, change and after the reaction.
    table_->setHorizontalHeaderLabels({QCoreApplication::translate("Limiting", "Given"),
                                       QCoreApplication::translate("Limiting", "Before (mol)"),
                                       QCoreApplication::translate("Limiting", "Change (mol)"),
                                       QCoreApplication::translate("Limiting", "After (mol)")});
    //: The accessible name of the table of moles.
    table_->setAccessibleName(QCoreApplication::translate("Limiting", "Moles before, change and after"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setItemDelegate(new TableTextDelegate(table_));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    table_->horizontalHeader()->resizeSection(0, GivenColumnWidth);
    table_->setGeometry(TableX, TableY, TableWidth, TableHeight);
    table_->verticalHeader()->setFixedWidth(RowHeaderWidth);
    table_->show();
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { TableActivated(row); });
    connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) { TableActivated(row); });

    for (int i = 0; i < 3; ++i) {
        auto* result = new RunLabel(this, Colors::Magenta);
        result->move(5, ResultsY + i * ResultStep);
        result->hide();
        results_.push_back(result);
    }
    prompt_ = new RunLabel(this, Colors::Black);
    prompt_->move(5, StepPromptY);
    answer_ = new QLineEdit(this);
    answer_->setMaxLength(EntryLimit);
    answer_->hide();
    connect(answer_, &QLineEdit::returnPressed, this, &LimitingPane::AnswerEntered);
    next_ = new QPushButton(this);
    next_->setFont(ChartTextFont());
    next_->hide();
    connect(next_, &QPushButton::clicked, this, [this] {
        if (exercise_.InExample())
            exercise_.ExampleStep();
        else
            CmNextProblem();
    });
    goal_ = new RunLabel(this, Colors::Black);
    goal_->move(GoalX, GoalY + SetupOffset);
    setupLine_ = new SetupLineView(this);
    setupLine_->move(0, SetupLineY + SetupOffset);
    setupLine_->hide();
    static const bool accessibleInstalled = (QAccessible::installFactory(LimitingAccessible), true);
    (void)accessibleInstalled;
    feedback_ = new NotificationLabel(this, Colors::Black);
    feedback_->move(SetupLineX, ChartLayout::FeedbackY + SetupOffset);
    feedback_->hide();

    connect(&exercise_, &LimitingExercise::ProblemPosed, this, [this] { ShowReaction(); });
    connect(&exercise_, &LimitingExercise::StageChanged, this, [this] { ShowStage(); });
    connect(&exercise_, &LimitingExercise::SetupChanged, this, [this] { ShowSetup(); });
    connect(&exercise_, &LimitingExercise::TableChanged, this, [this] { ShowTable(); });
    connect(&exercise_, &LimitingExercise::FeedbackChanged, this, [this](const QString& shown, const QString& spoken) {
        // A sentence wider than the table breaks onto further lines within the widest parts of
        // the pane, which the frame makes room for, rather than run on past the frame's edge.
        const bool wide = feedback_->x() + feedback_->OneLineWidth(shown) > TableX + TableWidth;
        feedback_->SetWrapWidth(wide ? Widest() - feedback_->x() : 0);
        feedback_->Announce({shown, spoken});
    });
    connect(&exercise_, &LimitingExercise::HintPointsAt, this, &LimitingPane::PointAt);
    connect(&exercise_, &LimitingExercise::AnswerRefused, this, [this] {
        prompts_.Beep(Sound::Hand);
        answer_->selectAll();
        answer_->setFocus();
    });
    connect(&exercise_, &LimitingExercise::AnswerTaken, this, [this] { answer_->clear(); });
    connect(&exercise_, &LimitingExercise::Diagnosed, this, [this](LimitingExercise::Slip slip) {
        if (slip == LimitingExercise::Slip::WrongCard || slip == LimitingExercise::Slip::NotAllowed ||
            slip == LimitingExercise::Slip::SmallerMass || slip == LimitingExercise::Slip::SmallerMoles ||
            slip == LimitingExercise::Slip::MoreProduct)
            prompts_.Beep(Sound::Hand);
    });
    connect(&exercise_, &LimitingExercise::CardTaken, this, [this](const TConvert&, bool right) {
        if (right)
            prompts_.Beep(Sound::Asterisk);
    });
}

bool LimitingPane::NextReaction()
{
    Build();
    if (LimitingExercise::PosableCount(exercise_.Reactions()) == 0) {
        //: The reactions chosen on the Reactions menu have none with two reactants.
        prompts_.Message(this, QCoreApplication::translate("Limiting", "None of the reactions chosen has two reactants. Choose others on the Reactions menu."),
                         QCoreApplication::translate("Limiting", "Information"), MsgIcon::Exclamation);
        return false;
    }
    return exercise_.NextReaction();
}

void LimitingPane::CmNextProblem()
{
    Build();
    exercise_.NextProblem();
}

TCatalogue LimitingPane::UseReactions(const TReactionSource& source)
{
    exercise_.ClearProblem();
    exercise_.Reactions().clear();
    return BuildCatalogue(source, TExercise::Stoichiometry, exercise_.Reactions());
}

void LimitingPane::CmShowMe()
{
    exercise_.ShowMe();
}

void LimitingPane::CmHint()
{
    if (!exercise_.HasProblem()) {
        prompts_.Beep(Sound::Hand);
        return;
    }
    // The exercise tells the record; the pane only passes the key on.
    exercise_.AskHint();
}

void LimitingPane::ShowReaction()
{
    const std::vector<TPhrase> lines = exercise_.ProblemLines();
    for (std::size_t line = 0; line < problem_.size(); ++line)
        problem_[line]->SetPhrase(line < lines.size() ? lines[line] : TPhrase());
    TEquation* reaction = exercise_.Current();
    if (reaction != shownReaction_) {
        shownReaction_ = reaction;
        qDeleteAll(formulas_);
        qDeleteAll(separators_);
        formulas_.clear();
        separators_.clear();
        if (reaction) {
            // Laid out as the chart lays out its reaction line, each substance a button on its span.
            MeasuringCanvas dc;
            std::vector<LineSpan> spans;
            int x = 0;
            LayOutReaction(dc, x, *reaction, spans);
            for (std::size_t i = 0; i < reaction->Chemicals.size(); ++i) {
                const TChemical& substance = *reaction->Chemicals[i];
                auto* button = new FormulaButton(this, substance);
                button->move(spans[i].left + dc.TextWidth(QStringLiteral("  ")), ReactionY);
                const int place = int(i);
                connect(button, &QAbstractButton::clicked, this, [this, place] {
                    for (int given = 0; given < 2; ++given)
                        if (exercise_.Problem().given[std::size_t(given)].substance == place)
                            exercise_.ChooseLimiting(given);
                });
                button->show();
                formulas_.push_back(button);
                const QString separator = SeparatorAfter(*reaction, int(i)).trimmed();
                if (!separator.isEmpty()) {
                    auto* label = new RunLabel(this, Colors::Blue, FormulaFont());
                    //: The arrow of a reaction, as a screen reader says it.
                    label->SetPhrase(separator == QLatin1String("->")
                                         ? TPhrase(separator, QCoreApplication::translate("Limiting", "yields"))
                                         : TPhrase(separator));
                    label->move(spans[i].right + dc.TextWidth(QStringLiteral("  ")), ReactionY);
                    separators_.push_back(label);
                }
            }
        }
    }
    ShowTable();
    ShowSetup();
    ShowStage();
}

void LimitingPane::ShowTable()
{
    if (!built_ || !exercise_.HasProblem())
        return;
    QStringList rows;
    for (int row = 0; row < LimitingExercise::TableRows; ++row) {
        const TChemical& substance = *exercise_.Current()->Chemicals[std::size_t(exercise_.RowSubstance(row))];
        rows << substance.Formula;
        auto* header = new QTableWidgetItem(substance.Formula);
        header->setData(Qt::AccessibleTextRole, SpokenFormula(substance.Formula));
        table_->setVerticalHeaderItem(row, header);
        const LimitingExercise::TableRow& cells = exercise_.Table(row);
        const QString given = row < 2 ? exercise_.GivenWords(row).Shown : QString();
        const QString texts[] = {given, TableText(cells[0], false), TableText(cells[1], true), TableText(cells[2], false)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setForeground(column == 0 ? Colors::Magenta : Colors::Green);
            // Each cell is told with its row and column, blank ones too.
            const QString value = texts[column].isEmpty() ? QCoreApplication::translate("Limiting", "blank") : texts[column];
            item->setData(Qt::AccessibleTextRole,
                          SpokenFormula(substance.Formula) + ", " + table_->horizontalHeaderItem(column)->text() + ": " +
                              (column == 0 && row < 2 ? exercise_.GivenWords(row).Spoken : value));
            table_->setItem(row, column, item);
        }
    }
}

void LimitingPane::ShowSetup()
{
    if (!built_)
        return;
    const TSetup& setup = exercise_.Setup();
    layout_.LayOut(setup);
    // The cards stay on show while the set-up's answer is asked for, as on the chart.
    const bool picking = exercise_.CurrentStage() == Stage::PickCards || exercise_.CurrentStage() == Stage::TypeSetupAnswer;
    // The cards stay the same widgets while they are picked, so that the keyboard stays on them;
    // a card is known by what it says and where, since a new card may take an old one's memory.
    QStringList wanted;
    if (picking)
        for (const std::vector<Card>* row : {&layout_.CardsA(), &layout_.CardsB()})
            for (const Card& placed : *row)
                wanted << CardButton::Identity(placed);
    if (wanted != cardsShown_) {
        cardsShown_ = wanted;
        cards_.clear();
        for (const std::vector<Card>* row : {&layout_.CardsA(), &layout_.CardsB()}) {
            if (!picking)
                break;
            for (const Card& placed : *row) {
                auto card = std::make_unique<CardButton>(this, placed, SetupOffset);
                connect(card.get(), &QAbstractButton::clicked, this, [this, c = placed.Factor] { exercise_.ChooseCard(c); });
                card->show();
                cards_.push_back(std::move(card));
            }
        }
        // Left to right, the upper card of a pair before the lower one.
        std::sort(cards_.begin(), cards_.end(), [](const auto& a, const auto& b) {
            return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
        });
        for (std::size_t i = 1; i < cards_.size(); ++i)
            setTabOrder(cards_[i - 1].get(), cards_[i].get());
    }
    goal_->SetPhrase({setup.Goal().Text, setup.Goal().Words});
    QString words = QCoreApplication::translate("Limiting", "Set-up line:");
    for (const TAns& item : setup.SetupItems())
        words += ' ' + SetupItemWords(item);
    setupLine_->SetItems(setup.SetupItems().empty() ? std::vector<SetupItem>{} : layout_.Items(), words);

    // The answers of the set-ups worked so far, each under the table.
    for (int part = 0; part < 3; ++part) {
        const std::vector<TAns>& done = exercise_.DoneSetup(LimitingExercise::Part(part));
        if (done.empty()) {
            results_[std::size_t(part)]->SetPhrase({});
            continue;
        }
        //: A set-up worked: %1 where it started ("10.0 grams Na"), %2 its result (" = 17.4 grams NaOH").
        const QString shown = QCoreApplication::translate("Limiting", "From %1%2").arg(done.front().NumText.trimmed() + ' ', done.back().MidText.trimmed());
        results_[std::size_t(part)]->SetPhrase({shown, SpokenWords(QCoreApplication::translate("Limiting", "From %1%2")
                                                                      .arg(SetupItemWords(done.front()) + ' ', SetupItemWords(done.back())))});
    }
}

void LimitingPane::ShowGoalChoices()
{
    qDeleteAll(goalButtons_);
    goalButtons_.clear();
    if (exercise_.CurrentStage() != Stage::ChooseGoal || !exercise_.Current())
        return;
    int y = TableY;
    QWidget* previous = prompt_;
    for (const GoalChoice& choice : GoalChoices(*exercise_.Current())) {
        auto* button = new FormulaPushButton(choice.words.Shown, this);
        button->setAccessibleName(choice.words.Spoken);
        button->setFlat(true);
        button->setFont(ChartTextFont());
        button->adjustSize();
        button->move(GoalChoicesX, y);
        y += GoalChoiceStep;
        connect(button, &QPushButton::clicked, this, [this, i = choice.substance, unit = choice.unit] { exercise_.ChooseGoal(i, unit); });
        button->show();
        setTabOrder(previous, button);
        previous = button;
        goalButtons_.push_back(button);
    }
}

void LimitingPane::ShowStage()
{
    if (!built_)
        return;
    const Stage stage = exercise_.CurrentStage();
    prompt_->SetPhrase(exercise_.Prompt());
    const bool example = exercise_.InExample();
    const bool asks = AsksForAnswer(stage) && !example;
    answer_->setVisible(asks);
    if (asks) {
        answer_->setAccessibleName(prompt_->accessibleName());
        answer_->setGeometry(prompt_->x() + prompt_->width() + 10, StepPromptY - 3, AnswerWidth, answer_->sizeHint().height());
        // Beside the pane's right half, as the chart puts it.
        if (!calc_->Presented()) {
            PlaceBeside(calc_.get(), this, {width() / 2, CalculatorBesideY});
            calc_->ClearAll();
            calc_->Present();
        }
    } else if (calc_->Presented()) {
        calc_->PutAway();
    }
    // Decided on the stage, not on isVisible(): the pane may still be hidden behind the frame.
    const bool next = stage == Stage::Done || example;
    next_->setVisible(next);
    if (next) {
        next_->setText(example ? NextStepText() : NextProblemText());
        next_->adjustSize();
        next_->move(prompt_->x() + prompt_->width() + 10, StepPromptY - 4);
    }
    ShowGoalChoices();
    ShowSetup();
    FocusStep();
    UpdateAccessibleText();
    updateGeometry();
}

void LimitingPane::FocusStep()
{
    // The keyboard goes where the step is taken; in a worked example it stays on Next step.
    const Stage stage = exercise_.CurrentStage();
    QWidget* target = nullptr;
    if (exercise_.InExample() || stage == Stage::Done)
        target = next_;
    else if (AsksForAnswer(stage))
        target = answer_;
    else if (stage == Stage::PickCards && !cards_.empty())
        target = cards_.front().get();
    else if (stage == Stage::ChooseLimiting && !formulas_.empty())
        target = Formula(exercise_.Problem().given[0].substance);
    else if (stage == Stage::ChooseStart)
        target = table_;
    else if (stage == Stage::ChooseGoal && !goalButtons_.empty())
        target = goalButtons_.front();
    if (target)
        target->setFocus();
}

void LimitingPane::TableActivated(int row)
{
    if (row < 0 || row > 1)
        return;
    if (exercise_.CurrentStage() == Stage::ChooseStart)
        exercise_.ChooseStart(row);
    else if (exercise_.CurrentStage() == Stage::ChooseLimiting)
        exercise_.ChooseLimiting(row);
}

void LimitingPane::EvChar(int key)
{
    if (key == '1' || key == '2')
        TableActivated(key - '1');
}

void LimitingPane::AnswerEntered()
{
    exercise_.TypeAnswer(answer_->text());
}

void LimitingPane::PointAt(const LimitingExercise::HintTarget& target)
{
    using Kind = LimitingExercise::HintTarget::Kind;
    switch (target.kind) {
    case Kind::Card:
        for (const auto& card : cards_)
            if (card->Factor() == target.card) {
                // A screen reader names a part when the focus comes to it, and takes a second
                // focus event on the part it is on as nothing new: on the card the keyboard was
                // on already, the focus comes back to it from the pane, so that the hint is
                // heard to point there.
                if (card->hasFocus())
                    setFocus();
                card->setFocus();
            }
        break;
    case Kind::Given:
    case Kind::Result:
        table_->setFocus();
        table_->setCurrentCell(std::clamp(target.index, 0, 1), target.kind == Kind::Given ? 0 : 1);
        break;
    case Kind::ProductCell:
    case Kind::OtherReactantCell:
        if (!goalButtons_.empty())
            goalButtons_.front()->setFocus();
        break;
    case Kind::AnswerBox:
    case Kind::ActualYield: answer_->setFocus(); break;
    case Kind::None: break;
    }
}

QString LimitingPane::NextStepText()
{
    //: The button that takes the worked example a step on.
    return QCoreApplication::translate("Limiting", "Next &step");
}

QString LimitingPane::NextProblemText()
{
    //: The button that poses the next problem once one is solved.
    return QCoreApplication::translate("Limiting", "Next &problem");
}

FormulaButton* LimitingPane::Formula(int substance) const
{
    return substance >= 0 && substance < int(formulas_.size()) ? formulas_[std::size_t(substance)] : nullptr;
}

std::vector<CardButton*> LimitingPane::Cards() const
{
    std::vector<CardButton*> cards;
    for (const auto& card : cards_)
        cards.push_back(card.get());
    return cards;
}

const QString& LimitingPane::FeedbackText() const
{
    static const QString none;
    return feedback_ ? exercise_.Feedback().Shown : none;
}

std::vector<QRect> LimitingPane::KeepClear() const
{
    if (!built_)
        return {};
    // The answer box with the prompt that says what to type in it.
    return {setupLine_->geometry(), prompt_->geometry().united(answer_->geometry()), table_->geometry()};
}

int LimitingPane::WidestOn(MeasuringCanvas& dc) const
{
    // The parts as they are laid out, from the reactions alone, so that a pane not on show
    // builds nothing: the table, the reaction lines and the goal choices beside the table.
    int widest = TableX + TableWidth;
    std::vector<LineSpan> spans;
    for (const auto& reaction : exercise_.Reactions()) {
        if (!LimitingExercise::Posable(*reaction))
            continue;
        int x = 0;
        LayOutReaction(dc, x, *reaction, spans);
        widest = std::max(widest, x);
        dc.SelectFont(ChartTextFont());
        for (const GoalChoice& choice : GoalChoices(*reaction)) {
            // As wide as the flat button the style makes around the text.
            QStyleOptionButton option;
            option.features = QStyleOptionButton::Flat;
            option.text = choice.words.Shown;
            const QSize text(dc.TextWidth(choice.words.Shown), 0);
            widest = std::max(widest, GoalChoicesX + style()->sizeFromContents(QStyle::CT_PushButton, &option, text).width());
        }
    }
    return widest;
}

QSize LimitingPane::minimumSizeHint() const
{
    if (!built_ || !isVisible())
        return {};
    const QRect parts = childrenRect();
    return {parts.right() + NeededMargin, parts.bottom() + NeededMargin};
}

QString LimitingPane::AccessibleText() const
{
    if (!exercise_.HasProblem())
        return {};
    QString text;
    AddLine(text, exercise_.ProblemText().Spoken);
    AddLine(text, EquationWords(*exercise_.Current(), true));
    AddLine(text, exercise_.Prompt().Spoken);
    return text;
}

bool LimitingPane::event(QEvent* event)
{
    return QWidget::event(event);
}

void LimitingPane::showEvent(QShowEvent* event)
{
    Build();
    // Built hidden when the pane first comes on show, as the chart's is.
    calc_.get();
    TPane::showEvent(event);
    // The problem was posed while the pane was hidden, where nothing takes the keyboard.
    if (exercise_.HasProblem())
        FocusStep();
}

void LimitingPane::focusInEvent(QFocusEvent* event)
{
    TPane::focusInEvent(event);
    // Once the pane's own focus is told: a screen reader then hears the part that has it last.
    if (built_ && exercise_.HasProblem())
        QMetaObject::invokeMethod(this, &LimitingPane::FocusStep, Qt::QueuedConnection);
}

void LimitingPane::hideEvent(QHideEvent* event)
{
    if (built_ && calc_->Presented())
        calc_->PutAway();
    TPane::hideEvent(event);
}
