#pragma once

#include "report/SiteReport.h"

#include <QString>

class QWidget;

// The reports of a site written to files, for the window's export menu and the
// command line alike. Each is written in full beside its place and then put
// there, so a failed or cancelled report leaves whatever was there before.
namespace ReportFiles {

bool writePdf(const SiteReport& report, const QString& path, const ReportProgress& progress, QString& error);
bool writeWorkbook(const SiteReport& report, const QString& path, const ReportProgress& progress, QString& error);
// A PNG of the widget as it is shown.
bool writePicture(QWidget* widget, const QString& path, QString& error);

} // namespace ReportFiles
