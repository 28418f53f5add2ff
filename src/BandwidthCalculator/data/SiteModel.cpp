/*
 * Keeps one site in memory and tells listeners about changes to it. A change is written into
 * m_site first, then announced by its own signal, and then passes through afterGroupsChanged,
 * which works out the totals again, or straight to afterChange, which compares the site with the
 * baseline. So the totals are fresh from groupsChanged on and the modified state from
 * modifiedChanged and changed on, not yet in the more specific signals before them. The value
 * comparisons decide both whether a setter has anything to do and whether the site counts as
 * modified.
 */
#include "data/SiteModel.h"

#include "data/BitrateCalculator.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace {

// Maps the frame rate texts of the other standard to those of the given one. Any other standard
// gives an empty table, which switchVideoStandard takes as nothing to do.
QHash<QString, QString> frameRatesAfterSwitch(VideoStandard standard)
{
    if (standard == PAL)
        return {{QStringLiteral("30"), QStringLiteral("25")}, {QStringLiteral("60"), QStringLiteral("50")}};
    if (standard == NTSC)
        return {{QStringLiteral("25"), QStringLiteral("30")}, {QStringLiteral("50"), QStringLiteral("60")}};
    return {};
}

// The calculator must already be set to the group's encoding type. The table rate is looked up
// with the old frame rate, so the group's frame rate may only be overwritten at the end.
void rerate(StructDeviceItem& group, const QString& newFrameRate, BitrateCalculator& calculator)
{
    const int deviceType = static_cast<int>(group.deviceType);
    const double tableRateBefore = calculator.bitrate(deviceType, group.resolution, group.frameRate.toDouble());
    // Only the whole kbps are compared: a group at 2048 still follows a table rate of 2048.4,
    // while one at 2050 keeps its rate and changes only its frame rate.
    if (std::trunc(tableRateBefore) == std::trunc(group.bitRate))
        group.bitRate = calculator.bitrate(deviceType, group.resolution, newFrameRate.toDouble());
    group.frameRate = newFrameRate;
}

} // namespace

bool operator==(const EncodingSettings& left, const EncodingSettings& right)
{
    return left.deviceType == right.deviceType && left.link == right.link && left.bandwidth == right.bandwidth
        && left.customMbps == right.customMbps && left.videoStandard == right.videoStandard
        && left.encoding == right.encoding && left.streamType == right.streamType
        && left.streamCount == right.streamCount;
}

bool operator!=(const EncodingSettings& left, const EncodingSettings& right)
{
    return !(left == right);
}

bool operator==(const StructDeviceItem& left, const StructDeviceItem& right)
{
    // The modified state rests on this comparison through Site: a field left out here could change
    // without the site counting as modified.
    return left.deviceType == right.deviceType && left.rateMode == right.rateMode
        && left.channelName == right.channelName && left.scenceName == right.scenceName && left.encodingType == right.encodingType
        && left.streamCount == right.streamCount && left.channelCount == right.channelCount
        && left.resolution == right.resolution && left.frameRate == right.frameRate
        && left.bitRate == right.bitRate && left.channelGroupNumber == right.channelGroupNumber
        && left.placement == right.placement && left.recording == right.recording;
}

bool operator!=(const StructDeviceItem& left, const StructDeviceItem& right)
{
    return !(left == right);
}

bool operator==(const SiteDetails& left, const SiteDetails& right)
{
    return left.customer == right.customer && left.address == right.address && left.planner == right.planner
        && left.notes == right.notes;
}

bool operator!=(const SiteDetails& left, const SiteDetails& right)
{
    return !(left == right);
}

bool operator==(const StorageSettings& left, const StorageSettings& right)
{
    return left.retentionDays == right.retentionDays && left.recordingHoursPerDay == right.recordingHoursPerDay;
}

bool operator!=(const StorageSettings& left, const StorageSettings& right)
{
    return !(left == right);
}

