/*
 * Ties the site in the model to a file, and keeps a recovery copy of work not yet saved. Opening,
 * reading and starting a new site end in startNewDocument(), which sets path and stamp, resets the
 * model and then empties the undo history; restoreRecovery() takes the same steps with a baseline
 * of its own. The model's change signal drives the copy: a modified site starts a timer that
 * writes it, an unmodified one has it removed.
 */
#include "site/SiteDocument.h"

#include "data/SiteFile.h"
#include "site/SiteHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char* const kRecentFilesKey = "recentSites";
const char* const kRetentionKey = "newSite/retentionDays";
const char* const kRecordingKey = "newSite/recordingHoursPerDay";
// A change is in the copy of unsaved work at most this long after it was made.
constexpr int kRecoveryDelayMs = 1000;
// The note of the file a copy of unsaved work was made from holds one path.
constexpr qint64 kLargestOriginBytes = 64 * 1024;
} // namespace

SiteDocument::SiteDocument(SiteModel* site, SiteHistory* history, QObject* parent)
    : QObject(parent)
    , m_site(site)
    , m_history(history)
{
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(kRecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &SiteDocument::writeRecovery);
    connect(site, &SiteModel::changed, this, &SiteDocument::scheduleRecovery);
    connect(site, &SiteModel::modifiedChanged, this, &SiteDocument::titleChanged);
    connect(site, &SiteModel::nameChanged, this, &SiteDocument::titleChanged);
    // The storage values the user sets, undoes or does again are those of the
    // next new site; those of a site opened or started are not.
    connect(site, &SiteModel::storageChanged, this, [this] {
        if (!m_replacingSite)
            rememberStorageDefaults(m_site->storage());
    });
}

QString SiteDocument::filePath() const
{
    return m_path;
}

QString SiteDocument::displayName() const
{
    if (!m_site->name().isEmpty())
        return m_site->name();
    if (!m_path.isEmpty())
        return QFileInfo(m_path).completeBaseName();
    return tr("Untitled");
}

bool SiteDocument::isModified() const
{
    return m_site->isModified();
}

// A site without a file and a file that is gone both give false. Only an existing file whose stamp
// differs from the one kept at the last read or save counts as changed.
bool SiteDocument::wasFileChangedElsewhere() const
{
    if (m_path.isEmpty())
        return false;
    const ShareTools::FileStamp now = ShareTools::FileStamp::of(m_path);
    return now.exists && now != m_stamp;
}

QString SiteDocument::readNotice() const
{
    return m_readNotice;
}

void SiteDocument::setEncodingSettingsResolver(const std::function<EncodingSettings(const EncodingSettings&)>& resolver)
{
    m_resolveEncodingSettings = resolver;
}

void SiteDocument::setNewSite(const Site& site)
{
    m_newSite = site;
}

void SiteDocument::newSite()
{
    startNewDocument(m_newSite, QString(), {});
}

// Fills the result only on success, and leaves the model, path and stamp of the open site alone.
// The caller passes the result to openRead() to make it the open site.
bool SiteDocument::readFile(const QString& path, FileRead& read, QString& error) const
{
    const SiteFile::Reading reading = SiteFile::load(path, m_site->encodingSettings());
    if (!reading.isRead()) {
        error = reading.error;
        return false;
    }
    read.site = *reading.site;
    if (m_resolveEncodingSettings)
        read.site.encoding = m_resolveEncodingSettings(read.site.encoding);
    // An absolute path still names the same file when the working directory changes, and it is the
    // form the recent list holds.
    read.path = QFileInfo(path).absoluteFilePath();
    read.stamp = reading.stamp;
    read.notice = reading.notice;
    return true;
}

void SiteDocument::openRead(const FileRead& read, bool remember)
{
    m_readNotice = read.notice;
    startNewDocument(read.site, read.path, read.stamp);
    if (remember)
        rememberRecentFile(m_path);
}

bool SiteDocument::open(const QString& path, QString& error)
{
    FileRead read;
    if (!readFile(path, read, error))
        return false;
    openRead(read, true);
    return true;
}

bool SiteDocument::read(const QString& path, QString& error)
{
    FileRead read;
    if (!readFile(path, read, error))
        return false;
    openRead(read, false);
    return true;
}

