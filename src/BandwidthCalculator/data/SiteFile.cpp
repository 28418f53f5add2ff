/*
 * Turns a site into JSON text and back, and loads and saves that text as a file. Reading checks
 * the header first, then collects the groups, details, storage settings, switches and recorders in
 * a local site, and only then places the groups, since a placement must name a switch or recorder
 * already read. The first problem ends the reading with a message, and the collected site is
 * dropped. The encoding settings are the lenient part: an unusable value there leaves the current
 * one in force. Writing chooses the file version by what the site uses.
 */
#include "data/SiteFile.h"

#include "data/GroupRules.h"
#include "data/NetworkPlan.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace SiteLimits;

// Written into each file and compared exactly when one is read, so changing it would shut out the
// files saved before. The message in readHeader spells the same word out.
const QString kFormat = QStringLiteral("kestrow-bandwidth-site");

// JSON numbers arrive as doubles, so 12 and 12.0 both give 12 while 12.5 gives none. The bound of
// 1e9 keeps the cast within the range of an int. Negative numbers down to -1e9 pass, so a caller
// has to check its own lower limit.
std::optional<int> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > 1e9)
        return std::nullopt;
    return static_cast<int>(number);
}

// A text key that is missing reads as empty; one of another type is refused.
bool readText(const QJsonObject& object, const QString& key, QString& text)
{
    // An explicit null counts as missing as well, and the text is then cleared rather than left as
    // it was.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        text.clear();
        return true;
    }
    if (!value.isString())
        return false;
    text = value.toString();
    return true;
}

// Earlier versions took control characters into group names; each becomes a
// space. True when there was one.
bool replaceControlCharacters(QString& text)
{
    bool replaced = false;
    for (QChar& character : text) {
        // Covers tab and line feed, among others. One character replaces one, so the text keeps
        // its length and the length limits checked later count the same.
        if (character.unicode() < 0x20) {
            character = QLatin1Char(' ');
            replaced = true;
        }
    }
    return replaced;
}

// Reads one group; on a problem gives its description and leaves the rest.
class GroupReader
{
public:
    explicit GroupReader(const QJsonObject& object)
        : m_object(object)
    {
    }

    // The value types first, as only a file can get them wrong; the limits
    // then as for any group.
    bool read(StructDeviceItem& group, QString& problem, bool& mended) const
    {
        QString name;
        if (!readText(m_object, QStringLiteral("name"), name))
            return fail(problem, SiteFile::tr("the name is not a text."));
        // A missing number fails here too, as an undefined value is not a double. The same holds
        // for the channels, the streams and the rate below.
        const std::optional<int> number = wholeNumber(m_object.value(QStringLiteral("number")));
        if (!number)
            return fail(problem, GroupRules::numberProblem());
        const std::optional<DeviceKind> deviceType =
            deviceKindFromWord(m_object.value(QStringLiteral("deviceType")).toString());
        if (!deviceType)
            return fail(problem, SiteFile::tr("the device type must be IPC or DVR."));
        const std::optional<int> channels = wholeNumber(m_object.value(QStringLiteral("channels")));
        if (!channels)
            return fail(problem, GroupRules::channelCountProblem());
        const std::optional<int> streams = wholeNumber(m_object.value(QStringLiteral("streams")));
        if (!streams)
            return fail(problem, GroupRules::streamCountProblem());
        const QJsonValue rate = m_object.value(QStringLiteral("bitrateKbps"));
        if (!rate.isDouble())
            return fail(problem, GroupRules::rateProblem());
        // A value that is missing or no string reads as an empty text, which matches neither word
        // and is refused.
        const QString rateMode = m_object.value(QStringLiteral("rateMode")).toString();
        if (rateMode != QLatin1String("fixed") && rateMode != QLatin1String("scene"))
            return fail(problem, SiteFile::tr("the rate mode must be fixed or scene."));

        // Filled apart from the caller's group, which is assigned only after the limits have
        // passed.
        StructDeviceItem read;
        // Only the text that belongs to the rate mode is read: the scene for "scene", the frame
        // rate for "fixed". The other one stays at its default, and a value the file gives for it
        // is ignored.
        const bool textsRead = readText(m_object, QStringLiteral("resolution"), read.resolution)
            && readText(m_object, QStringLiteral("encoding"), read.encodingType)
            && (rateMode == QLatin1String("scene") ? readText(m_object, QStringLiteral("scene"), read.scenceName)
                                                   : readText(m_object, QStringLiteral("frameRate"), read.frameRate));
        if (!textsRead)
            return fail(problem, SiteFile::tr("the resolution, frame rate, scene and encoding must be texts."));
        // The replacement must stand before the "||": the other way round, the first mended text
        // would stop the calls for the texts after it. The flag is carried over from the groups
        // before, so it is never reset here.
        for (QString* text : {&name, &read.resolution, &read.encodingType, &read.scenceName, &read.frameRate})
            mended = replaceControlCharacters(*text) || mended;
        read.deviceType = *deviceType;
        read.rateMode = rateMode == QLatin1String("scene") ? RateMode::Scene : RateMode::Fixed;
        read.channelGroupNumber = *number;
        read.channelName = groupChannelName(name, *number);
        read.channelCount = *channels;
        read.streamCount = *streams;
        read.bitRate = rate.toDouble();
        // Checked after the control characters are replaced, so the limits apply to the texts the
        // site will hold. The name is passed apart because channelName is already built from the
        // name and the number.
        const QString broken = GroupRules::problemOf(read, name);
        if (!broken.isEmpty())
            return fail(problem, broken);
        group = read;
        return true;
    }

private:
    static bool fail(QString& problem, const QString& description)
    {
        problem = description;
        return false;
    }

