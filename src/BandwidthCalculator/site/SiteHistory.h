#pragma once

#include "data/DeviceRecords.h"
#include "data/NetworkPlan.h"

#include <QObject>
#include <QString>

#include <functional>

class BitrateCalculator;
class QUndoStack;
class SiteModel;
struct Site;
struct SiteDetails;
struct StorageSettings;

// The changes a user makes to a site, each one step that can be taken back and
// done again: adding, updating, deleting and clearing groups and switching the
// video standard. Every change goes through here so that it lands on the
// history; the site model itself knows nothing of it.
class SiteHistory : public QObject
{
    Q_OBJECT
public:
    explicit SiteHistory(SiteModel* site, QObject* parent = nullptr);

    QUndoStack* undoStack() const;
    SiteModel* site() const;

    void addGroup(const StructDeviceItem& group);
    void updateGroup(int index, const StructDeviceItem& group);
    void deleteGroup(int index);
    void clearGroups();
    void switchVideoStandard(VideoStandard standard, BitrateCalculator& calculator);
    // Changes of one value typed key by key make one step together.
    void setStorage(const StorageSettings& storage);
    void setDetails(const QString& name, const SiteDetails& details);
    // A change that touches several parts of the site at once, as one step
    // named by the text: the site before and after it are kept whole. An
    // edit that changes nothing is no step.
    void changeSite(const QString& text, const std::function<void(Site&)>& edit);

    // The site's network, each change one step.
    void addSwitch(const NetworkSwitch& added);
    void changeSwitch(int index, const NetworkSwitch& changed);
    void removeSwitch(int index);
    void addRecorder(const Recorder& added);
    void changeRecorder(int index, const Recorder& changed);
    void removeRecorder(int index);
    void assignSwitch(const QVector<int>& groupIndexes, const QString& name);
    void assignRecorder(const QVector<int>& groupIndexes, const QString& name);
    void assignPoeClass(const QVector<int>& groupIndexes, std::optional<int> poeClass);
    void assignRecording(const QVector<int>& groupIndexes, const GroupRecording& recording);
    // Adds the groups, numbered already, after the site's own in one step.
    void importGroups(const QVector<StructDeviceItem>& groups);
    // Places the groups without a recorder in one step; the result names the
    // groups that did not fit.
    NetworkPlanner::Placement placeGroups(const Recorder& recorderTemplate);
    void splitGroup(int index, int firstChannels);

    // An opened or new site starts with an empty history.
    void startAnew();

private:
    SiteModel* m_site;
    QUndoStack* m_undoStack;
};
