#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

// Text set in lines of a given width: broken at blanks where it can, and
// anywhere where a word alone is too wide, so that nothing runs into the
// next column.
qreal wrappedTextHeight(const QString& text, const QFont& font, qreal width, QPaintDevice* device);
void paintWrappedText(QPainter& painter, const QRectF& room, const QFont& font, const QString& text,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
