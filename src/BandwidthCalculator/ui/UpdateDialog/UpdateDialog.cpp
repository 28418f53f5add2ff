#include "ui/UpdateDialog/UpdateDialog.h"

#include "Pantile/core/FileAccess.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "data/SceneTableLocation.h"
#include "ui_UpdateDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QTextStream>

#include <memory>
#include <vector>

#include <unistd.h>

namespace {
const char* const kOkIcon = ":/CommonSkin/DiskCalculator/Images/DiskCalculator/DeviceInfo/icon_state_ok.png";
const char* const kErrorIcon = ":/CommonSkin/DiskCalculator/Images/DiskCalculator/DeviceInfo/icon_state_error.png";
constexpr int kSceneFields = 5;

// The file name that a picture path of the table ends with; empty when it names
// no file of its own.
QString pictureFileName(const QString& picturePath)
{
    const QString name = SceneTableLocation::pictureFileName(QStringRef(&picturePath));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

constexpr qint64 kCopyChunk = 1 << 16;

// Each piece read is handed to the writer; false with the reason when either fails.
template <typename Write>
bool copyContents(QFile& input, Write write, QString& reason)
{
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(kCopyChunk);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            reason = input.errorString();
            return false;
        }
        if (!write(chunk))
            return false;
    }
    return true;
}

bool copyReplacing(const QString& source, const QString& target, QString& reason)
{
    QFile input;
    if (!ShareTools::openRegularFile(input, source, reason))
        return false;
    ShareTools::ReplacingFile output(target);
    const auto write = [&output, &reason](const QByteArray& chunk) {
        if (output.write(chunk))
            return true;
        reason = output.errorString();
        return false;
    };
    if (!output.open() || !copyContents(input, write, reason) || !output.commit()) {
        if (reason.isEmpty())
            reason = output.errorString();
        return false;
    }
    return true;
}

// The staged file is on the disk whole, or the reason why not.
bool finishStaged(QTemporaryFile& staged, QString& reason)
{
    if (!staged.flush() || ::fsync(staged.handle()) != 0) {
        reason = staged.errorString();
        return false;
    }
    staged.close();
    return true;
}

bool writeStaged(QTemporaryFile& staged, const QByteArray& bytes, QString& reason)
{
    if (staged.write(bytes) == bytes.size())
        return true;
    reason = staged.errorString();
    return false;
}

