/*
 * Paints a title-bar glyph on a transparent pixmap, once for the Normal and once for the Active
 * mode, and returns both in one QIcon.
 */
#include "Pantile/widgets/Icons/TitleBarIcons.h"

#include <QPainter>
#include <QPixmap>

namespace aptui {

namespace {
constexpr int kSide = 32;

// The coordinates are fixed for a side of 32 and do not scale with kSide. The caller sets the pen
// first.
void drawGlyph(QPainter& painter, TitleBarIcon kind)
{
    switch (kind) {
    case TitleBarIcon::Minimize:
        painter.drawLine(QPointF(10, 16.5), QPointF(22, 16.5));
        break;
    case TitleBarIcon::Maximize:
        painter.drawRect(QRectF(10.5, 10.5, 11, 11));
        break;
    case TitleBarIcon::Restore:
        // The front window is a full square; the polyline traces just the part of the rear one
        // that shows, from the front's top edge round to its right edge.
        painter.drawRect(QRectF(9.5, 12.5, 9, 9));
        painter.drawPolyline(QPolygonF({QPointF(12.5, 12.5), QPointF(12.5, 9.5), QPointF(21.5, 9.5),
                                        QPointF(21.5, 18.5), QPointF(18.5, 18.5)}));
        break;
    case TitleBarIcon::Close:
        painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    case TitleBarIcon::Menu:
        for (qreal y : {11.5, 16.5, 21.5})
            painter.drawLine(QPointF(10, y), QPointF(22, y));
        break;
    }
}
} // namespace

QIcon titleBarIcon(TitleBarIcon kind, const QColor& color)
{
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) {
        QPixmap pixmap(kSide, kSide);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Close alone changes colour in the Active mode, to white; the other glyphs look the same
        // in both.
        const QColor stroke = (mode == QIcon::Active && kind == TitleBarIcon::Close) ? QColor(Qt::white) : color;
        painter.setPen(QPen(stroke, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawGlyph(painter, kind);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}

} // namespace aptui
