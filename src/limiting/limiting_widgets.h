// SPDX-License-Identifier: GPL-3.0-or-later
// The small widgets of the limiting-reactant pane, each drawn as the chart draws its part and
// each an accessible object of its own: a line of text with formulas, a substance of the
// reaction line, a card, the set-up line.
#pragma once

#include "chart/formula_drawing.h"
#include "chart/formula_text.h"
#include "chart/setup_layout.h"
#include "chem/formula.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/line_breaks.h"
#include "platform/qt_canvas.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QStyledItemDelegate>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QPushButton>
#include <QStylePainter>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionHeader>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace LimitingView {

// The reaction line's font, the chart's; every other text is in ChartTextFont.
inline constexpr int FormulaCellHeight = 20;
inline const QFont& FormulaFont()
{
    static const QFont font = Fonts::WithCellHeight(FormulaCellHeight);
    return font;
}

// A canvas that draws the characters the drawing functions hand it one at a time (so that the
// counts of formulas can be lowered) as one run of glyphs per font and colour: the same glyphs
// at the same places as the plain canvas puts them, in one call through the painter instead of
// one per character. A rectangle or line, which may cover what was drawn before it, and any
// other text draw the characters held first.
class GlyphRunCanvas : public QtCanvas {
public:
    explicit GlyphRunCanvas(QPainter& painter) : QtCanvas(painter), painter_(painter) {}
    ~GlyphRunCanvas() override { Flush(); }
    GlyphRunCanvas(const GlyphRunCanvas&) = delete;
    GlyphRunCanvas& operator=(const GlyphRunCanvas&) = delete;

