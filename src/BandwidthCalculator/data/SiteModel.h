#pragma once

#include "data/DeviceRecords.h"
#include "data/SiteTotals.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

class BitrateCalculator;

// The encoding tab's settings as the user chose them. They are kept as the
// texts of the choices, not as their values, so that a site can offer them
// back wherever the current lists still hold them.
struct EncodingSettings
{
    DeviceKind deviceType = DeviceKind::Ipc;
    QString link;
    // The text of the bandwidth choice of the link.
    QString bandwidth;
    // Set while a custom bandwidth stands in for the link's choices.
    std::optional<double> customMbps;
    VideoStandard videoStandard = PAL;
    QString encoding;
    // 0 main stream, 1 sub stream.
    int streamType = 0;
    int streamCount = 1;
};

bool operator==(const EncodingSettings& left, const EncodingSettings& right);
bool operator!=(const EncodingSettings& left, const EncodingSettings& right);
bool operator==(const StructDeviceItem& left, const StructDeviceItem& right);
bool operator!=(const StructDeviceItem& left, const StructDeviceItem& right);

// What a report tells a customer about the site besides its name.
struct SiteDetails
{
    QString customer;
    QString address;
    QString planner;
    QString notes;
};

bool operator==(const SiteDetails& left, const SiteDetails& right);
bool operator!=(const SiteDetails& left, const SiteDetails& right);

// How long and how much of each day the site records, for its storage.
struct StorageSettings
{
    int retentionDays = 30;
    int recordingHoursPerDay = 24;
};

bool operator==(const StorageSettings& left, const StorageSettings& right);
bool operator!=(const StorageSettings& left, const StorageSettings& right);

// Everything a site file holds.
struct Site
{
    // Empty while the site has no name of its own.
    QString name;
    SiteDetails details;
    VideoStandard videoStandard = PAL;
    // In card order.
    QVector<StructDeviceItem> groups;
    EncodingSettings encoding;
    StorageSettings storage;
    // The site's network, in the order the user added them.
    QVector<NetworkSwitch> switches;
    QVector<Recorder> recorders;
};

bool operator==(const Site& left, const Site& right);
bool operator!=(const Site& left, const Site& right);

// The channel name a user typed for a group: the group's channel name without
// the "(number)" that every group's name ends with.
QString groupUserName(const StructDeviceItem& group);
// The channel name of a group: the user's name followed by "(number)".
QString groupChannelName(const QString& userName, int groupNumber);

// The site the window shows and the files, reports and command line read: the
// device groups in card order, the video standard, the encoding tab's settings
// and the site's name, with the totals worked out from them.
//
// It also knows whether the site differs from what was last read or written:
// the site is modified exactly when a save would write something else than
// the baseline, the site as it was last opened, saved or started anew.
class SiteModel : public QObject
{
    Q_OBJECT
public:
    explicit SiteModel(QObject* parent = nullptr);

    const Site& site() const;
    const QVector<StructDeviceItem>& groups() const;
    int groupCount() const;
    const StructDeviceItem& group(int index) const;
    // -1 when no group has the number.
    int indexOfGroup(int groupNumber) const;
    VideoStandard videoStandard() const;
    const EncodingSettings& encodingSettings() const;
    QString name() const;
    const SiteDetails& details() const;
    const StorageSettings& storage() const;
    const SiteTotals& totals() const;
    // The smallest positive group number that no group uses: a freed number is
    // taken again before a new one is opened.
    int nextGroupNumber() const;

    void addGroup(const StructDeviceItem& group);
    void insertGroup(int index, const StructDeviceItem& group);
    void removeGroupAt(int index);
    // Writes a group anew in place: same position, the record given.
    void replaceGroup(int index, const StructDeviceItem& group);
    void clearGroups();
    void setGroups(const QVector<StructDeviceItem>& groups);

    // The user switched the video standard: fixed-rate groups at 25 or 50 fps
    // (PAL) or 30 or 60 fps (NTSC) move to the frame rates of the other
    // standard. A group still at the table rate of its frame rate follows the
    // table; a rate the user typed is kept.
    void switchVideoStandard(VideoStandard standard, BitrateCalculator& calculator);
    // Sets the standard alone, re-rating nothing.
    void setVideoStandard(VideoStandard standard);
    void setEncodingSettings(const EncodingSettings& settings);
    void setName(const QString& name);
    void setDetails(const SiteDetails& details);
    void setStorage(const StorageSettings& storage);

    // Replaces the whole site, for an open, a new site or a restore; the site
    // given becomes the baseline as well, so it is not modified.
    void resetSite(const Site& site);
    // Replaces the whole site but compares it with another baseline: a restored
    // copy of unsaved work is modified against the file it came from.
    void resetSite(const Site& site, const Site& baseline);
    // Replaces the whole site as a change of it: the baseline stays.
    void setSite(const Site& site);
    bool isModified() const;
    // The site as it is now is what was saved.
    void markSaved();

signals:
    void groupsInserted(int first, int count);
    void groupsRemoved(int first, int count);
    // Groups written anew in place.
    void groupsReplaced(int first, int last);
    // Groups that a video-standard switch gave a new frame rate and rate.
    void groupsRerated(const QVector<int>& indexes);
    void groupsReset();
    // After every change of the groups; the totals are up to date.
    void groupsChanged();
    void videoStandardChanged(VideoStandard standard);
    void encodingSettingsChanged();
    void nameChanged();
    void detailsChanged();
    void storageChanged();
    // After every change of the site, whatever it touched.
    void changed();
    void modifiedChanged(bool modified);

private:
    void afterGroupsChanged();
    void afterChange();

    Site m_site;
    Site m_baseline;
    SiteTotals m_totals;
    bool m_modified = false;
};
