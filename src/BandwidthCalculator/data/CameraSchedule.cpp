/*
 * Converts camera schedules between CSV and the site's device groups. On import, readFile() gives
 * a table, a mapping says which column each field is read as, and convert() turns each row into a
 * group or a refusal; numbered() then gives the accepted groups numbers that are free in the site.
 * A row without a bit rate gets one from the lookups in its target, which tableRates() can build.
 * On export, write() puts out one header row and one row per group, and save() stores that text.
 * The table in columnWords() ties both directions together, since it holds the header words and
 * the column order.
 */
#include "data/CameraSchedule.h"

#include "Pantile/core/FileAccess.h"
#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"
#include "data/GroupRules.h"
#include "data/Rules.h"
#include "data/SiteModel.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <array>
#include <utility>

namespace {

using Column = ScheduleColumn;

// The headers of a column: the first of each language is the one an export
// writes.
struct ColumnWords
{
    Column column;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for translation; columnTitle()
    // looks the translation up when a title is shown.
    const char* title;
    QStringList english;
    QStringList chinese;
};

// The rows must stand in the order of the ScheduleColumn values, because wordsOf() uses the value
// as an index. rowFields() lists its fields in this order as well, so a new column has to be added
// at the same place in both.
const std::array<ColumnWords, CameraSchedule::kColumnCount>& columnWords()
{
    static const std::array<ColumnWords, CameraSchedule::kColumnCount> words {{
        {Column::Number, QT_TRANSLATE_NOOP("CameraSchedule", "Number"), {"Number", "No."}, {"编号", "序号"}},
        {Column::Name, QT_TRANSLATE_NOOP("CameraSchedule", "Name"), {"Name", "Channel name"}, {"名称", "通道名称"}},
        {Column::DeviceType, QT_TRANSLATE_NOOP("CameraSchedule", "Device type"), {"Device type"}, {"设备类型"}},
        {Column::Channels, QT_TRANSLATE_NOOP("CameraSchedule", "Channels"), {"Channels", "Channel count"}, {"通道数"}},
        {Column::Streams, QT_TRANSLATE_NOOP("CameraSchedule", "Streams"), {"Streams", "Stream count"}, {"码流数"}},
        {Column::RateMode, QT_TRANSLATE_NOOP("CameraSchedule", "Rate mode"), {"Rate mode"}, {"码率模式"}},
        {Column::Resolution, QT_TRANSLATE_NOOP("CameraSchedule", "Resolution"), {"Resolution"}, {"分辨率"}},
        {Column::FrameRate, QT_TRANSLATE_NOOP("CameraSchedule", "Frame rate"), {"Frame rate", "fps"}, {"帧率"}},
        {Column::Encoding, QT_TRANSLATE_NOOP("CameraSchedule", "Encoding"), {"Encoding"}, {"编码", "编码格式"}},
        {Column::BitRate, QT_TRANSLATE_NOOP("CameraSchedule", "Bit rate"), {"Bit rate (kbps)", "Bit rate"},
         {"码率(kbps)", "码率"}},
        {Column::Scene, QT_TRANSLATE_NOOP("CameraSchedule", "Scene"), {"Scene"}, {"场景"}},
        {Column::Switch, QT_TRANSLATE_NOOP("CameraSchedule", "Switch"), {"Switch"}, {"交换机"}},
        {Column::Recorder, QT_TRANSLATE_NOOP("CameraSchedule", "Recorder"), {"Recorder"}, {"录像机"}},
        {Column::PoeClass, QT_TRANSLATE_NOOP("CameraSchedule", "PoE class"), {"PoE class"}, {"PoE等级"}},
        {Column::RecordingMode, QT_TRANSLATE_NOOP("CameraSchedule", "Recording mode"), {"Recording mode"},
         {"录像方式"}},
        {Column::EventShare, QT_TRANSLATE_NOOP("CameraSchedule", "Event share"), {"Event share (%)", "Event share"},
         {"事件占比(%)", "事件占比"}},
        {Column::RecordedStreams, QT_TRANSLATE_NOOP("CameraSchedule", "Recorded streams"), {"Recorded streams"},
         {"录像码流数"}},
        {Column::Retention, QT_TRANSLATE_NOOP("CameraSchedule", "Retention"), {"Retention (days)", "Retention"},
         {"保存天数"}},
    }};
    return words;
}

const ColumnWords& wordsOf(Column column)
{
    // The column must be a real one: None has no words, which is why columnTitle() answers it
    // before coming here.
    return columnWords().at(static_cast<std::size_t>(column));
}

// A word of a value in both languages; a reader takes either, in any case.
struct ValueWord
{
    QString english;
    QString chinese;

