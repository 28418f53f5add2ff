#pragma once

#include "report/ReportKind.h"
#include "report/SiteReport.h"

#include <QImage>
#include <QString>

#include <functional>

// The reports of a site written to files, for the window's export menu and the
// command line alike. Each is written in full beside its place and then put
// there, so a failed or cancelled report leaves whatever was there before.
namespace ReportFiles {

// A picture of the window, asked for only when a picture is to be written.
using WindowPicture = std::function<QImage()>;

ReportOutcome write(ReportKind kind, const SiteReport& report, const QString& path, const ReportProgress& progress,
                    const WindowPicture& picture);

ReportOutcome writePdf(const SiteReport& report, const QString& path, const ReportProgress& progress);
ReportOutcome writePicture(const QImage& picture, const QString& path);
// The camera schedule: every group as a CSV row, UTF-8 with a byte order mark.
ReportOutcome writeSchedule(const SiteReport& report, const QString& path);

} // namespace ReportFiles
