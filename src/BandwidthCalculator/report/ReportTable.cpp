/*
 * Measures a table once and then paints its head and rows one at a time wherever the caller puts
 * them. The constructor does all the measuring in a fixed order: the cell texts, then the column
 * widths drawn from them, then the heights, which depend on the widths. Painting changes none of
 * this, so rows can be painted in any order and on any page. Measuring and painting must agree on
 * when a cell wraps, or texts would run out of their rows.
 */
#include "report/ReportTable.h"

#include "report/PdfGeometry.h"
#include "report/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

constexpr qreal kPaddingPt = 3.0;
constexpr qreal kHeadRulePt = 0.8;
constexpr qreal kRowRulePt = 0.3;
// Texts of a file are shown as they stand, but a cell is no place for an essay.
constexpr int kLongestCellText = 120;
const QColor kTextColour(0x1a, 0x1a, 0x1a);
const QColor kHeadColour(0xe6, 0xe9, 0xed);
const QColor kHeadRuleColour(0x4a, 0x55, 0x60);
const QColor kRowRuleColour(0xb4, 0xbb, 0xc2);

QString cellText(const QString& text)
{
    // Line breaks and runs of blanks become single blanks, so a cell starts as one line and can be
    // split into words at each blank.
    const QString line = text.simplified();
    if (line.size() <= kLongestCellText)
        return line;
    // One character is given up for the ellipsis, so a cut text is exactly as long as the limit.
    return line.left(kLongestCellText - 1) + QChar(0x2026);
}

qreal widestWord(const QString& text, const QFontMetricsF& metrics)
{
    qreal widest = 0.0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

qreal sum(const QVector<qreal>& widths)
{
    return std::accumulate(widths.cbegin(), widths.cend(), 0.0);
}

// Spreads room over the columns in proportion to the weights given.
void spread(QVector<qreal>& widths, const QVector<qreal>& weights, qreal room)
{
    // The widths may serve as their own weights: the total is taken first, and each weight is read
    // before its width changes. Widths of 100 and 300 with room for 100 more become 125 and 375.
    // Without any weight nothing is shared out, which also avoids dividing by zero.
    const qreal total = sum(weights);
    if (total <= 0.0)
        return;
    for (int column = 0; column < widths.size(); ++column)
        widths[column] += room * weights[column] / total;
}

} // namespace

ReportTable::ReportTable(const QVector<TableColumn>& columns, const QVector<QStringList>& rows, const QFont& font,
                         const QFont& headFont, QPaintDevice* device, qreal width)
    : m_columns(columns)
    , m_font(font)
    , m_headFont(headFont)
    , m_device(device)
    , m_padding(reportPoints(kPaddingPt))
{
    const QFontMetricsF metrics(m_font, m_device);
    m_lineHeight = metrics.height();
    m_ascent = metrics.ascent();

    m_rows.reserve(rows.size());
    for (const QStringList& texts : rows) {
        Row row(columnCount());
        for (int column = 0; column < columnCount(); ++column) {
            // A row with fewer texts than there are columns gets empty cells, and texts beyond the
            // last column are dropped.
            row[column].text = cellText(texts.value(column));
            row[column].advance = advanceOf(row[column].text);
        }
        m_rows.append(row);
    }
    chooseColumnWidths(width);

    m_headHeight = 0.0;
    // The advance of 0 is only a filler, since textHeight reads nothing but the text of the cell.
    for (int column = 0; column < columnCount(); ++column)
        m_headHeight = std::max(m_headHeight, textHeight({m_columns[column].heading, 0.0}, column, m_headFont));
    m_headHeight += 2 * m_padding;

    m_rowHeights.reserve(m_rows.size());
    for (const Row& row : m_rows) {
        qreal height = m_lineHeight;
        for (int column = 0; column < columnCount(); ++column) {
            // Only a cell wider than its column is laid out to find its height, the rest being one
            // line high. paintRow makes the same test, and the two must stay alike.
            if (row[column].advance > m_widths[column] - 2 * m_padding)
                height = std::max(height, textHeight(row[column], column, m_font));
        }
        m_rowHeights.append(height + 2 * m_padding);
    }
}

int ReportTable::columnCount() const
{
    return m_columns.size();
}

int ReportTable::rowCount() const
{
    return m_rows.size();
}

qreal ReportTable::headHeight() const
{
    return m_headHeight;
}

qreal ReportTable::rowHeight(int row) const
{
    return m_rowHeights.at(row);
}