    // A reference, not a copy: the JSON object must outlive the reader.
    const QJsonObject& m_object;
};

// The list is required, unlike the switches and recorders: a missing one is an error. One bad
// group refuses the whole list, and the caller's groups stay as they were.
bool readGroups(const QJsonValue& value, QVector<StructDeviceItem>& groups, QString& error, QString& notice)
{
    if (!value.isArray()) {
        error = SiteFile::tr("The file holds no list of groups.");
        return false;
    }
    const QJsonArray array = value.toArray();
    // Tested before any group is read: 100000 groups pass, 100001 are refused without reading one.
    if (array.size() > kMostGroups) {
        error = SiteFile::tr("The file holds %1 groups; a site holds at most 100000.").arg(array.size());
        return false;
    }
    bool mended = false;
    QVector<StructDeviceItem> read;
    read.reserve(array.size());
    // The numbers read so far, so that a duplicate is found without searching the earlier groups
    // again for each new one.
    QSet<int> numbers;
    for (int position = 0; position < array.size(); ++position) {
        const QJsonObject object = array.at(position).toObject();
        // Serves the messages only. It is cut ten characters beyond the limit, so a name that is
        // too long still looks too long without flooding the message.
        const QString name = object.value(QStringLiteral("name")).toString().left(SiteFile::kLongestGroupName + 10);
        QString problem;
        StructDeviceItem group;
        // The type is tested first, because toObject() gives an empty object for anything else and
        // the reader would then complain about the number. The duplicate test runs only for a
        // group that was read; a failed read has already set the problem.
        if (!array.at(position).isObject())
            problem = SiteFile::tr("the group is not a JSON object.");
        else if (GroupReader(object).read(group, problem, mended) && numbers.contains(group.channelGroupNumber))
            problem = SiteFile::tr("the number %1 is used by an earlier group.").arg(group.channelGroupNumber);
        if (!problem.isEmpty()) {
            // Positions count from 1 in messages. The name and the problem go into one arg() call,
            // which replaces both at once, so a "%1" inside a name is not taken for a placeholder.
            error = SiteFile::tr("Group %1 (\"%2\"): %3").arg(position + 1).arg(name, problem);
            return false;
        }
        numbers.insert(group.channelGroupNumber);
        read.append(group);
    }
    groups = read;
    // One notice for the whole file, however many texts were mended.
    if (mended)
        notice = SiteFile::tr("Control characters in the texts of its groups were replaced by spaces.");
    return true;
}

// A name of the network: 1 to 40 characters, unique within its kind
// regardless of case.
QString networkNameProblem(const QJsonValue& value, const QSet<QString>& taken)
{
    // Trimming serves only to refuse a name made of spaces. The length counts the outer spaces,
    // and the name is later stored with them.
    if (!value.isString() || value.toString().trimmed().isEmpty()
        || value.toString().size() > NetworkRules::kLongestName)
        return SiteFile::tr("the name must be a text of 1 to 40 characters.");
    // The set holds case-folded names, so "Core" and "CORE" clash. The caller must fold a name the
    // same way when it adds one.
    if (taken.contains(value.toString().toCaseFolded()))
        return SiteFile::tr("the name is used by an earlier one.");
    return QString();
}

