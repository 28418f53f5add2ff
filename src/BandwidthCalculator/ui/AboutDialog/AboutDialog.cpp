#include "ui/AboutDialog/AboutDialog.h"

#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStringList>
#include <QTimer>

namespace {
// xdg-open hands a file to the desktop's viewer and ends; one that has found
// no viewer ends with an error code at once. Still running after this long,
// it runs the viewer itself.
constexpr int kOpenerVerdictMs = 5000;
} // namespace

// A package build gives the date of its sources; otherwise the compiler's.
#ifndef BWC_BUILD_DATE
#define BWC_BUILD_DATE __DATE__
#endif

AboutDialog::AboutDialog(QObject* parent)
    : aptui::DialogAbout(parent)
    , m_owner(qobject_cast<QWidget*>(parent))
{
    setObjectName(QStringLiteral("AboutDialog"));
    SetNameValue(apt::ToolApplicationHull::instance()->appName());
    SetBtn1Text(tr("User Help"));
    SetBtn2Text(tr("Update Scence"));
    QString version = tr("v3.0.0.1build");
    SetVersionValue(version + QString().setNum(buildNumber(QStringLiteral(BWC_BUILD_DATE)), 10));
    setConerBtnVisible(false);
    m_savedLanguage = apt::ToolApplicationHull::instance()->language();
    setLanguageChoice(m_savedLanguage);
    connect(this, &aptui::DialogAbout::signalLanguageChosen, this, &AboutDialog::onLanguageChosen);
}

unsigned AboutDialog::buildNumber(const QString& buildDate)
{
    static const QStringList months = {
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec"),
    };
    const QString month = QString::asprintf("%02d", months.indexOf(buildDate.mid(0, 3)) + 1);
    const QString day = QString::asprintf("%02u", buildDate.mid(4, 2).trimmed().toUInt());
    const QString year = buildDate.mid(7, 4);
    return (year + month + day).toUInt(nullptr, 10);
}

// The working folder comes first, as it always did; the program folder after
// it finds the manual of a program started from the desktop menu, whose working
// folder is the user's home.
bool AboutDialog::onGetHelp()
{
    const QString name = tr("/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf");
    QString path = QDir::currentPath() + name;
    if (!isManual(path))
        path = QDir::cleanPath(aptui::GetTargetPath()) + name;
    if (!isManual(path)) {
        showHint(tr("No user manual found."));
        return false;
    }
    openWithTheDesktop(path);
    return true;
}

// QDesktopServices reports success as soon as xdg-open has started, so xdg-open
// is run here and its end is heard: a failure says where the manual is.
void AboutDialog::openWithTheDesktop(const QString& path)
{
    auto* opener = new QProcess(this);
    const QString failure = tr("No program could open the user manual. It is %1.").arg(QDir::toNativeSeparators(path));
    connect(opener, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, opener, failure](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0)
                    showHint(failure);
                opener->deleteLater();
            });
    connect(opener, &QProcess::errorOccurred, this, [this, opener, failure](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        showHint(failure);
        opener->deleteLater();
    });
    QTimer::singleShot(kOpenerVerdictMs, opener, [this, opener] { opener->disconnect(this); });
    opener->start(QStringLiteral("xdg-open"), {path});
}

bool AboutDialog::isManual(const QString& path)
{
    const QFileInfo manual(path);
    return manual.exists() && manual.isFile() && manual.suffix() == QLatin1String("pdf");
}

// The language applies from the next start: the shell reads it before any
// window exists. A choice that could not be kept goes back to the one kept.
void AboutDialog::onLanguageChosen(int language)
{
    closeAboutMenu();
    QString reason;
    if (apt::ToolApplicationHull::instance()->saveLanguage(static_cast<apt::ToolApplicationHull::Language>(language),
                                                           &reason)) {
        m_savedLanguage = language;
        showHint(tr("The language changes at the next start of the program."));
        return;
    }
    setLanguageChoice(m_savedLanguage);
    showHint(reason.isEmpty() ? tr("The language could not be saved.")
                              : tr("The language could not be saved: %1.").arg(reason));
}

void AboutDialog::closeAboutMenu()
{
    if (auto* menu = qobject_cast<QMenu*>(window()))
        menu->close();
}

void AboutDialog::showHint(const QString& text)
{
    emit signalCover();
    aptui::WarningDlg::ShowMessageInfo(tr("Hint"), text, m_owner);
    emit signalDiscover();
}
