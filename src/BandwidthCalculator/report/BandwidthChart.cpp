/*
 * Turns a site's groups into bars and paints them over a grid. barsOf chooses and orders the bars;
 * the constructor measures every label and figure with the font metrics of the target device and
 * from them fixes the label column, the plot's edges and the axis. height, paint and their helpers
 * only read those stored values, so the space a caller reserves by height is the space paint
 * fills. Bandwidths stay in kbps up to xOf, which converts them to the axis unit and then to a
 * position.
 */
#include "report/BandwidthChart.h"

#include "data/SiteModel.h"
#include "data/SiteTotals.h"
#include "report/PdfGeometry.h"
#include "report/ReportTexts.h"
#include "report/SiteReport.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr qreal kBarPitchPt = 15.0;
constexpr qreal kBarHeightPt = 9.5;
constexpr qreal kGapPt = 6.0;
// The bar of the other groups stands a little apart from the groups' own.
constexpr qreal kOthersGapPt = 5.0;
constexpr qreal kOutlinePt = 0.5;
constexpr qreal kGridPt = 0.3;
constexpr qreal kHatchSpacingPt = 2.5;
constexpr qreal kLabelShareOfWidth = 0.34;
constexpr int kMostTicks = 5;
const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kBarFill(0xbf, 0xbf, 0xbf);
const QColor kGrid(0xcc, 0xd1, 0xd6);

// A step of 1, 2, 2.5 or 5 times a power of ten that divides the range
// into at most a handful of ticks.
double niceStep(double range)
{
    // The range must be above zero, because log10 has no finite value at 0. A range of 37 gives
    // rough 7.4 and magnitude 1; 1, 2, 2.5 and 5 are too small, so the step is 10.
    const double rough = range / kMostTicks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * magnitude >= rough)
            return factor * magnitude;
    }
    // The factor 10 already covers rough, which lies below ten times its own power of ten; this
    // return is left for a rounding slip in log10 or pow.
    return 10.0 * magnitude;
}

// Diagonal lines drawn one by one: a pattern brush would be scaled to the
// writer's pixels, far too fine to see.
void paintHatching(QPainter& painter, const QRectF& shape)
{
    // The saved state brings back the caller's clip and pen. The lines rise by the height of the
    // shape over the same width, so the first starts one height left of it, and the clip cuts off
    // what sticks out.
    painter.save();
    painter.setClipRect(shape);
    painter.setPen(QPen(kInk, reportPoints(kGridPt)));
    const qreal spacing = reportPoints(kHatchSpacingPt);
    for (qreal x = shape.left() - shape.height(); x < shape.right(); x += spacing)
        painter.drawLine(QPointF(x, shape.bottom()), QPointF(x + shape.height(), shape.top()));
    painter.restore();
}

QString tickText(double value)
{
    // Six significant digits without trailing zeros: 10 stays "10", and a product such as 3 x 0.2,
    // which is not exactly 0.6 in binary, still reads "0.6".
    return QString::number(value, 'g', 6);
}

} // namespace

QVector<ChartBar> BandwidthChart::barsOf(const QVector<StructDeviceItem>& groups, int largest)
{
    // Positions are sorted instead of the groups, so the caller's list keeps its order and no
    // group is copied.
    QVector<int> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&groups](int left, int right) { return groupBandwidth(groups[left]) > groupBandwidth(groups[right]); });
    // A single leftover group is shown as itself rather than as "1 other".
    const int shown = order.size() <= largest + 1 ? order.size() : largest;
    QVector<ChartBar> bars;
    for (int index = 0; index < shown; ++index) {
        const StructDeviceItem& group = groups[order[index]];
        bars.append({group.channelName, groupBandwidth(group), false});
    }
    // With largest = 12, 13 groups give 13 bars of their own, while 14 give 12 and one bar for the
    // other 2. The summed bar is appended last, which plotHeight relies on.
    if (shown < order.size()) {
        double others = 0.0;
        for (int index = shown; index < order.size(); ++index)
            others += groupBandwidth(groups[order[index]]);
        bars.append({ReportTexts::otherGroups(order.size() - shown), others, true});
    }
    return bars;
}

QString BandwidthChart::figure(double kbps)
{
    // A negative bandwidth is shown as zero.
    const BandwidthFigure shown = bandwidthFigure(std::max(0.0, kbps));
    return shown.value + QLatin1Char(' ') + reportUnitName(shown.unit);
}

BandwidthChart::BandwidthChart(QVector<ChartBar> bars, const QFont& font, QPaintDevice* device, qreal width)
    : m_bars(std::move(bars))
    , m_font(font)
    , m_device(device)
    , m_width(width)
{
    const QFontMetricsF metrics(m_font, m_device);
    m_lineHeight = metrics.height();
    m_ascent = metrics.ascent();
    qreal widestLabel = 0.0;
    qreal widestFigure = 0.0;
    double largest = 0.0;
    for (const ChartBar& bar : m_bars) {
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(bar.label));
        widestFigure = std::max(widestFigure, metrics.horizontalAdvance(figure(bar.kbps)));
        largest = std::max(largest, bar.kbps);
    }
    // A label wider than this share of the width is cut with an ellipsis in paintBar.
    m_labelWidth = std::min(widestLabel, m_width * kLabelShareOfWidth);
    m_plotLeft = m_labelWidth + reportPoints(kGapPt);
    // The figures stand to the right of their bars, so the widest one is kept free beyond the
    // longest possible bar.
    m_plotRight = m_width - widestFigure - reportPoints(kGapPt);
    m_axis = axisFor(largest);
}