// Both bounds belong to the range. A value that is no whole number and one out of range give the
// same result, none, so a single message covers both.
std::optional<int> wholeNumberFrom(const QJsonValue& value, int lowest, int highest)
{
    const std::optional<int> number = wholeNumber(value);
    if (!number || *number < lowest || *number > highest)
        return std::nullopt;
    return number;
}

// Returns an empty text when the entry is good. The switch is filled only after both values have
// passed; its name is left to readNetworkList, which calls this through problemOf.
QString switchProblem(const QJsonObject& object, NetworkSwitch& read)
{
    const std::optional<int> uplink =
        wholeNumberFrom(object.value(QStringLiteral("uplinkMbps")), 1, NetworkRules::kFastestUplinkMbps);
    if (!uplink)
        return SiteFile::tr("the uplink must be a whole number of Mbps from 1 to 400000.");
    const QJsonValue budgetValue = object.value(QStringLiteral("poeBudgetW"));
    // A missing budget becomes 0, which means it is not checked. An explicit null is not the same
    // as missing here: it fails as a number and is refused.
    const std::optional<int> budget = budgetValue.isUndefined()
        ? std::optional<int>(0)
        : wholeNumberFrom(budgetValue, 0, NetworkRules::kLargestPoeBudgetW);
    if (!budget)
        return SiteFile::tr("the PoE budget must be a whole number of W from 0 to 10000.");
    read.uplinkMbps = *uplink;
    read.poeBudgetW = *budget;
    return QString();
}

QString recorderProblem(const QJsonObject& object, Recorder& read)
{
    const std::optional<int> incoming =
        wholeNumberFrom(object.value(QStringLiteral("incomingMbps")), 1, NetworkRules::kFastestRecorderMbps);
    if (!incoming)
        return SiteFile::tr("the incoming bandwidth must be a whole number of Mbps from 1 to 100000.");
    const std::optional<int> bays = wholeNumberFrom(object.value(QStringLiteral("bays")), 1, NetworkRules::kMostBays);
    if (!bays)
        return SiteFile::tr("the disk bays must be a whole number from 1 to 128.");
    const QJsonValue disk = object.value(QStringLiteral("diskTB"));
    // The comparisons are negated so that a value that compares false with everything, such as
    // NaN, would be refused too.
    if (!disk.isDouble() || !(disk.toDouble() >= NetworkRules::kSmallestDiskTB)
        || !(disk.toDouble() <= NetworkRules::kLargestDiskTB))
        return SiteFile::tr("the disk size must be a number of TB from 0.5 to 100.");
    const std::optional<RaidLevel> raid = raidFromWord(object.value(QStringLiteral("raid")).toString());
    if (!raid)
        return SiteFile::tr("the RAID level must be none, raid1, raid5, raid6 or raid10.");
    read.incomingMbps = *incoming;
    read.bays = *bays;
    // Rounded to the two decimals a disk size is kept with, so 3.638 becomes 3.64. The range was
    // tested on the unrounded value, so 0.499 is refused although it would round to 0.5.
    read.diskTB = std::round(disk.toDouble() * 100.0) / 100.0;
    read.raid = *raid;
    // Comes last because it judges the filled recorder as a whole. Its text is passed on as this
    // function's own result, so a text that is not empty refuses the recorder.
    return raidFault(read);
}

// How a list of the network is read and named in messages.
template<typename Item>
struct NetworkList
{
    // The whole message for a value that is there but is no array.
    QString notAList;
    // "Switch" or "Recorder", before its position in the list.
    QString item;
    // Checks one entry and fills the item except for its name. An empty text means the entry is
    // good.
    QString (*problemOf)(const QJsonObject&, Item&);
};

