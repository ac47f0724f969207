#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

#include "platform/host.h"

// The desktop work area (the screen without its panels) of the screen that shows point; without a
// screen, a 1024 x 768 one.
cmcRect WorkAreaAt(const QPoint& point);

// A rectangle on the desktop as the core's placement rules take it.
cmcRect CoreRectOf(const QRect& rect);

// Moves window, frame included, to the middle of owner (the work area without one), kept inside
// the owner's work area.
void MoveCentredOverOwner(QWidget& window, const QWidget* owner);
