// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing pane's pieces: each draws its part of the picture in pane pixels, on a widget
// that covers what it draws, so that the pieces together paint what one paint of the whole
// pane would.
#include "balance/balance_pane.h"

#include "chart/formula_drawing.h"
#include "chem/formula.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/line_breaks.h"
#include "platform/qt_canvas.h"
#include "record/session_record.h"
#include "platform/translation.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <functional>

namespace {

constexpr int EquationX = 15;
constexpr int EquationY = 100;
// A count in the small font stands this much lower than the letters.
constexpr int CountDrop = 13;
// A blank starts 10 pixels left of its substance's leading "  "; the marker and a typed
// digit are placed relative to it.
constexpr int BlankOffset = 10;
constexpr int DigitOffset = 5;
const QString Marker = QStringLiteral(" _ ");
// Under a blank that takes two digits, and the room left for its second digit.
const QString WideMarker = QStringLiteral(" __ ");
const QString SecondDigit = QStringLiteral("0");
// A piece covers its text cells and this much around them, where a glyph may reach.
constexpr int InkMargin = 4;

struct Instruction {
    int y;
    const char* text;
};
constexpr int InstructionX = 10;
// The feedback line below the instructions, and the Hint button below it. A feedback wider than
// the pane's visible width goes on as many lines as it needs, this far apart, and the button
// moves down by the lines added.
constexpr int FeedbackY = 345;
constexpr int FeedbackPitch = 24;
constexpr int HintButtonY = 380;
// The atoms counted at the last check, between the line and the instructions: a row an element,
// its symbol, a bar of its atoms on the left side ending left of the arrow and a
// bar of those on the right starting right of it, as long as each other when balanced.
constexpr int AtomsTop = 146;
constexpr int AtomsHeight = 91;  // the rows stay above the instructions
constexpr int AtomRowPitch = 13;
constexpr int AtomLabelX = 10;
constexpr int AtomLabelWidth = 30;
constexpr int AtomLabelCell = 12;
constexpr int BarGap = 6;       // between the arrow's middle and each bar
constexpr int BarThickness = 7;
constexpr int MostPerAtom = 10;  // pixels of bar an atom

constexpr Instruction Instructions[] = {
    {250, QT_TRANSLATE_NOOP("Balancing", "Use the tab key to move from compound to compound.")},
    {280, QT_TRANSLATE_NOOP("Balancing", "When completed press the enter key.")},
    {310, QT_TRANSLATE_NOOP("Balancing", "Type the number required to balance each compound.")},
};

}  // namespace

// One part of the pane's picture: it draws in pane pixels, and tells a screen reader its role
// and, asked afresh each time, its name.
class BalancePiece : public QWidget {
public:
    using Drawing = std::function<void(Canvas&)>;
    using Naming = std::function<QString()>;

    BalancePiece(QWidget* pane, QAccessible::Role role, Drawing draw, Naming name)
        : QWidget(pane), role_(role), draw_(std::move(draw)), name_(std::move(name))
    {
        setFocusPolicy(Qt::NoFocus);
    }

    virtual void Draw(Canvas& dc) const { draw_(dc); }
    QAccessible::Role Role() const { return role_; }
    QString SpokenName() const { return name_(); }