    // Draws the characters held; before the painter's transform changes.
    void Flush()
    {
        if (glyphs_.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(rawFont_);
        run.setGlyphIndexes(glyphs_);
        run.setPositions(positions_);
        painter_.setPen(color_);
        painter_.drawGlyphRun(QPointF(0, 0), run);
        glyphs_.clear();
        positions_.clear();
    }

protected:
    void DrawText(int x, int y, const QString& text) override
    {
        if (text.size() == 1 && text[0].unicode() < 128 && Mode() == BackgroundMode::Transparent) {
            Lookups& font = ForFont();
            int& glyph = font.glyphs[text[0].unicode()];
            if (glyph < 0) {
                const QGlyphRun found = Fonts::CharacterGlyph(Font(), text[0]);
                glyph = found.isEmpty() ? 0 : int(found.glyphIndexes().front());
                if (!found.isEmpty())
                    font.raw = found.rawFont();
            }
            if (glyph > 0) {
                if (!glyphs_.isEmpty() && (heldFont_ != generation_ || TextColor() != color_))
                    Flush();
                rawFont_ = font.raw;
                heldFont_ = generation_;
                color_ = TextColor();
                glyphs_.append(quint32(glyph));
                positions_.append(QPointF(x, y + font.ascent));
                return;
            }
        }
        Flush();
        QtCanvas::DrawText(x, y, text);
    }
    // A character's width, as the plain canvas measures it, looked up once for each font.
    int MeasureWidth(const QString& text) const override
    {
        if (text.size() != 1 || text[0].unicode() >= 128)
            return QtCanvas::MeasureWidth(text);
        int& width = ForFont().widths[text[0].unicode()];
        if (width < 0)
            width = QtCanvas::MeasureWidth(text);
        return width;
    }
    void DrawRectangle(int left, int top, int right, int bottom) override
    {
        Flush();
        QtCanvas::DrawRectangle(left, top, right, bottom);
    }
    void DrawLine(int x1, int y1, int x2, int y2) override
    {
        Flush();
        QtCanvas::DrawLine(x1, y1, x2, y2);
    }

private:
    // What the characters of the selected font look up, kept while it stays selected: the
    // drawing functions ask for each character's glyph and width one at a time.
    struct Lookups {
        QFont font;
        QRawFont raw;
        int ascent = 0;
        std::array<int, 128> glyphs;  // -1 until looked up, 0 where the font has none
        std::array<int, 128> widths;  // -1 until measured
    };
    Lookups& ForFont() const
    {
        // Fonts that are copies of one another compare at once.
        if (!lookups_ || !(lookups_->font == Font())) {
            lookups_.emplace();
            lookups_->font = Font();
            lookups_->ascent = Fonts::Ascent(Font());
            lookups_->glyphs.fill(-1);
            lookups_->widths.fill(-1);
            ++generation_;
        }
        return *lookups_;
    }

    QPainter& painter_;
    mutable std::optional<Lookups> lookups_;
    mutable int generation_ = 0;  // of the lookups, one more for each font selected
    // The characters held, all in one font and colour.
    int heldFont_ = 0;
    QRawFont rawFont_;
    QColor color_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
};

// The keyboard's focus frame, inside a widget that has the focus.
inline void DrawFocusFrame(QWidget& widget, QPainter& painter, const QRect& frame)
{
    if (!widget.hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    // As the chart's frame: styles draw it only where the keyboard has moved the focus.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.rect = frame;
    option.backgroundColor = widget.palette().color(QPalette::Window);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

// A text with its formulas' counts lowered, in the chart's text font: the problem, a result,
// the prompt, the goal sentence, the feedback line. One line, or where a width to keep within
// is given, as many as it takes, broken at blanks. A screen reader hears it with its formulas
// spelt out.
class RunLabel : public QLabel {
public:
    RunLabel(QWidget* parent, const QColor& color, const QFont& font = ChartTextFont()) : QLabel(parent), color_(color)
    {
        setFont(font);
        setTextFormat(Qt::PlainText);
    }
    // Texts set from now on break onto further lines where they would pass this width; 0
    // keeps each on one line.
    void SetWrapWidth(int width) { wrapWidth_ = width; }
    // How wide a text is on one line, drawn a character at a time.
    int OneLineWidth(const QString& text) const { return RunWidth(font(), text); }
    void SetPhrase(const TPhrase& phrase)
    {
        setText(phrase.Shown);
        setAccessibleName(phrase.Spoken);
        // As wide as the text drawn a character at a time.
        lines_ = Lines(phrase.Shown);
        int right = 0;
        for (const QString& line : lines_)
            right = std::max(right, OneLineWidth(line));
        resize(std::max(1, right + 2), LineStep() * int(lines_.size() - 1) + Fonts::CellHeight(font()) + SubscriptDrop);
        setVisible(!phrase.Shown.isEmpty());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        GlyphRunCanvas dc(painter);
        dc.SelectFont(font());
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SetTextColor(color_);
        for (int i = 0; i < int(lines_.size()); ++i) {
            int x = 0;
            DrawRun(dc, x, i * LineStep(), lines_[i]);
        }
    }

private:
    int LineStep() const { return Fonts::CellHeight(font()) + 2; }
    // The text's lines, broken where they would pass the wrap width.
    QStringList Lines(const QString& text) const
    {
        if (wrapWidth_ <= 0 || text.isEmpty())
            return {text};
        QStringList lines;
        for (const QString& line : WrappedLines(text, wrapWidth_, [this](const QString& part) { return OneLineWidth(part); }))
            lines << line;
        return lines;
    }

    QColor color_;
    int wrapWidth_ = 0;
    QStringList lines_;
};

// The feedback line: a line of text that a screen reader announces whenever it says something
// new, as a notification (a changed name alone is not spoken).
class NotificationLabel : public RunLabel {
public:
    using RunLabel::RunLabel;
    void Announce(const TPhrase& phrase)
    {
        SetPhrase(phrase);
        if (!phrase.isEmpty() && QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
    }
};

// What a screen reader finds of a NotificationLabel.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(kind);
    }
};

// Qt asks with each class name up the object's hierarchy; the type decides, not the name.
inline QAccessibleInterface* LimitingAccessible(const QString& /*key*/, QObject* object)
{
    if (auto* label = dynamic_cast<NotificationLabel*>(object))
        return new NotificationAccessible(label);
    return nullptr;
}

// A text with its formulas' counts lowered as the chart lowers them, from the left of a box and
// in its middle, clipped to the box.
inline void DrawFormulaText(QPainter& painter, const QRect& box, const QFont& font, const QColor& color, const QString& text)
{
    if (text.isEmpty())
        return;
    painter.save();
    // Within the clip there is, if any: intersected with none, a clip would be empty.
    painter.setClipRect(box, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    {
        GlyphRunCanvas dc(painter);
        dc.SelectFont(font);
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SetTextColor(color);
        int x = box.left();
        DrawRun(dc, x, box.top() + (box.height() - Fonts::CellHeight(font)) / 2, text);
    }
    painter.restore();
}

// The table's row headers, the formulas of the substances, drawn with their counts lowered on
// the style's own sections.
class FormulaHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        const QString text = option.text;
        option.text.clear();
        // The style leaves the painter as it likes; the text is drawn on the painter as given.
        painter->save();
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        painter->restore();
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
        // The row of the current cell in bold, as the style writes a highlighted section.
        QFont shown = font();
        shown.setBold(option.state & QStyle::State_On);
        DrawFormulaText(*painter, rect.adjusted(margin, 0, -margin, 0), shown, option.palette.color(QPalette::ButtonText), text);
    }
};

// A flat push button whose text has its formulas' counts lowered: a unit of a substance, chosen
// as a set-up's goal.
class FormulaPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override
    {
        QSize size = QPushButton::sizeHint();
        size.rheight() += SubscriptDrop;
        return size;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        MeasuringCanvas measure;
        measure.SelectFont(font());
        int width = 0;
        DrawRun(measure, width, 0, text());
        DrawFormulaText(painter, contents.adjusted((contents.width() - width) / 2, 0, 0, 0), font(),
                        palette().color(QPalette::ButtonText), text());
    }
};

