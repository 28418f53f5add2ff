#include "data/DeviceConfigTables.h"

#include "Pantile/core/GenericDS.h"
#include "Pantile/core/TargetPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QString kDefaultEncoding = QStringLiteral("H.264");
constexpr int kSceneFieldCount = 5;

// The data rows of the scene table, header dropped and empty lines skipped,
// each split at every comma (no quoting, no trimming).
class SceneRows
{
public:
    explicit SceneRows(const QString& path)
        : m_file(path)
    {
        if (m_file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_stream.setDevice(&m_file);
            m_stream.readLine();
        }
    }

    bool isOpen() const { return m_file.isOpen(); }

    bool next(QStringList& fields)
    {
        while (isOpen() && !m_stream.atEnd()) {
            const QString line = m_stream.readLine();
            if (!line.isEmpty()) {
                fields = line.split(QLatin1Char(','));
                return true;
            }
        }
        return false;
    }

private:
    QFile m_file;
    QTextStream m_stream;
};

void appendOnce(QStringList& list, const QString& value)
{
    if (!list.contains(value))
        list.append(value);
}

// Scene tables are often written on Windows, so a picture path may use either
// separator; only its file name counts.
QString scenePicture(const QString& pathField)
{
    const int separator = qMax(pathField.lastIndexOf(QLatin1Char('/')), pathField.lastIndexOf(QLatin1Char('\\')));
    return aptui::GetTargetPathFile(QStringLiteral("ScenePicture")) + QLatin1Char('/') + pathField.mid(separator + 1);
}

bool matchesRow(const QStringList& fields, const QString& scene, const QString& encoding, const QString& resolution)
{
    return fields.at(0) == scene && fields.at(1) == encoding && fields.at(2) == resolution;
}

template <typename Item, typename Key>
const Item* findFirst(const QVector<Item>& items, const Key& key)
{
    for (const Item& item : items) {
        if (key(item))
            return &item;
    }
    return nullptr;
}

} // namespace

DeviceConfigTables::DeviceConfigTables()
    : m_currentEncoding(kDefaultEncoding)
    , m_ipcConfigPath(aptui::GetTargetPathFile(QStringLiteral("IPCBitrateConfig.xml")))
    , m_dvrConfigPath(aptui::GetTargetPathFile(QStringLiteral("DVRBitrateConfig.xml")))
    , m_networkConnectionPath(aptui::GetTargetPathFile(QStringLiteral("NetworkConnection.xml")))
    , m_scenePath(aptui::GetTargetPathFile(QStringLiteral("Scene.csv")))
    , m_framePath(aptui::GetTargetPathFile(QStringLiteral("Frame.xml")))
{
    loadXmlFiles();

    m_ipcTables = scanBitrateFolder(aptui::GetTargetPathFile(QStringLiteral("IPCBitrate")), &m_encodingNames);
    m_dvrTables = scanBitrateFolder(aptui::GetTargetPathFile(QStringLiteral("DVRBitrate")), nullptr);

    // The folder tables are authoritative: the XML rows only fill in until the
    // scan has run, and never survive it.
    m_defaultIpcRows = m_ipcTables.value(m_currentEncoding);
    m_defaultDvrRows = m_dvrTables.value(m_currentEncoding);
}

// The files are read in a fixed order and the first one that fails to load
// ends the sequence, leaving its own tables and those of every later file empty.
void DeviceConfigTables::loadXmlFiles()
{
    aptui::GenericDS document;

    if (!document.loadXML(m_ipcConfigPath))
        return;
    m_defaultIpcRows = readBitrateRows(document);

    if (!document.loadXML(m_dvrConfigPath))
        return;
    m_defaultDvrRows = readBitrateRows(document);

    if (!document.loadXML(m_framePath))
        return;
    m_ntscChoices = readChoices(document.GetChildByName(QStringLiteral("NTSC")));
    m_palChoices = readChoices(document.GetChildByName(QStringLiteral("PAL")));
    for (const ShowValueItem& choice : qAsConst(m_ntscChoices))
        m_ntscTexts.append(choice.show);
    for (const ShowValueItem& choice : qAsConst(m_palChoices))
        m_palTexts.append(choice.show);

    if (!document.loadXML(m_networkConnectionPath))
        return;
    readConnectionTypes(document);
}