// Reads the switches or the recorders: a list of objects, each named.
template<typename Item>
bool readNetworkList(const QJsonValue& value, QVector<Item>& items, QString& error, const NetworkList<Item>& list)
{
    // A file without the list is valid, as version 1 files are written without it; the items then
    // stay as the caller passed them.
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray()) {
        error = list.notAList;
        return false;
    }
    const QJsonArray array = value.toArray();
    QSet<QString> names;
    QVector<Item> read;
    for (int position = 0; position < array.size(); ++position) {
        const QJsonObject object = array.at(position).toObject();
        const QJsonValue name = object.value(QStringLiteral("name"));
        Item item;
        // The name is checked before the rest of the entry, and problemOf is not called once there
        // is a problem, so the message tells of the first one only.
        QString problem = array.at(position).isObject() ? networkNameProblem(name, names)
                                                        : SiteFile::tr("it is not a JSON object.");
        if (problem.isEmpty())
            problem = list.problemOf(object, item);
        if (!problem.isEmpty()) {
            error = SiteFile::tr("%1 %2 (\"%3\"): %4")
                        .arg(list.item)
                        .arg(position + 1)
                        .arg(name.toString().left(NetworkRules::kLongestName + 10), problem);
            return false;
        }
        item.name = name.toString();
        // Folded for the duplicate test alone; the item keeps the spelling of the file.
        names.insert(item.name.toCaseFolded());
        read.append(item);
    }
    // Handed over only when each entry has passed, so a failed list leaves the caller's items
    // alone.
    items = read;
    return true;
}

// A group's switch or recorder: none, or one the site has (its name as the
// site spells it).
template<typename Item>
bool readPlacedOn(const QJsonValue& value, const QVector<Item>& items, QString& name)
{
    // Leaves the name empty, which stands for no placement.
    if (value.isUndefined() || value.isNull())
        return true;
    for (const Item& item : items) {
        // A value that is not a string matches nothing and is refused, and so is an empty text,
        // since no entry of the network can have an empty name. To place a group nowhere, the file
        // leaves the key out or gives null.
        if (value.isString() && item.name.compare(value.toString(), Qt::CaseInsensitive) == 0) {
            name = item.name;
            return true;
        }
    }
    return false;
}

// Needs the site's switches and recorders to be read already, or each name would count as unknown.
// The group's placement is replaced only when all its parts have passed.
QString placementProblem(const QJsonObject& object, const Site& site, StructDeviceItem& group)
{
    GroupPlacement placement;
    const QJsonValue switchName = object.value(QStringLiteral("switch"));
    if (!readPlacedOn(switchName, site.switches, placement.switchName))
        return SiteFile::tr("the switch \"%1\" is not one of the site's switches.").arg(switchName.toString());
    const QJsonValue recorderName = object.value(QStringLiteral("recorder"));
    if (!readPlacedOn(recorderName, site.recorders, placement.recorderName))
        return SiteFile::tr("the recorder \"%1\" is not one of the site's recorders.").arg(recorderName.toString());
    const QJsonValue poeClass = object.value(QStringLiteral("poeClass"));
    if (!poeClass.isUndefined() && !poeClass.isNull()) {
        // Class 0 is a valid class and differs from having none, so the optional is tested and not
        // the number.
        placement.poeClass = wholeNumberFrom(poeClass, 0, NetworkRules::kHighestPoeClass);
        if (!placement.poeClass)
            return SiteFile::tr("the PoE class must be a whole number from 0 to 8.");
        // Tested only when the file gives a class, so a DVR group without one passes.
        if (group.deviceType != DeviceKind::Ipc)
            return SiteFile::tr("only a group of IP cameras has a PoE class.");
    }
    group.placement = placement;
    return QString();
}

// A key that is missing or null takes the default.
bool readWholeNumber(const QJsonObject& object, const QString& key, int lowest, int highest, int& number)
{
    // The default is whatever the caller put into the number beforehand. A refused value leaves it
    // untouched as well.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    const std::optional<int> read = wholeNumberFrom(value, lowest, highest);
    if (read)
        number = *read;
    return read.has_value();
}

// Starts from the default recording and changes only what the file gives. It needs the group's
// stream count, so the group itself must have been read before.
QString recordingProblem(const QJsonObject& object, StructDeviceItem& group)
{
    const QJsonValue value = object.value(QStringLiteral("recording"));
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isObject())
        return SiteFile::tr("the recording is not a JSON object.");
    const QJsonObject recording = value.toObject();
    GroupRecording read;
    const QJsonValue mode = recording.value(QStringLiteral("mode"));
    if (!mode.isUndefined()) {
        const std::optional<RecordingMode> known = recordingModeFromWord(mode.toString());
        if (!known)
            return SiteFile::tr("the recording mode must be \"continuous\" or \"events\".");
        read.mode = *known;
    }
    if (!readWholeNumber(recording, QStringLiteral("eventSharePercent"), RecordingRules::kLeastEventSharePercent,
                         RecordingRules::kMostEventSharePercent, read.eventSharePercent))
        return SiteFile::tr("the event share must be a whole percent from 1 to 100.");
    // The upper limit is the group's own: with 2 streams, a 3 is refused here, not lowered to 2.
    if (!readWholeNumber(recording, QStringLiteral("recordedStreams"), 1, group.streamCount, read.recordedStreams))
        return SiteFile::tr("the recorded streams must be a whole number from 1 to the group's %1 streams.")
            .arg(group.streamCount);
    // 0 stands for no retention of its own. With null or a missing key it stays 0, the optional
    // stays empty, and the group follows the site's retention.
    int days = 0;
    if (!readWholeNumber(recording, QStringLiteral("retentionDays"), RecordingRules::kLeastRetentionDays,
                         RecordingRules::kMostRetentionDays, days))
        return SiteFile::tr("the retention must be null or a whole number of days from 1 to 3650.");
    if (days > 0)
        read.retentionDays = days;
    group.recording = read;
    return QString();
}

