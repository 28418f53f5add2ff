#pragma once

#include "data/SiteEstimates.h"
#include "data/SiteModel.h"
#include "data/SiteTotals.h"
#include "report/ReportKind.h"

#include <QDateTime>
#include <QString>

#include <functional>

class BitrateCalculator;
class QIODevice;

// Everything a report hands a customer about a site, worked out once from the
// site the window shows: the same totals, storage and proposals as the window.
struct SiteReport
{
    // The name the window gives the site.
    QString siteName;
    Site site;
    SiteTotals totals;
    BandwidthFigure bandwidth;
    StorageFigure storage;
    EncodingProposals proposals;
    QDateTime date;
    QString programName;
    QString programVersion;
};

// The proposals are the calculator's, as the window's encoding section shows them.
SiteReport makeSiteReport(const Site& site, const QString& siteName, BitrateCalculator& calculator);

// The unit names a report spells: "kbps", "Mbps", "Gbps".
QString reportUnitName(BandwidthUnit unit);

// Told of the progress of a long report: steps done out of all; false cancels.
using ReportProgress = std::function<bool(int done, int total)>;

// An A4 PDF report onto the device.
ReportOutcome writePdfReport(const SiteReport& report, QIODevice& device, const ReportProgress& progress);

// An Excel workbook at the path, written to a file beside it and renamed into
// place: a cancelled or failed workbook leaves nothing.
ReportOutcome writeWorkbook(const SiteReport& report, const QString& path, const ReportProgress& progress);
