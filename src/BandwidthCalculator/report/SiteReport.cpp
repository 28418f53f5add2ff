/*
 * Gathers a site and its derived figures into one value that both report writers read, and spells
 * the bandwidth units.
 */
#include "report/SiteReport.h"

#include "data/BitrateCalculator.h"

#include <QCoreApplication>

SiteReport makeSiteReport(const Site& site, const QString& siteName, BitrateCalculator& calculator)
{
    SiteReport report;
    report.siteName = siteName;
    report.site = site;
    report.totals = siteTotals(site.groups);
    // Reads the totals set just above, so it has to follow them.
    report.bandwidth = bandwidthFigure(report.totals.requiredKbps);
    report.storage = storageFigure(site.groups, site.storage);
    report.proposals = proposeEncodings(calculator, codeParameterFor(site.encoding, calculator.configTables()));
    report.date = QDateTime::currentDateTime();
    report.programName = QCoreApplication::translate("BandwidthCalculator", "Bandwidth Calculator");
    // BWC_VERSION must expand to a string literal, because QStringLiteral joins it at compile
    // time.
    report.programVersion = QStringLiteral(BWC_VERSION);
    return report;
}

QString reportUnitName(BandwidthUnit unit)
{
    switch (unit) {
    case BandwidthUnit::Gbps:
        return QStringLiteral("Gbps");
    case BandwidthUnit::Mbps:
        return QStringLiteral("Mbps");
    case BandwidthUnit::Kbps:
        // Leaves the switch for the return below, which gives every path a result.
        break;
    }
    return QStringLiteral("kbps");
}
