#pragma once

#include "data/DeviceRecords.h"

#include <QLocale>
#include <QString>
#include <QVector>

// The figures a site adds up to: its channel counts and the network bandwidth
// it needs. Every page and report takes them from here, so they all round alike.
struct SiteTotals
{
    int channels = 0;
    int ipcChannels = 0;
    int dvrChannels = 0;
    // The groups' bandwidth added up, kbps.
    double groupsKbps = 0.0;
    // The link the site needs: the groups may fill only 7 tenths of it (the
    // link rule). Whole kbps.
    double requiredKbps = 0.0;
};

enum class BandwidthUnit {
    Kbps,
    Mbps,
    Gbps
};

// The required bandwidth as the summary shows it: a figure with one decimal in
// the largest unit it exceeds (1024 steps), rounded up to the next tenth.
struct BandwidthFigure
{
    QString value;
    BandwidthUnit unit = BandwidthUnit::Kbps;
    // The figure that value stands for, the same but above 999.9 Gbps, where
    // the summary shows 999.9.
    QString fullValue;
};

// A rate or a bandwidth in kbps as every card, field and report shows it: the
// value held, rounded to hundredths, with no trailing zeros ("4915.2", "4096").
// The totals add up the values held, not the texts.
QString rateText(double kbps, const QLocale& locale = QLocale::c());

// kbps of a whole group: rate x channels x streams.
double groupBandwidth(const StructDeviceItem& group);

SiteTotals siteTotals(const QVector<StructDeviceItem>& groups);

BandwidthFigure bandwidthFigure(double requiredKbps);

// The largest unit that a bandwidth exceeds, and the kbps in one of a unit.
BandwidthUnit bandwidthUnitFor(double kbps);
double kbpsPer(BandwidthUnit unit);