// A second pass over the same JSON array, run once the switches and recorders are known. Entry and
// group match by position, because readGroups appended exactly one group for each entry and kept
// their order.
bool readPlacements(const QJsonValue& groups, Site& site, QString& error)
{
    const QJsonArray array = groups.toArray();
    for (int position = 0; position < site.groups.size(); ++position) {
        const QJsonObject object = array.at(position).toObject();
        QString problem = placementProblem(object, site, site.groups[position]);
        if (problem.isEmpty())
            problem = recordingProblem(object, site.groups[position]);
        if (!problem.isEmpty()) {
            error = SiteFile::tr("Group %1 (\"%2\"): %3").arg(position + 1).arg(groupUserName(site.groups.at(position)), problem);
            return false;
        }
    }
    return true;
}

bool readDetails(const QJsonValue& value, SiteDetails& details, QString& error)
{
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isObject()) {
        error = SiteFile::tr("The site details are not a JSON object.");
        return false;
    }
    const QJsonObject object = value.toObject();
    // Pairs each key with the field it fills. The fields are written directly, so a failure can
    // leave some of them filled; the caller then drops the whole site.
    const QList<QPair<QString, QString*>> fields = {{QStringLiteral("customer"), &details.customer},
                                                    {QStringLiteral("address"), &details.address},
                                                    {QStringLiteral("planner"), &details.planner},
                                                    {QStringLiteral("notes"), &details.notes}};
    for (const auto& field : fields) {
        // The size is tested only after the text was read. A missing detail reads as empty and
        // passes.
        if (!readText(object, field.first, *field.second) || field.second->size() > SiteFile::kLongestDetail) {
            error = SiteFile::tr("The site detail \"%1\" must be a text of at most 2000 characters.").arg(field.first);
            return false;
        }
    }
    return true;
}

bool readStorage(const QJsonObject& root, StorageSettings& storage, QString& error)
{
    const QJsonValue retention = root.value(QStringLiteral("retentionDays"));
    // Only a missing key keeps the default. A null is refused like any other value that is no
    // whole number, and so is 0. The recording hours below follow the same rule.
    if (!retention.isUndefined()) {
        const std::optional<int> days = wholeNumber(retention);
        if (!days || *days < 1 || *days > kLongestRetentionDays) {
            error = SiteFile::tr("The retention must be a whole number of days from 1 to 3650.");
            return false;
        }
        storage.retentionDays = *days;
    }
    const QJsonValue recording = root.value(QStringLiteral("recordingHoursPerDay"));
    if (!recording.isUndefined()) {
        const std::optional<int> hours = wholeNumber(recording);
        if (!hours || *hours < 1 || *hours > kHoursPerDay) {
            error = SiteFile::tr("The recording time must be a whole number of hours from 1 to 24 a day.");
            return false;
        }
        storage.recordingHoursPerDay = *hours;
    }
    return true;
}

// A choice's text, when the value is one that a list could offer.
void readChoice(const QJsonValue& value, QString& choice)
{
    // A text that is too long or a value of another type leaves the choice as it was, without a
    // message.
    if (value.isString() && value.toString().size() <= kLongestGroupText)
        choice = value.toString();
}