bool operator==(const Site& left, const Site& right)
{
    // Groups, switches and recorders compare element by element in order, so the same groups in
    // another card order make a different site.
    return left.name == right.name && left.details == right.details && left.videoStandard == right.videoStandard
        && left.groups == right.groups && left.encoding == right.encoding && left.storage == right.storage
        && left.switches == right.switches && left.recorders == right.recorders;
}

bool operator!=(const Site& left, const Site& right)
{
    return !(left == right);
}

QString groupUserName(const StructDeviceItem& group)
{
    // Only the group's own number is cut, and only once: for group 3, "Gate(3)" gives "Gate", but
    // "Gate(2)" stays whole.
    const QString suffix = QLatin1Char('(') + QString::number(group.channelGroupNumber) + QLatin1Char(')');
    if (group.channelName.endsWith(suffix))
        return group.channelName.left(group.channelName.size() - suffix.size());
    return group.channelName;
}

QString groupChannelName(const QString& userName, int groupNumber)
{
    return userName + QLatin1Char('(') + QString::number(groupNumber) + QLatin1Char(')');
}

SiteModel::SiteModel(QObject* parent)
    : QObject(parent)
    , m_totals(siteTotals({}))
{
}

const Site& SiteModel::site() const
{
    return m_site;
}

const QVector<StructDeviceItem>& SiteModel::groups() const
{
    return m_site.groups;
}

int SiteModel::groupCount() const
{
    return m_site.groups.size();
}

const StructDeviceItem& SiteModel::group(int index) const
{
    // The index must be within the list. The reference points into the list, so it should not be
    // kept across a change of the groups.
    return m_site.groups.at(index);
}

int SiteModel::indexOfGroup(int groupNumber) const
{
    for (int index = 0; index < m_site.groups.size(); ++index) {
        if (m_site.groups.at(index).channelGroupNumber == groupNumber)
            return index;
    }
    return -1;
}

VideoStandard SiteModel::videoStandard() const
{
    return m_site.videoStandard;
}

const EncodingSettings& SiteModel::encodingSettings() const
{
    return m_site.encoding;
}

QString SiteModel::name() const
{
    return m_site.name;
}

const SiteDetails& SiteModel::details() const
{
    return m_site.details;
}

const StorageSettings& SiteModel::storage() const
{
    return m_site.storage;
}

const SiteTotals& SiteModel::totals() const
{
    return m_totals;
}

// Reserves nothing: until a group with the number is added, a second call gives the same number
// again.
int SiteModel::nextGroupNumber() const
{
    QSet<int> used;
    used.reserve(m_site.groups.size());
    for (const StructDeviceItem& group : m_site.groups)
        used.insert(group.channelGroupNumber);
    return lowestFreeGroupNumber(used);
}

void SiteModel::addGroup(const StructDeviceItem& group)
{
    insertGroup(m_site.groups.size(), group);
}

// The index may run from 0 to groupCount(), where the latter appends, as addGroup does.
void SiteModel::insertGroup(int index, const StructDeviceItem& group)
{
    m_site.groups.insert(index, group);
    emit groupsInserted(index, 1);
    afterGroupsChanged();
}

void SiteModel::removeGroupAt(int index)
{
    m_site.groups.remove(index);
    emit groupsRemoved(index, 1);
    afterGroupsChanged();
}

void SiteModel::replaceGroup(int index, const StructDeviceItem& group)
{
    m_site.groups[index] = group;
    emit groupsReplaced(index, index);
    afterGroupsChanged();
}

void SiteModel::clearGroups()
{
    // Taken before the clearing because the signal has to say how many groups went. A site that
    // was already empty sends no groupsRemoved, but still groupsChanged and changed.
    const int count = m_site.groups.size();
    m_site.groups.clear();
    if (count > 0)
        emit groupsRemoved(0, count);
    afterGroupsChanged();
}

void SiteModel::setGroups(const QVector<StructDeviceItem>& groups)
{
    m_site.groups = groups;
    emit groupsReset();
    afterGroupsChanged();
}

