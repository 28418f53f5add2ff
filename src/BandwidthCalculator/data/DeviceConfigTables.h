#pragma once

#include "data/DeviceRecords.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class QFile;

namespace aptui {
class GenericDS;
}

// The data files beside the program, loaded once at construction: bit-rate
// tables per encoding and device kind, frame-rate choices per video standard,
// link bandwidths per connection type. The scene table is the exception: every
// scene query reads the table in place at that moment (SceneTableLocation: the
// user's imported table while there is one, else the shipped one) as it is on
// disk, and takes the pictures from beside it.
//
// Nothing here reports an error. A file that is missing or unreadable leaves
// its tables empty, and the queries then answer with empty lists or 0.
//
// Two numberings of the device kind meet here and are kept apart on purpose:
// the device type (0 IPC, 1 DVR) of bitrateTable, and the table kind
// (1 IPC, anything else DVR) of bitrateFor and resolutionNames.
class DeviceConfigTables
{
public:
    DeviceConfigTables();

    // The IPC encodings in the order the folder scan found them.
    QStringList encodingTypes() const;
    // Selects the table that bitrateFor reads.
    void setEncodingType(const QString& encoding);

    // kbps at 25 frames per second of the current encoding's row for the
    // resolution; 0 without such a table or row.
    int bitrateFor(const QString& resolution, int tableKind) const;
    // The same for the encoding given, whatever the current one is: tables
    // shared by several readers are read without being changed.
    int bitrateFor(const QString& encoding, const QString& resolution, int tableKind) const;
    BitrateTable bitrateTable(const QString& encoding, int deviceType) const;
    // Appends the resolutions of the "H.264" table of that kind.
    void resolutionNames(QStringList& names, int tableKind) const;

    QVector<ShowValueItem> frameRateItems(VideoStandard standard) const;
    QStringList frameRateTexts(VideoStandard standard) const;
    // Frames per second of the choice shown as the text; 0 when there is none.
    double frameRateValue(const QString& show, VideoStandard standard) const;

    // Appends the connection-type names in ascending order.
    void connectionTypes(QStringList& names) const;
    QVector<ShowValueItem> bandwidthChoices(const QString& connectionType) const;
    // Mbps of the choice shown as the text; 0 when there is none.
    double bandwidthValue(const QString& connectionType, const QString& show) const;

    // The scene queries append without repeating a value already in the list.
    // A scene row shorter than five fields ends all of them except
    // readSceneNames, which lists every row's scene.
    bool readSceneNames(QStringList& names) const;
    bool sceneResolutions(const QString& scene, QStringList& resolutions) const;
    bool sceneEncodingTypes(const QString& scene, const QString& resolution, QStringList& encodings) const;
    // The recommended kbps of the row; -1 when no row matches.
    int sceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const;
    // The picture of the matching row, else of the scene's last row, else empty.
    QString scenePicturePath(const QString& scene, const QString& encoding, const QString& resolution) const;

private:
    void loadXmlFiles();
    static BitrateTable readBitrateRows(const aptui::GenericDS& root);
    static QVector<ShowValueItem> readChoices(const aptui::GenericDS& list);
    static ShowValueItem readChoice(const aptui::GenericDS& element);
    void readConnectionTypes(const aptui::GenericDS& root);
    static QMap<QString, BitrateTable> scanBitrateFolder(const QString& folder, QStringList* encodingNames);
    static BitrateTable readBitrateCsv(QFile& file);

    QMap<QString, BitrateTable> m_ipcTables;
    QMap<QString, BitrateTable> m_dvrTables;
    QStringList m_encodingNames;
    QString m_currentEncoding;
    BitrateTable m_defaultIpcRows;
    BitrateTable m_defaultDvrRows;
    QVector<ShowValueItem> m_ntscChoices;
    QVector<ShowValueItem> m_palChoices;
    QStringList m_ntscTexts;
    QStringList m_palTexts;
    QMap<QString, QVector<ShowValueItem>> m_connectionTypes;

    QString m_ipcConfigPath;
    QString m_dvrConfigPath;
    QString m_networkConnectionPath;
    QString m_framePath;
};
