// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/on_screen.h"

#include "platform/pane.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr const char* KeptClearProperty = "tavikKeptClear";
// On a window that holds parts kept clear of.
constexpr const char* HoldsKeptClearProperty = "tavikHoldsKeptClear";

// The corner that puts a window of this size inside area, as near to x as may be.
int Clamped(int x, int size, int areaStart, int areaSize)
{
    return std::max(areaStart, std::min(x, areaStart + areaSize - size));
}

qint64 Overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

}  // namespace

QPoint PlaceClear(const QRect& area, const QSize& size, const QPoint& usual, const std::vector<QRect>& keepClear)
{
    // The corners worth trying: the usual one, and beside, below and above each part, each
    // pushed inside the area.
    std::vector<int> xs{usual.x(), area.left(), area.left() + area.width() - size.width()};
    std::vector<int> ys{usual.y(), area.top(), area.top() + area.height() - size.height()};
    for (const QRect& part : keepClear) {
        xs.insert(xs.end(), {part.left() + part.width(), part.left() - size.width()});
        ys.insert(ys.end(), {part.top() + part.height(), part.top() - size.height()});
    }
    std::vector<QPoint> corners;
    for (const int x : xs)
        for (const int y : ys)
            corners.emplace_back(Clamped(x, size.width(), area.left(), area.width()),
                                 Clamped(y, size.height(), area.top(), area.height()));
    const QPoint start(Clamped(usual.x(), size.width(), area.left(), area.width()),
                       Clamped(usual.y(), size.height(), area.top(), area.height()));
    const auto distance = [&usual](const QPoint& corner) {
        return std::abs(corner.x() - usual.x()) + std::abs(corner.y() - usual.y());
    };

    // Each corner by how much it covers of each part in order, then by its distance: the first
    // part wins over all the others, and a part that cannot be cleared is covered as little as
    // the screen allows before the next one is looked at.
    const auto covered = [&keepClear, &size](const QPoint& corner) {
        std::vector<qint64> areas;
        areas.reserve(keepClear.size());
        for (const QRect& part : keepClear)
            areas.push_back(Overlap(QRect(corner, size), part));
        return areas;
    };
    QPoint best = start;
    std::vector<qint64> least = covered(start);
    for (const QPoint& corner : corners) {
        const std::vector<qint64> areas = covered(corner);
        if (areas < least || (areas == least && distance(corner) < distance(best))) {
            best = corner;
            least = areas;
        }
    }
    return best;
}

namespace {

QMargins Decorations(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Whether the window manager has put the window on show in its frame.
bool Framed(const QWidget* window)
{
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

// The decorations of the last dialog the window manager framed, which it frames the next one
// with; none until one was framed.
std::optional<QMargins>& DialogDecorations()
{
    static std::optional<QMargins> decorations;
    return decorations;
}

// The window's decorations once the window manager has added them; until then those it gave
// the program's dialogs, or before the first of them those of its owner's window. A window
// manager may frame the main window apart: without borders where it fills the screen.
QMargins DecorationsOf(const QWidget* window, const QWidget* owner)
{
    if (Framed(window)) {
        if (window->windowType() == Qt::Dialog)
            DialogDecorations() = Decorations(window);
        return Decorations(window);
    }
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->windowType() == Qt::Dialog && Framed(other))
            DialogDecorations() = Decorations(other);
    if (DialogDecorations())
        return *DialogDecorations();
    return owner ? Decorations(owner->window()) : QMargins();
}

// Where the window stands with its decorations. One that the window manager has yet to frame
// stands with their corner where it was moved.
QRect FrameOf(const QWidget* window)
{
    if (Framed(window))
        return window->frameGeometry();
    return {window->pos(), window->size().grownBy(DecorationsOf(window, window->parentWidget()))};
}

void Place(QWidget* window, const QWidget* owner, const QPoint& usual, const std::vector<QRect>& keepClear)
{
    QScreen* screen = QGuiApplication::screenAt(usual);
    if (!screen)
        screen = window->screen();
    const QMargins decorations = DecorationsOf(window, owner);
    const QPoint corner = PlaceClear(screen->availableGeometry(), window->size().grownBy(decorations), usual, keepClear);
    // Moved by its decorations' corner, which the window manager places for a window it has
    // yet to map, and Qt for one it has framed. A window on show that the window manager has
    // not framed yet is moved by its client area, which then has to make room for them.
    const bool unframed = window->isVisible() && !Framed(window);
    window->move(unframed ? corner + QPoint(decorations.left(), decorations.top()) : corner);
}

// The windows placed beside an owner, so that they can move aside when a window they keep
// clear of comes on show: the calculator, shown before the answer dialog it sits beside.
struct Placed {
    QPointer<QWidget> window;
    QPointer<const QWidget> owner;
    QPoint usual;
};

std::vector<Placed>& PlacedWindows()
{
    static std::vector<Placed> placed;
    return placed;
}

void PlaceAgain(const Placed& placed)
{
    if (placed.window && placed.window->isVisible())
        Place(placed.window, placed.owner, placed.usual, PartsToKeepClear(placed.owner, placed.window));
}

// Places the windows beside an owner again when what they keep clear of has come on show or
// has moved into its frame, and once the window manager has framed them, which tells their
// decorations for certain.
class PlacementWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window)
            return false;
        const bool kept = window->property(HoldsKeptClearProperty).toBool();
        switch (event->type()) {
        case QEvent::Show:
            if (kept)
                PlaceOthers(window);
            break;
        case QEvent::Hide: window->setProperty(FramedProperty, false); break;
        case QEvent::Move:
        case QEvent::Resize:
            if (Framed(window) && !window->property(FramedProperty).toBool()) {
                window->setProperty(FramedProperty, true);
                for (const Placed& placed : std::vector<Placed>(PlacedWindows()))
                    if (placed.window == window)
                        PlaceAgain(placed);
                if (kept)
                    PlaceOthers(window);
            }
            break;
        default: break;
        }
        return false;
    }

    static PlacementWatcher& Get()
    {
        static PlacementWatcher watcher;
        return watcher;
    }