    // Covers what it draws, with room for the glyphs' ink.
    virtual void Place()
    {
        MeasuringCanvas dc;
        Draw(dc);
        setGeometry(dc.Drawn().adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.translate(-pos());
        QtCanvas canvas(painter);
        Draw(canvas);
    }

private:
    QAccessible::Role role_;
    Drawing draw_;
    Naming name_;
};

// A coefficient blank: the marker while it is the marked one, and the digit typed in it. It
// takes the keyboard focus while marked; a click marks it. Its keys go to the pane.
class BalanceBlank : public BalancePiece {
public:
    BalanceBlank(BalancePane* pane, int index, Naming name)
        : BalancePiece(pane, QAccessible::Cell, {}, std::move(name)), pane_(pane), index_(index)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    void DrawMarker(Canvas& dc) const
    {
        if (pane_->Exercise().MarkedBlank() != index_)
            return;
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SelectFont(pane_->BigFont);
        dc.SetTextColor(Colors::Red);
        dc.DrawTextAt(pane_->BlankX[index_], EquationY, pane_->MarkerText());
    }
    void DrawDigit(Canvas& dc) const
    {
        const QString written = pane_->Exercise().Written(index_);
        if (written.isEmpty())
            return;
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SelectFont(pane_->BigFont);
        dc.SetTextColor(Colors::Magenta);
        dc.DrawTextAt(pane_->BlankX[index_] + DigitOffset, EquationY, written);
    }
    void Draw(Canvas& dc) const override
    {
        DrawMarker(dc);
        DrawDigit(dc);
    }
    void Place() override { setGeometry(pane_->BlankRect(index_)); }

protected:
    bool event(QEvent* event) override
    {
        // Tab belongs to the exercise, as every other key: the pane gets it.
        if (event->type() == QEvent::KeyPress) {
            event->ignore();
            return false;
        }
        return BalancePiece::event(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        BalancePiece::focusInEvent(event);
        pane_->Exercise().MarkBlank(index_);
    }

private:
    BalancePane* pane_;
    int index_;
};

namespace {

// What a screen reader is told of a piece: Qt's own for a widget, with the piece's role and
// its name as of now; a piece offers no action of its own.
class PieceAccessible : public QAccessibleWidget {
public:
    explicit PieceAccessible(BalancePiece* piece) : QAccessibleWidget(piece, piece->Role()) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const BalancePiece*>(widget())->SpokenName();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? nullptr : QAccessibleWidget::interface_cast(type);
    }
};

QAccessibleInterface* PieceAccessibleFor(const QString&, QObject* object)
{
    if (auto* piece = dynamic_cast<BalancePiece*>(object))
        return new PieceAccessible(piece);
    return nullptr;
}

}  // namespace

BalancePane::BalancePane(QWidget* parent, Random& random, Prompts& prompts)
    : TPane(parent),
      BigFont(Fonts::WithCellHeight(30)),
      SmallFont(Fonts::WithCellHeight(20)),
      exercise_(random, prompts)
{
    static const bool installed = [] {
        QAccessible::installFactory(PieceAccessibleFor);
        return true;
    }();
    (void)installed;
    setAccessibleName(QCoreApplication::translate("Balancing", "Balancing"));
    exercise_.SetPromptOwner(this);

    connect(&exercise_, &BalanceExercise::ReactionPosed, this, [this] {
        if (exercise_.Current())
            HintsTaken = 0;
        Rebuild();
    });
    connect(&exercise_, &BalanceExercise::BlanksChanged, this, [this] {
        for (BalanceBlank* blank : blanks_)
            blank->update();
        FollowMarker();
        Invalidate();
    });
    connect(&exercise_, &BalanceExercise::FeedbackChanged, this, &BalancePane::ShowFeedback);
    connect(&exercise_, &BalanceExercise::AtomsCounted, this, &BalancePane::ShowAtoms);
    connect(&exercise_, &BalanceExercise::AboutToAsk, this, &BalancePane::RepaintNow);
    connect(&exercise_, &BalanceExercise::Explained, this, &TPane::ExplanationShown);
    connect(&exercise_, &BalanceExercise::HintGiven, this, &BalancePane::TellHint);
    connect(&exercise_, &BalanceExercise::CycleCompleted, this, &TPane::CycleCompleted);
    connect(&exercise_, &BalanceExercise::ReactionBegun, this, [this](const QString& written) {
        if (Record())
            Record()->Begin(ExerciseKind::Balancing, written);
    });
    connect(&exercise_, &BalanceExercise::CoefficientsChecked, this, [this](const QString& typed, bool right) {
        if (!Record())
            return;
        Record()->CoefficientsChecked(typed, right);
        if (right)
            Record()->Finish({}, typed);
    });
}

void BalancePane::DrawFormula(Canvas& dc, int& x, int y, const QString& formula) const
{
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QString character(formula[i]);
        if (IsCountDigit(formula, i)) {
            dc.SelectFont(SmallFont);
            dc.DrawTextAt(x, y + CountDrop, character);
            x += dc.TextWidth(character);
            dc.SelectFont(BigFont);
        } else {
            dc.DrawTextAt(x, y, character);
            x += dc.TextWidth(character);
        }
    }
}

