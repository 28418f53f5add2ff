#pragma once

#include "data/DeviceRecords.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;
class QPaintDevice;

// One bar of the chart: a group, or the groups left over taken together.
struct ChartBar
{
    QString label;
    double kbps = 0.0;
    bool others = false;
};

// A horizontal bar chart of the groups' bandwidth, painted as vector graphics.
// It reads in black and white: grey bars with black outlines, the leftover
// groups hatched, every bar named and labelled with its figure.
class BandwidthChart
{
public:
    // The largest groups, largest first and in card order among equals, and
    // the others summed into one bar when there is more than one of them.
    static QVector<ChartBar> barsOf(const QVector<StructDeviceItem>& groups, int largest);
    // A bandwidth as the window spells it: one decimal in Kbps, Mbps or Gbps.
    static QString figure(double kbps);

    BandwidthChart(QVector<ChartBar> bars, const QFont& font, QPaintDevice* device, qreal width);

    qreal height() const;
    void paint(QPainter& painter, const QPointF& topLeft) const;

private:
    struct Axis
    {
        double unitKbps = 1.0;
        QString unitName;
        double step = 1.0;
        double maximum = 1.0;
    };
    static Axis axisFor(double largestKbps);
    qreal xOf(double kbps) const;
    qreal plotHeight() const;
    qreal barTop(int index) const;
    void paintGrid(QPainter& painter, const QPointF& topLeft) const;
    void paintBar(QPainter& painter, const ChartBar& bar, int index, const QPointF& topLeft) const;

    QVector<ChartBar> m_bars;
    QFont m_font;
    QPaintDevice* m_device = nullptr;
    qreal m_width = 0.0;
    qreal m_labelWidth = 0.0;
    qreal m_plotLeft = 0.0;
    qreal m_plotRight = 0.0;
    qreal m_lineHeight = 0.0;
    qreal m_ascent = 0.0;
    Axis m_axis;
};