// A copy of the file in a temporary file of the folder, removed with the object.
std::unique_ptr<QTemporaryFile> stagedCopy(const QString& source, const QString& folder, QString& reason)
{
    QFile input;
    if (!ShareTools::openRegularFile(input, source, reason))
        return nullptr;
    auto staged = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/.import-XXXXXX"));
    if (!staged->open()) {
        reason = staged->errorString();
        return nullptr;
    }
    const auto write = [&staged, &reason](const QByteArray& chunk) { return writeStaged(*staged, chunk, reason); };
    if (!copyContents(input, write, reason) || !finishStaged(*staged, reason))
        return nullptr;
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

// An imported table on its way to the user's table: its text with each picture
// path turned into the picture's place beside the table, staged beside the
// table it replaces, and the pictures to copy.
struct ImportedTable
{
    std::unique_ptr<QTemporaryFile> staged;
    std::vector<PictureCopy> pictures;
};

bool isSameFile(const QString& first, const QString& second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

// The text of a table line by line as the scene readers see it, read a block at
// a time: a byte-order mark names its encoding, else it is in the default
// codec; carriage returns do not count. The mark stays in the text, so that the
// table can be written back as it came.
class TableText
{
public:
    explicit TableText(QFile& file)
        : m_file(file)
    {
    }

    // The next line and whether a line feed ended it; false after the last one.
    bool readLine(QString& line, bool& ended)
    {
        if (m_done)
            return false;
        int end = m_text.indexOf(QLatin1Char('\n'), m_scanned);
        while (end < 0) {
            m_scanned = m_text.size();
            if (!readBlock()) {
                line = m_text.mid(m_position);
                ended = false;
                m_done = true;
                return true;
            }
            end = m_text.indexOf(QLatin1Char('\n'), m_scanned);
        }
        line = m_text.mid(m_position, end - m_position);
        ended = true;
        m_position = end + 1;
        m_scanned = m_position;
        return true;
    }

    QTextCodec* codec() const { return m_codec ? m_codec : QTextCodec::codecForLocale(); }
    bool failed() const { return m_file.error() != QFileDevice::NoError; }

private:
    static constexpr qint64 kBlockBytes = 1 << 17;

    bool readBlock()
    {
        const QByteArray bytes = m_file.read(kBlockBytes);
        if (bytes.isEmpty())
            return false;
        if (!m_decoder) {
            m_codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale());
            m_decoder.reset(m_codec->makeDecoder(QTextCodec::IgnoreHeader));
        }
        m_text.remove(0, m_position);
        m_scanned -= m_position;
        m_position = 0;
        m_text += m_decoder->toUnicode(bytes).remove(QLatin1Char('\r'));
        return true;
    }

    QFile& m_file;
    QTextCodec* m_codec = nullptr;
    std::unique_ptr<QTextDecoder> m_decoder;
    QString m_text;
    int m_position = 0;
    int m_scanned = 0;
    bool m_done = false;
};

// The pictures that the rows of an imported table name, once each: of rows
// that name the same picture the last one counts. A relative picture path is one
// from the table's own folder.
class PictureList
{
public:
    PictureList(const QString& tablePath, const SceneTableLocation& target)
        : m_tableFolder(QFileInfo(tablePath).absoluteDir())
        , m_target(target)
    {
    }

    // The row with its picture path turned into the picture's place beside the
    // user's table; a row that names no picture stays as it is.
    QString add(const QString& row)
    {
        QStringList fields = row.split(QLatin1Char(','));
        if (fields.size() < kSceneFields)
            return row;
        const QString name = pictureFileName(fields.at(4));
        if (name.isEmpty())
            return row;
        const QString destination = m_target.picturePath(name);
        if (!m_sources.contains(destination))
            m_destinations.append(destination);
        m_sources.insert(destination, m_tableFolder.absoluteFilePath(fields.at(4)));
        fields[4] = SceneTableLocation::relativePicturePath(name);
        return fields.join(QLatin1Char(','));
    }

    // A picture that is its own destination already needs no copy.
    std::vector<PictureCopy> copies() const
    {
        std::vector<PictureCopy> pictures;
        for (const QString& destination : m_destinations) {
            const QString source = m_sources.value(destination);
            if (!isSameFile(source, destination))
                pictures.push_back({source, destination, nullptr, nullptr});
        }
        return pictures;
    }

private:
    QDir m_tableFolder;
    SceneTableLocation m_target;
    QStringList m_destinations;
    QHash<QString, QString> m_sources;
};

// Writes the user's copy of the table beside the table it replaces, in the
// encoding of the imported one, and lists the pictures to copy.
bool stageTable(const QString& path, const SceneTableLocation& target, ImportedTable& table, QString& reason)
{
    QFile file;
    if (!ShareTools::openRegularFile(file, path, reason))
        return false;
    auto staged = std::make_unique<QTemporaryFile>(target.folder() + QStringLiteral(".import-XXXXXX"));
    if (!staged->open()) {
        reason = staged->errorString();
        return false;
    }
    TableText text(file);
    PictureList pictures(path, target);
    std::unique_ptr<QTextEncoder> encoder;
    QString line;
    bool ended = false;
    for (bool header = true; text.readLine(line, ended); header = false) {
        if (!encoder)
            encoder.reset(text.codec()->makeEncoder(QTextCodec::IgnoreHeader));
        const QString written = (header ? line : pictures.add(line)) + (ended ? QStringLiteral("\n") : QString());
        if (!writeStaged(*staged, encoder->fromUnicode(written), reason))
            return false;
    }
    if (text.failed()) {
        reason = file.errorString();
        return false;
    }
    if (!finishStaged(*staged, reason))
        return false;
    table.staged = std::move(staged);
    table.pictures = pictures.copies();
    return true;
}

// Everything that can fail before a file of the target is touched: reading each
// new picture and the picture it replaces into the picture folder.
bool stagePictures(std::vector<PictureCopy>& pictures, const QString& folder, QString& reason)
{
    for (PictureCopy& picture : pictures) {
        picture.staged = stagedCopy(picture.source, folder, reason);
        if (!picture.staged) {
            reason = QDir::toNativeSeparators(picture.source) + QStringLiteral(": ") + reason;
            return false;
        }
        if (QFileInfo::exists(picture.destination)) {
            picture.replaced = stagedCopy(picture.destination, folder, reason);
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
        QString ignored;
        if (picture.replaced)
            copyReplacing(picture.replaced->fileName(), picture.destination, ignored);
        else
            QFile::remove(picture.destination);
    }
}

// The pictures are staged first and the table is replaced last, so that a
// failure at any step leaves the old table with its old pictures.
bool installTable(ImportedTable& table, const SceneTableLocation& target, QString& reason)
{
    if (!stagePictures(table.pictures, target.pictureFolder(), reason))
        return false;
    std::size_t replacedCount = 0;
    for (const PictureCopy& picture : table.pictures) {
        if (!copyReplacing(picture.staged->fileName(), picture.destination, reason)) {
            restorePictures(table.pictures, replacedCount);
            return false;
        }
        ++replacedCount;
    }
    if (!copyReplacing(table.staged->fileName(), target.tablePath(), reason)) {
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

bool UpdateDialog::writeTemplate(const QString& path, QString* reason)
{
    QByteArray bytes;
    {
        QTextStream stream(&bytes);
        stream << tr("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n");
        stream << tr("Hospital,H.265,720P,1204,D:\\scene\\hospital1.png\n");
        stream << tr("Hospital,H.264,1080P,2048,D:\\scene\\hospital2.png\n");
        stream << Qt::endl;
    }
    QString failure;
    if (ShareTools::replaceFile(path, bytes, failure))
        return true;
    if (reason)
        *reason = failure;
    return false;
}

bool UpdateDialog::importSceneTable(const QString& path, QString* reason)
{
    const SceneTableLocation target = SceneTableLocation::user();
    if (target.isNull())
        return false;
    const bool newPictureFolder = !QFileInfo::exists(target.pictureFolder());
    if (!QDir().mkpath(target.pictureFolder()))
        return false;
    ImportedTable table;
    QString failure;
    const bool installed = stageTable(path, target, table, failure) && installTable(table, target, failure);
    if (!installed && reason)
        *reason = failure;
    table = ImportedTable();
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
    QString reason;
    showStatus(Action::Export, writeTemplate(path, &reason), reason);
}

void UpdateDialog::onImportScene()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), QStringLiteral("*.csv"));
    if (path.isEmpty()) {
        clearStatus();
        return;
    }
    QString reason;
    showStatus(Action::Import, importSceneTable(path, &reason), reason);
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

void UpdateDialog::showStatus(Action action, bool success, const QString& reason)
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
    ui->m_tipText->setToolTip(reason);
    if (!success && !reason.isEmpty())
        ui->m_tipText->setText(ui->m_tipText->text() + QLatin1Char(' ') + reason);
}

void UpdateDialog::clearStatus()
{
    ui->m_tipText->setText(QString());
    ui->m_tipIcon->setPixmap(QPixmap());
}