int BalancePane::DrawEquation(Canvas& dc, const TEquation& equation, LineSpan (&spans)[MaxSubstances],
                              int* formulaX) const
{
    // Blanks of two digits push each formula right by the second digit's room.
    const bool wide = BalanceExercise::DigitsPerBlank(equation) == 2;
    int x = EquationX;
    int i = 0;
    DrawReactionLine(
        dc, x, EquationY, equation,
        [this, wide, formulaX, &i](Canvas& c, int& at, int y, const TChemical& substance) {
            if (wide)
                at += c.TextWidth(SecondDigit);
            if (formulaX)
                formulaX[i++] = at;
            DrawFormula(c, at, y, substance.Formula);
        },
        spans);
    return x;
}

void BalancePane::DrawSubstance(Canvas& dc, int i) const
{
    const TEquation& equation = *exercise_.Current();
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextColor(Colors::Black);
    dc.SelectFont(BigFont);
    int x = formulaX_[i];
    DrawFormula(dc, x, EquationY, equation.Chemicals[std::size_t(i)]->Formula);
    if (const QString separator = SeparatorAfter(equation, i); !separator.isEmpty())
        dc.DrawTextAt(separatorX_[i], EquationY, separator);
}

void BalancePane::DrawInstruction(Canvas& dc, int i) const
{
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextColor(Colors::Blue);
    dc.SelectFont(SmallFont);
    dc.DrawTextAt(InstructionX, Instructions[i].y, Translated("Balancing", Instructions[i].text));
}

std::vector<QString> BalancePane::FeedbackLines(Canvas& dc) const
{
    if (exercise_.Feedback().isEmpty())
        return {};
    const QString& text = exercise_.Feedback().Shown;
    // Hidden, the pane has no width of its own yet: the line stays whole until it is shown.
    if (!isVisible())
        return {text};
    dc.SelectFont(SmallFont);
    return WrappedLines(text, VisibleWidth() - InstructionX - NeededMargin - InkMargin,
                        [&dc](const QString& line) { return dc.TextWidth(line); });
}

void BalancePane::DrawFeedback(Canvas& dc) const
{
    const std::vector<QString> lines = FeedbackLines(dc);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextColor(Colors::Black);
    dc.SelectFont(SmallFont);
    for (std::size_t i = 0; i < lines.size(); ++i)
        dc.DrawTextAt(InstructionX, FeedbackY + int(i) * FeedbackPitch, lines[i]);
}

void BalancePane::PlaceHintButton()
{
    if (!hintButton_)
        return;
    MeasuringCanvas dc;
    const int added = std::max(0, int(FeedbackLines(dc).size()) - 1);
    const QPoint at(InstructionX, HintButtonY + added * FeedbackPitch);
    if (hintButton_->pos() == at)
        return;
    hintButton_->move(at);
    updateGeometry();
}

QSize BalancePane::minimumSizeHint() const
{
    const QSize picture = TPane::minimumSizeHint();
    if (!hintButton_ || hintButton_->isHidden() || picture.isEmpty())
        return picture;
    const QRect button = hintButton_->geometry();
    return picture.expandedTo(QSize(button.right() + 1 + NeededMargin, button.bottom() + 1 + NeededMargin));
}

void BalancePane::VisibleWidthChanged()
{
    if (!feedback_ || exercise_.Feedback().isEmpty())
        return;
    feedback_->Place();
    feedback_->update();
    PlaceHintButton();
    Invalidate();
}

bool BalancePane::HoldsFocus() const
{
    // The window's focus as it keeps it while another window is active, a dialog of the pane's.
    const QWidget* focused = window()->focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
}

