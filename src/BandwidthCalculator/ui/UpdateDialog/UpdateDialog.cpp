#include "ui/UpdateDialog/UpdateDialog.h"

#include "Pantile/core/TargetPath.h"
#include "ui_UpdateDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QTextStream>

namespace {
const char* const kOkIcon = ":/CommonSkin/DiskCalculator/Images/DiskCalculator/DeviceInfo/icon_state_ok.png";
const char* const kErrorIcon = ":/CommonSkin/DiskCalculator/Images/DiskCalculator/DeviceInfo/icon_state_error.png";
constexpr int kSceneFields = 5;

// The file name that a picture path of the table ends with, after its last slash
// or backslash; empty when it names no file of its own.
QString pictureFileName(const QString& picturePath)
{
    const int separator = qMax(picturePath.lastIndexOf(QLatin1Char('/')), picturePath.lastIndexOf(QLatin1Char('\\')));
    const QString name = picturePath.mid(separator + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

bool copyReplacing(const QString& source, const QString& target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 16);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        if (output.write(chunk) != chunk.size())
            return false;
    }
    return output.commit();
}

void copyPicture(const QString& source, const QString& name)
{
    const QString destination = aptui::GetTargetPathFile(QStringLiteral("ScenePicture")) + QLatin1Char('/') + name;
    if (QFile::exists(destination) && !QFile::remove(destination))
        return;
    QFile::copy(source, destination);
}
} // namespace

UpdateDialog::UpdateDialog(QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, false, parent)
    , ui(new Ui::UpdateDialog)
    , m_borderWidget(new QWidget(this))
{
    setTitle(tr("Update Data"));
    m_borderWidget->setObjectName(QStringLiteral("UpdateDialog_m_borderWidget"));
    ui->setupUi(m_borderWidget);
    setCenterWidget(m_borderWidget);
    SetFixedSize(400, 300);
    connect(ui->m_btnExport, &QPushButton::clicked, this, &UpdateDialog::onExportTemplate);
    connect(ui->m_btnImport, &QPushButton::clicked, this, &UpdateDialog::onImportScene);
    clearStatus();
}

UpdateDialog::~UpdateDialog()
{
    delete ui;
}

bool UpdateDialog::writeTemplate(const QString& path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QTextStream stream(&file);
    stream << tr("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n");
    stream << tr("Hospital,H.265,720P,1204,D:\\scene\\hospital1.png\n");
    stream << tr("Hospital,H.264,1080P,2048,D:\\scene\\hospital2.png\n");
    stream << Qt::endl;
    file.close();
    return file.error() == QFileDevice::NoError;
}

bool UpdateDialog::importSceneTable(const QString& path)
{
    const QString target = aptui::GetTargetPathFile(QStringLiteral("Scene.csv"));
    if (!copyReplacing(path, target))
        return false;

    QFile table(target);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&table);
    stream.readLine();
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < kSceneFields)
            continue;
        const QString name = pictureFileName(fields.at(4));
        if (!name.isEmpty())
            copyPicture(fields.at(4), name);
    }
    return true;
}

void UpdateDialog::onExportTemplate()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"),
                                                      QDir::homePath() + QStringLiteral("/Template.csv"),
                                                      QStringLiteral("*.csv"));
    if (path.isEmpty()) {
        clearStatus();
        return;
    }
    showStatus(Action::Export, writeTemplate(path));
}

void UpdateDialog::onImportScene()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), QStringLiteral("*.csv"));
    if (path.isEmpty()) {
        clearStatus();
        return;
    }
    showStatus(Action::Import, importSceneTable(path));
}

void UpdateDialog::showStatus(Action action, bool success)
{
    ui->m_tipIcon->show();
    ui->m_tipText->show();
    ui->m_tipIcon->setPixmap(QPixmap::fromImage(QImage(QString::fromLatin1(success ? kOkIcon : kErrorIcon))));
    if (action == Action::Export)
        ui->m_tipText->setText(success ? tr("Export Success.") : tr("Export Failure."));
    else
        ui->m_tipText->setText(success ? tr("Import Success, Restart Software to Work.") : tr("Import Failure."));
}

void UpdateDialog::clearStatus()
{
    ui->m_tipText->setText(QString());
    ui->m_tipIcon->setPixmap(QPixmap());
}