BitrateTable DeviceConfigTables::readBitrateRows(const aptui::GenericDS& root)
{
    BitrateTable rows;
    const int count = root.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const aptui::GenericDS item = root.GetChild(i);
        ResolutionBitrate row;
        row.resolution = item.GetChildByName(QStringLiteral("Resolution")).GetValue();
        row.bitRate = item.GetChildByName(QStringLiteral("Bitrate")).GetValue().toInt(nullptr, 10);
        rows.append(row);
    }
    return rows;
}

QVector<ShowValueItem> DeviceConfigTables::readChoices(const aptui::GenericDS& list)
{
    QVector<ShowValueItem> choices;
    const int count = list.GetChildrenCount();
    for (int i = 0; i < count; ++i)
        choices.append(readChoice(list.GetChild(i)));
    return choices;
}

ShowValueItem DeviceConfigTables::readChoice(const aptui::GenericDS& element)
{
    ShowValueItem choice;
    choice.show = element.GetChildByName(QStringLiteral("Show")).GetValue();
    choice.value = element.GetChildByName(QStringLiteral("Value")).GetValue().toDouble();
    return choice;
}

// The first child of a connection type stands for its name and is passed over
// by position; the name itself is looked up by element name.
void DeviceConfigTables::readConnectionTypes(const aptui::GenericDS& root)
{
    const int typeCount = root.GetChildrenCount();
    for (int i = 0; i < typeCount; ++i) {
        const aptui::GenericDS type = root.GetChild(i);
        const QString name = type.GetChildByName(QStringLiteral("ConnectionType")).GetValue();
        QVector<ShowValueItem> choices;
        const int childCount = type.GetChildrenCount();
        for (int child = 1; child < childCount; ++child)
            choices.append(readChoice(type.GetChild(child)));
        m_connectionTypes.insert(name, choices);
    }
}

// Entries are taken largest first (then by name), which decides the order in
// which the encodings are offered.
QMap<QString, BitrateTable> DeviceConfigTables::scanBitrateFolder(const QString& folder, QStringList* encodingNames)
{
    QMap<QString, BitrateTable> tables;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Size);
    for (const QFileInfo& entry : entries) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString encoding = entry.completeBaseName();
        tables.insert(encoding, readBitrateCsv(file));
        if (encodingNames)
            encodingNames->append(encoding);
    }
    return tables;
}

// A line without a comma has no bit rate and is not a row; further fields
// after the bit rate are free for notes.
BitrateTable DeviceConfigTables::readBitrateCsv(QFile& file)
{
    BitrateTable rows;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 2)
            continue;
        ResolutionBitrate row;
        row.resolution = fields.at(0);
        row.bitRate = fields.at(1).toInt(nullptr, 10);
        rows.append(row);
    }
    return rows;
}

QStringList DeviceConfigTables::encodingTypes() const
{
    return m_encodingNames;
}

void DeviceConfigTables::setEncodingType(const QString& encoding)
{
    m_currentEncoding = encoding;
}

int DeviceConfigTables::bitrateFor(const QString& resolution, int tableKind) const
{
    const QMap<QString, BitrateTable>& tables = tableKind == 1 ? m_ipcTables : m_dvrTables;
    const auto table = tables.constFind(m_currentEncoding);
    if (table == tables.constEnd())
        return 0;
    const ResolutionBitrate* row = findFirst(*table, [&resolution](const ResolutionBitrate& r) { return r.resolution == resolution; });
    return row ? row->bitRate : 0;
}