void BalancePane::Rebuild()
{
    // The old pieces go; the pane keeps the keyboard meanwhile.
    std::vector<QWidget*> old(substances_.begin(), substances_.end());
    old.insert(old.end(), blanks_.begin(), blanks_.end());
    old.insert(old.end(), instructions_.begin(), instructions_.end());
    old.insert(old.end(), {feedback_, atoms_, notification_});
    substances_.clear();
    blanks_.clear();
    instructions_.clear();
    feedback_ = atoms_ = notification_ = nullptr;
    const bool hadFocus = HoldsFocus();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    for (QWidget* piece : old)
        delete piece;
    shownMarked_ = -1;
    toldFeedback_.clear();

    const TEquation* equation = exercise_.Current();
    if (!equation) {
        if (hintButton_)
            hintButton_->hide();
        Invalidate();
        return;
    }
    // The line laid out once: the blanks are known from posing on, so a Tab typed before the
    // first paint already finds its place.
    MeasuringCanvas layout;
    layout.SelectFont(BigFont);
    LineSpan spans[MaxSubstances];
    DrawEquation(layout, *equation, spans, formulaX_);
    const int n = exercise_.SubstanceCount();
    for (int i = 0; i < n; ++i) {
        BlankX[i] = std::int16_t(spans[i].left - BlankOffset);
        if (equation->Chemicals[std::size_t(i)]->IsReactant && (i + 1 == n || !equation->Chemicals[std::size_t(i) + 1]->IsReactant))
            arrowX_ = spans[i].right + layout.TextWidth(SeparatorAfter(*equation, i)) / 2;
        separatorX_[i] = spans[i].right;
    }

    if (!atomFont_)
        atomFont_ = Fonts::WithCellHeight(AtomLabelCell);
    // In the order they are drawn and read: the line, its blanks, the instructions, the feedback.
    for (int i = 0; i < n; ++i)
        substances_.push_back(new BalancePiece(
            this, QAccessible::StaticText, [this, i](Canvas& dc) { DrawSubstance(dc, i); },
            [this, i] { return SpokenFormula(exercise_.Current()->Chemicals[std::size_t(i)]->Formula); }));
    for (int i = 0; i < n; ++i)
        blanks_.push_back(new BalanceBlank(this, i, [this, i, n] {
            const QString written = exercise_.Written(i);
            return Filled(Translated("Balancing", "Blank %1 of %2, before %3: %4"),
                          {QString::number(i + 1), QString::number(n),
                           SpokenFormula(exercise_.Current()->Chemicals[std::size_t(i)]->Formula),
                           written.isEmpty() ? Translated("Balancing", "empty") : written});
        }));
    for (int i = 0; i < int(std::size(Instructions)); ++i)
        instructions_.push_back(new BalancePiece(
            this, QAccessible::StaticText, [this, i](Canvas& dc) { DrawInstruction(dc, i); },
            [i] { return Translated("Balancing", Instructions[i].text); }));
    feedback_ = new BalancePiece(this, QAccessible::StaticText, [this](Canvas& dc) { DrawFeedback(dc); },
                                 [this] { return exercise_.Feedback().Spoken; });
    atoms_ = new BalancePiece(this, QAccessible::Graphic, [this](Canvas& dc) { DrawAtoms(dc); },
                              [this] { return exercise_.CheckedAtomsPhrase().Spoken; });
    // A new explanation is spoken as a notification: this piece is shown with each.
    notification_ = new BalancePiece(this, QAccessible::Notification, [](Canvas&) {},
                                     [this] { return exercise_.Feedback().Spoken; });
    PlacePieces();
    for (QWidget* piece : substances_)
        piece->show();
    for (QWidget* piece : blanks_)
        piece->show();
    for (QWidget* piece : instructions_)
        piece->show();
    feedback_->setVisible(!exercise_.Feedback().isEmpty());
    atoms_->setVisible(!exercise_.CheckedAtoms().empty());
    notification_->hide();

    // The keyboard stays with the blanks: the button takes clicks only, F4 is its key.
    if (!hintButton_) {
        hintButton_ = new QPushButton(QCoreApplication::translate("Balancing", "Hint (F4)"), this);
        hintButton_->setFocusPolicy(Qt::NoFocus);
        hintButton_->setFont(SmallFont);
        hintButton_->move(InstructionX, HintButtonY);
        connect(hintButton_, &QPushButton::clicked, this, [this] { exercise_.Hint(); });
    }
    PlaceHintButton();
    hintButton_->raise();
    hintButton_->show();
    if (hadFocus)
        blanks_[std::size_t(exercise_.MarkedBlank())]->setFocus(Qt::OtherFocusReason);
    FollowMarker();
    Invalidate();
}