// Many cells repeat a text (types, encodings, resolutions): each is measured once.
qreal ReportTable::advanceOf(const QString& text)
{
    // The key is the text alone, without its font, so only texts set in m_font may be measured
    // here. Headings are measured with their own metrics.
    auto found = m_advances.constFind(text);
    if (found != m_advances.constEnd())
        return found.value();
    const qreal advance = QFontMetricsF(m_font, m_device).horizontalAdvance(text);
    m_advances.insert(text, advance);
    return advance;
}

// Every column first gets its widest text and its heading on one line; when
// that is too wide, headings wrap at their blanks; when that still is, the
// text columns give way and their texts wrap. Room left over widens all.
void ReportTable::chooseColumnWidths(qreal width)
{
    const QFontMetricsF headMetrics(m_headFont, m_device);
    m_widths = QVector<qreal>(columnCount());
    QVector<qreal> widest(columnCount());
    QVector<qreal> heading(columnCount());
    QVector<qreal> headingWord(columnCount());
    for (int column = 0; column < columnCount(); ++column) {
        for (const Row& row : m_rows)
            widest[column] = std::max(widest[column], row[column].advance);
        // From here on widths include the padding on both sides, while a cell's advance does not.
        widest[column] += 2 * m_padding;
        heading[column] = headMetrics.horizontalAdvance(m_columns[column].heading) + 2 * m_padding;
        headingWord[column] = widestWord(m_columns[column].heading, headMetrics) + 2 * m_padding;
    }

    for (int column = 0; column < columnCount(); ++column)
        m_widths[column] = std::max(widest[column], heading[column]);
    if (sum(m_widths) <= width) {
        spread(m_widths, m_widths, width - sum(m_widths));
        return;
    }

    QVector<qreal> wrappedHeadings(columnCount());
    for (int column = 0; column < columnCount(); ++column) {
        m_widths[column] = std::max(widest[column], headingWord[column]);
        // What a column still lacks for its heading on one line. With texts 60 wide, a heading of
        // 90 and its longest word 50, the column gets 60 and lacks 30; a column whose texts are
        // wider than its heading lacks nothing.
        wrappedHeadings[column] = std::max(0.0, heading[column] - m_widths[column]);
    }
    if (sum(m_widths) <= width) {
        const qreal room = width - sum(m_widths);
        if (room >= sum(wrappedHeadings)) {
            for (int column = 0; column < columnCount(); ++column)
                m_widths[column] += wrappedHeadings[column];
            spread(m_widths, m_widths, width - sum(m_widths));
        } else {
            // The room goes only to columns whose headings wrap: a room of 20 over lacks of 30 and
            // 10 gives them 15 and 5.
            spread(m_widths, wrappedHeadings, room);
        }
        return;
    }

    // The text columns are cut down to one common width, the widest first,
    // each no narrower than the longest word of its texts, so that words stay
    // whole; where that leaves too little room, no narrower than its
    // heading's longest word while there is room.
    qreal kept = 0.0;
    // Columns that may not wrap keep a floor of 0, so the sum of the floors counts the text
    // columns alone; the others are counted in kept.
    QVector<qreal> floors(columnCount());
    for (int column = 0; column < columnCount(); ++column) {
        if (m_columns[column].wrapsWhenNarrow)
            floors[column] = std::min(m_widths[column], std::max(headingWord[column], longestWord(column)));
        else
            kept += m_widths[column];
    }
    if (kept + sum(floors) > width) {
        for (int column = 0; column < columnCount(); ++column)
            floors[column] = std::min(floors[column], headingWord[column]);
    }
    // The width the text columns take together under a common cap. It never shrinks as the cap
    // grows, which the search by halves below relies on.
    auto cutTo = [this, &floors](qreal cap) {
        qreal total = 0.0;
        for (int column = 0; column < columnCount(); ++column) {
            if (m_columns[column].wrapsWhenNarrow)
                total += std::max(floors[column], std::min(m_widths[column], cap));
        }
        return total;
    };
    // With text columns of 300 and 100, low floors and a room of 300, the search closes in on a
    // cap of 200: the wide column is cut to 200 and the narrow one keeps its 100.
    const qreal room = width - kept;
    qreal low = 0.0;
    qreal high = *std::max_element(m_widths.cbegin(), m_widths.cend());
    for (int step = 0; step < 40; ++step) {
        // The bound to move is chosen by the test. So low is a cap that was found to fit, or still
        // 0 when none did, in which case the columns end up at their floors.
        const qreal middle = (low + high) / 2;
        (cutTo(middle) <= room ? low : high) = middle;
    }
    for (int column = 0; column < columnCount(); ++column) {
        if (m_columns[column].wrapsWhenNarrow)
            m_widths[column] = std::max(floors[column], std::min(m_widths[column], low));
    }
    // What the cut leaves over or still lacks is shared by all columns.
    const qreal scale = width / sum(m_widths);
    // Columns adding up to 600 on a width of 500 all shrink to five sixths. Even a column not
    // meant to wrap can then become narrower than its texts, and those cells wrap after all.
    for (qreal& columnWidth : m_widths)
        columnWidth *= scale;
}

