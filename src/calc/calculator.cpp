// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: its keys as rows of {key, row, column, span} in the grids of their
// groups, each button pressing its key of the engine.
#include "calc/calculator.h"

#include "platform/dialog_units.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>
#include <map>

namespace {

// The groups the keys stand in: the top row, with the display among its keys, and the two shaded
// frames, the function keys' and the digits' and operators'.
enum class Group { Top, Functions, Digits };

// Each key with its label, the name assistive technology reads for it, its cell in its group's
// grid, and its least size in dialog units.
struct KeyPlace {
    CalcKey key;
    const char* label;
    const char* spoken;
    Group group;
    int row, column, columnSpan;
    int width, height;
};

// In the order Tab goes through the keys: row by row from the top of the window, each row left
// to right, the rows of the two frames taken together as they stand beside each other.
constexpr KeyPlace Keys[] = {
    {CalcKey::Exponent, "EE", QT_TRANSLATE_NOOP("Calculator", "exponent entry"), Group::Top, 0, 0, 1, 18, 14},
    {CalcKey::ChangeSign, "+/-", QT_TRANSLATE_NOOP("Calculator", "change sign"), Group::Top, 0, 1, 1, 18, 14},
    {CalcKey::Reciprocal, "1/x", QT_TRANSLATE_NOOP("Calculator", "reciprocal"), Group::Top, 0, 3, 1, 18, 14},
    {CalcKey::ClearEntry, "CE", QT_TRANSLATE_NOOP("Calculator", "clear entry"), Group::Top, 0, 4, 1, 14, 14},
    {CalcKey::Clear, "C", QT_TRANSLATE_NOOP("Calculator", "clear"), Group::Top, 0, 5, 1, 13, 14},
    {CalcKey::Digit7, "7", "7", Group::Digits, 0, 0, 1, 13, 14},
    {CalcKey::Digit8, "8", "8", Group::Digits, 0, 1, 1, 13, 14},
    {CalcKey::Digit9, "9", "9", Group::Digits, 0, 2, 1, 13, 14},
    {CalcKey::Plus, "+", QT_TRANSLATE_NOOP("Calculator", "plus"), Group::Digits, 0, 3, 1, 13, 14},
    {CalcKey::Sin, "sin", QT_TRANSLATE_NOOP("Calculator", "sine"), Group::Functions, 0, 0, 1, 25, 14},
    {CalcKey::Cos, "cos", QT_TRANSLATE_NOOP("Calculator", "cosine"), Group::Functions, 0, 1, 1, 25, 14},
    {CalcKey::Tan, "tan", QT_TRANSLATE_NOOP("Calculator", "tangent"), Group::Functions, 0, 2, 1, 25, 14},
    {CalcKey::Digit4, "4", "4", Group::Digits, 1, 0, 1, 13, 14},
    {CalcKey::Digit5, "5", "5", Group::Digits, 1, 1, 1, 13, 14},
    {CalcKey::Digit6, "6", "6", Group::Digits, 1, 2, 1, 13, 14},
    {CalcKey::Minus, "-", QT_TRANSLATE_NOOP("Calculator", "minus"), Group::Digits, 1, 3, 1, 13, 14},
    {CalcKey::ArcSin, "sin-1", QT_TRANSLATE_NOOP("Calculator", "inverse sine"), Group::Functions, 1, 0, 1, 25, 14},
    {CalcKey::ArcCos, "cos-1", QT_TRANSLATE_NOOP("Calculator", "inverse cosine"), Group::Functions, 1, 1, 1, 25, 14},
    {CalcKey::ArcTan, "tan-1", QT_TRANSLATE_NOOP("Calculator", "inverse tangent"), Group::Functions, 1, 2, 1, 25, 14},
    {CalcKey::Digit1, "1", "1", Group::Digits, 2, 0, 1, 13, 14},
    {CalcKey::Digit2, "2", "2", Group::Digits, 2, 1, 1, 13, 14},
    {CalcKey::Digit3, "3", "3", Group::Digits, 2, 2, 1, 13, 14},
    {CalcKey::Times, "x", QT_TRANSLATE_NOOP("Calculator", "times"), Group::Digits, 2, 3, 1, 13, 14},
    {CalcKey::Square, QT_TRANSLATE_NOOP("CalculatorKey", "square"), QT_TRANSLATE_NOOP("Calculator", "square"), Group::Functions,
     2, 0, 1, 30, 14},
    {CalcKey::SquareRoot, QT_TRANSLATE_NOOP("CalculatorKey", "square root"), QT_TRANSLATE_NOOP("Calculator", "square root"),
     Group::Functions, 2, 1, 2, 45, 14},
    {CalcKey::Digit0, "0", "0", Group::Digits, 3, 0, 1, 13, 14},
    {CalcKey::Point, ".", QT_TRANSLATE_NOOP("Calculator", "decimal point"), Group::Digits, 3, 1, 1, 13, 14},
    {CalcKey::Equals, "=", QT_TRANSLATE_NOOP("Calculator", "equals"), Group::Digits, 3, 2, 1, 13, 14},
    {CalcKey::Divide, "/", QT_TRANSLATE_NOOP("Calculator", "divided by"), Group::Digits, 3, 3, 1, 13, 14},
};
static_assert(std::size(Keys) == std::size_t(CalcKeyCount));

// The window and its parts in dialog units: its size, the display's place in the top row and
// its least size, the gaps between the top row's keys and between the frames, and the window's
// margins.
constexpr QSize WindowSize(178, 95);
constexpr int DisplayColumn = 2;
constexpr QSize DisplaySize(53, 10);
constexpr int TopKeyGap = 5;
constexpr int FrameGap = 2;
constexpr QMargins WindowMargins(5, 3, 4, 4);

// A shaded frame: the room between it and its keys, the gaps between its columns and rows, how
// far below the higher frame's top it stands, and its share of the width.
struct FrameLayout {
    Group group;
    QMargins margins;
    int columnGap, rowGap;
    int below;
    int width;
};
constexpr FrameLayout Frames[] = {
    {Group::Functions, QMargins(2, 3, 2, 5), 4, 6, 6, 89},
    {Group::Digits, QMargins(2, 2, 3, 3), 7, 3, 0, 78},
};

// The dialog font stands for the 8-point sans serif of a classic desktop, whose text cell is
// 13 pixels high on a 96-dpi screen.
constexpr int DialogFontCellHeight = 13;

// How long a key typed on the keyboard shows its button pressed.
constexpr int PressedShownMs = 120;

// The longest text the display shows: a sign, eight digits and the point, and an exponent.
constexpr const char* WidestDisplay = "-8.8888888e-08";

QMargins InUnits(const DialogUnits& units, const QMargins& m)
{
    return {units.X(m.left()), units.Y(m.top()), units.X(m.right()), units.Y(m.bottom())};
}

}  // namespace

