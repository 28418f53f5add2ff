#include "Brindle/ToolApplicationHull.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "cli/BatchReport.h"
#include "cli/CommandLine.h"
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
    if (commandLine.action == CommandLine::Action::Export || commandLine.action == CommandLine::Action::Check)
        return runBatchReport(argc, argv, commandLine);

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
    // Started from a desktop, nobody reads the warning on standard error.
    const QString setupNotice = hull->setupNotice();
    if (!setupNotice.isEmpty())
        QTimer::singleShot(0, &window, [&window, setupNotice] { window.showNotice(setupNotice); });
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