// Each setting the file gives in a usable form replaces the current one.
EncodingSettings readEncodingSettings(const QJsonValue& value, const EncodingSettings& current)
{
    // Begins with the current settings, so a file without this object, or with something else in
    // its place, gives them back wherever it has no usable value.
    EncodingSettings settings = current;
    const QJsonObject object = value.toObject();
    if (const std::optional<DeviceKind> kind = deviceKindFromWord(object.value(QStringLiteral("deviceType")).toString()))
        settings.deviceType = *kind;
    readChoice(object.value(QStringLiteral("link")), settings.link);
    readChoice(object.value(QStringLiteral("bandwidth")), settings.bandwidth);
    const QJsonValue custom = object.value(QStringLiteral("customMbps"));
    // Null has a meaning of its own here: encodingObject writes it when no custom bandwidth is
    // set, so it clears the current one. A missing key is undefined, not null, and keeps it.
    if (custom.isNull())
        settings.customMbps.reset();
    else if (custom.isDouble() && std::isfinite(custom.toDouble()) && custom.toDouble() >= 0.0)
        settings.customMbps = custom.toDouble();
    const QString standard = object.value(QStringLiteral("videoStandard")).toString();
    if (standard == QLatin1String("PAL") || standard == QLatin1String("NTSC"))
        settings.videoStandard = standard == QLatin1String("PAL") ? PAL : NTSC;
    readChoice(object.value(QStringLiteral("encoding")), settings.encoding);
    const QString streamType = object.value(QStringLiteral("streamType")).toString();
    if (streamType == QLatin1String("main") || streamType == QLatin1String("sub"))
        settings.streamType = streamType == QLatin1String("main") ? 0 : 1;
    const std::optional<int> streamCount = wholeNumber(object.value(QStringLiteral("streamCount")));
    // A count of 0 or below keeps the current one.
    if (streamCount && *streamCount >= 1)
        settings.streamCount = *streamCount;
    return settings;
}

bool readHeader(const QJsonObject& root, QString& error)
{
    // Tested before the version, so that a JSON file of another kind is reported as such and not
    // as one with a bad version.
    if (root.value(QStringLiteral("format")).toString() != kFormat) {
        error = SiteFile::tr("The file is not a site file of this program: its \"format\" is not \"kestrow-bandwidth-site\".");
        return false;
    }
    const std::optional<int> version = wholeNumber(root.value(QStringLiteral("version")));
    if (!version || *version < 1) {
        error = SiteFile::tr("The file gives no valid site file version.");
        return false;
    }
    // A later version is refused outright. Keys this code does not know are skipped without a
    // word, so such a file would otherwise open with parts missing and lose them at the next save.
    if (*version > SiteFile::kVersion) {
        error = SiteFile::tr("The file is a site file of version %1; this program reads versions 1 and 2 only. "
                             "Open it with a newer version of the program.")
                    .arg(*version);
        return false;
    }
    return true;
}

// The keys and words must stay those that GroupReader reads. The number has a key of its own, so
// the name is written without it.
QJsonObject groupObject(const StructDeviceItem& group)
{
    QJsonObject object{{QStringLiteral("number"), group.channelGroupNumber},
                       {QStringLiteral("name"), groupUserName(group)},
                       {QStringLiteral("deviceType"), deviceKindWord(group.deviceType)},
                       {QStringLiteral("channels"), group.channelCount},
                       {QStringLiteral("streams"), group.streamCount},
                       {QStringLiteral("resolution"), group.resolution},
                       {QStringLiteral("encoding"), group.encodingType},
                       {QStringLiteral("bitrateKbps"), group.bitRate}};
    // Writes only the text that goes with the rate mode, matching what the reader looks for.
    if (group.rateMode == RateMode::Fixed) {
        object.insert(QStringLiteral("rateMode"), QStringLiteral("fixed"));
        object.insert(QStringLiteral("frameRate"), group.frameRate);
    } else {
        object.insert(QStringLiteral("rateMode"), QStringLiteral("scene"));
        object.insert(QStringLiteral("scene"), group.scenceName);
    }
    return object;
}

// What version 2 adds to a group: only what is set.
void insertPlacement(QJsonObject& object, const GroupPlacement& placement)
{
    if (!placement.switchName.isEmpty())
        object.insert(QStringLiteral("switch"), placement.switchName);
    if (!placement.recorderName.isEmpty())
        object.insert(QStringLiteral("recorder"), placement.recorderName);
    // Tests the optional and not its value, so class 0 is written too.
    if (placement.poeClass)
        object.insert(QStringLiteral("poeClass"), *placement.poeClass);
}

