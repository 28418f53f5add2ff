#pragma once

#include "Brindle/ConfigureManager.h"
#include "data/DeviceConfigTables.h"
#include "data/DeviceInfoManager.h"
#include "data/SiteFile.h"
#include "support/DataFolder.h"
#include "support/SiteReading.h"

#include <QByteArray>
#include <QStringList>

// Feeds the content of one data file to every reader that takes that kind of
// file, through their public operations, in the program folder given, then
// asks the queries that walk what was read. The fuzz targets run it on
// generated inputs; tst_hostilereaders runs it on the inputs kept as fixtures.
// Each feed writes the same file names every time, so one folder serves many.
namespace hostile {

// Queries ask for at most this many of the names a file yields, so that one
// input with thousands of names does not take seconds.
constexpr int kNamesAsked = 3;

inline QStringList firstNames(const QStringList& names)
{
    return names.mid(0, kNamesAsked);
}

inline void askBitrateTables(DeviceConfigTables& tables)
{
    QStringList encodings = tables.encodingTypes();
    encodings.append(QStringLiteral("H.264"));
    for (const QString& encoding : firstNames(encodings)) {
        tables.setEncodingType(encoding);
        for (int deviceType : {0, 1}) {
            const BitrateTable table = tables.bitrateTable(encoding, deviceType);
            for (int row = 0; row < qMin(table.size(), kNamesAsked); ++row)
                tables.bitrateFor(table.at(row).resolution, deviceType + 1);
        }
    }
    QStringList resolutions;
    tables.resolutionNames(resolutions, 1);
    tables.resolutionNames(resolutions, 2);
}

// The content as a bit-rate table of the encoding "H.264", for IPC and DVR.
inline void feedBitrateCsv(const DataFolder& folder, const QByteArray& content)
{
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), content);
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), content);
    DeviceConfigTables tables;
    askBitrateTables(tables);
}

// The content as "Scene.csv", read by the scene list of the editor's manager
// and by every scene query for the first scenes, resolutions and encodings.
inline void feedSceneTable(const DataFolder& folder, const QByteArray& content)
{
    folder.write(QStringLiteral("Scene.csv"), content);
    const DeviceInfoManager manager(nullptr);
    const DeviceConfigTables tables;
    for (const QString& scene : firstNames(manager.sceneNames())) {
        QStringList resolutions;
        tables.sceneResolutions(scene, resolutions);
        for (const QString& resolution : firstNames(resolutions)) {
            QStringList encodings;
            tables.sceneEncodingTypes(scene, resolution, encodings);
            for (const QString& encoding : firstNames(encodings)) {
                manager.sceneBitrate(scene, encoding, resolution);
                manager.scenePicturePath(scene, encoding, resolution);
            }
        }
        manager.scenePicturePath(scene, QString(), QString());
    }
}

// The content as each of the four XML files at once, so that whatever of it
// parses is read as bit-rate rows, frame-rate choices and connection types.
inline void feedConfigXml(const DataFolder& folder, const QByteArray& content)
{
    for (const char* name : {"IPCBitrateConfig.xml", "DVRBitrateConfig.xml", "Frame.xml", "NetworkConnection.xml"})
        folder.write(QString::fromLatin1(name), content);
    DeviceConfigTables tables;
    for (VideoStandard standard : {PAL, NTSC}) {
        tables.frameRateItems(standard);
        for (const QString& show : firstNames(tables.frameRateTexts(standard)))
            tables.frameRateValue(show, standard);
    }
    QStringList connectionTypes;
    tables.connectionTypes(connectionTypes);
    for (const QString& connectionType : firstNames(connectionTypes)) {
        const QVector<ShowValueItem> choices = tables.bandwidthChoices(connectionType);
        for (int choice = 0; choice < qMin(choices.size(), kNamesAsked); ++choice)
            tables.bandwidthValue(connectionType, choices.at(choice).show);
    }
    askBitrateTables(tables);
}

// The content as the setup file, loaded by the shell's setup manager and asked
// for every setting it knows.
inline void feedSetupXml(const DataFolder& folder, const QByteArray& content)
{
    folder.write(QStringLiteral("setup.xml"), content);
    apt::ConfigureManager* setup = apt::ConfigureManager::instance();
    setup->load(folder.path(QStringLiteral("setup.xml")));
    for (int number = -1; number <= apt::ConfigureManager::Skin + 1; ++number) {
        if (const apt::Configure* setting = setup->find(number))
            setting->value();
        setup->intValue(number);
    }
    setup->versionType();
    setup->translator();
    setup->clear();
}

// The content as a site file. A file that is taken must write back to a file
// that reads as the same site: nothing read can be lost or changed by a save.
inline void feedSiteFile(const DataFolder& folder, const QByteArray& content)
{
    folder.write(QStringLiteral("site.kbsite"), content);
    Site site;
    QString error;
    if (!loaded(SiteFile::load(folder.path(QStringLiteral("site.kbsite")), EncodingSettings()), site, error)) {
        if (error.isEmpty())
            qFatal("a refused site file without a message");
        return;
    }
    bandwidthFigure(siteTotals(site.groups).requiredKbps);
    Site again;
    if (!loaded(SiteFile::read(SiteFile::write(site), EncodingSettings()), again, error) || !(again == site))
        qFatal("a site file that does not read back as it was written: %s", qPrintable(error));
}

} // namespace hostile
