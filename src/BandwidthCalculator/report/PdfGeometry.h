#pragma once

#include <QtGlobal>

// A PDF report is laid out in the device pixels of its writer: fine enough
// that text set at small sizes keeps the advances of its font.
constexpr int kReportDpi = 1200;

// Device pixels of a length in points.
constexpr qreal reportPoints(qreal points)
{
    return points * kReportDpi / 72.0;
}
