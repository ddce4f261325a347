// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_placement.h"

#include "platform/pane.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QScreen* ScreenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

QRect FramePlacement::Placement(const QRect& screen, int needed)
{
    int x = screen.width() / 9;
    int width = 7 * x;
    if (width < needed) {
        width = std::min(needed, screen.width());
        x = std::min(x, screen.width() - width);
    }
    return {screen.x() + x, screen.y(), width, screen.height()};
}

bool FramePlacement::Place()
{
    const QSize decorations = frame_.frameGeometry().size() - frame_.size();
    const QRect screen = ScreenOf(frame_)->geometry();
    // The frame is placed as it first shows, before any text of the panes has been laid out in
    // their fonts, whose glyphs a bound loads where it finds a text's width exactly: the table's
    // looser bound, which loads none, shows on most screens that the reactions it starts with fit.
    const QRect target =
        Placement(screen, WidthForPanes(Placement(screen, 0).width(), screen.width(), decorations, /*fromTable=*/true));
    placedDecorations_ = decorations;
    // A window never placed has Qt's default geometry, 640x480 at the corner, which is the
    // target itself on a 640x480 screen: it is placed all the same, or it would show at the
    // size its layout suggests.
    const bool placedBefore = frame_.testAttribute(Qt::WA_Moved) && frame_.testAttribute(Qt::WA_Resized);
    if (placedBefore && frame_.frameGeometry() == target)
        return true;
    frame_.move(target.topLeft());
    frame_.resize(target.size() - decorations);
    return false;
}

void FramePlacement::Moved(const QEvent& event)
{
    // The window manager frames the window after it is shown, which moves the client area:
    // then the decorations are known and the frame is sized to hold them. Once it has been
    // placed knowing them, the frame is the student's to move and resize, even where the
    // window manager keeps it a few pixels off its place.
    if (placing_ && (event.type() == QEvent::Move || event.type() == QEvent::Resize)
        && frame_.frameGeometry() != frame_.geometry()) {
        constexpr int MaxTries = 5;
        const bool known = frame_.frameGeometry().size() - frame_.size() == placedDecorations_;
        placing_ = false;
        if (!known && !Place() && ++placingTries_ < MaxTries)
            placing_ = true;
    }
}

int FramePlacement::WidthForPanes(int enough, int most, QSize decorations, bool fromTable)
{
    // The widest picture of every pane has to fit: the longest balancing line and the widest
    // chart. Most screens hold them with room to spare, which their bounds show without
    // loading the panes' fonts; only where a bound might not fit is it measured as painted, a
    // pane at a time from the widest bound down, and only as long as the result can still
    // change: while some pane's bound is wider than the widest measured, and the frame is not
    // yet as wide as it may be.
    const int margins = TPane::NeededMargin + decorations.width();
    // Each pane's best bound known: its own where it has one, else the table's, found here.
    const auto known = [this, fromTable](const TPane* pane) {
        Widths& widths = widths_[pane];
        if (widths.atMost < 0 && widths.fromTable < 0) {
            if (fromTable)
                widths.fromTable = pane->WidestDesignBound();
            else
                widths.atMost = pane->WidestAtMost();
        }
        return widths.atMost >= 0 ? widths.atMost : widths.fromTable;
    };
    std::vector<std::pair<int, const TPane*>> bounds;
    int bound = 0;
    for (const TPane* pane : panes_) {
        bounds.emplace_back(known(pane), pane);
        bound = std::max(bound, bounds.back().first);
    }
    if (bound + margins <= enough)
        return bound + margins;
    // The widths measured before cost nothing: they come first.
    int widest = 0;
    for (const auto& [atMost, pane] : bounds)
        widest = std::max(widest, widths_[pane].widest);
    std::ranges::stable_sort(bounds, std::greater<>(), &std::pair<int, const TPane*>::first);
    for (const auto& [atMost, pane] : bounds) {
        if (atMost <= widest || widest + margins >= most)
            break;
        Widths& widths = widths_[pane];
        if (widths.atMost < 0)
            widths.atMost = pane->WidestAtMost();
        if (widths.atMost <= widest)
            continue;
        if (widths.widest < 0)
            widths.widest = pane->Widest(widths.atMost);
        widest = std::max(widest, widths.widest);
    }
    return std::min(widest + margins, most);
}

void FramePlacement::WidenFor(const TPane* pane)
{
    widths_.erase(pane);
    // A maximized frame has all the width there is.
    if (frame_.isMaximized() || frame_.isFullScreen())
        return;
    const QRect frame = frame_.frameGeometry();
    const QSize decorations = frame.size() - frame_.size();
    const QRect available = ScreenOf(frame_)->availableGeometry();
    const int width = WidthForPanes(frame.width(), available.width(), decorations);
    if (width <= frame.width())
        return;
    // Kept on the screen: moved left as far as the wider frame needs.
    const int x = std::clamp(frame.x(), available.left(), available.left() + available.width() - width);
    frame_.move(x, frame.y());
    frame_.resize(width - decorations.width(), frame_.height());
}
