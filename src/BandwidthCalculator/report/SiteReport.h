#pragma once

#include "data/SiteEstimates.h"
#include "data/SiteModel.h"
#include "data/SiteTotals.h"

#include <QDateTime>
#include <QString>

#include <functional>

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

SiteReport makeSiteReport(const Site& site, const QString& siteName);

// The unit names a report spells: "Kbps", "Mbps", "Gbps".
QString reportUnitName(BandwidthUnit unit);

// Told of the progress of a long report: steps done out of all; false cancels.
using ReportProgress = std::function<bool(int done, int total)>;

// An A4 PDF report onto the device (a QSaveFile that the caller commits).
// false when it was cancelled (error empty) or failed (error says why).
bool writePdfReport(const SiteReport& report, QIODevice& device, const ReportProgress& progress, QString& error);

// An Excel workbook at the path, written to a file beside it and renamed into
// place: a cancelled or failed workbook leaves nothing. false as above.
bool writeWorkbook(const SiteReport& report, const QString& path, const ReportProgress& progress, QString& error);
