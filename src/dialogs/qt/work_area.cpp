/*
 * Turns Qt screen geometry into the core's left, top, right, bottom rectangles and hands it to the
 * core's placement rules. WorkAreaAt takes the available area of the screen under a point, falling
 * back to the primary screen and then to a fixed area. MoveCentredOverOwner measures the window
 * with its frame and moves it to where CentreOverOwner puts it.
 */
#include "dialogs/qt/work_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "dialogs/window_placement.h"

cmcRect WorkAreaAt(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {0, 0, 1024, 768};
    return CoreRectOf(screen->availableGeometry());
}

cmcRect CoreRectOf(const QRect& rect) {
    // Right and bottom lie one past the last pixel: a rectangle at left 10 that is 100 wide gives
    // right 110.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void MoveCentredOverOwner(QWidget& window, const QWidget* owner) {
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    // Without an owner this rectangle is invalid, so the centring further down falls back to the
    // work area itself.
    const QRect ownerRect = owner != nullptr ? owner->frameGeometry() : QRect();
    // Without a screen the owner's frame stands in as the work area.
    const QRect workArea = screen != nullptr ? screen->availableGeometry() : ownerRect;
    window.winId();  // the platform window gives the frame its size
    const QSize frame = window.frameGeometry().size();
    const clsWindowPlace place =
        CentreOverOwner(CoreRectOf(ownerRect.isValid() ? ownerRect : workArea), frame.width(),
                        frame.height(), CoreRectOf(workArea));
    window.move(place.left, place.top);
}
