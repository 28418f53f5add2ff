#pragma once

#include "data/DeviceConfigTables.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <memory>

// The device editor's view of the configuration tables: the resolution lists
// and scene names it offers, prepared once, and the channel-group numbers it
// hands out to new groups and takes back from deleted ones (an editor without
// a site numbers its groups itself).
class DeviceInfoManager : public QObject
{
    Q_OBJECT

public:
    // With tables of its own, read from the data files.
    explicit DeviceInfoManager(QObject* parent = nullptr);
    // With tables shared with the rest of the window.
    explicit DeviceInfoManager(std::shared_ptr<const DeviceConfigTables> tables, QObject* parent = nullptr);

    // Table kind 1 IPC, 2 DVR; any other kind has no list.
    QStringList resolutionNames(int tableKind) const;
    QStringList sceneNames() const;
    // Empty for a position outside the scene list.
    QString sceneName(int scenceType) const;
    QString scenePicturePath(const QString& scene, const QString& encoding, const QString& resolution) const;
    int sceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const;
    QStringList frameRateTexts(VideoStandard standard) const;

    // The smallest positive group number not in use.
    int allocateGroupNumber();
    // Frees the number for reuse; 0 frees every number. Gives the argument back.
    int releaseGroupNumber(int channelGroupNumber);

private:
    std::shared_ptr<const DeviceConfigTables> m_configTables;
    QVector<QStringList> m_resolutionNames;
    QStringList m_sceneNames;
    QSet<int> m_usedGroupNumbers;
};
