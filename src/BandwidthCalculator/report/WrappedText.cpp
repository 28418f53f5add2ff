/*
 * Sets text in lines of a limited width, either to measure the height it takes or to paint it.
 * Both functions go through layOut(), so a text measured with the same font, width and device
 * takes that height when painted.
 */
#include "report/WrappedText.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace {

qreal layOut(QTextLayout& layout, qreal width, Qt::Alignment alignment)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal height = 0.0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1.0, width));
        line.setPosition(QPointF(0.0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// Line breaks in a text stay line breaks.
QString withLineSeparators(QString text)
{
    // QTextLayout does not break at a plain newline, only at the separator character.
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

qreal wrappedTextHeight(const QString& text, const QFont& font, qreal width, QPaintDevice* device)
{
    QTextLayout layout(withLineSeparators(text), font, device);
    return layOut(layout, width, Qt::AlignLeft);
}

void paintWrappedText(QPainter& painter, const QRectF& room, const QFont& font, const QString& text,
                      Qt::Alignment alignment)
{
    QTextLayout layout(withLineSeparators(text), font, painter.device());
    const qreal height = layOut(layout, room.width(), alignment);
    qreal top = room.top();
    // In a room from 10 to 110, text 30 high starts at 80; text taller than the room starts above
    // its top.
    if (alignment & Qt::AlignBottom)
        top = room.bottom() - height;
    painter.setFont(font);
    layout.draw(&painter, QPointF(room.left(), top));
}
