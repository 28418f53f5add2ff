#pragma once

#include "Pantile/core/FileAccess.h"
#include "data/SiteModel.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class SiteHistory;

// The open site as a document: the file it was read from or last saved to,
// its name as the window shows it, the recently opened files, and a copy of
// unsaved work in the user's data folder that survives a crash.
class SiteDocument : public QObject
{
    Q_OBJECT
public:
    // What is known of a copy of unsaved work left by an earlier run.
    struct Recovery
    {
        int groups = 0;
        QDateTime written;
        // Set when the copy cannot be read; it was then moved to keptAt.
        QString error;
        QString keptAt;
    };

    // A site file read and checked, not yet the open site.
    struct FileRead
    {
        Site site;
        QString path;
        ShareTools::FileStamp stamp;
        QString notice;
    };

    static constexpr int kRecentFiles = 8;

    SiteDocument(SiteModel* site, SiteHistory* history, QObject* parent = nullptr);

    QString filePath() const;
    // The site's own name, else its file's base name, else "Untitled".
    QString displayName() const;
    bool isModified() const;
    // The file was replaced or changed by another program since the site
    // was read from it or saved to it.
    bool wasFileChangedElsewhere() const;
    // What the last read mended in the file it read, to tell the user.
    QString readNotice() const;

    // The encoding settings read from a file become what the editor would
    // show for them, so that an opened site is not modified by the showing.
    void setEncodingSettingsResolver(const std::function<EncodingSettings(const EncodingSettings&)>& resolver);
    // What a new site is: no groups and the settings the window started with.
    void setNewSite(const Site& site);

    void newSite();
    // Reads a site file without touching the open site, so that a file that
    // is refused costs the user no question about unsaved work.
    bool readFile(const QString& path, FileRead& read, QString& error) const;
    // The site read becomes the open one; remembered files join the recent ones.
    void openRead(const FileRead& read, bool remember);
    bool open(const QString& path, QString& error);
    // As open, but the file does not join the recently opened ones (a report
    // written from the command line leaves the user's settings alone).
    bool read(const QString& path, QString& error);
    // Save needs a file; a site never saved is saved with saveAs.
    bool save(QString& error);
    bool saveAs(const QString& path, QString& error);

    QStringList recentFiles() const;
    // A recent file that is gone leaves the list.
    void forgetRecentFile(const QString& path);

    // The storage values the user chose last, the defaults of new sites.
    static StorageSettings storageDefaults();
    void rememberStorageDefaults(const StorageSettings& storage);

    // A copy of unsaved work that an earlier run left behind. A copy that
    // cannot be read is found too, with its error, and moved aside so that
    // the next copy does not replace it.
    bool findRecovery(Recovery& recovery) const;
    bool restoreRecovery(QString& error);
    void discardRecovery();
    // The program ends normally: unsaved work was saved or given up.
    void endNormally();

signals:
    // The name or the modified state changed.
    void titleChanged();
    void recentFilesChanged();

private:
    void startNewDocument(const Site& site, const QString& path, const ShareTools::FileStamp& stamp);
    void replaceSite(const Site& site, const Site& baseline);
    void rememberRecentFile(const QString& path);
    void storeRecentFiles(const QStringList& files);
    void scheduleRecovery();
    void writeRecovery();
    void removeRecovery();
    static QString recoveryFolder();
    static QString recoveryPath();
    static QString recoveryOriginPath();

    SiteModel* m_site;
    SiteHistory* m_history;
    QString m_path;
    ShareTools::FileStamp m_stamp;
    QString m_readNotice;
    Site m_newSite;
    std::function<EncodingSettings(const EncodingSettings&)> m_resolveEncodingSettings;
    QTimer m_recoveryTimer;
    bool m_recoveryWritten = false;
    bool m_replacingSite = false;
};