TCalculator::TCalculator(Prompts& prompts)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      prompts_(prompts)
{
    setWindowTitle(QCoreApplication::translate("Calculator", "Calculator"));
    // The pane decides when the calculator goes; it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(Fonts::WithCellHeight(DialogFontCellHeight));
    const DialogUnits units(font());

    display_ = new QLabel(this);
    display_->setTextFormat(Qt::PlainText);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display_->setLineWidth(1);
    display_->setIndent(2);
    display_->setBackgroundRole(QPalette::Base);
    display_->setAutoFillBackground(true);
    display_->setAccessibleName(QCoreApplication::translate("Calculator", "display"));
    // Room for the longest text of the display inside its frame and indent, and at least the
    // table's box.
    const QMargins around = display_->contentsMargins() + QMargins(2, 0, 2, 0);
    display_->setMinimumSize(units.Size(DisplaySize.width(), DisplaySize.height())
                                 .expandedTo(display_->fontMetrics().size(0, QString::fromLatin1(WidestDisplay))
                                             + QSize(around.left() + around.right(), around.top() + around.bottom())));

    // The top row: its keys and the display, each column as wide in proportion as the table
    // has it.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(units.X(TopKeyGap));
    top->addWidget(display_, 0, DisplayColumn);
    top->setColumnStretch(DisplayColumn, DisplaySize.width());
    top->setRowStretch(0, 1);
    // The frames side by side below it, each a grid of its keys.
    auto* frames = new QHBoxLayout;
    frames->setSpacing(units.X(FrameGap));
    std::map<Group, QGridLayout*> grids = {{Group::Top, top}};
    for (const FrameLayout& layout : Frames) {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(InUnits(units, layout.margins));
        grid->setHorizontalSpacing(units.X(layout.columnGap));
        grid->setVerticalSpacing(units.Y(layout.rowGap));
        grids[layout.group] = grid;
        auto* place = new QVBoxLayout;
        place->addSpacing(units.Y(layout.below));
        place->addWidget(frame);
        place->addStretch(1);
        frames->addLayout(place, layout.width);
    }

    QPushButton* previous = nullptr;
    for (const KeyPlace& place : Keys) {
        // The keys' labels are the signs of any calculator, but for the two written out.
        auto* button = new QPushButton(QCoreApplication::translate("CalculatorKey", place.label), this);
        button->setAccessibleName(QCoreApplication::translate("Calculator", place.spoken));
        button->setAutoDefault(false);
        button->setDefault(false);
        // A key is as large as the table makes it, or as its label needs; the style's wide
        // least size of a push button would make the keys of a dialog's OK and Cancel. Every
        // row and column has a stretch, so that they start each key from this least size
        // rather than from the hint they ignore.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        button->setMinimumSize(units.Size(place.width, place.height)
                                   .expandedTo(button->fontMetrics().size(Qt::TextShowMnemonic, button->text())
                                               + QSize(2 * margin, margin)));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        const CalcKey key = place.key;
        connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
        buttons_[key] = button;

        QGridLayout* grid = grids.at(place.group);
        grid->addWidget(button, place.row, place.column, 1, place.columnSpan);
        if (place.group == Group::Top) {
            top->setColumnStretch(place.column, place.width);
        } else {
            grid->setRowStretch(place.row, 1);
            for (int c = place.column; c < place.column + place.columnSpan; ++c)
                grid->setColumnStretch(c, 1);
        }
        // Tab follows the table; the keyboard starts where Tab starts, at the first key.
        if (previous)
            setTabOrder(previous, button);
        else
            button->setFocus();
        previous = button;
    }

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(InUnits(units, WindowMargins));
    window->setSpacing(0);
    window->addLayout(top);
    window->addLayout(frames);
    FixAtLeast(*this, units.Size(WindowSize.width(), WindowSize.height()));
    ShowDisplay();
}