qreal ReportTable::longestWord(int column)
{
    // The words go through the same cache as whole texts, which is why this method is not const.
    qreal longest = 0.0;
    for (const Row& row : m_rows) {
        for (const QString& word : row[column].text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, advanceOf(word));
    }
    return longest + 2 * m_padding;
}

qreal ReportTable::textHeight(const Cell& cell, int column, const QFont& font) const
{
    return wrappedTextHeight(cell.text, font, m_widths[column] - 2 * m_padding, m_device);
}

qreal ReportTable::left(int column) const
{
    return std::accumulate(m_widths.cbegin(), m_widths.cbegin() + column, 0.0);
}

void ReportTable::paintHead(QPainter& painter, const QPointF& topLeft) const
{
    const qreal width = sum(m_widths);
    painter.fillRect(QRectF(topLeft, QSizeF(width, m_headHeight)), kHeadColour);
    painter.setPen(kTextColour);
    for (int column = 0; column < columnCount(); ++column) {
        const QRectF text(topLeft.x() + left(column) + m_padding, topLeft.y() + m_padding,
                          m_widths[column] - 2 * m_padding, m_headHeight - 2 * m_padding);
        // Headings stand on the foot of the head, so a short one lines up with the last line of a
        // wrapped neighbour.
        const Qt::Alignment alignment = (m_columns[column].alignedRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom;
        paintWrappedText(painter, text, m_headFont, m_columns[column].heading, alignment);
    }
    painter.setPen(QPen(kHeadRuleColour, reportPoints(kHeadRulePt)));
    painter.drawLine(topLeft, topLeft + QPointF(width, 0.0));
    painter.drawLine(topLeft + QPointF(0.0, m_headHeight), topLeft + QPointF(width, m_headHeight));
}

void ReportTable::paintRow(QPainter& painter, int row, const QPointF& topLeft) const
{
    const Row& cells = m_rows.at(row);
    const qreal height = m_rowHeights.at(row);
    // Cells on one line are drawn with this font and pen, as paintCell sets neither for them.
    painter.setFont(m_font);
    painter.setPen(kTextColour);
    qreal x = topLeft.x();
    for (int column = 0; column < columnCount(); ++column) {
        // The advance was measured in the constructor, so nothing is measured again for a cell on
        // one line.
        const bool wraps = cells[column].advance > m_widths[column] - 2 * m_padding;
        paintCell(painter, cells[column], column, QPointF(x, topLeft.y()), wraps);
        x += m_widths[column];
    }
    painter.setPen(QPen(kRowRuleColour, reportPoints(kRowRulePt)));
    // After the last column x is the right edge of the table, where the rule ends.
    painter.drawLine(QPointF(topLeft.x(), topLeft.y() + height), QPointF(x, topLeft.y() + height));
}

// A cell on one line is set at its baseline, which is much quicker than
// laying out a rectangle of text: a large site has thousands of cells.
void ReportTable::paintCell(QPainter& painter, const Cell& cell, int column, const QPointF& cellTopLeft, bool wraps) const
{
    const qreal inner = m_widths[column] - 2 * m_padding;
    if (wraps) {
        const QRectF text(cellTopLeft + QPointF(m_padding, m_padding), QSizeF(inner, 0.0));
        const Qt::Alignment alignment = m_columns[column].alignedRight ? Qt::AlignRight : Qt::AlignLeft;
        paintWrappedText(painter, text, m_font, cell.text, alignment | Qt::AlignTop);
        return;
    }
    // In an inner width of 80, a right-aligned text of 50 starts 30 further in. The ascent is
    // added because drawText takes the baseline at a point, not the top of the text.
    const qreal x = cellTopLeft.x() + m_padding + (m_columns[column].alignedRight ? inner - cell.advance : 0.0);
    painter.drawText(QPointF(x, cellTopLeft.y() + m_padding + m_ascent), cell.text);
}
