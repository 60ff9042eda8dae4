#pragma once
// Windows whose frame, title bar included, lies within the screen's work area. A window not yet
// shown has no frame the window system reported; it is fitted with an allowance for one.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmarsund {

// What a window manager adds around a window: a title bar and thin borders, in pixels.
inline constexpr QMargins kFrameAllowance{6, 34, 6, 6};

// The client geometry for `geometry` whose frame (`frame` around it) lies within `room`: no larger
// than the room leaves, though not below `minimum`, and moved in where it sticks out (a window too
// large for the room keeps its title bar on screen). `place`: false leaves the position to the
// window system (a window shown for the first time is placed by it), only the size is fitted.
QRect FittedGeometry(const QRect& geometry, const QSize& minimum, const QMargins& frame, const QRect& room,
                     bool place = true);

// The frame the window system reports around `window`, else the one it had when it was last shown
// (RememberFrame), else the allowance.
QMargins FrameMargins(const QWidget& window);
// Keeps the frame `window` has now for its next showing; call it while the window is shown.
void RememberFrame(QWidget& window);

// Fits `window` to the work area of its screen, as FittedGeometry: a window never placed goes over
// the middle of its owner; one placed before keeps its place while its size fits and its title bar
// is on the screen.
void FitToScreen(QWidget& window);

} // namespace velmarsund
