#include "ui/AboutDialog/AboutDialog.h"

#include "Brindle/ToolApplicationHull.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

AboutDialog::AboutDialog(QObject* parent)
    : aptui::DialogAbout(parent)
    , m_owner(qobject_cast<QWidget*>(parent))
{
    setObjectName(QStringLiteral("AboutDialog"));
    SetNameValue(apt::ToolApplicationHull::instance()->appName());
    SetBtn1Text(tr("User Help"));
    SetBtn2Text(tr("Update Scence"));
    QString version = tr("v3.0.0.1build");
    SetVersionValue(version + QString().setNum(buildNumber(QStringLiteral(__DATE__)), 10));
    setConerBtnVisible(false);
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

bool AboutDialog::onGetHelp()
{
    const QString path = QDir::currentPath() + tr("/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf");
    const QFileInfo manual(path);
    if (!manual.exists() || !manual.isFile() || manual.suffix() != QLatin1String("pdf")) {
        showHint(tr("No user manual found."));
        return false;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    showHint(tr("Open User's Manual fail."));
    return false;
}

void AboutDialog::showHint(const QString& text)
{
    emit signalCover();
    aptui::WarningDlg::ShowMessageInfo(tr("Hint"), text, m_owner);
    emit signalDiscover();
}
