#include "ui/UpdateDialog/UpdateDialog.h"

#include "Pantile/core/TargetPath.h"
#include "ui_UpdateDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>

#include <memory>
#include <vector>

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

bool copyContents(QFile& input, QFileDevice& output)
{
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 16);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        if (output.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

bool copyReplacing(const QString& source, const QString& target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    return copyContents(input, output) && output.commit();
}

// A copy of the file in a temporary file of the folder, removed with the object.
std::unique_ptr<QTemporaryFile> stagedCopy(const QString& source, const QString& folder)
{
    QFile input(source);
    auto staged = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/.import-XXXXXX"));
    if (!input.open(QIODevice::ReadOnly) || !staged->open() || !copyContents(input, *staged))
        return nullptr;
    staged->close();
    return staged;
}

// One picture of an imported table on its way into the picture folder: the new
// picture and the one it replaces, each staged beside the destination.
struct PictureCopy
{
    QString source;
    QString destination;
    std::unique_ptr<QTemporaryFile> staged;
    std::unique_ptr<QTemporaryFile> replaced;
};

bool isSameFile(const QString& first, const QString& second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

// The pictures that the rows of the table name, once each: of rows that name
// the same picture the last one counts. A picture that is its own destination
// already needs no copy.
bool readPictureCopies(const QString& tablePath, std::vector<PictureCopy>& pictures)
{
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString folder = aptui::GetTargetPathFile(QStringLiteral("ScenePicture"));
    QStringList destinations;
    QHash<QString, QString> sources;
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
        if (name.isEmpty())
            continue;
        const QString destination = folder + QLatin1Char('/') + name;
        if (!sources.contains(destination))
            destinations.append(destination);
        sources.insert(destination, fields.at(4));
    }
    for (const QString& destination : qAsConst(destinations)) {
        const QString source = sources.value(destination);
        if (!isSameFile(source, destination))
            pictures.push_back({source, destination, nullptr, nullptr});
    }
    return true;
}

// Everything that can fail before a file of the program is touched: reading each
// new picture and the picture it replaces into the picture folder.
bool stagePictures(std::vector<PictureCopy>& pictures)
{
    const QString folder = aptui::GetTargetPathFile(QStringLiteral("ScenePicture"));
    for (PictureCopy& picture : pictures) {
        picture.staged = stagedCopy(picture.source, folder);
        if (!picture.staged)
            return false;
        if (QFileInfo::exists(picture.destination)) {
            picture.replaced = stagedCopy(picture.destination, folder);
            if (!picture.replaced)
                return false;
        }
    }
    return true;
}

// Puts back what the pictures replaced, the last replaced first.
void restorePictures(std::vector<PictureCopy>& pictures, std::size_t replacedCount)
{
    while (replacedCount > 0) {
        const PictureCopy& picture = pictures.at(--replacedCount);
        if (picture.replaced)
            copyReplacing(picture.replaced->fileName(), picture.destination);
        else
            QFile::remove(picture.destination);
    }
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

// The pictures are staged first and the table is replaced last, so that a
// failure at any step leaves the old table with its old pictures.
bool UpdateDialog::importSceneTable(const QString& path)
{
    std::vector<PictureCopy> pictures;
    if (!readPictureCopies(path, pictures) || !stagePictures(pictures))
        return false;

    std::size_t replacedCount = 0;
    for (const PictureCopy& picture : pictures) {
        if (!copyReplacing(picture.staged->fileName(), picture.destination)) {
            restorePictures(pictures, replacedCount);
            return false;
        }
        ++replacedCount;
    }
    if (!copyReplacing(path, aptui::GetTargetPathFile(QStringLiteral("Scene.csv")))) {
        restorePictures(pictures, replacedCount);
        return false;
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