void TCalculator::Present()
{
    presented_ = true;
    show();
    raise();
}

void TCalculator::PutAway()
{
    presented_ = false;
    hide();
}

void TCalculator::Reopen()
{
    if (presented_ && (!isVisible() || isMinimized())) {
        showNormal();
        raise();
    }
}

bool TCalculator::TakeKeyboard()
{
    if (!presented_)
        return false;
    Reopen();
    raise();
    activateWindow();
    return true;
}

void TCalculator::ClearAll()
{
    engine_.ClearAll();
    ShowDisplay();
}

std::string TCalculator::DisplayText() const
{
    return display_->text().toStdString();
}

QPushButton* TCalculator::Button(CalcKey key) const
{
    return buttons_.at(key);
}

bool TCalculator::KeyFor(int key, const QString& text, Qt::KeyboardModifiers modifiers, CalcKey& pressed)
{
    // Ctrl, Alt and Meta make other keys of a key; Shift types "+" and "*" on most layouts.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The keypad's decimal key is the point whatever the keyboard's layout types with it (a
    // comma on German and Russian keyboards), as desktop calculators take it.
    if ((modifiers & Qt::KeypadModifier) && (key == Qt::Key_Comma || key == Qt::Key_Period)) {
        pressed = CalcKey::Point;
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: pressed = CalcKey::Equals; return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: pressed = CalcKey::ClearEntry; return true;
    case Qt::Key_Escape: pressed = CalcKey::Clear; return true;
    default: break;
    }
    if (text.size() != 1)
        return false;
    const QChar c = text.front();
    if (c >= u'0' && c <= u'9') {
        pressed = CalcKey(int(CalcKey::Digit0) + (c.unicode() - u'0'));
        return true;
    }
    switch (c.unicode()) {
    case u'.': pressed = CalcKey::Point; return true;
    case u'+': pressed = CalcKey::Plus; return true;
    case u'-': pressed = CalcKey::Minus; return true;
    case u'*':
    case u'x':
    case u'X': pressed = CalcKey::Times; return true;
    case u'/': pressed = CalcKey::Divide; return true;
    case u'=': pressed = CalcKey::Equals; return true;
    default: return false;
    }
}

void TCalculator::keyPressEvent(QKeyEvent* event)
{
    CalcKey key;
    if (KeyFor(event->key(), event->text(), event->modifiers(), key)) {
        // The button itself is clicked, so that the key does all a click does, and shows as
        // pressed for a moment.
        QPushButton* button = Button(key);
        button->click();
        button->setDown(true);
        QTimer::singleShot(PressedShownMs, button, [button] { button->setDown(false); });
        event->accept();
        return;
    }
    // A comma typed for the point is refused in words, never dropped without a sign.
    if (event->text() == QLatin1String(",") && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        prompts_.Show(this, MessageId::DecimalComma);
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_F6:
        // Back to the dialog the calculator stands beside.
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->raise();
            dialog->activateWindow();
        }
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TCalculator::Press(CalcKey key)
{
    if (engine_.Press(key))
        prompts_.Beep(Sound::Exclamation);
    ShowDisplay();
}

void TCalculator::ShowDisplay()
{
    const QString text = QString::fromStdString(engine_.Display());
    display_->setText(text);
    // Read out as it stands; a reader that hears nothing cannot tell an empty display.
    display_->setAccessibleDescription(text.isEmpty() ? QCoreApplication::translate("Calculator", "empty") : text);
}
