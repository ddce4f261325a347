// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a stoichiometry pane's picture as widgets of their own, laid over what the pane
// draws: the formulas of the reaction line, the chart's cells and the cards, which the keyboard
// reaches and a screen reader finds as buttons and cells with a left and a right click; the goal
// sentence, the set-up line and the feedback line as texts; and the notification through which
// the pane tells each change. They draw nothing: the pane paints the picture beneath them and
// the keyboard's focus frame in it; and the mouse they hand to the pane's one click rule: what a
// click means is the pane's to say wherever it lands.
#pragma once

#include <QWidget>

#include <vector>

class StoichiometryPane;
class TConvert;

class ChartPart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Formula, Cell, Card, Text, Notification };
    // The lines the keyboard's targets stand in: the reaction line, the chart's mass, moles and
    // volume rows, the upper and the lower card row.
    static constexpr int ReactionLine = 0;
    static constexpr int FirstChartLine = 1;
    static constexpr int UpperCardLine = 4;
    static constexpr int LowerCardLine = 5;

    ChartPart(StoichiometryPane& pane, Kind kind);
    // What assistive technology finds of the parts and of the pane they stand on; before the
    // pane is first asked about.
    static void InstallAccessible();

    Kind PartKind() const { return kind_; }
    // A formula, a cell or a card: what the keyboard reaches and a click picks.
    bool Target() const { return kind_ == Kind::Formula || kind_ == Kind::Cell || kind_ == Kind::Card; }
    int Line() const { return line_; }
    // The substance of a formula or a cell; a card's place from the left in its row.
    int Column() const { return column_; }
    // The card it stands on, or null.
    const TConvert* Factor() const { return card_; }
    // A point of the pane that its click rule takes for this part.
    QPoint ClickPoint() const { return click_; }

    // A formula, a cell or a card: its frame on the pane (inside what is drawn for it), where a
    // click on it lands, and its name.
    void ShowTarget(Kind kind, int line, int column, const TConvert* card, const QRect& frame, QPoint click,
                    const QString& name);
    // A text, read out under this name; nothing while the name is empty.
    void ShowText(const QString& name);
    // Whether a text says something now.
    bool Says() const { return !accessibleName().isEmpty(); }

    // A left (or right) click at ClickPoint(): Space, Enter or the accessible press action, or
    // Shift+F10, the Menu key or the show-menu action.
    void Press(bool right);

    // The target one step on in reading order (step 1 or -1), going round at either end; from
    // none (-1), the first or the last. -1 when there are no targets.
    static int Step(const std::vector<ChartPart*>& targets, int from, int step);
    enum class Direction { Left, Right, Up, Down };
    // The neighbour of a target: left and right the one beside it in its line, up and down the
    // one in the nearest line above or below whose middle lies nearest across. The target
    // itself when there is none that way; the first target from none.
    static int Neighbour(const std::vector<ChartPart*>& targets, int from, Direction direction);

protected:
    // Keys belong to the pane, which moves the keyboard between its parts.
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetName(const QString& name);

    StoichiometryPane& pane_;
    Kind kind_;
    int line_ = 0;
    int column_ = 0;
    const TConvert* card_ = nullptr;
    QPoint click_;
};