void BalancePane::PlacePieces()
{
    for (BalancePiece* piece : substances_)
        piece->Place();
    for (BalancePiece* piece : blanks_)
        piece->Place();
    for (BalancePiece* piece : instructions_)
        piece->Place();
    if (feedback_)
        feedback_->Place();
    if (atoms_)
        atoms_->Place();
    if (notification_)
        notification_->setGeometry(InstructionX, FeedbackY, 0, 0);
}

void BalancePane::FollowMarker()
{
    if (blanks_.empty())
        return;
    const int marked = exercise_.MarkedBlank();
    if (marked == shownMarked_)
        return;
    shownMarked_ = marked;
    if (HoldsFocus())
        blanks_[std::size_t(marked)]->setFocus(Qt::TabFocusReason);
    ScrollIntoView(BlankRect(marked));
}

void BalancePane::ShowAtoms()
{
    if (!atoms_)
        return;
    atoms_->Place();
    atoms_->setVisible(!exercise_.CheckedAtoms().empty());
    atoms_->update();
    Invalidate();
}

void BalancePane::DrawAtoms(Canvas& dc) const
{
    const std::vector<TAtomTally>& atoms = exercise_.CheckedAtoms();
    if (atoms.empty())
        return;
    int most = 1;
    for (const TAtomTally& t : atoms)
        most = std::max({most, t.Left, t.Right});
    const int room = arrowX_ - BarGap - (AtomLabelX + AtomLabelWidth);
    const int perAtom = std::clamp(room / most, 1, MostPerAtom);
    const int pitch = std::min(AtomRowPitch, AtomsHeight / int(atoms.size()));
    // The symbols stand just left of the longest bar.
    const int labelX = std::max(AtomLabelX, arrowX_ - BarGap - most * perAtom - AtomLabelWidth);
    const QPen before = dc.Pen();
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SelectFont(*atomFont_);
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const TAtomTally& t = atoms[i];
        const int y = AtomsTop + int(i) * pitch;
        dc.SetTextColor(Colors::Black);
        dc.DrawTextAt(labelX, y, t.Symbol);
        const int middle = y + AtomLabelCell / 2;
        dc.SelectPen(QPen(t.Balanced() ? Colors::Blue : Colors::Red, BarThickness, Qt::SolidLine, Qt::FlatCap));
        dc.MoveTo(arrowX_ - BarGap - t.Left * perAtom, middle);
        dc.LineTo(arrowX_ - BarGap, middle);
        dc.MoveTo(arrowX_ + BarGap, middle);
        dc.LineTo(arrowX_ + BarGap + t.Right * perAtom, middle);
    }
    dc.SelectPen(before);
}

void BalancePane::ShowFeedback()
{
    if (feedback_) {
        feedback_->Place();
        feedback_->setVisible(!exercise_.Feedback().isEmpty());
        feedback_->update();
    }
    PlaceHintButton();
    // Words not told before are spoken as a notification: the piece is shown with them.
    if (notification_ && exercise_.Feedback().Spoken != toldFeedback_) {
        toldFeedback_ = exercise_.Feedback().Spoken;
        notification_->hide();
        if (!toldFeedback_.isEmpty())
            notification_->show();
    }
    Invalidate();
}