private:
    static constexpr const char* FramedProperty = "tavikFramed";

    static void PlaceOthers(const QWidget* window)
    {
        for (const Placed& placed : std::vector<Placed>(PlacedWindows()))
            if (placed.window != window)
                PlaceAgain(placed);
    }
};

}  // namespace

void PlaceBeside(QWidget* window, const QWidget* owner, const QPoint& usual)
{
    std::vector<Placed>& placed = PlacedWindows();
    std::erase_if(placed, [window](const Placed& p) { return !p.window || p.window == window; });
    placed.push_back({window, owner, usual});
    window->installEventFilter(&PlacementWatcher::Get());
    Place(window, owner, usual, PartsToKeepClear(owner, window));
}

void KeepOnScreen(QWidget* window)
{
    Place(window, window->parentWidget(), window->frameGeometry().topLeft(), {});
}

void MarkKeptClear(QWidget* part)
{
    part->setProperty(KeptClearProperty, true);
    part->window()->setProperty(HoldsKeptClearProperty, true);
    part->window()->installEventFilter(&PlacementWatcher::Get());
}

std::vector<QRect> PartsToKeepClear(const QWidget* owner, const QWidget* placed)
{
    std::vector<QRect> own;
    if (const auto* pane = qobject_cast<const TPane*>(owner))
        for (const QRect& part : pane->KeepClear())
            own.emplace_back(pane->mapToGlobal(part.topLeft()), part.size());
    // The owner's most important part first, then what the windows on show ask to keep in view
    // (the answer dialog's instructions), then the owner's other parts: a calculator that cannot
    // clear both covers the goal's cell sooner than the text that asks for the answer.
    std::vector<QRect> parts(own.begin(), own.begin() + std::ptrdiff_t(std::min<std::size_t>(own.size(), 1)));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == placed || !window->isVisible() || !window->property(HoldsKeptClearProperty).toBool())
            continue;
        // Where the window's client area is, or will be once it is framed.
        const QRect frame = FrameOf(window);
        const QMargins decorations = DecorationsOf(window, window->parentWidget());
        const QPoint client = frame.topLeft() + QPoint(decorations.left(), decorations.top());
        if (window->property(KeptClearProperty).toBool())
            parts.push_back(frame);
        for (const QWidget* part : window->findChildren<QWidget*>())
            if (part->property(KeptClearProperty).toBool() && !part->isHidden())
                parts.emplace_back(client + part->mapTo(window, QPoint(0, 0)), part->size());
    }
    if (own.size() > 1)
        parts.insert(parts.end(), own.begin() + 1, own.end());
    return parts;
}