bool SiteDocument::save(QString& error)
{
    return saveAs(m_path, error);
}

// When the file cannot be written, the path, the stamp and the modified state stay as they were,
// so the document still belongs to its former file.
bool SiteDocument::saveAs(const QString& path, QString& error)
{
    ShareTools::FileStamp written;
    if (!SiteFile::save(path, m_site->site(), error, &written))
        return false;
    m_path = QFileInfo(path).absoluteFilePath();
    m_stamp = written;
    m_site->markSaved();
    rememberRecentFile(m_path);
    // The path may be new, and with it the name shown for a site that has none of its own, even if
    // the modified state did not change.
    emit titleChanged();
    return true;
}

QStringList SiteDocument::recentFiles() const
{
    return QSettings().value(QLatin1String(kRecentFilesKey)).toStringList();
}

// Values outside their ranges (an edited settings file) give the usual ones.
StorageSettings SiteDocument::storageDefaults()
{
    const QSettings settings;
    StorageSettings storage;
    const int days = settings.value(QLatin1String(kRetentionKey), storage.retentionDays).toInt();
    const int hours = settings.value(QLatin1String(kRecordingKey), storage.recordingHoursPerDay).toInt();
    // A stored value that is no number reads as 0, fails the lower bound and leaves the default in
    // place. Days and hours are checked apart, so one bad value does not cost the other.
    if (days >= 1 && days <= SiteLimits::kLongestRetentionDays)
        storage.retentionDays = days;
    if (hours >= 1 && hours <= SiteLimits::kHoursPerDay)
        storage.recordingHoursPerDay = hours;
    return storage;
}

// The settings carry the values to later runs; m_newSite carries them to the next newSite() of
// this run.
void SiteDocument::rememberStorageDefaults(const StorageSettings& storage)
{
    QSettings settings;
    settings.setValue(QLatin1String(kRetentionKey), storage.retentionDays);
    settings.setValue(QLatin1String(kRecordingKey), storage.recordingHoursPerDay);
    m_newSite.storage = storage;
}

// Path and stamp are set before the model is reset, so that a slot run by the model's signals
// already sees the new file. The site is its own baseline and so starts unmodified. The history is
// emptied because its steps hold indexes and contents of the site that was replaced.
void SiteDocument::startNewDocument(const Site& site, const QString& path, const ShareTools::FileStamp& stamp)
{
    m_path = path;
    m_stamp = stamp;
    replaceSite(site, site);
    m_history->startAnew();
    emit titleChanged();
}

void SiteDocument::replaceSite(const Site& site, const Site& baseline)
{
    // The flag is up just while resetSite() runs and falls back on leaving the scope. Without it
    // the storage values of an opened file would be stored as the user's defaults.
    const QScopedValueRollback<bool> replacing(m_replacingSite, true);
    m_site->resetSite(site, baseline);
}

void SiteDocument::rememberRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    // Removing the path first moves a known file to the front instead of listing it twice: A, B, C
    // becomes C, A, B when C is opened again.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles)
        files.removeLast();
    storeRecentFiles(files);
}

void SiteDocument::forgetRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    // Paths are compared as text, so the path must be given as the list holds it. A path not in
    // the list causes no write and no signal.
    if (files.removeAll(path) > 0)
        storeRecentFiles(files);
}

void SiteDocument::storeRecentFiles(const QStringList& files)
{
    QSettings().setValue(QLatin1String(kRecentFilesKey), files);
    emit recentFilesChanged();
}

// The copy is written once the first change of a burst is a second old, on
// its own turn of the event loop, never on the keystroke that made the change.
void SiteDocument::scheduleRecovery()
{
    // With nothing left to recover, a write still pending is called off before the copy is
    // removed; otherwise the timer could fire later for nothing.
    if (!m_site->isModified()) {
        m_recoveryTimer.stop();
        removeRecovery();
        return;
    }
    // A running timer is not started again: changes at 0, 400 and 900 ms give one copy at 1000 ms,
    // and steady typing cannot put it off.
    if (!m_recoveryTimer.isActive())
        m_recoveryTimer.start();
}

