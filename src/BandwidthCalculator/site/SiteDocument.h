#pragma once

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
    };

    static constexpr int kRecentFiles = 8;

    SiteDocument(SiteModel* site, SiteHistory* history, QObject* parent = nullptr);

    QString filePath() const;
    // The site's own name, else its file's base name, else "Untitled".
    QString displayName() const;
    bool isModified() const;

    // The encoding settings read from a file become what the editor would
    // show for them, so that an opened site is not modified by the showing.
    void setEncodingSettingsResolver(const std::function<EncodingSettings(const EncodingSettings&)>& resolver);
    // What a new site is: no groups and the settings the window started with.
    void setNewSite(const Site& site);

    void newSite();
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

    // A copy of unsaved work that an earlier run left behind.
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
    void startNewDocument(const Site& site, const QString& path);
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
    Site m_newSite;
    std::function<EncodingSettings(const EncodingSettings&)> m_resolveEncodingSettings;
    QTimer m_recoveryTimer;
    bool m_recoveryWritten = false;
};