// Written whole, and only where it is not the default.
void insertRecording(QJsonObject& object, const GroupRecording& recording)
{
    if (recording.isDefault())
        return;
    // The retention is null when the group follows the site's, which recordingProblem reads back
    // as no retention of its own.
    object.insert(QStringLiteral("recording"),
                  QJsonObject {{QStringLiteral("mode"), recordingModeWord(recording.mode)},
                               {QStringLiteral("eventSharePercent"), recording.eventSharePercent},
                               {QStringLiteral("recordedStreams"), recording.recordedStreams},
                               {QStringLiteral("retentionDays"),
                                recording.retentionDays ? QJsonValue(*recording.retentionDays) : QJsonValue()}});
}

QJsonArray switchesArray(const QVector<NetworkSwitch>& switches)
{
    QJsonArray array;
    for (const NetworkSwitch& each : switches) {
        array.append(QJsonObject {{QStringLiteral("name"), each.name},
                                  {QStringLiteral("uplinkMbps"), each.uplinkMbps},
                                  {QStringLiteral("poeBudgetW"), each.poeBudgetW}});
    }
    return array;
}

// The RAID level goes out through raidWord and comes back through raidFromWord, so the two must
// agree on each word.
QJsonArray recordersArray(const QVector<Recorder>& recorders)
{
    QJsonArray array;
    for (const Recorder& each : recorders) {
        array.append(QJsonObject {{QStringLiteral("name"), each.name},
                                  {QStringLiteral("incomingMbps"), each.incomingMbps},
                                  {QStringLiteral("bays"), each.bays},
                                  {QStringLiteral("diskTB"), each.diskTB},
                                  {QStringLiteral("raid"), raidWord(each.raid)}});
    }
    return array;
}

// Each setting has only two words here: any standard other than NTSC is written as PAL, and any
// stream type other than 0 as "sub".
QJsonObject encodingObject(const EncodingSettings& settings)
{
    return {{QStringLiteral("deviceType"), deviceKindWord(settings.deviceType)},
            {QStringLiteral("link"), settings.link},
            {QStringLiteral("bandwidth"), settings.bandwidth},
            {QStringLiteral("customMbps"), settings.customMbps ? QJsonValue(*settings.customMbps) : QJsonValue()},
            {QStringLiteral("videoStandard"), settings.videoStandard == NTSC ? QStringLiteral("NTSC") : QStringLiteral("PAL")},
            {QStringLiteral("encoding"), settings.encoding},
            {QStringLiteral("streamType"), settings.streamType == 0 ? QStringLiteral("main") : QStringLiteral("sub")},
            {QStringLiteral("streamCount"), settings.streamCount}};
}

} // namespace

// Given without the leading dot.
QString SiteFile::suffix()
{
    return QStringLiteral("kbsite");
}

// On failure the result carries the error and its site stays as constructed. The current settings
// serve only as the fallback for the encoding settings.
SiteFile::Reading SiteFile::read(const QByteArray& bytes, const EncodingSettings& current)
{
    Reading reading;
    // Refers into the result, so a message set by any helper is already in place when the function
    // returns early.
    QString& error = reading.error;
    if (bytes.trimmed().isEmpty()) {
        error = SiteFile::tr("The file is empty.");
        return reading;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = SiteFile::tr("The file is not a site file: %1 at character %2.").arg(parseError.errorString()).arg(parseError.offset);
        return reading;
    }
    if (!document.isObject()) {
        error = SiteFile::tr("The file is not a site file: it holds no JSON object.");
        return reading;
    }
    const QJsonObject root = document.object();
    if (!readHeader(root, error))
        return reading;

    Site read;
    const QJsonValue name = root.value(QStringLiteral("name"));
    // A missing or null name is allowed and gives an empty one, matching write(), which leaves an
    // empty name out.
    if (!name.isUndefined() && !name.isNull() && (!name.isString() || name.toString().size() > kLongestDetail)) {
        error = SiteFile::tr("The site name must be a text of at most 2000 characters.");
        return reading;
    }
    read.name = name.toString();
    // A file without the key counts as PAL.
    const QString standard = root.value(QStringLiteral("videoStandard")).toString(QStringLiteral("PAL"));
    if (standard != QLatin1String("PAL") && standard != QLatin1String("NTSC")) {
        error = SiteFile::tr("The video standard must be PAL or NTSC.");
        return reading;
    }
    read.videoStandard = standard == QLatin1String("PAL") ? PAL : NTSC;
    QString notice;
    // The order matters, and the first failure skips the rest. The placements come last because
    // they look up names in the switches and recorders and write into the groups.
    if (!readGroups(root.value(QStringLiteral("groups")), read.groups, error, notice)
        || !readDetails(root.value(QStringLiteral("details")), read.details, error)
        || !readStorage(root, read.storage, error)
        || !readNetworkList(root.value(QStringLiteral("switches")), read.switches, error,
                            NetworkList<NetworkSwitch> {SiteFile::tr("The switches are not a list."),
                                                        SiteFile::tr("Switch"), &switchProblem})
        || !readNetworkList(root.value(QStringLiteral("recorders")), read.recorders, error,
                            NetworkList<Recorder> {SiteFile::tr("The recorders are not a list."),
                                                   SiteFile::tr("Recorder"), &recorderProblem})
        || !readPlacements(root.value(QStringLiteral("groups")), read, error))
        return reading;
    // Cannot fail, so the site is handed over right after it.
    read.encoding = readEncodingSettings(root.value(QStringLiteral("encodingSettings")), current);
    reading.site = read;
    reading.notice = notice;
    return reading;
}

