// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: its buttons and display laid out in grids from their table, each
// button pressing its key of the engine.
#include "calc/calculator.h"

#include "platform/dialog_units.h"
#include "platform/fonts.h"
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

#include <algorithm>
#include <vector>

namespace {

// Each key with its label, the name assistive technology reads for it, and its place.
struct ButtonLayout {
    CalcKey key;
    const char* label;
    const char* spoken;
    int x, y, width, height;
};

constexpr ButtonLayout Buttons[] = {
    {CalcKey::Digit0, "0", "0", 98, 74, 13, 14},
    {CalcKey::Digit1, "1", "1", 98, 57, 13, 14},
    {CalcKey::Digit2, "2", "2", 116, 57, 13, 14},
    {CalcKey::Digit3, "3", "3", 134, 57, 13, 14},
    {CalcKey::Digit4, "4", "4", 98, 39, 13, 14},
    {CalcKey::Digit5, "5", "5", 116, 39, 13, 14},
    {CalcKey::Digit6, "6", "6", 134, 39, 13, 14},
    {CalcKey::Digit7, "7", "7", 98, 21, 13, 14},
    {CalcKey::Digit8, "8", "8", 116, 21, 13, 14},
    {CalcKey::Digit9, "9", "9", 134, 21, 13, 14},
    {CalcKey::Plus, "+", QT_TRANSLATE_NOOP("Calculator", "plus"), 158, 21, 13, 14},
    {CalcKey::Minus, "-", QT_TRANSLATE_NOOP("Calculator", "minus"), 158, 39, 13, 14},
    {CalcKey::Times, "x", QT_TRANSLATE_NOOP("Calculator", "times"), 158, 57, 13, 14},
    {CalcKey::Divide, "/", QT_TRANSLATE_NOOP("Calculator", "divided by"), 158, 74, 13, 14},
    {CalcKey::Equals, "=", QT_TRANSLATE_NOOP("Calculator", "equals"), 134, 74, 13, 14},
    {CalcKey::Clear, "C", QT_TRANSLATE_NOOP("Calculator", "clear"), 160, 3, 13, 14},
    {CalcKey::Sin, "sin", QT_TRANSLATE_NOOP("Calculator", "sine"), 7, 28, 25, 14},
    {CalcKey::Cos, "cos", QT_TRANSLATE_NOOP("Calculator", "cosine"), 37, 28, 25, 14},
    {CalcKey::Tan, "tan", QT_TRANSLATE_NOOP("Calculator", "tangent"), 66, 28, 25, 14},
    {CalcKey::ArcSin, "sin-1", QT_TRANSLATE_NOOP("Calculator", "inverse sine"), 7, 47, 25, 14},
    {CalcKey::ArcCos, "cos-1", QT_TRANSLATE_NOOP("Calculator", "inverse cosine"), 37, 47, 25, 14},
    {CalcKey::ArcTan, "tan-1", QT_TRANSLATE_NOOP("Calculator", "inverse tangent"), 67, 47, 25, 14},
    {CalcKey::Square, QT_TRANSLATE_NOOP("CalculatorKey", "square"), QT_TRANSLATE_NOOP("Calculator", "square"), 9, 68, 30, 14},
    {CalcKey::SquareRoot, QT_TRANSLATE_NOOP("CalculatorKey", "square root"), QT_TRANSLATE_NOOP("Calculator", "square root"), 45, 68, 45, 14},
    {CalcKey::Point, ".", QT_TRANSLATE_NOOP("Calculator", "decimal point"), 116, 74, 13, 14},
    {CalcKey::ClearEntry, "CE", QT_TRANSLATE_NOOP("Calculator", "clear entry"), 142, 3, 14, 14},
    {CalcKey::Exponent, "EE", QT_TRANSLATE_NOOP("Calculator", "exponent entry"), 6, 5, 18, 14},
    {CalcKey::ChangeSign, "+/-", QT_TRANSLATE_NOOP("Calculator", "change sign"), 28, 5, 18, 14},
    {CalcKey::Reciprocal, "1/x", QT_TRANSLATE_NOOP("Calculator", "reciprocal"), 120, 3, 18, 14},
};

struct Box {
    int x, y, width, height;
};

constexpr Box DialogSize = {0, 0, 178, 95};
constexpr Box DisplayBox = {62, 4, 53, 10};
// The shaded frames that group the function keys and the digit and operator keys.
constexpr Box FunctionFrame = {5, 25, 89, 62};
constexpr Box DigitFrame = {96, 19, 78, 72};

// The dialog font stands for the 8-point sans serif of a classic desktop, whose text cell is
// 13 pixels high on a 96-dpi screen.
constexpr int DialogFontCellHeight = 13;

// How long a key typed on the keyboard shows its button pressed.
constexpr int PressedShownMs = 120;

// Keys whose tops differ by at most this many dialog units stand in one row.
constexpr int RowSpread = 2;

// The gap between neighbouring keys of the top row.
constexpr int KeyGapX = 5;

// The longest text the display shows: a sign, eight digits and the point, and an exponent.
constexpr const char* WidestDisplay = "-8.8888888e-08";

bool Holds(const Box& box, const ButtonLayout& key)
{
    return QRect(box.x, box.y, box.width, box.height).contains(QRect(key.x, key.y, key.width, key.height));
}

// The box around the keys' places.
Box Around(const std::vector<const ButtonLayout*>& keys)
{
    int left = keys.front()->x, top = keys.front()->y, right = left, bottom = top;
    for (const ButtonLayout* key : keys) {
        left = std::min(left, key->x);
        top = std::min(top, key->y);
        right = std::max(right, key->x + key->width);
        bottom = std::max(bottom, key->y + key->height);
    }
    return {left, top, right - left, bottom - top};
}

// The mean gap between keys that follow each other along one axis (their place and size on it).
int MeanGap(const std::vector<const ButtonLayout*>& keys, int ButtonLayout::*place, int ButtonLayout::*size)
{
    if (keys.size() < 2)
        return 0;
    int sizes = 0;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        sizes += keys[i]->*size;
    return (keys.back()->*place - keys.front()->*place - sizes) / int(keys.size() - 1);
}

// The keys in rows as they stand, from the top down, each row left to right; keys whose tops
// lie within RowSpread of a row's first key stand in that row.
std::vector<std::vector<const ButtonLayout*>> RowsOf(std::vector<const ButtonLayout*> keys)
{
    std::sort(keys.begin(), keys.end(), [](const ButtonLayout* a, const ButtonLayout* b) { return a->y < b->y; });
    std::vector<std::vector<const ButtonLayout*>> rows;
    for (const ButtonLayout* key : keys) {
        if (rows.empty() || key->y - rows.back().front()->y > RowSpread)
            rows.emplace_back();
        rows.back().push_back(key);
    }
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(), [](const ButtonLayout* a, const ButtonLayout* b) { return a->x < b->x; });
    return rows;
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
    display_->setMinimumSize(units.Size(DisplayBox.width, DisplayBox.height)
                                 .expandedTo(display_->fontMetrics().size(0, QString::fromLatin1(WidestDisplay))
                                             + QSize(around.left() + around.right(), around.top() + around.bottom())));

