#include "data/DeviceConfigTables.h"

#include "Pantile/core/FileAccess.h"
#include "Pantile/core/GenericDS.h"
#include "Pantile/core/TargetPath.h"
#include "data/SceneTableLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <memory>

namespace {

const QString kDefaultEncoding = QStringLiteral("H.264");
constexpr int kSceneFieldCount = 5;

// The rows of the scene table as it is on disk now. Every scene query reads the
// file anew and a table may hold tens of thousands of rows, so the file is read
// and decoded in large blocks, and a row's fields refer into the decoded text
// instead of being copied. The text is what a QTextStream on the file opened as
// text gives: the default codec unless a byte-order mark names another, with
// every carriage return dropped; lines end at line feeds. The header line is
// dropped and empty lines are skipped. A row is split at every comma, without
// quoting or trimming; only its first five fields are ever read.
class SceneRows
{
public:
    struct Row
    {
        std::array<QStringRef, kSceneFieldCount> fields;
        // The number of fields, counted up to five.
        int fieldCount = 0;

        bool isComplete() const { return fieldCount == kSceneFieldCount; }
    };

    // The user's imported table may be anything by now: only a regular file is read.
    explicit SceneRows(const QString& path)
    {
        QString reason;
        if (ShareTools::openRegularFile(m_file, path, reason)) {
            Line header;
            nextLine(header);
        }
    }

    bool isOpen() const { return m_file.isOpen(); }

    // The row's fields stay valid until the next call.
    bool next(Row& row)
    {
        Line line;
        while (nextLine(line)) {
            if (line.length > 0) {
                split(line, row);
                return true;
            }
        }
        return false;
    }

private:
    static constexpr qint64 kBlockBytes = 1 << 17;

    // A line of the text, with the places of its first five commas, counted
    // from the line's start.
    struct Line
    {
        int start = 0;
        int length = 0;
        std::array<int, kSceneFieldCount> commas{};
        int commaCount = 0;
    };

    // One pass over each character finds both the end of the line and its
    // commas; a line that goes on in the next block is scanned on from where
    // the block ended.
    bool nextLine(Line& line)
    {
        int length = 0;
        int commaCount = 0;
        bool ended = false;
        while (!ended) {
            const ushort* const text = m_text.utf16() + m_position;
            const int available = m_text.size() - m_position;
            for (; length < available; ++length) {
                const ushort character = text[length];
                if (character == u'\n') {
                    ended = true;
                    break;
                }
                if (character == u',' && commaCount < kSceneFieldCount)
                    line.commas[commaCount++] = length;
            }
            if (!ended && !readBlock())
                break;
        }
        line.length = length;
        line.commaCount = commaCount;
        if (!ended && length == 0)
            return false;
        line.start = m_position;
        m_position += length + 1;
        return true;
    }

    // Appends the next block to the unread rest of the text; false at the end.
    bool readBlock()
    {
        if (!isOpen())
            return false;
        const QByteArray bytes = m_file.read(kBlockBytes);
        if (bytes.isEmpty())
            return false;
        if (!m_decoder)
            m_decoder.reset(QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale())->makeDecoder());
        m_text.remove(0, m_position);
        m_position = 0;
        m_text += m_decoder->toUnicode(bytes).remove(QLatin1Char('\r'));
        return true;
    }

    void split(const Line& line, Row& row) const
    {
        row.fieldCount = 0;
        int fieldStart = 0;
        for (int comma = 0; comma < line.commaCount && row.fieldCount < kSceneFieldCount; ++comma) {
            row.fields[row.fieldCount++] = QStringRef(&m_text, line.start + fieldStart, line.commas[comma] - fieldStart);
            fieldStart = line.commas[comma] + 1;
        }
        if (row.fieldCount < kSceneFieldCount)
            row.fields[row.fieldCount++] = QStringRef(&m_text, line.start + fieldStart, line.length - fieldStart);
    }

    QFile m_file;
    std::unique_ptr<QTextDecoder> m_decoder;
    QString m_text;
    int m_position = 0;
};

bool contains(const QStringList& list, const QStringRef& value)
{
    return std::any_of(list.cbegin(), list.cend(), [&value](const QString& entry) { return entry == value; });
}

void appendOnce(QStringList& list, const QStringRef& value)
{
    if (!contains(list, value))
        list.append(value.toString());
}

bool matchesRow(const SceneRows::Row& row, const QString& scene, const QString& encoding, const QString& resolution)
{
    return row.fields[0] == scene && row.fields[1] == encoding && row.fields[2] == resolution;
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
    return bitrateFor(m_currentEncoding, resolution, tableKind);
}

int DeviceConfigTables::bitrateFor(const QString& encoding, const QString& resolution, int tableKind) const
{
    const QMap<QString, BitrateTable>& tables = tableKind == 1 ? m_ipcTables : m_dvrTables;
    const auto table = tables.constFind(encoding);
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
    SceneRows rows(SceneTableLocation::current().tablePath());
    if (!rows.isOpen())
        return false;
    SceneRows::Row row;
    while (rows.next(row))
        appendOnce(names, row.fields[0]);
    return true;
}

bool DeviceConfigTables::sceneResolutions(const QString& scene, QStringList& resolutions) const
{
    SceneRows rows(SceneTableLocation::current().tablePath());
    SceneRows::Row row;
    while (rows.next(row)) {
        if (!row.isComplete())
            return false;
        if (row.fields[0] == scene)
            appendOnce(resolutions, row.fields[2]);
    }
    return rows.isOpen();
}

bool DeviceConfigTables::sceneEncodingTypes(const QString& scene, const QString& resolution, QStringList& encodings) const
{
    SceneRows rows(SceneTableLocation::current().tablePath());
    SceneRows::Row row;
    while (rows.next(row)) {
        if (!row.isComplete())
            return false;
        if (row.fields[0] == scene && row.fields[2] == resolution)
            appendOnce(encodings, row.fields[1]);
    }
    return rows.isOpen();
}

int DeviceConfigTables::sceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const
{
    SceneRows rows(SceneTableLocation::current().tablePath());
    SceneRows::Row row;
    while (rows.next(row)) {
        if (!row.isComplete())
            return -1;
        if (matchesRow(row, scene, encoding, resolution))
            return row.fields[3].toInt(nullptr, 10);
    }
    return -1;
}

// Without an exact row the scene is still illustrated, by the picture of its
// last row.
QString DeviceConfigTables::scenePicturePath(const QString& scene, const QString& encoding, const QString& resolution) const
{
    const SceneTableLocation location = SceneTableLocation::current();
    SceneRows rows(location.tablePath());
    SceneRows::Row row;
    QString scenesLastPicture;
    while (rows.next(row)) {
        if (!row.isComplete())
            return {};
        if (row.fields[0] != scene)
            continue;
        // Only the file name counts: the picture is that file in the picture folder.
        const QString picture = location.picturePath(SceneTableLocation::pictureFileName(row.fields[4]));
        if (matchesRow(row, scene, encoding, resolution))
            return picture;
        scenesLastPicture = picture;
    }
    return scenesLastPicture;
}