// The table's cells drawn as the chart draws its values: one line of text in the item's colour,
// the selection and the keyboard's frame where the style puts them. The style's own item
// painting lays every text out anew and takes most of the table's paint.
class TableTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        const QVariant foreground = index.data(Qt::ForegroundRole);
        painter->setPen(selected || !foreground.isValid() ? option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text)
                                                           : foreground.value<QBrush>().color());
        DrawFormulaText(*painter, option.rect.adjusted(CellMargin, 0, -CellMargin, 0), option.font, painter->pen().color(),
                        index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(option);
            frame.state |= QStyle::State_KeyboardFocusChange;
            frame.rect = option.rect.adjusted(1, 1, -1, -1);
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter);
        }
    }

private:
    static constexpr int CellMargin = 3;
};

// A substance of the reaction line as the chart draws it, blue, with its coefficient: the
// limiting reactant is chosen by clicking it.
class FormulaButton : public QAbstractButton {
public:
    FormulaButton(QWidget* parent, const TChemical& substance) : QAbstractButton(parent), substance_(substance)
    {
        setFocusPolicy(Qt::StrongFocus);
        QString spoken = SpokenFormula(substance.Formula);
        if (substance.Coefficient != 1)
            spoken = QString::number(substance.Coefficient) + ' ' + spoken;
        setAccessibleName(spoken);
        MeasuringCanvas dc;
        dc.SelectFont(FormulaFont());
        int x = 0;
        DrawSubstance(dc, x, 0, substance);
        resize(x + 2, Fonts::CellHeight(FormulaFont()) + SubscriptDrop);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        GlyphRunCanvas dc(painter);
        dc.SelectFont(FormulaFont());
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SetTextColor(Colors::Blue);
        int x = 0;
        DrawSubstance(dc, x, 0, substance_);
        dc.Flush();
        DrawFocusFrame(*this, painter, rect());
    }

private:
    const TChemical& substance_;
};

// A conversion-factor card as the chart draws it: its box, numerator, line and denominator.
class CardButton : public QAbstractButton {
public:
    // Stands `drop` pixels lower than the chart's card.
    CardButton(QWidget* parent, const Card& placed, int drop) : QAbstractButton(parent), placed_(placed)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(CardWords(*placed.Factor));
        const QRect box = CardBox(placed);
        setGeometry(box.left(), box.top() + drop, box.width() + 1, box.height() + 1);
    }
    const TConvert* Factor() const { return placed_.Factor; }
    // What a card says and where it stands, with the card it shows.
    static QString Identity(const Card& placed)
    {
        return QStringLiteral("%1 %2 %3 %4|%5|%6")
            .arg(quintptr(placed.Factor))
            .arg(placed.Left)
            .arg(placed.Top)
            .arg(placed.Right)
            .arg(placed.NumText, placed.DenText);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect box = CardBox(placed_);
        painter.translate(-box.left(), -box.top());
        GlyphRunCanvas dc(painter);
        dc.SelectFont(ChartTextFont());
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SelectPen(QPen(Colors::Blue, 1, Qt::SolidLine));
        dc.SetTextColor(Colors::Blue);
        DrawCard(dc, placed_);
        dc.Flush();
        painter.resetTransform();
        DrawFocusFrame(*this, painter, rect().adjusted(2, 2, -2, -2));
    }

private:
    Card placed_;
};

// The set-up line as the chart draws it, magenta, read out item by item.
class SetupLineView : public QLabel {
public:
    explicit SetupLineView(QWidget* parent) : QLabel(parent) { setFont(ChartTextFont()); }
    // The items as laid out for the chart's set-up line at SetupLineY, and the line in words.
    void SetItems(std::vector<SetupItem> items, const QString& words)
    {
        items_ = std::move(items);
        setText(words);
        setAccessibleName(words);
        int right = 1;
        for (const SetupItem& item : items_)
            right = std::max(right, int(item.Right) + 2);
        resize(right, 50);
        setVisible(!items_.empty());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.translate(0, -SetupLineY);
        GlyphRunCanvas dc(painter);
        dc.SelectFont(ChartTextFont());
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SetTextColor(Colors::Magenta);
        for (const SetupItem& item : items_)
            DrawSetupItem(dc, item);
    }

private:
    std::vector<SetupItem> items_;
};

}  // namespace LimitingView
