#include "ui/WindowHost.h"

#include "core/SettingsFiles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace varnelo {

namespace {
// The keys go to the window on top: after the menu bar was used, or the
// window above was closed, the focus goes back into the active window, to
// the control that had it last or else to its first.
void focusInto(QMdiSubWindow* sub) {
    QWidget* window = sub ? sub->widget() : nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (!window || (focus && sub->isAncestorOf(focus)))
        return;
    QWidget* target = window->focusWidget();
    for (QWidget* w = window->nextInFocusChain(); !target && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled())
            target = w;
    (target ? target : window)->setFocus(Qt::ActiveWindowFocusReason);
}
} // namespace

WindowHost::WindowHost(QMdiArea* area, WindowPositions& positions)
    : area_(area), positions_(positions) {
    // When the window on top closes, the one used before it takes its place.
    QObject::connect(area_, &QMdiArea::subWindowActivated, area_, [this](QMdiSubWindow* sub) {
        focusInto(sub);
        QTimer::singleShot(0, area_, [this] { giveKeysBack(); });
    });
    // Some window systems make a menu the active window when it has
    // already closed.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, area_, [this](QWindow* w) {
        if (w && !w->isVisible())
            QTimer::singleShot(0, area_, [this] { giveKeysBack(); });
    });
}

void WindowHost::giveKeysBack() {
    // Not while a dialog, a menu or another program has the keys; a menu
    // just closed may still be counted as the active window.
    const QWidget* active = QApplication::activeWindow();
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        !area_->isVisible() || !active || (active != area_->window() && active->isVisible()))
        return;
    if (active != area_->window())
        area_->window()->activateWindow();
    QMdiSubWindow* sub = area_->activeSubWindow();
    const QList<QMdiSubWindow*> used = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = used.rbegin(); !sub && it != used.rend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized())
            sub = *it;
    if (sub && sub != area_->activeSubWindow())
        area_->setActiveSubWindow(sub);
    focusInto(sub);
}

QMdiSubWindow* WindowHost::show(ChildWindow* window) {
    if (!window)
        return nullptr;
    // Tab leaves a grid for the next control, as in any dialog; the arrows
    // move inside it.
    for (QAbstractItemView* grid : window->findChildren<QAbstractItemView*>())
        grid->setTabKeyNavigation(false);
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->widget() == window) {
            window->show();
            sub->show();
            area_->setActiveSubWindow(sub);
            return sub;
        }
    QMdiSubWindow* sub = area_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowIcon(area_->window()->windowIcon());
    sub->adjustSize();
    const WindowSlots slots = window->windowSlots();
    const QSize view = area_->viewport()->size();
    // A window larger than the area shrinks as far as its layout lets it.
    sub->resize(sub->size().boundedTo(view));
    if (slots.size > 0) {
        const int w = positions_.value(slots.size) / kTwips;
        const int h = positions_.value(slots.size + 1) / kTwips;
        if (w > 0 && h > 0)
            sub->resize(QSize(w, h).expandedTo(sub->minimumSizeHint()).boundedTo(view));
    }
    // Where the player left the window, and at the size he gave it, wholly
    // in sight however the frame has shrunk since.
    if (const auto named = positions_.namedPlace(window->objectName().toStdString(),
                                                 view.width() * kTwips, view.height() * kTwips)) {
        // The place is kept and the window gives up size to fit below and
        // right of it; only a window that cannot shrink enough moves.
        const QPoint at(named->left / kTwips, named->top / kTwips);
        const QSize room(view.width() - at.x(), view.height() - at.y());
        sub->resize(QSize(named->width / kTwips, named->height / kTwips)
                        .boundedTo(room)
                        .expandedTo(sub->minimumSizeHint())
                        .boundedTo(view));
        sub->move(std::clamp(at.x(), 0, std::max(0, view.width() - sub->width())),
                  std::clamp(at.y(), 0, std::max(0, view.height() - sub->height())));
        window->show();
        sub->show();
        area_->setActiveSubWindow(sub);
        return sub;
    }
    // A pair of zeros is a place never stored: a window still unmoved.
    const bool kept = slots.position > 0 && (positions_.value(slots.position) > 0 ||
                                             positions_.value(slots.position + 1) > 0);
    const auto stored =
        kept ? positions_.placement(slots.position, view.width() * kTwips, view.height() * kTwips)
             : std::nullopt;
    sub->move(stored ? QPoint(stored->first / kTwips, stored->second / kTwips) : firstPlace(sub));
    window->show();
    sub->show();
    area_->setActiveSubWindow(sub);
    return sub;
}

ChildWindow* WindowHost::active() const {
    QMdiSubWindow* sub = area_->currentSubWindow();
    return sub && sub->isVisible() ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
}

// Where the window covers the least of the number grids: at the right edge
// of the area, top or bottom, or below the grids; the top left corner when
// there is nothing to keep clear. Between places that cover the grids
// alike, the one that covers least of the other windows shown, so that a
// window opened by another (a run's next step) does not hide it.
QPoint WindowHost::firstPlace(QMdiSubWindow* sub) const {
    if (!keepClear_ || !keepClear_->isVisible() || keepClear_->window() != area_->window() ||
        (sub->widget() && sub->widget()->isAncestorOf(keepClear_)))
        return {0, 0};
    const QRect clear(keepClear_->mapTo(area_->viewport(), QPoint(0, 0)), keepClear_->size());
    const QSize view = area_->viewport()->size();
    const int right = std::max(0, view.width() - sub->width());
    const int bottom = std::max(0, view.height() - sub->height());
    const QPoint candidates[] = {
        {right, 0}, {right, bottom}, {0, std::min(clear.bottom() + 8, bottom)}};
    const auto covered = [](const QRect& a, const QRect& b) {
        const QRect both = a.intersected(b);
        return both.isEmpty() ? qint64(0) : qint64(both.width()) * both.height();
    };
    QPoint best = candidates[0];
    std::pair<qint64, qint64> least{-1, 0};
    for (const QPoint& at : candidates) {
        const QRect place(at, sub->size());
        std::pair<qint64, qint64> cost{covered(place, clear), 0};
        for (QMdiSubWindow* other : area_->subWindowList())
            if (other != sub && other->isVisible() && !other->isAncestorOf(keepClear_))
                cost.second += covered(place, other->geometry());
        if (least.first < 0 || cost < least) {
            least = cost;
            best = at;
        }
    }
    return best;
}

void WindowHost::rememberPlaces() {
    const QSize view = area_->viewport()->size();
    for (QMdiSubWindow* sub : area_->subWindowList()) {
        auto* window = qobject_cast<ChildWindow*>(sub->widget());
        if (!window)
            continue;
        const WindowSlots slots = window->windowSlots();
        if (slots.position > 0)
            positions_.remember(slots.position, sub->x() * kTwips, sub->y() * kTwips,
                                view.width() * kTwips, view.height() * kTwips);
        if (slots.size > 0) {
            positions_.set(slots.size, sub->width() * kTwips);
            positions_.set(slots.size + 1, sub->height() * kTwips);
        }
        positions_.rememberNamed(
            window->objectName().toStdString(),
            {sub->x() * kTwips, sub->y() * kTwips, sub->width() * kTwips, sub->height() * kTwips},
            view.width() * kTwips, view.height() * kTwips);
    }
}

QList<ChildWindow*> WindowHost::windows() const {
    QList<ChildWindow*> list;
    const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (auto* window = qobject_cast<ChildWindow*>((*it)->widget()))
            list << window;
    return list;
}

} // namespace varnelo