    bool matches(const QString& text) const
    {
        // Case is ignored for the English word, so "Fixed" and "FIXED" both match; the Chinese
        // word has to match exactly.
        return text.compare(english, Qt::CaseInsensitive) == 0 || text == chinese;
    }
    QString in(ScheduleLanguage language) const { return language == ScheduleLanguage::Chinese ? chinese : english; }
};

const ValueWord kFixed {QStringLiteral("fixed"), QStringLiteral("固定")};
const ValueWord kScene {QStringLiteral("scene"), QStringLiteral("场景")};
const ValueWord kContinuous {QStringLiteral("continuous"), QStringLiteral("连续")};
const ValueWord kEvents {QStringLiteral("events"), QStringLiteral("事件")};
// Understood on import, but not written: an export leaves the retention cell empty for a group
// without days of its own, which reads back as the same thing.
const ValueWord kSiteRetention {QStringLiteral("site"), QStringLiteral("站点")};

// Brings a header into the form in which headers are compared: all white space goes, full-width
// brackets become ASCII ones and case is folded. "Bit Rate （kbps）" and "bit rate(kbps)" both
// become "bitrate(kbps)".
QString normalizedHeader(const QString& header)
{
    QString normalized;
    normalized.reserve(header.size());
    for (const QChar character : header) {
        if (character.isSpace())
            continue;
        if (character == QChar(0xff08))
            normalized += QLatin1Char('(');
        else if (character == QChar(0xff09))
            normalized += QLatin1Char(')');
        else
            normalized += character;
    }
    return normalized.toCaseFolded();
}

const QHash<QString, Column>& columnsByHeader()
{
    static const QHash<QString, Column> columns = [] {
        QHash<QString, Column> byHeader;
        for (const ColumnWords& words : columnWords()) {
            // A word must belong to one column only, after normalizing too: insert() replaces an
            // existing entry, so a shared word would silently go to the later column.
            for (const QString& word : words.english + words.chinese)
                byHeader.insert(normalizedHeader(word), words.column);
        }
        return byHeader;
    }();
    return columns;
}

// Spreadsheets take a field that begins with one of these for a formula; the
// quote mark itself is guarded too, so that taking the guard off on import
// gives back every field as it was.
bool needsFormulaGuard(const QString& field)
{
    return !field.isEmpty() && QStringLiteral("=+-@'").contains(field.front());
}

QString withoutFormulaGuard(const QString& field)
{
    // Takes off a single quote mark, the one guarded() put there: "''A" gives back "'A", and "'-5"
    // gives "-5".
    return field.startsWith(QLatin1Char('\'')) ? field.mid(1) : field;
}

// Reads with the C locale, so the result does not depend on the user's language settings. An empty
// text, "12.5" or a number too large for an int gives no value, which callers can tell apart from
// a real 0.
std::optional<int> wholeNumber(const QString& text)
{
    bool isNumber = false;
    const int number = QLocale::c().toInt(text, &isNumber);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

// The site's switches or recorders by their names regardless of case, each
// giving its name as the site spells it.
template<typename Item>
QHash<QString, QString> namesByFoldedName(const QVector<Item>& items)
{
    QHash<QString, QString> names;
    // If two names differ only in case, the later one stays in the hash and both spellings lead to
    // it.
    for (const Item& item : items)
        names.insert(item.name.toCaseFolded(), item.name);
    return names;
}

// Converts the rows of one table, one at a time. The read methods share the state of the current
// row and return false through refuse(), which ends the chain in convert() at the first problem; a
// row therefore has at most one refusal. The target is kept by reference and must outlive the
// converter.
class RowConverter
{
public:
    RowConverter(const CsvTable& table, const ScheduleMapping& mapping, const ScheduleTarget& target)
        : m_target(target)
        , m_decimalComma(table.separator == QLatin1Char(';'))
        , m_switches(namesByFoldedName(target.switches))
        , m_recorders(namesByFoldedName(target.recorders))
    {
        // -1 stands for a column that no field is mapped to; 0 would point at the first field. If
        // two fields were mapped to one column the later would win, but CameraSchedule::convert()
        // refuses such a mapping before it builds a converter.
        m_fieldOf.fill(-1);
        for (int field = 0; field < mapping.size(); ++field) {
            if (mapping.at(field) != Column::None)
                m_fieldOf[static_cast<std::size_t>(mapping.at(field))] = field;
        }
    }

    // The group, or the refusal of the row.
    std::optional<ScheduleRefusal> convert(const CsvRow& row, ScheduleGroup& converted)
    {
        // Row and refusal are set before anything is read: readValues() and refuse() use m_row,
        // and a refusal left from the row before would otherwise be returned for this one.
        m_row = &row;
        m_refusal.reset();
        readValues();
        converted.rowNumber = row.number;
        StructDeviceItem& group = converted.group;
        // Starting from the defaults is what lets a column that is missing keep a sensible value.
        // Number and name are taken out, as they belong to the one group the defaults came from.
        group = m_target.defaults;
        group.channelGroupNumber = 0;
        group.channelName.clear();
        // The order matters, as later steps use what earlier ones settled: the rate mode decides
        // which texts are read, the bit-rate lookup gets the device type and texts, the PoE class
        // depends on the device type, and the recorded streams are measured against the stream
        // count.
        const bool read = readNumber(converted.requestedNumber) && readName(converted.name)
            && readDeviceType(group) && readCount(Column::Channels, SiteLimits::kMostChannels, group.channelCount)
            && readCount(Column::Streams, SiteLimits::kMostStreams, group.streamCount) && readRateMode(group)
            && readTexts(group) && readBitRate(group) && readPlacement(group) && readRecording(group);
        // The rules for the group as a whole run once its parts are read. The final number is not
        // known until numbered(), so the group carries 1 during the check and goes back to 0 after
        // it. A problem found here belongs to no single column.
        if (read) {
            group.channelGroupNumber = 1;
            const QString broken = GroupRules::problemOf(group, converted.name);
            group.channelGroupNumber = 0;
            if (!broken.isEmpty())
                refuse(Column::None, broken);
        }
        return m_refusal;
    }

private:
    bool isMapped(Column column) const { return m_fieldOf[static_cast<std::size_t>(column)] >= 0; }

    // The cell as written, without its formula guard; empty when the column
    // is not mapped or the row is short.
    QString cell(Column column) const
    {
        const int field = m_fieldOf[static_cast<std::size_t>(column)];
        return field < 0 ? QString() : withoutFormulaGuard(m_row->fields.value(field));
    }

    // Fills m_values for all columns before the first one is interpreted, so that hasValue() and
    // value() need no further checks for short rows or missing columns.
    void readValues()
    {
        for (std::size_t column = 0; column < m_values.size(); ++column) {
            const int field = m_fieldOf[column];
            if (field < 0 || field >= m_row->fields.size()) {
                // The array is reused from row to row; without clearing, a short row would take
                // over the cell of the row before it.
                m_values[column].clear();
                continue;
            }
            const QString& text = m_row->fields.at(field);
            // The guard comes off before the trimming, so "' 25" becomes "25". A quote mark after
            // leading spaces is no guard and stays.
            m_values[column] = text.startsWith(QLatin1Char('\'')) ? text.mid(1).trimmed() : text.trimmed();
        }
    }

    // The cell without the spaces around it, as read once for the row.
    const QString& value(Column column) const { return m_values[static_cast<std::size_t>(column)]; }
    bool hasValue(Column column) const { return !value(column).isEmpty(); }

    // Records why the row is refused and returns false, so that a read method can end with "return
    // refuse(...)". With Column::None the message names the row alone.
    bool refuse(Column column, const QString& problem)
    {
        ScheduleRefusal refusal;
        refusal.rowNumber = m_row->number;
        refusal.column = column;
        refusal.problem = problem;
        refusal.message = column == Column::None
            ? CameraSchedule::tr("Row %1: %2").arg(m_row->number).arg(problem)
            : CameraSchedule::tr("Row %1, %2: %3").arg(m_row->number).arg(CameraSchedule::columnTitle(column), problem);
        m_refusal = refusal;
        return false;
    }

    bool refuseNotWhole(Column column)
    {
        return refuse(column, CameraSchedule::tr("\"%1\" is not a whole number").arg(value(column)));
    }

    bool readNumber(int& number)
    {
        // 0 means that the row asks for no number and takes whichever numbered() finds free. A
        // number that is already in use is not refused here either; numbered() replaces it.
        number = 0;
        if (!hasValue(Column::Number))
            return true;
        const std::optional<int> read = wholeNumber(value(Column::Number));
        if (!read || *read < 1 || *read > SiteLimits::kHighestGroupNumber)
            return refuse(Column::Number, CameraSchedule::tr("\"%1\" is not a whole number from 1 to %2")
                                              .arg(value(Column::Number))
                                              .arg(SiteLimits::kHighestGroupNumber));
        number = *read;
        return true;
    }

    bool readName(QString& name)
    {
        // Takes cell() and not value(), so spaces around a given name are kept, while a cell of
        // nothing but spaces counts as empty. The fallback name comes from the target's defaults
        // because convert() has already cleared the group's own.
        name = hasValue(Column::Name) ? cell(Column::Name) : groupUserName(m_target.defaults);
        if (name.size() > SiteLimits::kLongestGroupName)
            return refuse(Column::Name, CameraSchedule::tr("\"%1\" is longer than %2 characters")
                                            .arg(name)
                                            .arg(SiteLimits::kLongestGroupName));
        if (GroupRules::holdsControlCharacters(name))
            return refuse(Column::Name, CameraSchedule::tr("the name holds control characters such as line breaks"));
        return true;
    }

    bool readDeviceType(StructDeviceItem& group)
    {
        if (!hasValue(Column::DeviceType))
            return true;
        // The word is put into upper case first, so "ipc" is accepted like "IPC". An empty cell
        // has already kept the defaults' device type.
        const std::optional<DeviceKind> kind = deviceKindFromWord(value(Column::DeviceType).toUpper());
        if (!kind)
            return refuse(Column::DeviceType,
                          CameraSchedule::tr("\"%1\" is not IPC or DVR").arg(value(Column::DeviceType)));
        group.deviceType = *kind;
        return true;
    }

    bool readCount(Column column, int most, int& count)
    {
        if (hasValue(column)) {
            const std::optional<int> read = wholeNumber(value(column));
            if (!read)
                return refuseNotWhole(column);
            count = *read;
        }
        // The range is checked outside the branch above, so a count inherited from the defaults
        // has to pass as well.
        if (!GroupRules::isCount(count, most))
            return refuse(column, CameraSchedule::tr("%1 is not between 1 and %2").arg(count).arg(most));
        return true;
    }

    bool readRateMode(StructDeviceItem& group)
    {
        return readEither(Column::RateMode, {kFixed, RateMode::Fixed}, {kScene, RateMode::Scene}, group.rateMode);
    }

    // A column of two words, each standing for a value.
    template<typename Value>
    bool readEither(Column column, const std::pair<ValueWord, Value>& first, const std::pair<ValueWord, Value>& second,
                    Value& read)
    {
        // An empty cell leaves the caller's value as it is, which is the defaults' one.
        if (!hasValue(column))
            return true;
        const QString word = value(column);
        if (first.first.matches(word))
            read = first.second;
        else if (second.first.matches(word))
            read = second.second;
        else
            return refuse(column, CameraSchedule::tr("\"%1\" is not %2 or %3").arg(word, first.first.english, second.first.english));
        return true;
    }

    bool readText(Column column, QString& text)
    {
        if (hasValue(column))
            text = cell(column);
        // Length and control characters are checked for an inherited text too, not just for one
        // from the cell.
        if (text.size() > SiteLimits::kLongestGroupText)
            return refuse(column, CameraSchedule::tr("the text is longer than %1 characters").arg(SiteLimits::kLongestGroupText));
        if (GroupRules::holdsControlCharacters(text))
            return refuse(column, CameraSchedule::tr("the text holds control characters such as line breaks"));
        return true;
    }

    // A fixed rate has a frame rate and no scene; a scene rate the reverse.
    bool readTexts(StructDeviceItem& group)
    {
        if (!readText(Column::Resolution, group.resolution) || !readText(Column::Encoding, group.encodingType))
            return false;
        // Needs the rate mode that readRateMode() has just settled. The cell that does not suit
        // the mode is not looked at: a fixed row with a scene filled in is accepted and its scene
        // dropped.
        if (group.rateMode == RateMode::Fixed) {
            group.scenceName.clear();
            return readText(Column::FrameRate, group.frameRate);
        }
        group.frameRate.clear();
        if (!readText(Column::Scene, group.scenceName))
            return false;
        // Checked after the fallback to the defaults, since those may come from a fixed-rate group
        // that has no scene to inherit.
        if (group.scenceName.isEmpty())
            return refuse(Column::Scene, CameraSchedule::tr("a scene-rated group must name its scene"));
        return true;
    }

    bool readBitRate(StructDeviceItem& group)
    {
        if (hasValue(Column::BitRate)) {
            // Where the comma is the decimal sign a point groups thousands
            // ("2.048" is 2048, not 2.048), as those spreadsheets write it; a
            // point that groups nothing ("2048.5") is a decimal point.
            bool isNumber = false;
            double rate = m_decimalComma ? QLocale(QLocale::German).toDouble(value(Column::BitRate), &isNumber) : 0.0;
            // Reached for every table not separated by semicolons, and for a semicolon table whose
            // cell the German reading rejects.
            if (!isNumber)
                rate = QLocale::c().toDouble(value(Column::BitRate), &isNumber);
            if (!isNumber || !GroupRules::isRate(rate))
                return refuse(Column::BitRate, CameraSchedule::tr("\"%1\" is not a number of kbps from 0 to %2")
                                                   .arg(value(Column::BitRate))
                                                   .arg(SiteLimits::kHighestRateKbps));
            group.bitRate = rate;
            return true;
        }
        // Without a rate in the row it is looked up with the group as read so far, by the table
        // that suits its mode. A lookup that was not set counts like one that finds nothing, and
        // the row is refused rather than given the defaults' rate.
        const bool fixed = group.rateMode == RateMode::Fixed;
        const RateLookup& lookup = fixed ? m_target.rates.fixedRate : m_target.rates.sceneRate;
        const std::optional<double> rate = lookup ? lookup(group) : std::nullopt;
        if (!rate) {
            return refuse(Column::BitRate,
                          fixed ? CameraSchedule::tr("the bit-rate tables give no rate for this device type, "
                                                     "resolution, encoding and frame rate; give a bit rate")
                                : CameraSchedule::tr("the scene table recommends no rate for this scene, encoding "
                                                     "and resolution; give a bit rate"));
        }
        group.bitRate = *rate;
        return true;
    }

    // A missing column keeps the defaults' switch or recorder; an empty cell
    // places the group on none.
    bool readPlacedOn(Column column, const QHash<QString, QString>& names, const QString& problem, QString& name)
    {
        // The inherited name goes through the same search as a written one, so a default switch or
        // recorder that the site does not have refuses the row.
        const QString wanted = isMapped(column) ? value(column) : name;
        if (wanted.isEmpty()) {
            name.clear();
            return true;
        }
        const auto found = names.constFind(wanted.toCaseFolded());
        if (found == names.cend())
            return refuse(column, problem.arg(wanted));
        // The site's own spelling is stored: a cell "core a" for a switch called "Core A" places
        // the group on "Core A".
        name = *found;
        return true;
    }

    bool readPoeClass(StructDeviceItem& group)
    {
        std::optional<int>& poeClass = group.placement.poeClass;
        // With no PoE column the defaults' class is kept, but only for IP cameras; a row that
        // makes the group a DVR drops it without a refusal, as the row never asked for a class.
        if (!isMapped(Column::PoeClass)) {
            if (group.deviceType != DeviceKind::Ipc)
                poeClass.reset();
            return true;
        }
        // With the column mapped, an empty cell means no class, not the defaults' one.
        poeClass.reset();
        if (!hasValue(Column::PoeClass))
            return true;
        const std::optional<int> read = wholeNumber(value(Column::PoeClass));
        if (!read || *read < 0 || *read > NetworkRules::kHighestPoeClass)
            return refuse(Column::PoeClass, CameraSchedule::tr("\"%1\" is not a whole number from 0 to %2")
                                                .arg(value(Column::PoeClass))
                                                .arg(NetworkRules::kHighestPoeClass));
        // Here the row itself names a class for a device that cannot have one, so it is refused
        // instead of being dropped quietly.
        if (group.deviceType != DeviceKind::Ipc)
            return refuse(Column::PoeClass, CameraSchedule::tr("only a group of IP cameras has a PoE class"));
        poeClass = read;
        return true;
    }

    bool readPlacement(StructDeviceItem& group)
    {
        GroupPlacement& placement = group.placement;
        return readPlacedOn(Column::Switch, m_switches, CameraSchedule::tr("the site has no switch \"%1\""),
                            placement.switchName)
            && readPlacedOn(Column::Recorder, m_recorders, CameraSchedule::tr("the site has no recorder \"%1\""),
                            placement.recorderName)
            && readPoeClass(group);
    }

    bool readRecordingMode(GroupRecording& recording)
    {
        return readEither(Column::RecordingMode, {kContinuous, RecordingMode::Continuous}, {kEvents, RecordingMode::Events},
                          recording.mode);
    }

    // A spreadsheet's percentage cell is written with its "%".
    bool readEventShare(GroupRecording& recording)
    {
        if (!hasValue(Column::EventShare))
            return true;
        QString text = value(Column::EventShare);
        // "30%" and "30 %" both become "30"; the second trim removes the space that stood before
        // the sign. The share must still be a whole number, so "12.5%" is refused.
        if (text.endsWith(QLatin1Char('%')))
            text = text.chopped(1).trimmed();
        const std::optional<int> share = wholeNumber(text);
        if (!share)
            return refuseNotWhole(Column::EventShare);
        if (*share < RecordingRules::kLeastEventSharePercent || *share > RecordingRules::kMostEventSharePercent)
            return refuse(Column::EventShare, CameraSchedule::tr("%1 is not between %2 and %3")
                                                  .arg(*share)
                                                  .arg(RecordingRules::kLeastEventSharePercent)
                                                  .arg(RecordingRules::kMostEventSharePercent));
        recording.eventSharePercent = *share;
        return true;
    }

    // The defaults' recorded streams are cut to the row's streams; a cell's
    // must fit them.
    bool readRecordedStreams(GroupRecording& recording, int streams)
    {
        if (!hasValue(Column::RecordedStreams)) {
            // With 2 recorded streams in the defaults and a row of 1 stream, the group records 1.
            recording = recording.forStreams(streams);
            return true;
        }
        const std::optional<int> read = wholeNumber(value(Column::RecordedStreams));
        if (!read)
            return refuseNotWhole(Column::RecordedStreams);
        // The upper limit is the row's own stream count, read earlier in convert(): for a group of
        // 2 streams a cell of 3 is refused, not cut down.
        if (*read < 1 || *read > streams)
            return refuse(Column::RecordedStreams,
                          CameraSchedule::tr("%1 is not between 1 and the group's %2 streams").arg(*read).arg(streams));
        recording.recordedStreams = *read;
        return true;
    }

    // An empty cell, like the word "site", keeps the site's retention.
    bool readRetention(GroupRecording& recording)
    {
        // A missing column and an empty cell differ: the first keeps whatever days the defaults
        // have, the second removes them so that the site's retention applies.
        if (!isMapped(Column::Retention))
            return true;
        const QString text = value(Column::Retention);
        if (text.isEmpty() || kSiteRetention.matches(text)) {
            recording.retentionDays.reset();
            return true;
        }
        const std::optional<int> days = wholeNumber(text);
        if (!days || *days < RecordingRules::kLeastRetentionDays || *days > RecordingRules::kMostRetentionDays)
            return refuse(Column::Retention,
                          CameraSchedule::tr("\"%1\" is not %2 or a whole number of days from %3 to %4")
                              .arg(text, kSiteRetention.english)
                              .arg(RecordingRules::kLeastRetentionDays)
                              .arg(RecordingRules::kMostRetentionDays));
        recording.retentionDays = days;
        return true;
    }

    bool readRecording(StructDeviceItem& group)
    {
        GroupRecording& recording = group.recording;
        return readRecordingMode(recording) && readEventShare(recording)
            && readRecordedStreams(recording, group.streamCount) && readRetention(recording);
    }

    const ScheduleTarget& m_target;
    const bool m_decimalComma;
    const QHash<QString, QString> m_switches;
    const QHash<QString, QString> m_recorders;
    // For each column, the index of its field in a row, or -1 when it is not mapped.
    std::array<int, CameraSchedule::kColumnCount> m_fieldOf {};
    // Points at the caller's row and is meant for use during convert() only.
    const CsvRow* m_row = nullptr;
    // The current row's cells by column, without guard and outer spaces; cell() goes back to the
    // row for texts whose spaces count.
    std::array<QString, CameraSchedule::kColumnCount> m_values;
    std::optional<ScheduleRefusal> m_refusal;
};

// The shortest text that reads back as exactly the same number.
QString exactNumberText(double kbps)
{
    // With fewer digits an exported rate could come back slightly changed on import.
    return QString::number(kbps, 'g', QLocale::FloatingPointShortest);
}

QStringList rowFields(const StructDeviceItem& group, ScheduleLanguage language)
{
    const bool fixed = group.rateMode == RateMode::Fixed;
    const GroupPlacement& placement = group.placement;
    const GroupRecording& recording = group.recording;
    const bool events = recording.mode == RecordingMode::Events;
    // One field for each row of columnWords(), in the same order; a field out of place would land
    // under the wrong header. Frame rate and scene exclude each other, so the one that does not
    // fit the rate mode is left empty, and so are a missing PoE class and missing days.
    return {QString::number(group.channelGroupNumber),
            groupUserName(group),
            deviceKindWord(group.deviceType),
            QString::number(group.channelCount),
            QString::number(group.streamCount),
            (fixed ? kFixed : kScene).in(language),
            group.resolution,
            fixed ? group.frameRate : QString(),
            group.encodingType,
            exactNumberText(group.bitRate),
            fixed ? QString() : group.scenceName,
            placement.switchName,
            placement.recorderName,
            placement.poeClass ? QString::number(*placement.poeClass) : QString(),
            (events ? kEvents : kContinuous).in(language),
            QString::number(recording.eventSharePercent),
            QString::number(recording.recordedStreams),
            recording.retentionDays ? QString::number(*recording.retentionDays) : QString()};
}

QStringList guarded(QStringList fields)
{
    for (QString& field : fields) {
        // A group named "-Gate" is written as "'-Gate", and the import takes the mark off again.
        if (needsFormulaGuard(field))
            field.prepend(QLatin1Char('\''));
    }
    return fields;
}

} // namespace

QVector<ScheduleColumn> CameraSchedule::columns()
{
    QVector<ScheduleColumn> all;
    for (const ColumnWords& words : columnWords())
        all.append(words.column);
    return all;
}

QString CameraSchedule::columnTitle(ScheduleColumn column)
{
    if (column == Column::None)
        return tr("(not read)");
    // Translated at the time of the call, so the title follows a change of language.
    return QCoreApplication::translate("CameraSchedule", wordsOf(column).title);
}

QString CameraSchedule::headerWord(ScheduleColumn column, ScheduleLanguage language)
{
    const ColumnWords& words = wordsOf(column);
    // The first word is the one written; since columnsByHeader() knows all the words, an exported
    // header is recognized again in either language.
    return language == ScheduleLanguage::Chinese ? words.chinese.first() : words.english.first();
}

QStringList CameraSchedule::headerWords(ScheduleColumn column)
{
    const ColumnWords& words = wordsOf(column);
    return words.english + words.chinese;
}

QStringList CameraSchedule::valueWords(ScheduleColumn column)
{
    // Lists all English words before the Chinese ones, so two pairs give "fixed", "scene" and then
    // their two Chinese words.
    const auto both = [](std::initializer_list<ValueWord> words) {
        QStringList english;
        QStringList chinese;
        for (const ValueWord& word : words) {
            english << word.english;
            chinese << word.chinese;
        }
        return english + chinese;
    };
    switch (column) {
    case Column::DeviceType:
        return {deviceKindWord(DeviceKind::Ipc), deviceKindWord(DeviceKind::Dvr)};
    case Column::RateMode:
        return both({kFixed, kScene});
    case Column::RecordingMode:
        return both({kContinuous, kEvents});
    case Column::Retention:
        return both({kSiteRetention});
    default:
        // The remaining columns hold numbers or free text and have no fixed set of words.
        return {};
    }
}

ScheduleColumn CameraSchedule::columnOfHeader(const QString& header)
{
    return columnsByHeader().value(normalizedHeader(header), Column::None);
}

std::optional<ScheduleLanguage> CameraSchedule::languageFromCode(const QString& code)
{
    // Keeps what stands before the first "_" or "-", so "zh_CN" and "zh-Hans" both give "zh" and
    // "EN-us" gives "en".
    const QString language = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (language == QLatin1String("en"))
        return ScheduleLanguage::English;
    if (language == QLatin1String("zh"))
        return ScheduleLanguage::Chinese;
    return std::nullopt;
}

CsvTable CameraSchedule::readFile(const QString& path)
{
    const ShareTools::FileContents file = ShareTools::readRegularFile(path, CsvText::kLargestBytes);
    if (file.isRead())
        return CsvText::read(file.bytes);
    // A failed read comes back as a table that carries just an error, which convert() hands on, so
    // callers need no second way to report it.
    CsvTable refused;
    refused.error = file.status == ShareTools::FileContents::Status::TooLarge
        ? CsvText::tooLargeProblem()
        : tr("The schedule cannot be read: %1.").arg(file.reason);
    return refused;
}

ScheduleMapping CameraSchedule::automaticMapping(const QStringList& header)
{
    ScheduleMapping mapping;
    mapping.reserve(header.size());
    std::array<bool, kColumnCount> taken {};
    for (const QString& title : header) {
        const ScheduleColumn column = columnOfHeader(title);
        // The first header of a column gets it, and a repeat is left unread. The result therefore
        // holds no column twice, though it can still lack the channels that mappingProblem() asks
        // for.
        const bool first = column != Column::None && !taken[static_cast<std::size_t>(column)];
        mapping.append(first ? column : Column::None);
        if (first)
            taken[static_cast<std::size_t>(column)] = true;
    }
    return mapping;
}

QString CameraSchedule::mappingProblem(const ScheduleMapping& mapping)
{
    std::array<int, kColumnCount> positions;
    positions.fill(-1);
    for (int position = 0; position < mapping.size(); ++position) {
        const ScheduleColumn column = mapping.at(position);
        if (column == Column::None)
            continue;
        int& taken = positions[static_cast<std::size_t>(column)];
        if (taken >= 0) {
            // Positions count from 0 in the mapping and from 1 in the message: fields 2 and 5 are
            // reported as columns 3 and 6.
            return tr("Columns %1 and %2 are both read as %3; read one of them as another column or not at all.")
                .arg(taken + 1)
                .arg(position + 1)
                .arg(columnTitle(column));
        }
        taken = position;
    }
    // Channels is the one column a mapping must have; the rest may be missing because the defaults
    // or the rate lookups fill in for them.
    if (positions[static_cast<std::size_t>(Column::Channels)] < 0)
        return tr("No column is read as %1: every group needs its number of channels.").arg(columnTitle(Column::Channels));
    return QString();
}

ScheduleConversion CameraSchedule::convert(const CsvTable& table, const ScheduleMapping& mapping,
                                           const ScheduleTarget& target)
{
    ScheduleConversion conversion;
    // The mapping is judged only for a table that was read; otherwise the table's own error is the
    // one reported. Either error ends the conversion without groups or refusals.
    conversion.error = table.isRead() ? mappingProblem(mapping) : table.error;
    if (!conversion.error.isEmpty())
        return conversion;
    RowConverter converter(table, mapping, target);
    conversion.groups.reserve(table.rows.size());
    for (const CsvRow& row : table.rows) {
        ScheduleGroup group;
        // A refused row does not stop the others: groups and refusals are collected side by side,
        // both in the order of the table.
        if (const std::optional<ScheduleRefusal> refusal = converter.convert(row, group))
            conversion.refusals.append(*refusal);
        else
            conversion.groups.append(std::move(group));
    }
    return conversion;
}

QVector<StructDeviceItem> CameraSchedule::numbered(const QVector<StructDeviceItem>& siteGroups,
                                                   const QVector<ScheduleGroup>& imported)
{
    QSet<int> used;
    used.reserve(siteGroups.size() + imported.size());
    for (const StructDeviceItem& group : siteGroups)
        used.insert(group.channelGroupNumber);
    // Numbers are only ever taken, so the lowest free one never goes down.
    int lowestFree = lowestFreeGroupNumber(used);
    QVector<StructDeviceItem> groups;
    groups.reserve(imported.size());
    for (const ScheduleGroup& each : imported) {
        // A requested number is kept if it is free, otherwise the group gets the lowest free one.
        // With 1, 2 and 4 in the site, rows asking for none, 4 and 3 get 3, 5 and 6: the first row
        // has taken 3 by the time the third asks for it.
        int number = each.requestedNumber;
        if (number < 1 || used.contains(number)) {
            while (used.contains(lowestFree))
                ++lowestFree;
            number = lowestFree;
        }
        // Entered at once, so that two imported groups cannot end up with the same number.
        used.insert(number);
        StructDeviceItem group = each.group;
        group.channelGroupNumber = number;
        // The channel name is built from the name and the number, so it has to wait until the
        // number is settled.
        group.channelName = groupChannelName(each.name, number);
        groups.append(group);
    }
    return groups;
}

QString CameraSchedule::roomProblem(int siteGroups, int importedGroups)
{
    // Added as 64-bit numbers, so two large counts cannot overflow and slip under the limit.
    if (static_cast<qint64>(siteGroups) + importedGroups <= SiteLimits::kMostGroups)
        return QString();
    return tr("The site holds %1 groups and the schedule adds %2; a site holds at most %3 groups.")
        .arg(siteGroups)
        .arg(importedGroups)
        .arg(SiteLimits::kMostGroups);
}

QByteArray CameraSchedule::write(const QVector<StructDeviceItem>& groups, ScheduleLanguage language)
{
    QStringList header;
    for (const ColumnWords& words : columnWords())
        header << headerWord(words.column, language);
    // The text begins with the UTF-8 byte order mark, by which spreadsheets recognize the
    // encoding; without it Chinese words may show up garbled.
    QByteArray text = QByteArrayLiteral("\xef\xbb\xbf") + CsvText::line(header);
    // The guard is applied to the groups' fields, which can hold text typed by a user; the header
    // consists of the fixed words above.
    for (const StructDeviceItem& group : groups)
        text += CsvText::line(guarded(rowFields(group, language)));
    return text;
}

bool CameraSchedule::save(const QString& path, const QVector<StructDeviceItem>& groups, ScheduleLanguage language,
                          QString& error)
{
    QString reason;
    // The whole text is built before the file is touched. The error is written on failure only and
    // stays as it was on success.
    if (!ShareTools::replaceFile(path, write(groups, language), reason)) {
        error = tr("The camera schedule could not be saved to %1: %2.").arg(path, reason);
        return false;
    }
    return true;
}

ScheduleRates CameraSchedule::tableRates(std::shared_ptr<const DeviceConfigTables> tables, VideoStandard standard)
{
    ScheduleRates rates;
    // Both lookups hold shared pointers to what they use, so they keep working after this function
    // has returned and after the caller has let go of the tables.
    auto calculator = std::make_shared<BitrateCalculator>(tables);
    rates.fixedRate = [tables, calculator, standard](const StructDeviceItem& group) -> std::optional<double> {
        const double frameRate = tables->frameRateValue(group.frameRate, standard);
        // The calculator keeps its encoding between calls, so it must be set before each bitrate()
        // or the rate would come from the previous group's table.
        calculator->setEncodingType(group.encodingType);
        const int deviceType = static_cast<int>(group.deviceType);
        // The editor shows the table's rate in whole kbps, and an add takes that.
        const int rate = static_cast<int>(calculator->bitrate(deviceType, group.resolution, frameRate));
        // The frame rate needs a test of its own because the calculator still gives a rate at 0
        // fps: a DVR with a table rate of 2000 would get 2000 / 5 = 400. A rate below 1 kbps is
        // cut to 0 and counts as none.
        if (frameRate <= 0.0 || rate <= 0)
            return std::nullopt;
        return rate;
    };
    // Each scene query reads the scene table from disk.
    auto known = std::make_shared<QHash<QString, int>>();
    rates.sceneRate = [tables, known](const StructDeviceItem& group) -> std::optional<double> {
        // The line break keeps the three parts apart, so "ab" with "c" and "a" with "bc" give
        // different keys. readText() refuses texts that contain one.
        const QString key = group.scenceName + QLatin1Char('\n') + group.encodingType + QLatin1Char('\n')
            + group.resolution;
        auto found = known->constFind(key);
        // A negative answer is stored as well, so a schedule with many rows of an unknown scene
        // asks for it once.
        if (found == known->cend())
            found = known->insert(key, tables->sceneBitrate(group.scenceName, group.encodingType, group.resolution));
        if (*found < 0)
            return std::nullopt;
        return *found;
    };
    return rates;
}
