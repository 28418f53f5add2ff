#include "ui/UpdateDialog/UpdateDialog.h"

#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "data/SceneTableLocation.h"
#include "ui_UpdateDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextCodec>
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

// An imported table as the program keeps it: its text with each picture path
// turned into the picture's place beside the table, and the pictures to copy.
struct ImportedTable
{
    QByteArray bytes;
    std::vector<PictureCopy> pictures;
};

bool isSameFile(const QString& first, const QString& second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

// The table's text as the scene readers see it: a byte-order mark names its
// encoding, else it is in the default codec; carriage returns do not count.
// The mark stays in the text, so that the table is written back as it came.
QStringList decodedLines(const QByteArray& bytes, QTextCodec* codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->toUnicode(bytes.constData(), bytes.size(), &state).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
}

QByteArray encodedLines(const QStringList& lines, QTextCodec* codec)
{
    const QString text = lines.join(QLatin1Char('\n'));
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->fromUnicode(text.constData(), text.size(), &state);
}

// Each picture path of the table names the file in the picture folder of the
// target; a relative path is one from the table's own folder. Of rows that name
// the same picture the last one counts, and a picture that is its own
// destination already needs no copy.
bool readImportedTable(const QString& path, const SceneTableLocation& target, ImportedTable& table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale());
    QStringList lines = decodedLines(bytes, codec);
    const QDir tableFolder = QFileInfo(path).absoluteDir();
    QStringList destinations;
    QHash<QString, QString> sources;
    for (int index = 1; index < lines.size(); ++index) {
        QStringList fields = lines.at(index).split(QLatin1Char(','));
        if (fields.size() < kSceneFields)
            continue;
        const QString name = pictureFileName(fields.at(4));
        if (name.isEmpty())
            continue;
        const QString destination = target.picturePath(name);
        if (!sources.contains(destination))
            destinations.append(destination);
        sources.insert(destination, tableFolder.absoluteFilePath(fields.at(4)));
        fields[4] = SceneTableLocation::relativePicturePath(name);
        lines[index] = fields.join(QLatin1Char(','));
    }
    for (const QString& destination : qAsConst(destinations)) {
        const QString source = sources.value(destination);
        if (!isSameFile(source, destination))
            table.pictures.push_back({source, destination, nullptr, nullptr});
    }
    table.bytes = encodedLines(lines, codec);
    return true;
}

// Everything that can fail before a file of the target is touched: reading each
// new picture and the picture it replaces into the picture folder.
bool stagePictures(std::vector<PictureCopy>& pictures, const QString& folder)
{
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

bool writeReplacing(const QByteArray& bytes, const QString& target)
{
    QSaveFile output(target);
    return output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.commit();
}

// The pictures are staged first and the table is replaced last, so that a
// failure at any step leaves the old table with its old pictures.
bool installTable(ImportedTable& table, const SceneTableLocation& target)
{
    if (!stagePictures(table.pictures, target.pictureFolder()))
        return false;
    std::size_t replacedCount = 0;
    for (const PictureCopy& picture : table.pictures) {
        if (!copyReplacing(picture.staged->fileName(), picture.destination)) {
            restorePictures(table.pictures, replacedCount);
            return false;
        }
        ++replacedCount;
    }
    if (!writeReplacing(table.bytes, target.tablePath())) {
        restorePictures(table.pictures, replacedCount);
        return false;
    }
    return true;
}

// A link in the picture folder's place is removed, never what it points to.
void removePictureFolder(const QString& folder)
{
    if (QFileInfo(folder).isSymLink())
        QFile::remove(folder);
    else
        QDir(folder).removeRecursively();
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
    connect(ui->m_btnShipped, &QPushButton::clicked, this, &UpdateDialog::onUseShippedScenes);
    clearStatus();
    offerShippedScenes();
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
    const SceneTableLocation target = SceneTableLocation::user();
    ImportedTable table;
    if (target.isNull() || !readImportedTable(path, target, table))
        return false;
    const bool newPictureFolder = !QFileInfo::exists(target.pictureFolder());
    if (!QDir().mkpath(target.pictureFolder()))
        return false;
    const bool installed = installTable(table, target);
    table.pictures.clear();
    if (!installed && newPictureFolder)
        QDir().rmdir(target.pictureFolder());
    return installed;
}

bool UpdateDialog::hasImportedTable()
{
    return SceneTableLocation::user().hasTable();
}

// The table goes first: without it the pictures beside it are never read, so a
// picture that cannot be removed leaves nothing half in use.
bool UpdateDialog::useShippedScenes()
{
    const SceneTableLocation imported = SceneTableLocation::user();
    if (!imported.hasTable())
        return true;
    if (!QFile::remove(imported.tablePath()))
        return false;
    removePictureFolder(imported.pictureFolder());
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
    offerShippedScenes();
}

void UpdateDialog::onUseShippedScenes()
{
    const QString question = tr("Remove the imported scene table and its pictures? The scenes shipped with "
                                "the program are used again from the next start.");
    if (aptui::WarningDlg::CheckMessageInfo(tr("Use the Shipped Scenes"), question, this) != 1)
        return;
    showStatus(Action::UseShipped, useShippedScenes());
    offerShippedScenes();
}

void UpdateDialog::offerShippedScenes()
{
    ui->m_btnShipped->setEnabled(hasImportedTable());
}

void UpdateDialog::showStatus(Action action, bool success)
{
    ui->m_tipIcon->show();
    ui->m_tipText->show();
    ui->m_tipIcon->setPixmap(QPixmap::fromImage(QImage(QString::fromLatin1(success ? kOkIcon : kErrorIcon))));
    switch (action) {
    case Action::Export:
        ui->m_tipText->setText(success ? tr("Export Success.") : tr("Export Failure."));
        break;
    case Action::Import:
        ui->m_tipText->setText(success ? tr("Import Success, Restart Software to Work.") : tr("Import Failure."));
        break;
    case Action::UseShipped:
        ui->m_tipText->setText(success ? tr("The shipped scenes apply after a restart.")
                                       : tr("The imported scenes could not be removed."));
        break;
    }
}

void UpdateDialog::clearStatus()
{
    ui->m_tipText->setText(QString());
    ui->m_tipIcon->setPixmap(QPixmap());
}
