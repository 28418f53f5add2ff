#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/FileAccess.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "cli/CommandLine.h"
#include "report/ReportFiles.h"
#include "site/SiteDocument.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

namespace {

// Opt-in for benchmarks and tests that time or check the start-up from outside:
// with BWC_EXIT_WHEN_IDLE=1 the program writes "window shown" to standard error
// and ends normally as soon as its window is on the screen and the event loop
// has nothing left to do. Without the variable nothing changes.
void quitOnceShownAndIdle(QWidget& window)
{
    if (qEnvironmentVariableIntValue("BWC_EXIT_WHEN_IDLE") != 1)
        return;
    // A zero timer fires only when the event loop has run dry; it is still
    // armed while the window waits for its first expose.
    auto* idle = new QTimer(&window);
    QObject::connect(idle, &QTimer::timeout, &window, [&window, idle] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        idle->stop();
        qInfo("window shown");
        QCoreApplication::quit();
    });
    idle->start(0);
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

// The per-user folders (settings, unsaved work) are the program's own.
void nameTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QCoreApplication::setApplicationName(QStringLiteral("BandwidthCalculator"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BWC_VERSION));
}

const QSize kReportWindowSize(1200, 750);

bool writeReport(BandwidthCalculator& window, const CommandLine& commandLine, QString& error)
{
    const QString path = QFileInfo(commandLine.reportPath).absoluteFilePath();
    // Whatever the path's spelling (a link, a second name), the site file is
    // never replaced by its own report.
    if (ShareTools::FileStamp::of(path).isSameFile(ShareTools::FileStamp::of(commandLine.siteFile))) {
        error = BandwidthCalculator::tr("%1 is the site file itself; a report never replaces it.")
                    .arg(QDir::toNativeSeparators(commandLine.reportPath));
        return false;
    }
    if (commandLine.report == CommandLine::Report::Picture) {
        window.resize(kReportWindowSize);
        window.show();
        QCoreApplication::processEvents();
        return ReportFiles::writePicture(&window, path, error);
    }
    const SiteReport report = window.siteReport();
    if (commandLine.report == CommandLine::Report::Pdf)
        return ReportFiles::writePdf(report, path, {}, error);
    return ReportFiles::writeWorkbook(report, path, {}, error);
}

// A batch report says one line about what went wrong and nothing else.
void reportOnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

// A report of a site file without a window on the screen: it never takes the
// single-instance lock, never hands anything to a running copy and never asks.
int exportReport(int argc, char** argv, const CommandLine& commandLine)
{
    qInstallMessageHandler(reportOnlyFailures);
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initializeForBatch(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("BandwidthCalculator"),
                             commandLine.language);
    hull->setAppName(BandwidthCalculator::tr("BandwidthCalculator"));
    hull->startBatch();

    BandwidthCalculator window;
    QString error;
    if (!window.siteDocument()->read(commandLine.siteFile, error)) {
        QTextStream(stderr) << QDir::toNativeSeparators(commandLine.siteFile) << ": " << error.simplified() << '\n';
        return 1;
    }
    if (!writeReport(window, commandLine, error)) {
        QTextStream(stderr) << error.simplified() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    nameTheProgram();
    const CommandLine commandLine = parseCommandLine(argumentsOf(argc, argv));
    if (commandLine.action == CommandLine::Action::Print || commandLine.action == CommandLine::Action::Refuse) {
        // The usage names the program as it was started, which Qt knows only
        // from an application object; this one has no window and no lock.
        QCoreApplication application(argc, argv);
        const CommandLine answered = parseCommandLine(QCoreApplication::arguments());
        const bool printed = answered.action == CommandLine::Action::Print;
        QTextStream(printed ? stdout : stderr) << answered.text;
        return printed ? 0 : 2;
    }
    if (commandLine.action == CommandLine::Action::Export)
        return exportReport(argc, argv, commandLine);

    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("BandwidthCalculator"));
    hull->setAppName(BandwidthCalculator::tr("BandwidthCalculator"));
    const QString siteFile =
        commandLine.siteFile.isEmpty() ? QString() : QFileInfo(commandLine.siteFile).absoluteFilePath();
    if (!siteFile.isEmpty() && hull->isAnotherCopyRunning()) {
        if (hull->handOver(siteFile))
            return 0;
        const QString failure = BandwidthCalculator::tr("The site file %1 could not be handed to the copy of the "
                                                        "program that is running.")
                                    .arg(QDir::toNativeSeparators(siteFile));
        QTextStream(stderr) << failure << '\n';
        // Started from a desktop, nobody reads standard error.
        if (!::isatty(STDERR_FILENO))
            aptui::WarningDlg::ShowMessageInfo(BandwidthCalculator::tr("Open Site"), failure, nullptr);
        return 1;
    }
    if (!hull->startApp())
        return 0;

    BandwidthCalculator window;
    window.show();
    window.applyStartSize(QGuiApplication::primaryScreen()->availableGeometry());
    QTimer::singleShot(0, &window, &BandwidthCalculator::offerRecovery);
    // The program's own file first, then those handed over while it started.
    QTimer::singleShot(0, &window, [&window, hull, siteFile] {
        window.holdSiteFiles(true);
        if (!siteFile.isEmpty())
            window.openSiteFileLater(siteFile);
        hull->setMessageHandler([&window](const QString& path) { window.openSiteFileLater(path); });
        window.holdSiteFiles(false);
    });
    quitOnceShownAndIdle(window);
    const int result = QApplication::exec();
    hull->distory();
    return result;
}
