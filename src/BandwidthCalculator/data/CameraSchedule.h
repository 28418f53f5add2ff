#pragma once

#include "data/CsvText.h"
#include "data/DeviceRecords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class DeviceConfigTables;

// A camera schedule: the site's groups as a spreadsheet, one row each. An
// import reads the text (CsvText), maps its columns by their headers, turns
// each row into a group or a refusal, and numbers the groups against the
// site's; an export writes every group with all the columns.
//
// See docs/CameraScheduleFormat.md for the columns and the words they take.

// In the order an export writes them.
enum class ScheduleColumn {
    None = -1,
    Number,
    Name,
    DeviceType,
    Channels,
    Streams,
    RateMode,
    Resolution,
    FrameRate,
    Encoding,
    BitRate,
    Scene,
    Switch,
    Recorder,
    PoeClass,
    RecordingMode,
    EventShare,
    RecordedStreams,
    Retention
};

// The language of an export's header and words.
enum class ScheduleLanguage {
    English,
    Chinese
};

// For each column of the input, by position, the schedule column it is read
// as; None leaves it unread.
using ScheduleMapping = QVector<ScheduleColumn>;

// kbps of one stream of the group as the tables give it; none when they give
// no rate for it.
using RateLookup = std::function<std::optional<double>(const StructDeviceItem& group)>;

// Where a row without a bit rate takes its rate from. An empty lookup gives
// no rate, so such rows are refused.
struct ScheduleRates
{
    // The bit-rate tables' rate at the group's frame rate, for a fixed rate.
    RateLookup fixedRate;
    // The scene table's recommended rate, for a scene rate.
    RateLookup sceneRate;
};

// What rows are converted for.
struct ScheduleTarget
{
    // The values of a column that is missing and of an empty cell; its user
    // name is groupUserName(defaults). Its number is not used.
    StructDeviceItem defaults;
    // The site's network, which the rows' switches and recorders must name.
    QVector<NetworkSwitch> switches;
    QVector<Recorder> recorders;
    ScheduleRates rates;
};

// A row taken as a group, not numbered yet.
struct ScheduleGroup
{
    int rowNumber = 0;
    // The row's number; 0 when it gives none.
    int requestedNumber = 0;
    // The name the row gives, without "(number)".
    QString name;
    // Complete but for its number and channel name.
    StructDeviceItem group;
};

struct ScheduleRefusal
{
    int rowNumber = 0;
    // None when the problem is of the row as a whole.
    ScheduleColumn column = ScheduleColumn::None;
    // What is wrong with the cell ("0 is not between 1 and 512").
    QString problem;
    // The whole sentence: "Row 14, Channels: 0 is not between 1 and 512".
    QString message;
};

struct ScheduleConversion
{
    // In row order.
    QVector<ScheduleGroup> groups;
    QVector<ScheduleRefusal> refusals;
    // Why no row was converted (the mapping's problem); empty otherwise.
    QString error;
};

class CameraSchedule
{
    Q_DECLARE_TR_FUNCTIONS(CameraSchedule)

public:
    static constexpr int kColumnCount = 18;

    static QVector<ScheduleColumn> columns();
    // The column's name in the program's language, for the preview and the
    // refusals.
    static QString columnTitle(ScheduleColumn column);
    // The header an export writes, from a fixed table of both languages, so
    // that it needs no translation loaded.
    static QString headerWord(ScheduleColumn column, ScheduleLanguage language);
    // Every header the column is recognised by, English first.
    static QStringList headerWords(ScheduleColumn column);
    // Every word the column takes besides numbers and free texts, English
    // first; empty for columns without such words.
    static QStringList valueWords(ScheduleColumn column);
    // Headers are compared ignoring case, spaces and full-width brackets.
    static ScheduleColumn columnOfHeader(const QString& header);
    // "en" or "zh" (a locale name such as "zh_CN" as well).
    static std::optional<ScheduleLanguage> languageFromCode(const QString& code);

    // A regular file of at most CsvText::kLargestBytes, read as CsvText::read.
    static CsvTable readFile(const QString& path);

    // Each header's column; an unknown header, and a column's header after
    // its first, are None.
    static ScheduleMapping automaticMapping(const QStringList& header);
    // Why the mapping cannot be converted (no channels column, a column given
    // twice); empty when it can.
    static QString mappingProblem(const ScheduleMapping& mapping);
    // Each row that holds something becomes a group or a refusal.
    static ScheduleConversion convert(const CsvTable& table, const ScheduleMapping& mapping,
                                      const ScheduleTarget& target);
    // The groups with their numbers and channel names: a row's own number
    // when neither the site nor an earlier row has it, else the lowest free one.
    static QVector<StructDeviceItem> numbered(const QVector<StructDeviceItem>& siteGroups,
                                              const QVector<ScheduleGroup>& imported);
    // Why the site cannot take that many more groups; empty when it can.
    static QString roomProblem(int siteGroups, int importedGroups);

    // UTF-8 with a byte order mark and CRLF line ends, a header and a row per
    // group with every column. A field a spreadsheet could take for a formula
    // is written after a "'", which an import takes off again.
    static QByteArray write(const QVector<StructDeviceItem>& groups, ScheduleLanguage language);
    static bool save(const QString& path, const QVector<StructDeviceItem>& groups, ScheduleLanguage language,
                     QString& error);

    // The rates an add in the editor would give, from the tables at the video
    // standard. Scene rates are kept once asked, for the life of the lookups.
    static ScheduleRates tableRates(std::shared_ptr<const DeviceConfigTables> tables, VideoStandard standard);
};