BandwidthChart::Axis BandwidthChart::axisFor(double largestKbps)
{
    Axis axis;
    const BandwidthUnit unit = bandwidthUnitFor(largestKbps);
    axis.unitKbps = kbpsPer(unit);
    axis.unitName = reportUnitName(unit);
    const double largest = largestKbps / axis.unitKbps;
    // Also true for NaN. The default step and maximum of 1 then stay, so niceStep never sees a
    // zero range and xOf never divides by zero.
    if (!(largest > 0.0))
        return axis;
    axis.step = niceStep(largest);
    // The axis ends on a whole step at or above the largest bar: for 4.8 units niceStep gives 1,
    // and the maximum becomes 5.
    axis.maximum = std::ceil(largest / axis.step) * axis.step;
    return axis;
}

qreal BandwidthChart::plotHeight() const
{
    const bool others = !m_bars.isEmpty() && m_bars.last().others;
    return m_bars.size() * reportPoints(kBarPitchPt) + (others ? reportPoints(kOthersGapPt) : 0.0);
}

qreal BandwidthChart::barTop(int index) const
{
    return index * reportPoints(kBarPitchPt) + (m_bars.at(index).others ? reportPoints(kOthersGapPt) : 0.0);
}

qreal BandwidthChart::height() const
{
    // The half gap and the line below the plot hold the tick labels, at the place where paintGrid
    // puts them.
    return plotHeight() + reportPoints(kGapPt) / 2 + m_lineHeight;
}

qreal BandwidthChart::xOf(double kbps) const
{
    const double share = std::clamp(kbps / m_axis.unitKbps / m_axis.maximum, 0.0, 1.0);
    return m_plotLeft + share * (m_plotRight - m_plotLeft);
}

void BandwidthChart::paint(QPainter& painter, const QPointF& topLeft) const
{
    // The grid goes first, so that the bars and the white patches behind the figures cover it.
    painter.save();
    painter.setFont(m_font);
    paintGrid(painter, topLeft);
    for (int index = 0; index < m_bars.size(); ++index)
        paintBar(painter, m_bars.at(index), index, topLeft);
    painter.restore();
}

void BandwidthChart::paintGrid(QPainter& painter, const QPointF& topLeft) const
{
    const qreal plotBottom = topLeft.y() + plotHeight();
    const qreal labelBaseline = plotBottom + reportPoints(kGapPt) / 2 + m_ascent;
    const QFontMetricsF metrics(m_font, m_device);
    // The maximum is a multiple of the step, but the division may come out just under the whole
    // number; rounding keeps the last tick.
    const int ticks = static_cast<int>(std::lround(m_axis.maximum / m_axis.step));
    for (int tick = 0; tick <= ticks; ++tick) {
        const double value = tick * m_axis.step;
        const qreal x = topLeft.x() + xOf(value * m_axis.unitKbps);
        painter.setPen(QPen(tick == 0 ? kInk : kGrid, reportPoints(tick == 0 ? kOutlinePt : kGridPt)));
        painter.drawLine(QPointF(x, topLeft.y()), QPointF(x, plotBottom));
        QString text = tickText(value);
        if (tick == ticks)
            text += QLatin1Char(' ') + m_axis.unitName;
        const qreal advance = metrics.horizontalAdvance(text);
        // Numbers are centred under their tick. The last text also carries the unit, so it ends
        // where the bare number would end and grows to the left, not past the plot.
        const qreal left = tick == ticks ? x - advance + metrics.horizontalAdvance(tickText(value)) / 2 : x - advance / 2;
        painter.setPen(kInk);
        painter.drawText(QPointF(left, labelBaseline), text);
    }
}

void BandwidthChart::paintBar(QPainter& painter, const ChartBar& bar, int index, const QPointF& topLeft) const
{
    const qreal pitch = reportPoints(kBarPitchPt);
    const qreal barHeight = reportPoints(kBarHeightPt);
    const qreal top = topLeft.y() + barTop(index) + (pitch - barHeight) / 2;
    // Centres the line of text on the middle of the bar: half a line up to its top, then the
    // ascent down to the baseline.
    const qreal baseline = top + barHeight / 2 + m_ascent - m_lineHeight / 2;
    const QFontMetricsF metrics(m_font, m_device);

    painter.setPen(kInk);
    const QString label = metrics.elidedText(bar.label, Qt::ElideRight, m_labelWidth);
    painter.drawText(QPointF(topLeft.x() + m_labelWidth - metrics.horizontalAdvance(label), baseline), label);

    const qreal left = topLeft.x() + m_plotLeft;
    const QRectF shape(left, top, topLeft.x() + xOf(bar.kbps) - left, barHeight);
    if (bar.others)
        paintHatching(painter, shape);
    else
        painter.fillRect(shape, kBarFill);
    painter.setPen(QPen(kInk, reportPoints(kOutlinePt)));
    // Without a brush the outline leaves the grey or the hatching inside it visible.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shape);

    // The figure stands on white, clear of the grid lines behind it.
    const QString value = figure(bar.kbps);
    const QPointF valueOrigin(shape.right() + reportPoints(kGapPt) / 2, baseline);
    // 1.2 points, less than the 3 points between bar and figure, so the white patch does not touch
    // the outline.
    const qreal margin = reportPoints(kGridPt) * 4;
    painter.fillRect(QRectF(valueOrigin.x() - margin, top, metrics.horizontalAdvance(value) + 2 * margin, barHeight), Qt::white);
    painter.setPen(kInk);
    painter.drawText(valueOrigin, value);
}