    for (const ButtonLayout& layout : Buttons) {
        // The keys' labels are the signs of any calculator, but for the two written out.
        auto* button = new QPushButton(QCoreApplication::translate("CalculatorKey", layout.label), this);
        button->setAccessibleName(QCoreApplication::translate("Calculator", layout.spoken));
        button->setAutoDefault(false);
        button->setDefault(false);
        // A key is as large as the table makes it, or as its label needs; the style's wide
        // least size of a push button would make the keys of a dialog's OK and Cancel. The
        // layouts below give every row and column a stretch, so that they start each key from
        // this least size rather than from the hint they ignore.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        button->setMinimumSize(units.Size(layout.width, layout.height)
                                   .expandedTo(button->fontMetrics().size(Qt::TextShowMnemonic, button->text())
                                               + QSize(2 * margin, margin)));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        const CalcKey key = layout.key;
        connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
        buttons_[static_cast<int>(key)] = button;
    }

    // The keys of each shaded frame in a grid of their rows, a key as many columns wide as the
    // frame's narrowest key goes into its width; the keys outside the frames stand in one row
    // with the display among them, each in its place from the left.
    const auto keyOf = [this](const ButtonLayout* layout) { return Button(static_cast<int>(layout->key)); };
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(units.X(KeyGapX));
    std::vector<const ButtonLayout*> loose;
    for (const ButtonLayout& layout : Buttons)
        if (!Holds(FunctionFrame, layout) && !Holds(DigitFrame, layout))
            loose.push_back(&layout);
    int column = 0;
    const auto placeDisplay = [&] {
        top->addWidget(display_, 0, column);
        top->setColumnStretch(column++, DisplayBox.width);
    };
    const auto topRows = RowsOf(loose);
    for (const ButtonLayout* layout : topRows.front()) {
        if (top->indexOf(display_) < 0 && layout->x > DisplayBox.x)
            placeDisplay();
        top->addWidget(keyOf(layout), 0, column);
        top->setColumnStretch(column++, layout->width);
    }
    if (top->indexOf(display_) < 0)
        placeDisplay();
    top->setRowStretch(0, 1);

    // The margins and gaps come from the table too: the room between a frame and its keys, the
    // mean gap between neighbouring rows and between the keys of the fullest row, and where the
    // frames stand below the top row.
    auto* groups = new QHBoxLayout;
    groups->setSpacing(units.X(DigitFrame.x - (FunctionFrame.x + FunctionFrame.width)));
    const int framesTop = std::min(FunctionFrame.y, DigitFrame.y);
    for (const Box& box : {FunctionFrame, DigitFrame}) {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* grid = new QGridLayout(frame);
        std::vector<const ButtonLayout*> inside;
        for (const ButtonLayout& layout : Buttons)
            if (Holds(box, layout))
                inside.push_back(&layout);
        const auto rows = RowsOf(inside);
        const Box keys = Around(inside);
        grid->setContentsMargins(units.X(keys.x - box.x), units.Y(keys.y - box.y),
                                 units.X(box.x + box.width - (keys.x + keys.width)),
                                 units.Y(box.y + box.height - (keys.y + keys.height)));
        const auto fullest = std::max_element(rows.begin(), rows.end(),
                                              [](const auto& a, const auto& b) { return a.size() < b.size(); });
        grid->setHorizontalSpacing(units.X(MeanGap(*fullest, &ButtonLayout::x, &ButtonLayout::width)));
        std::vector<const ButtonLayout*> firsts;
        for (const auto& row : rows)
            firsts.push_back(row.front());
        grid->setVerticalSpacing(units.Y(MeanGap(firsts, &ButtonLayout::y, &ButtonLayout::height)));
        const int narrowest =
            (*std::min_element(inside.begin(), inside.end(),
                               [](const ButtonLayout* a, const ButtonLayout* b) { return a->width < b->width; }))->width;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            int column = 0;
            for (const ButtonLayout* layout : rows[row]) {
                const int span = std::max(1, (layout->width + narrowest / 2) / narrowest);
                grid->addWidget(keyOf(layout), int(row), column, 1, span);
                column += span;
            }
            grid->setRowStretch(int(row), 1);
        }
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->setColumnStretch(c, 1);
        auto* place = new QVBoxLayout;
        place->addSpacing(units.Y(box.y - framesTop));
        place->addWidget(frame);
        place->addStretch(1);
        groups->addLayout(place, box.width);
    }

    const Box topKeys = Around(topRows.front());
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(units.X(FunctionFrame.x), units.Y(topKeys.y),
                               units.X(DialogSize.width - (DigitFrame.x + DigitFrame.width)),
                               units.Y(DialogSize.height - (DigitFrame.y + DigitFrame.height)));
    window->setSpacing(units.Y(framesTop - (topKeys.y + topKeys.height)));
    window->addLayout(top);
    window->addLayout(groups);
    FixAtLeast(*this, units.Size(DialogSize.width, DialogSize.height));

    // Tab follows the keys as they stand in the table, row by row from the top, each row left
    // to right.
    std::vector<const ButtonLayout*> all;
    for (const ButtonLayout& layout : Buttons)
        all.push_back(&layout);
    std::vector<const ButtonLayout*> order;
    for (const auto& row : RowsOf(all))
        order.insert(order.end(), row.begin(), row.end());
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(keyOf(order[k - 1]), keyOf(order[k]));
    // The keyboard starts where Tab starts: the first key of the top row.
    keyOf(order.front())->setFocus();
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

bool TCalculator::ActivateShown()
{
    TCalculator* calculator = Shown();
    if (!calculator)
        return false;
    calculator->Reopen();
    calculator->raise();
    calculator->activateWindow();
    return true;
}

TCalculator* TCalculator::Shown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* calculator = dynamic_cast<TCalculator*>(window); calculator && calculator->Presented())
            return calculator;
    return nullptr;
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

QPushButton* TCalculator::Button(int id) const
{
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

bool TCalculator::KeyFor(int key, const QString& text, Qt::KeyboardModifiers modifiers, CalcKey& pressed)
{
    // Ctrl, Alt and Meta make other keys of a key; Shift types "+" and "*" on most layouts.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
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
    if (KeyFor(event->key(), event->text(), event->modifiers() & ~Qt::KeypadModifier, key)) {
        // The button itself is clicked, so that the key does all a click does, and shows as
        // pressed for a moment.
        if (QPushButton* button = Button(static_cast<int>(key))) {
            button->click();
            button->setDown(true);
            QTimer::singleShot(PressedShownMs, button, [button] { button->setDown(false); });
        }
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