void BalancePane::focusInEvent(QFocusEvent* event)
{
    // The pane is told first, the reaction and the marked blank in its description; then the
    // marked blank takes the keyboard.
    TPane::focusInEvent(event);
    if (!blanks_.empty())
        blanks_[std::size_t(exercise_.MarkedBlank())]->setFocus(event->reason());
}

void BalancePane::changeEvent(QEvent* event)
{
    // Another language writes other widths.
    if (event->type() == QEvent::LanguageChange)
        PlacePieces();
    TPane::changeEvent(event);
}

int BalancePane::WidestOn(MeasuringCanvas& dc) const
{
    int widest = 0;
    LineSpan spans[MaxSubstances];
    dc.SelectFont(BigFont);
    for (const auto& equation : exercise_.Reactions())
        widest = std::max(widest, DrawEquation(dc, *equation, spans));
    dc.SelectFont(SmallFont);
    for (const Instruction& instruction : Instructions)
        widest = std::max(widest, InstructionX + dc.TextWidth(Translated("Balancing", instruction.text)));
    return widest;
}

void BalancePane::Paint(Canvas& dc)
{
    if (!exercise_.Current())
        return;
    const QFont previous = dc.Font();
    for (const BalancePiece* piece : substances_)
        piece->Draw(dc);
    // The marker first, then the digits, as the blanks are drawn over the line.
    for (const BalanceBlank* blank : blanks_)
        blank->DrawMarker(dc);
    for (const BalanceBlank* blank : blanks_)
        blank->DrawDigit(dc);
    for (const BalancePiece* piece : instructions_)
        piece->Draw(dc);
    if (feedback_)
        feedback_->Draw(dc);
    if (atoms_)
        atoms_->Draw(dc);
    dc.SelectFont(previous);
}

QString BalancePane::AccessibleText() const
{
    const TEquation* equation = exercise_.Current();
    if (!equation)
        return {};
    const int n = exercise_.SubstanceCount();
    QString text;
    AddLine(text, Filled(Translated("Balancing", "Reaction: %1"), {EquationWords(*equation, false)}));
    QString typed = Translated("Balancing", "Coefficients typed:");
    for (int i = 0; i < n; ++i) {
        typed += i == 0 ? " " : ", ";
        typed += SpokenFormula(equation->Chemicals[std::size_t(i)]->Formula) + ' ';
        const QString written = exercise_.Written(i);
        typed += written.isEmpty() ? Translated("Balancing", "empty") : written;
    }
    AddLine(text, typed);
    const int marked = exercise_.MarkedBlank();
    AddLine(text, Filled(Translated("Balancing", "Marked blank: %1 of %2, before %3"),
                         {QString::number(marked + 1), QString::number(n),
                          SpokenFormula(equation->Chemicals[std::size_t(marked)]->Formula)}));
    for (const Instruction& instruction : Instructions)
        AddLine(text, Translated("Balancing", instruction.text));
    if (!exercise_.Feedback().isEmpty())
        AddLine(text, exercise_.Feedback().Spoken);
    return text;
}

void BalancePane::EvChar(int key)
{
    if (key == KeyTab)
        exercise_.NextBlank();
    else if (key >= '0' && key <= '9')
        exercise_.TypeDigit(key - '0');
    else if (key == KeyEnter)
        exercise_.Check();
    else
        exercise_.RefuseKey();
}

std::vector<QRect> BalancePane::KeepClear() const
{
    if (!exercise_.Current())
        return {};
    MeasuringCanvas dc;
    dc.SelectFont(BigFont);
    LineSpan spans[MaxSubstances];
    DrawEquation(dc, *exercise_.Current(), spans);
    return {dc.Drawn()};
}

QRect BalancePane::BlankRect(int i) const
{
    const QFontMetrics metrics(BigFont);
    return QRect(BlankX[i], EquationY, metrics.horizontalAdvance(MarkerText()), metrics.height());
}

QString BalancePane::MarkerText() const
{
    const TEquation* equation = exercise_.Current();
    return equation && BalanceExercise::DigitsPerBlank(*equation) == 2 ? WideMarker : Marker;
}