// Runs even when the site already has the given standard, so a group at 30 fps in a PAL site still
// moves to 25 on a switch to PAL. The calculator is left on the encoding type of the last group
// re-rated.
void SiteModel::switchVideoStandard(VideoStandard standard, BitrateCalculator& calculator)
{
    const QHash<QString, QString> newFrameRates = frameRatesAfterSwitch(standard);
    if (newFrameRates.isEmpty())
        return;
    QVector<int> rerated;
    for (int index = 0; index < m_site.groups.size(); ++index) {
        StructDeviceItem& group = m_site.groups[index];
        const auto newFrameRate = newFrameRates.constFind(group.frameRate);
        // Groups in another rate mode, and frame rates outside the table such as 15, stay as they
        // are.
        if (group.rateMode != RateMode::Fixed || newFrameRate == newFrameRates.constEnd())
            continue;
        // The encoding type is state of the calculator, not an argument of its lookup, so it is
        // set anew for each group before rerate.
        calculator.setEncodingType(group.encodingType);
        rerate(group, *newFrameRate, calculator);
        rerated.append(index);
    }
    // Signals wait until the loop is done, so listeners find every group already moved and no slot
    // can change the list while it is being walked.
    if (m_site.videoStandard != standard) {
        m_site.videoStandard = standard;
        emit videoStandardChanged(standard);
    }
    if (!rerated.isEmpty())
        emit groupsRerated(rerated);
    afterGroupsChanged();
}

void SiteModel::setVideoStandard(VideoStandard standard)
{
    if (m_site.videoStandard == standard)
        return;
    m_site.videoStandard = standard;
    emit videoStandardChanged(standard);
    afterChange();
}

void SiteModel::setEncodingSettings(const EncodingSettings& settings)
{
    if (m_site.encoding == settings)
        return;
    m_site.encoding = settings;
    emit encodingSettingsChanged();
    afterChange();
}

void SiteModel::setName(const QString& name)
{
    if (m_site.name == name)
        return;
    m_site.name = name;
    emit nameChanged();
    afterChange();
}

void SiteModel::setDetails(const SiteDetails& details)
{
    if (m_site.details == details)
        return;
    m_site.details = details;
    emit detailsChanged();
    afterChange();
}

void SiteModel::setStorage(const StorageSettings& storage)
{
    if (m_site.storage == storage)
        return;
    m_site.storage = storage;
    emit storageChanged();
    afterChange();
}

void SiteModel::resetSite(const Site& site)
{
    resetSite(site, site);
}

void SiteModel::resetSite(const Site& site, const Site& baseline)
{
    // The baseline has to be in place first: setSite ends by comparing the site with it, and an
    // old baseline would give a wrong modified state.
    m_baseline = baseline;
    setSite(site);
}

void SiteModel::setSite(const Site& site)
{
    // The old site is kept to find out which parts differ. The new one is complete before the
    // first signal, so a slot can read any part of it. Switches and recorders have no signal of
    // their own and are announced by changed alone.
    const Site before = m_site;
    m_site = site;
    emit groupsReset();
    if (before.videoStandard != site.videoStandard)
        emit videoStandardChanged(m_site.videoStandard);
    if (before.encoding != site.encoding)
        emit encodingSettingsChanged();
    if (before.name != site.name)
        emit nameChanged();
    if (before.details != site.details)
        emit detailsChanged();
    if (before.storage != site.storage)
        emit storageChanged();
    afterGroupsChanged();
}

bool SiteModel::isModified() const
{
    return m_modified;
}

void SiteModel::markSaved()
{
    m_baseline = m_site;
    // The site itself is the same, but this clears the modified state and tells listeners; changed
    // is sent too.
    afterChange();
}

void SiteModel::afterGroupsChanged()
{
    m_totals = siteTotals(m_site.groups);
    emit groupsChanged();
    afterChange();
}

// Whoever hears of a change finds the modified state up to date.
void SiteModel::afterChange()
{
    // Compared by value, so a change that is taken back, such as a name set from "A" to "B" and to
    // "A" again, leaves the site unmodified.
    const bool modified = m_site != m_baseline;
    const bool modifiedChanges = modified != m_modified;
    m_modified = modified;
    if (modifiedChanges)
        emit modifiedChanged(modified);
    emit changed();
}