BitrateTable DeviceConfigTables::bitrateTable(const QString& encoding, int deviceType) const
{
    switch (deviceType) {
    case 0:
        return m_ipcTables.value(encoding);
    case 1:
        return m_dvrTables.value(encoding);
    default:
        return {};
    }
}

void DeviceConfigTables::resolutionNames(QStringList& names, int tableKind) const
{
    const BitrateTable& rows = tableKind == 1 ? m_defaultIpcRows : m_defaultDvrRows;
    for (const ResolutionBitrate& row : rows)
        names.append(row.resolution);
}

QVector<ShowValueItem> DeviceConfigTables::frameRateItems(VideoStandard standard) const
{
    return standard == NTSC ? m_ntscChoices : m_palChoices;
}

QStringList DeviceConfigTables::frameRateTexts(VideoStandard standard) const
{
    return standard == NTSC ? m_ntscTexts : m_palTexts;
}

double DeviceConfigTables::frameRateValue(const QString& show, VideoStandard standard) const
{
    const QVector<ShowValueItem>& choices = standard == NTSC ? m_ntscChoices : m_palChoices;
    const ShowValueItem* choice = findFirst(choices, [&show](const ShowValueItem& c) { return c.show == show; });
    return choice ? choice->value : 0.0;
}

void DeviceConfigTables::connectionTypes(QStringList& names) const
{
    names.append(m_connectionTypes.keys());
}

QVector<ShowValueItem> DeviceConfigTables::bandwidthChoices(const QString& connectionType) const
{
    return m_connectionTypes.value(connectionType);
}

double DeviceConfigTables::bandwidthValue(const QString& connectionType, const QString& show) const
{
    const auto choices = m_connectionTypes.constFind(connectionType);
    if (choices == m_connectionTypes.constEnd())
        return 0.0;
    const ShowValueItem* choice = findFirst(*choices, [&show](const ShowValueItem& c) { return c.show == show; });
    return choice ? choice->value : 0.0;
}

bool DeviceConfigTables::readSceneNames(QStringList& names) const
{
    SceneRows rows(m_scenePath);
    if (!rows.isOpen())
        return false;
    QStringList fields;
    while (rows.next(fields))
        appendOnce(names, fields.at(0));
    return true;
}

bool DeviceConfigTables::sceneResolutions(const QString& scene, QStringList& resolutions) const
{
    SceneRows rows(m_scenePath);
    QStringList fields;
    while (rows.next(fields)) {
        if (fields.size() < kSceneFieldCount)
            return false;
        if (fields.at(0) == scene)
            appendOnce(resolutions, fields.at(2));
    }
    return rows.isOpen();
}

bool DeviceConfigTables::sceneEncodingTypes(const QString& scene, const QString& resolution, QStringList& encodings) const
{
    SceneRows rows(m_scenePath);
    QStringList fields;
    while (rows.next(fields)) {
        if (fields.size() < kSceneFieldCount)
            return false;
        if (fields.at(0) == scene && fields.at(2) == resolution)
            appendOnce(encodings, fields.at(1));
    }
    return rows.isOpen();
}

int DeviceConfigTables::sceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const
{
    SceneRows rows(m_scenePath);
    QStringList fields;
    while (rows.next(fields)) {
        if (fields.size() < kSceneFieldCount)
            return -1;
        if (matchesRow(fields, scene, encoding, resolution))
            return fields.at(3).toInt(nullptr, 10);
    }
    return -1;
}

// Without an exact row the scene is still illustrated, by the picture of its
// last row.
QString DeviceConfigTables::scenePicturePath(const QString& scene, const QString& encoding, const QString& resolution) const
{
    SceneRows rows(m_scenePath);
    QStringList fields;
    QString scenesLastPicture;
    while (rows.next(fields)) {
        if (fields.size() < kSceneFieldCount)
            return {};
        if (fields.at(0) != scene)
            continue;
        const QString picture = scenePicture(fields.at(4));
        if (matchesRow(fields, scene, encoding, resolution))
            return picture;
        scenesLastPicture = picture;
    }
    return scenesLastPicture;
}
