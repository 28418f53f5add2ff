#pragma once

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;
class QPaintDevice;

struct TableColumn
{
    QString heading;
    // Figures, set flush right.
    bool alignedRight = false;
    // Texts that may wrap when the table is too wide for the page.
    bool wrapsWhenNarrow = false;
};

// A table of a PDF report: rows of texts under a head that names the columns.
// The columns share the width by what they hold; a text too wide for its
// column wraps onto more lines.
class ReportTable
{
public:
    // Each row holds one text for each column.
    ReportTable(const QVector<TableColumn>& columns, const QVector<QStringList>& rows, const QFont& font,
                const QFont& headFont, QPaintDevice* device, qreal width);

    int rowCount() const;
    qreal headHeight() const;
    qreal rowHeight(int row) const;
    void paintHead(QPainter& painter, const QPointF& topLeft) const;
    void paintRow(QPainter& painter, int row, const QPointF& topLeft) const;

private:
    struct Cell
    {
        QString text;
        qreal advance = 0.0;
    };
    using Row = QVector<Cell>;

    int columnCount() const;
    qreal advanceOf(const QString& text);
    void chooseColumnWidths(qreal width);
    qreal longestWord(int column);
    qreal textHeight(const Cell& cell, int column, const QFont& font) const;
    qreal left(int column) const;
    void paintCell(QPainter& painter, const Cell& cell, int column, const QPointF& cellTopLeft, bool wraps) const;

    QVector<TableColumn> m_columns;
    QFont m_font;
    QFont m_headFont;
    QPaintDevice* m_device = nullptr;
    qreal m_padding = 0.0;
    qreal m_lineHeight = 0.0;
    qreal m_ascent = 0.0;
    QVector<Row> m_rows;
    QVector<qreal> m_rowHeights;
    QVector<qreal> m_widths;
    qreal m_headHeight = 0.0;
    QHash<QString, qreal> m_advances;
};