// A copy that cannot be written whole leaves the last complete one; the note
// of its file follows only a copy that was written.
void SiteDocument::writeRecovery()
{
    // The site may have been saved in the time the timer ran.
    if (!m_site->isModified() || !QDir().mkpath(recoveryFolder()))
        return;
    QString error;
    if (!SiteFile::save(recoveryPath(), m_site->site(), error))
        return;
    m_recoveryWritten = true;
    // For a site without a file the note is empty, which restoreRecovery() takes as a new site.
    ShareTools::replaceFile(recoveryOriginPath(), m_path.toUtf8(), error);
}

void SiteDocument::removeRecovery()
{
    // A copy left by an earlier run is not this run's to delete until it is restored, discarded or
    // the program ends normally; those calls set the flag.
    if (!m_recoveryWritten)
        return;
    QFile::remove(recoveryPath());
    QFile::remove(recoveryOriginPath());
    m_recoveryWritten = false;
}

bool SiteDocument::findRecovery(Recovery& recovery) const
{
    const QFileInfo copy(recoveryPath());
    // exists() follows links, so a link to a missing file needs the second test to be found and
    // moved aside.
    if (!copy.exists() && !copy.isSymLink())
        return false;
    const SiteFile::Reading reading = SiteFile::load(recoveryPath(), m_site->encodingSettings());
    if (reading.isRead()) {
        recovery.groups = reading.site->groups.size();
        recovery.written = copy.lastModified();
        return true;
    }
    recovery.error = reading.error;
    recovery.keptAt = recoveryFolder()
        + QStringLiteral("/unsaved-site-unreadable-%1.%2")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")), SiteFile::suffix());
    // rename() does not write over an existing file. If the move fails, keptAt names the place
    // where the copy still lies.
    if (!QFile::rename(recoveryPath(), recovery.keptAt))
        recovery.keptAt = recoveryPath();
    return true;
}

// The copy comes back as unsaved work: of the file it was made from when
// that file can still be read, else of a new site.
bool SiteDocument::restoreRecovery(QString& error)
{
    // The copy is read before anything is changed, so a failure leaves the open site as it is.
    const SiteFile::Reading copy = SiteFile::load(recoveryPath(), m_site->encodingSettings());
    if (!copy.isRead()) {
        error = copy.error;
        return false;
    }
    Site restored = *copy.site;
    if (m_resolveEncodingSettings)
        restored.encoding = m_resolveEncodingSettings(restored.encoding);
    const ShareTools::FileContents originNote = ShareTools::readRegularFile(recoveryOriginPath(), kLargestOriginBytes);
    const QString origin = originNote.isRead() ? QString::fromUtf8(originNote.bytes) : QString();
    Site baseline = m_newSite;
    const SiteFile::Reading originFile =
        origin.isEmpty() ? SiteFile::Reading() : SiteFile::load(origin, m_site->encodingSettings());
    // The baseline is what the restored site is compared with. Taking the origin's contents, path
    // and stamp together makes a later save go back to that file.
    if (originFile.isRead()) {
        baseline = *originFile.site;
        m_path = origin;
        m_stamp = originFile.stamp;
    } else {
        m_path.clear();
        m_stamp = {};
    }
    // From here on the copy counts as this run's own, so it is removed once the work is no longer
    // unsaved. This is set before the reset, whose signals may already reach scheduleRecovery().
    m_recoveryWritten = true;
    replaceSite(restored, baseline);
    m_history->startAnew();
    emit titleChanged();
    return true;
}

void SiteDocument::discardRecovery()
{
    // Without the flag removeRecovery() would return at once and leave the earlier run's copy in
    // place.
    m_recoveryWritten = true;
    removeRecovery();
}

void SiteDocument::endNormally()
{
    // The timer is stopped first so that no copy is written again after the removal.
    m_recoveryTimer.stop();
    m_recoveryWritten = true;
    removeRecovery();
}

QString SiteDocument::recoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SiteDocument::recoveryPath()
{
    return recoveryFolder() + QStringLiteral("/unsaved-site.") + SiteFile::suffix();
}

QString SiteDocument::recoveryOriginPath()
{
    return recoveryFolder() + QStringLiteral("/unsaved-site.origin");
}
