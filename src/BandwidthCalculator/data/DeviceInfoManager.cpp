/*
 * Resolution lists and scene names are copied from the tables at construction and served from
 * those copies, while scene pictures, scene bit rates and frame-rate texts are asked of the tables
 * on each call. A scene table replaced later therefore affects pictures and rates but not the
 * names. Group numbers are kept in a set of this object, independent of the tables.
 */
#include "data/DeviceInfoManager.h"

DeviceInfoManager::DeviceInfoManager(QObject* parent)
    : DeviceInfoManager(std::make_shared<const DeviceConfigTables>(), parent)
{
}

DeviceInfoManager::DeviceInfoManager(std::shared_ptr<const DeviceConfigTables> tables, QObject* parent)
    : QObject(parent)
    , m_configTables(std::move(tables))
    , m_resolutionNames(2)
{
    // Kind 1 goes to slot 0 and kind 2 to slot 1, the kind - 1 that resolutionNames looks up.
    m_configTables->resolutionNames(m_resolutionNames[0], 1);
    m_configTables->resolutionNames(m_resolutionNames[1], 2);
    // A scene table that cannot be opened leaves this list empty.
    m_configTables->readSceneNames(m_sceneNames);
}

QStringList DeviceInfoManager::resolutionNames(int tableKind) const
{
    if (tableKind != 1 && tableKind != 2)
        return {};
    return m_resolutionNames.at(tableKind - 1);
}

QStringList DeviceInfoManager::sceneNames() const
{
    return m_sceneNames;
}

QString DeviceInfoManager::sceneName(int scenceType) const
{
    return m_sceneNames.value(scenceType);
}

QString DeviceInfoManager::scenePicturePath(const QString& scene, const QString& encoding, const QString& resolution) const
{
    return m_configTables->scenePicturePath(scene, encoding, resolution);
}

int DeviceInfoManager::sceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const
{
    return m_configTables->sceneBitrate(scene, encoding, resolution);
}

QStringList DeviceInfoManager::frameRateTexts(VideoStandard standard) const
{
    return m_configTables->frameRateTexts(standard);
}

int DeviceInfoManager::allocateGroupNumber()
{
    const int number = lowestFreeGroupNumber(m_usedGroupNumbers);
    m_usedGroupNumbers.insert(number);
    return number;
}

int DeviceInfoManager::releaseGroupNumber(int channelGroupNumber)
{
    if (channelGroupNumber == 0)
        m_usedGroupNumbers.clear();
    else
        m_usedGroupNumbers.remove(channelGroupNumber);
    return channelGroupNumber;
}
