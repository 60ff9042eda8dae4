#include "window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace velmarsund {

QRect FittedGeometry(const QRect& geometry, const QSize& minimum, const QMargins& frame, const QRect& room,
                     bool place)
{
    const QSize inner = (room.marginsRemoved(frame)).size();
    const QSize size = geometry.size().boundedTo(inner).expandedTo(minimum);
    QRect fitted(geometry.topLeft(), size);
    if (!place) return fitted;
    QRect outer = fitted.marginsAdded(frame);
    if (outer.right() > room.right()) outer.moveRight(room.right());
    if (outer.bottom() > room.bottom()) outer.moveBottom(room.bottom());
    // The title bar and the left edge stay on screen whatever sticks out.
    if (outer.left() < room.left()) outer.moveLeft(room.left());
    if (outer.top() < room.top()) outer.moveTop(room.top());
    return outer.marginsRemoved(frame);
}

namespace {

constexpr const char* kShownFrame = "velmarsundShownFrame";

QMargins ReportedFrame(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The frame the window system reports now, else the one the window had when it was last shown
// (none where no window manager frames windows); nothing while it was never shown.
std::optional<QMargins> KnownFrame(const QWidget& window)
{
    if (window.isVisible()) {
        const QMargins reported = ReportedFrame(window);
        if (reported.top() > 0) return reported;
    }
    const QVariant shown = window.property(kShownFrame);
    if (shown.isValid()) return shown.value<QMargins>();
    return std::nullopt;
}

} // namespace

QMargins FrameMargins(const QWidget& window)
{
    return KnownFrame(window).value_or(kFrameAllowance);
}

void RememberFrame(QWidget& window)
{
    const QMargins reported = ReportedFrame(window);
    if (reported.left() >= 0 && reported.top() >= 0 && reported.right() >= 0 && reported.bottom() >= 0)
        window.setProperty(kShownFrame, QVariant::fromValue(reported));
}

void FitToScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // The window manager fits a maximised window itself.
    if (!screen || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    // A window never placed goes over the middle of its owner, or of the screen while the owner is
    // hidden, as the window system would put it, but with its frame on the screen. One placed before
    // (where the user left it) stays there while its size fits and its title bar is on the screen.
    const QRect room = screen->availableGeometry();
    const QMargins frame = FrameMargins(window);
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    QRect geometry = window.geometry();
    QRect fitted;
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Moved)) {
        const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        geometry.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : room.center());
        fitted = FittedGeometry(geometry, least, frame, room);
    } else {
        fitted = FittedGeometry(geometry, least, frame, room, false);
        // Its title bar as far as it is known: a window placed by its frame's corner has its title
        // on the screen whatever frame the allowance supposes.
        const QMargins known = KnownFrame(window).value_or(QMargins());
        const QRect title(fitted.left() - known.left(), fitted.top() - known.top(),
                          fitted.width() + known.left() + known.right(), std::max(known.top(), 1));
        if (fitted.size() != geometry.size() || !room.intersects(title) || title.top() < room.top())
            fitted = FittedGeometry(geometry, least, frame, room);
    }
    if (fitted != window.geometry()) window.setGeometry(fitted);
}

} // namespace velmarsund
