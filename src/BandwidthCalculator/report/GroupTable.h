#pragma once

#include "data/DeviceRecords.h"
#include "report/ReportTexts.h"

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QString>
#include <QVector>

#include <array>

class QPainter;
class QPaintDevice;

// The table of a site's groups in a PDF report: one row per group in card
// order under a head that names the columns. The columns share the width by
// what they hold; a text too wide for its column wraps onto more lines.
class GroupTable
{
public:
    GroupTable(const QVector<StructDeviceItem>& groups, const QFont& font, const QFont& headFont,
               QPaintDevice* device, qreal width);

    int rowCount() const;
    qreal headHeight() const;
    qreal rowHeight(int row) const;
    void paintHead(QPainter& painter, const QPointF& topLeft) const;
    void paintRow(QPainter& painter, int row, const QPointF& topLeft) const;

    // The texts a group shows in the table, in column order.
    static std::array<QString, kGroupColumnCount> cellsOf(const StructDeviceItem& group);

private:
    struct Cell
    {
        QString text;
        qreal advance = 0.0;
    };
    using Row = std::array<Cell, kGroupColumnCount>;

    qreal advanceOf(const QString& text);
    void chooseColumnWidths(qreal width);
    qreal textHeight(const Cell& cell, int column, const QFont& font) const;
    qreal left(int column) const;
    void paintCell(QPainter& painter, const Cell& cell, int column, const QPointF& cellTopLeft, bool wraps) const;

    QFont m_font;
    QFont m_headFont;
    QPaintDevice* m_device = nullptr;
    qreal m_padding = 0.0;
    qreal m_lineHeight = 0.0;
    qreal m_ascent = 0.0;
    QVector<Row> m_rows;
    QVector<qreal> m_rowHeights;
    std::array<QString, kGroupColumnCount> m_headings;
    std::array<qreal, kGroupColumnCount> m_widths {};
    qreal m_headHeight = 0.0;
    QHash<QString, qreal> m_advances;
};
