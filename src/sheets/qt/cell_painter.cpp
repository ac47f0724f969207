/*
 * Paints one sheet cell from a prepared clsCellPaint. It draws the background, the bottom and
 * right rules, a grey decoration, the text lines, and a warning or error mark, all clipped to the
 * given rectangle. DrawCellPaint is the entry point. The helpers draw the decoration and, when
 * printing, draw the mark as vector shapes in place of the screen's pixmaps. The painter's state
 * is saved on entry and restored at the end, so the caller's pen, brush, font and clip come back
 * unchanged.
 */
#include "sheets/qt/cell_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "dialogs/qt/qt_rect.h"
#include "model/cell_call.h"
#include "platform/qt/qt_text.h"
#include "sheets/qt/image_list.h"
#include "sheets/qt/qt_cell_style.h"

namespace {

// A cross of two bars, each a third of the size thick: twelve corners.
QPolygon ErrorSymbol(int x, int y, int size) {
    // For size 12, a is 4 and b is 8: the bars run from 4 to 8 across a 12-pixel square, and the
    // polygon traces the cross's outline clockwise from the top bar's left corner.
    const int a = size / 3;
    const int b = size - a;
    const int s = size;
    return QPolygon({QPoint(x + a, y), QPoint(x + b, y), QPoint(x + b, y + a), QPoint(x + s, y + a),
                     QPoint(x + s, y + b), QPoint(x + b, y + b), QPoint(x + b, y + s),
                     QPoint(x + a, y + s), QPoint(x + a, y + b), QPoint(x, y + b), QPoint(x, y + a),
                     QPoint(x + a, y + a)});
}

void DrawPrintedMark(QPainter& painter, const clsCellPaint& paint) {
    const int x = paint.markX;
    const int y = paint.markY;
    const int size = paint.markSize;
    // A mark with no size draws nothing.
    if (size <= 0) return;
    // Antialiasing is left on after return; the restore in DrawCellPaint turns it back.
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (paint.mark == clsCellPaint::Mark::Error) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(ErrorSymbol(x, y, size));
        return;
    }
    // A white triangle with a black outline, a black bar and a dot in it.
    const int line = std::max(size / 12, 1);
    painter.setPen(QPen(Qt::black, line));
    painter.setBrush(Qt::white);
    painter.drawPolygon(
        QPolygon({QPoint(x + size / 2, y), QPoint(x + size, y + size), QPoint(x, y + size)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // For size 24 the outline is 2 wide and the bar 3 wide, standing at x + 10 from y + 7 for 9
    // pixels, with a 3 by 3 dot at y + 19. The max with 1 keeps both visible on marks under 8
    // pixels.
    const int bar = std::max(size / 8, 1);
    painter.drawRect(x + (size - bar) / 2, y + size * 3 / 10, bar, size * 4 / 10);
    painter.drawRect(x + (size - bar) / 2, y + size * 8 / 10, bar, bar);
}

void DrawDecoration(QPainter& painter, const clsCellPaint& paint, const QRect& area) {
    const QColor grey = QtColour(kDecorationColour);
    if (paint.decoration == clsCellDecoration::QuarterPillar) {
        // For an area 20 high from top 0, the pillar starts at 14 and is 6 high; bottom() + 1 is
        // the row just past the area, since a QRect's bottom is its last pixel.
        const int top = area.top() + area.height() * 7 / 10;
        painter.fillRect(QRect(area.left(), top, area.width(), area.bottom() + 1 - top), grey);
    } else if (paint.decoration == clsCellDecoration::Diagonal) {
        painter.setPen(grey);
        painter.drawLine(area.right(), area.top(), area.left(), area.bottom());
    }
}

}  // namespace

void DrawCellPaint(QPainter& painter, const clsCellPaint& paint, const clsCellRect& clip,
                   const cuiImageList* images, bool printing) {
    // When the cell is not drawn or has no area, the painter is neither saved nor changed.
    if (!paint.draw) return;
    const QRect area = QRectOf(paint.area);
    if (area.isEmpty()) return;
    painter.save();
    // Intersects with the clip already set, such as the paint event's, so a cell never draws
    // outside either one.
    painter.setClipRect(QRectOf(clip), Qt::IntersectClip);

    if (paint.fill) painter.fillRect(area, QtColour(paint.background));
    const QColor rule = QtColour(paint.ruleColour);
    // bottom() is the area's last pixel row, so the rule is the cell's own bottom line.
    if (paint.bottomRule)
        painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), rule);
    if (paint.rightRule != clsCellPaint::Rule::None)
        painter.fillRect(QRectOf(paint.rightRuleArea), rule);
    DrawDecoration(painter, paint, area);

    const QFont font = QtCellFont(paint.font);
    painter.setFont(font);
    // Paper gets black text, white on the dark grey of a coloured cell: the engine's tints
    // (greyed fixed values in olive) would print faint or not at all on a black-and-white printer.
    const QColor printed = paint.fill ? QColor(Qt::white) : QColor(Qt::black);
    painter.setPen(printing ? printed : QtColour(paint.textColour));
    // drawText takes a baseline while each line's y is its top, so the font's ascent on this
    // device (screen or printer) is added.
    const int ascent = QFontMetrics(font, painter.device()).ascent();
    for (const clsCellPaint::TextLine& line : paint.lines) {
        if (line.text.empty()) continue;
        painter.drawText(line.x, line.y + ascent, FromCoreText(line.text));
    }

    if (paint.mark != clsCellPaint::Mark::None) {
        if (printing) {
            DrawPrintedMark(painter, paint);
        } else if (images != nullptr) {
            // On screen the mark is the image list's pixmap scaled into the mark's square; a
            // missing list or a null image leaves the cell without a mark.
            const QPixmap& image = images->Image(paint.mark == clsCellPaint::Mark::Error
                                                     ? cuiImageList::kErrorImage
                                                     : cuiImageList::kWarningImage);
            if (!image.isNull())
                painter.drawPixmap(QRect(paint.markX, paint.markY, paint.markSize, paint.markSize),
                                   image);
        }
    }
    // Undoes the clip, pen, brush, font and antialiasing set above.
    painter.restore();
}
