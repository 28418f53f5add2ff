/*
 * Checks a site file or writes a report of it from the command line. Control enters at
 * runBatchReport, which brings the application shell up in batch mode and then hands over to the
 * check or the report. Both read the file into a session of their own and turn a refusal into one
 * line on standard error. They take their language from the shell, so it must be initialized
 * before either is called.
 */
#include "cli/BatchReport.h"

#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/FileAccess.h"
#include "cli/NetworkCheck.h"
#include "report/ReportFiles.h"
#include "site/SiteSession.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QSize kReportWindowSize(1200, 750);

// A batch report says what went wrong, and what it did without, and nothing
// else.
void reportOnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug, information and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

QImage pictureOfTheWindowWith(const QString& siteFile)
{
    BandwidthCalculator window;
    QString error;
    window.siteDocument()->read(siteFile, error);
    window.resize(kReportWindowSize);
    // The window has to be shown and its pending events handled before the grab, so that it is
    // laid out at the report size.
    window.show();
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

// Error texts may span several lines; simplified() folds line breaks and runs of spaces into
// single spaces, which keeps the promise of one line.
int fail(const QString& message)
{
    QTextStream(stderr) << message.simplified() << '\n';
    return 1;
}

} // namespace

int runBatchReport(int argc, char** argv, const CommandLine& commandLine)
{
    // Installed before the shell is set up, so that messages from its start are filtered too.
    qInstallMessageHandler(reportOnlyFailures);
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initializeForBatch(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("BandwidthCalculator"),
                             commandLine.language);
    hull->setAppName(BandwidthCalculator::tr("BandwidthCalculator"));
    hull->startBatch();
    // The notice does not stop the run: the exit code stays that of the check or the report.
    const QString setupNotice = hull->setupNotice();
    if (!setupNotice.isEmpty())
        QTextStream(stderr) << setupNotice << '\n';
    if (commandLine.action == CommandLine::Action::Check)
        return checkSiteFile(commandLine);
    return writeReportOfSiteFile(commandLine);
}

int checkSiteFile(const CommandLine& commandLine)
{
    SiteSession session(apt::ToolApplicationHull::instance()->language() == apt::ToolApplicationHull::English);
    QString error;
    if (!session.document().read(commandLine.siteFile, error))
        return fail(QDir::toNativeSeparators(commandLine.siteFile) + QStringLiteral(": ") + error);
    const NetworkCheck check(session.site().site());
    QTextStream out(stdout);
    for (const QString& line : check.lines())
        out << line << '\n';
    // A network that is merely busy is listed above but still ends with 0.
    return check.anythingOver() ? kCheckFoundOverExitCode : 0;
}

int writeReportOfSiteFile(const CommandLine& commandLine)
{
    SiteSession session(apt::ToolApplicationHull::instance()->language() == apt::ToolApplicationHull::English);
    QString error;
    if (!session.document().read(commandLine.siteFile, error))
        return fail(QDir::toNativeSeparators(commandLine.siteFile) + QStringLiteral(": ") + error);
    const QString path = QFileInfo(commandLine.reportPath).absoluteFilePath();
    // Whatever the path's spelling (a link, a second name), the site file is
    // never replaced by its own report.
    if (ShareTools::FileStamp::of(path).isSameFile(ShareTools::FileStamp::of(commandLine.siteFile)))
        return fail(BandwidthCalculator::tr("%1 is the site file itself; a report never replaces it.")
                        .arg(QDir::toNativeSeparators(commandLine.reportPath)));
    const SiteReport report =
        makeSiteReport(session.site().site(), session.document().displayName(), session.calculator());
    const ReportOutcome outcome = ReportFiles::write(commandLine.report, report, path, {}, [&commandLine] {
        return pictureOfTheWindowWith(commandLine.siteFile);
    });
    return outcome.isWritten() ? 0 : fail(outcome.error);
}