SiteFile::Reading SiteFile::load(const QString& path, const EncodingSettings& current)
{
    // The size limit goes to the reader itself, and a file beyond it gets its own message below,
    // before the general one for a failed read.
    const ShareTools::FileContents file = ShareTools::readRegularFile(path, kLargestFileBytes);
    Reading reading;
    if (file.status == ShareTools::FileContents::Status::TooLarge) {
        reading.error =
            SiteFile::tr("The file is larger than %1 MB; no site file is that large.").arg(kLargestFileBytes / 1000000);
        return reading;
    }
    if (!file.isRead()) {
        reading.error = SiteFile::tr("The file cannot be read: %1.").arg(file.reason);
        return reading;
    }
    reading = read(file.bytes, current);
    // Set after read(), whose result replaces the whole object and would wipe an earlier stamp. It
    // is kept even when the contents were refused.
    reading.stamp = file.stamp;
    return reading;
}

QByteArray SiteFile::write(const Site& site)
{
    QJsonArray groups;
    for (const StructDeviceItem& group : site.groups) {
        QJsonObject object = groupObject(group);
        insertPlacement(object, group.placement);
        insertRecording(object, group.recording);
        groups.append(object);
    }
    // Taken from the whole site before the root is built, as it also decides below whether the
    // network lists are written.
    const int version = versionFor(site);
    QJsonObject root{{QStringLiteral("format"), kFormat},
                     {QStringLiteral("version"), version},
                     {QStringLiteral("videoStandard"), site.videoStandard == NTSC ? QStringLiteral("NTSC") : QStringLiteral("PAL")},
                     {QStringLiteral("groups"), groups},
                     {QStringLiteral("encodingSettings"), encodingObject(site.encoding)},
                     {QStringLiteral("details"),
                      QJsonObject{{QStringLiteral("customer"), site.details.customer},
                                  {QStringLiteral("address"), site.details.address},
                                  {QStringLiteral("planner"), site.details.planner},
                                  {QStringLiteral("notes"), site.details.notes}}},
                     {QStringLiteral("retentionDays"), site.storage.retentionDays},
                     {QStringLiteral("recordingHoursPerDay"), site.storage.recordingHoursPerDay}};
    if (!site.name.isEmpty())
        root.insert(QStringLiteral("name"), site.name);
    // Version 2 carries both lists, even when one or both are empty; a version 1 file has neither.
    if (version >= 2) {
        root.insert(QStringLiteral("switches"), switchesArray(site.switches));
        root.insert(QStringLiteral("recorders"), recordersArray(site.recorders));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Gives the lowest version that can hold the site. A single switch with no group on it already
// asks for 2, and so does one group with its own recording; a site with nothing of the kind stays
// at 1.
int SiteFile::versionFor(const Site& site)
{
    const bool placed = std::any_of(site.groups.cbegin(), site.groups.cend(), [](const StructDeviceItem& group) {
        return !group.placement.isEmpty() || !group.recording.isDefault();
    });
    return placed || !site.switches.isEmpty() || !site.recorders.isEmpty() ? 2 : 1;
}

bool SiteFile::save(const QString& path, const Site& site, QString& error, ShareTools::FileStamp* written)
{
    QString reason;
    if (!ShareTools::replaceFile(path, write(site), reason, written)) {
        // The path and the reason go in with one call, so a percent sign and digit in the path
        // cannot be taken for a placeholder. The error is left untouched when saving succeeds.
        error = SiteFile::tr("The site could not be saved to %1: %2.").arg(path, reason);
        return false;
    }
    return true;
}
