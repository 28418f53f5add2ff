#include "data/DeviceInfoManager.h"

DeviceInfoManager::DeviceInfoManager(QObject* parent)
    : QObject(parent)
    , m_resolutionNames(2)
{
    m_configTables.resolutionNames(m_resolutionNames[0], 1);
    m_configTables.resolutionNames(m_resolutionNames[1], 2);
    m_configTables.readSceneNames(m_sceneNames);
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
    return m_configTables.scenePicturePath(scene, encoding, resolution);
}

int DeviceInfoManager::sceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const
{
    return m_configTables.sceneBitrate(scene, encoding, resolution);
}

QStringList DeviceInfoManager::frameRateTexts(VideoStandard standard) const
{
    return m_configTables.frameRateTexts(standard);
}

int DeviceInfoManager::allocateGroupNumber()
{
    int number = m_nextGroupNumber;
    while (m_usedGroupNumbers.contains(number))
        ++number;
    m_usedGroupNumbers.append(number);
    m_nextGroupNumber = number + 1;
    return number;
}

// Pulling the next number back to a freed one keeps the numbers of a site
// compact: the next group fills the gap before new numbers are opened.
int DeviceInfoManager::releaseGroupNumber(int channelGroupNumber)
{
    if (channelGroupNumber == 0) {
        m_usedGroupNumbers.clear();
        m_nextGroupNumber = 1;
        return channelGroupNumber;
    }
    m_usedGroupNumbers.removeOne(channelGroupNumber);
    if (channelGroupNumber <= m_nextGroupNumber)
        m_nextGroupNumber = channelGroupNumber;
    return channelGroupNumber;
}
