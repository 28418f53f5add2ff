/*
 * Turns edits of the site into steps that can be undone. An edit builds a command and pushes it on
 * the stack; push() calls redo() at once, and that first redo() makes the change. Constructors
 * therefore read the state to go back to from the model while it is still unchanged. Edits of
 * groups, storage, details and video standard have commands of their own, while those of switches,
 * recorders, placement, recording and import go through changeSite(), which keeps the whole site
 * before and after. Commands find groups by index, which holds because the stack undoes and redoes
 * steps strictly in order.
 */
#include "site/SiteHistory.h"

#include "data/BitrateCalculator.h"
#include "data/SiteEstimates.h"
#include "data/SiteModel.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translators and hands it back unchanged; the lookup
// happens here. The argument is filled in after it, so a translation can place the name where its
// language wants it.
QString stepText(const char* text, const QString& argument = QString())
{
    const QString translated = QCoreApplication::translate("SiteHistory", text);
    return argument.isNull() ? translated : translated.arg(argument);
}

// The index is the group count before the change, so the group goes to the end. With three groups
// it becomes index 3, and undo removes index 3 again, later steps having been undone by then.
class GroupAdded : public QUndoCommand
{
public:
    GroupAdded(SiteModel* site, const StructDeviceItem& group)
        : QUndoCommand(stepText(QT_TRANSLATE_NOOP("SiteHistory", "add %1"), group.channelName))
        , m_site(site)
        , m_index(site->groupCount())
        , m_group(group)
    {
    }

    void redo() override { m_site->insertGroup(m_index, m_group); }
    void undo() override { m_site->removeGroupAt(m_index); }

private:
    SiteModel* m_site;
    int m_index;
    StructDeviceItem m_group;
};

// The group is copied before it is removed, since the model no longer has it when undo needs it.
// Deleting index 1 of A, B, C leaves A, C, and undo puts B back at 1.
class GroupDeleted : public QUndoCommand
{
public:
    GroupDeleted(SiteModel* site, int index)
        : QUndoCommand(stepText(QT_TRANSLATE_NOOP("SiteHistory", "delete %1"), site->group(index).channelName))
        , m_site(site)
        , m_index(index)
        , m_group(site->group(index))
    {
    }

    void redo() override { m_site->removeGroupAt(m_index); }
    void undo() override { m_site->insertGroup(m_index, m_group); }

private:
    SiteModel* m_site;
    int m_index;
    StructDeviceItem m_group;
};

// Keeps the whole group on both sides, so undo and redo are the same replacement with a different
// value.
class GroupUpdated : public QUndoCommand
{
public:
    GroupUpdated(SiteModel* site, int index, const StructDeviceItem& group)
        : QUndoCommand(stepText(QT_TRANSLATE_NOOP("SiteHistory", "update %1"), group.channelName))
        , m_site(site)
        , m_index(index)
        , m_before(site->group(index))
        , m_after(group)
    {
    }

    void redo() override { m_site->replaceGroup(m_index, m_after); }
    void undo() override { m_site->replaceGroup(m_index, m_before); }

private:
    SiteModel* m_site;
    int m_index;
    StructDeviceItem m_before;
    StructDeviceItem m_after;
};

class GroupsCleared : public QUndoCommand
{
public:
    explicit GroupsCleared(SiteModel* site)
        : QUndoCommand(stepText(QT_TRANSLATE_NOOP("SiteHistory", "clear")))
        , m_site(site)
        , m_groups(site->groups())
    {
    }

    void redo() override { m_site->clearGroups(); }
    void undo() override { m_site->setGroups(m_groups); }

private:
    SiteModel* m_site;
    QVector<StructDeviceItem> m_groups;
};

// Re-rating is done once, by the switch itself; taking the step back and
// doing it again restores the groups as they were on either side.
class VideoStandardSwitched : public QUndoCommand
{
public:
    // The calculator is kept by address, not copied. It has to live until push() returns, as the
    // first redo() runs inside that call.
    VideoStandardSwitched(SiteModel* site, VideoStandard standard, BitrateCalculator& calculator)
        : QUndoCommand(stepText(QT_TRANSLATE_NOOP("SiteHistory", "switch to %1"),
                                standard == NTSC ? QStringLiteral("NTSC") : QStringLiteral("PAL")))
        , m_site(site)
        , m_calculator(&calculator)
        , m_standard(standard)
        , m_standardBefore(site->videoStandard())
        , m_groupsBefore(site->groups())
    {
    }

    void redo() override
    {
        // The pointer doubles as the mark of the first redo(). That run rates the groups, keeps
        // the result and drops the pointer, so later runs need no calculator.
        if (m_calculator) {
            m_site->switchVideoStandard(m_standard, *m_calculator);
            m_groupsAfter = m_site->groups();
            m_calculator = nullptr;
            return;
        }
        // The stored groups already carry the rates of this standard, so the standard is only set
        // and the groups put back, with no rating that might come out differently.
        m_site->setVideoStandard(m_standard);
        m_site->setGroups(m_groupsAfter);
    }

    void undo() override
    {
        m_site->setVideoStandard(m_standardBefore);
        m_site->setGroups(m_groupsBefore);
    }

private:
    SiteModel* m_site;
    // Only until the first redo: the switch re-rates with it once.
    BitrateCalculator* m_calculator;
    VideoStandard m_standard;
    VideoStandard m_standardBefore;
    QVector<StructDeviceItem> m_groupsBefore;
    QVector<StructDeviceItem> m_groupsAfter;
};

class StorageChanged : public QUndoCommand
{
public:
    StorageChanged(SiteModel* site, const StorageSettings& storage)
        : QUndoCommand(stepText(QT_TRANSLATE_NOOP("SiteHistory", "change the storage values")))
        , m_site(site)
        , m_before(site->storage())
        , m_after(storage)
    {
    }

    // QUndoStack offers a new command to the one before it only when both have the same id and it
    // is not -1, the default the other commands here keep.
    int id() const override { return kId; }
    // A value typed key by key is one step; the other value starts a new one.
    bool mergeWith(const QUndoCommand* other) override
    {
        // The cast holds because no other command in this history has this id.
        const auto* next = static_cast<const StorageChanged*>(other);
        // Steps merge when both change the days or both leave them alone. Typing 45 over 30 pushes
        // 30 to 4 and then 4 to 45, which become one step from 30 to 45; a change of the hours
        // after it stays a step of its own.
        if (changesDays() != next->changesDays())
            return false;
        // The new command has already run its redo() when it is offered, so only the end value is
        // taken over. m_before stays, and one undo goes back to the value before the first key.
        m_after = next->m_after;
        return true;
    }
    void redo() override { m_site->setStorage(m_after); }
    void undo() override { m_site->setStorage(m_before); }

private:
    bool changesDays() const { return m_before.retentionDays != m_after.retentionDays; }

    static constexpr int kId = 1;
    SiteModel* m_site;
    StorageSettings m_before;
    StorageSettings m_after;
};

// Name and details are set separately in the model but form one step, so a single undo takes both
// back.
class DetailsChanged : public QUndoCommand
{
public:
    DetailsChanged(SiteModel* site, const QString& name, const SiteDetails& details)
        : QUndoCommand(stepText(QT_TRANSLATE_NOOP("SiteHistory", "change the site details")))
        , m_site(site)
        , m_nameBefore(site->name())
        , m_detailsBefore(site->details())
        , m_name(name)
        , m_details(details)
    {
    }

    void redo() override
    {
        m_site->setName(m_name);
        m_site->setDetails(m_details);
    }
    void undo() override
    {
        m_site->setName(m_nameBefore);
        m_site->setDetails(m_detailsBefore);
    }

private:
    SiteModel* m_site;
    QString m_nameBefore;
    SiteDetails m_detailsBefore;
    QString m_name;
    SiteDetails m_details;
};

// Undone and done again by putting back the whole site on either side.
class SiteChanged : public QUndoCommand
{
public:
    // The state before is read from the model here, so the edit must have been made on a copy and
    // not on the model itself.
    SiteChanged(SiteModel* site, const QString& text, const Site& after)
        : QUndoCommand(text)
        , m_site(site)
        , m_before(site->site())
        , m_after(after)
    {
    }

    void redo() override { m_site->setSite(m_after); }
    void undo() override { m_site->setSite(m_before); }

private:
    SiteModel* m_site;
    Site m_before;
    Site m_after;
};

} // namespace

// The stack is a child of the history and is deleted with it. The model is only pointed to, by the
// history and by its commands, and must stay alive while they are used.
SiteHistory::SiteHistory(SiteModel* site, QObject* parent)
    : QObject(parent)
    , m_site(site)
    , m_undoStack(new QUndoStack(this))
{
}

QUndoStack* SiteHistory::undoStack() const
{
    return m_undoStack;
}

SiteModel* SiteHistory::site() const
{
    return m_site;
}

void SiteHistory::addGroup(const StructDeviceItem& group)
{
    m_undoStack->push(new GroupAdded(m_site, group));
}

// An update that changes nothing is no step.
void SiteHistory::updateGroup(int index, const StructDeviceItem& group)
{
    if (group != m_site->group(index))
        m_undoStack->push(new GroupUpdated(m_site, index, group));
}

// The index must name an existing group, because the command reads that group for its text and its
// contents before removing it.
void SiteHistory::deleteGroup(int index)
{
    m_undoStack->push(new GroupDeleted(m_site, index));
}

void SiteHistory::clearGroups()
{
    m_undoStack->push(new GroupsCleared(m_site));
}

// The calculator is used only during this call; undoing and redoing the step later does without
// it.
void SiteHistory::switchVideoStandard(VideoStandard standard, BitrateCalculator& calculator)
{
    m_undoStack->push(new VideoStandardSwitched(m_site, standard, calculator));
}

void SiteHistory::setStorage(const StorageSettings& storage)
{
    // Setting the values the site already has adds no step, so a field that reports its value
    // again does not fill the history or cut off the steps that could be redone.
    if (storage != m_site->storage())
        m_undoStack->push(new StorageChanged(m_site, storage));
}

void SiteHistory::setDetails(const QString& name, const SiteDetails& details)
{
    if (name != m_site->name() || details != m_site->details())
        m_undoStack->push(new DetailsChanged(m_site, name, details));
}

// The edit runs at once on a copy, before this method returns, which is why callers can capture
// their arguments by reference. Only when the copy differs from the site is a step pushed, and its
// first redo() brings the copy into the model. An edit that assigns what is already there thus
// leaves the history alone.
void SiteHistory::changeSite(const QString& text, const std::function<void(Site&)>& edit)
{
    Site after = m_site->site();
    edit(after);
    if (after != m_site->site())
        m_undoStack->push(new SiteChanged(m_site, text, after));
}

void SiteHistory::addSwitch(const NetworkSwitch& added)
{
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "add switch %1"), added.name),
               [&added](Site& site) { site.switches.append(added); });
}

void SiteHistory::changeSwitch(int index, const NetworkSwitch& changed)
{
    // The step is named after the switch as it will be, not as it was.
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "change switch %1"), changed.name),
               [index, &changed](Site& site) { NetworkPlanner::changeSwitch(site, index, changed); });
}

void SiteHistory::removeSwitch(int index)
{
    // The name is read here because the switch is still in the site; the index must therefore be
    // one of an existing switch.
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "remove switch %1"), m_site->site().switches.at(index).name),
               [index](Site& site) { NetworkPlanner::removeSwitch(site, index); });
}

void SiteHistory::addRecorder(const Recorder& added)
{
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "add recorder %1"), added.name),
               [&added](Site& site) { site.recorders.append(added); });
}

void SiteHistory::changeRecorder(int index, const Recorder& changed)
{
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "change recorder %1"), changed.name),
               [index, &changed](Site& site) { NetworkPlanner::changeRecorder(site, index, changed); });
}

void SiteHistory::removeRecorder(int index)
{
    // As with a switch, the recorder is named before it goes, so the index must exist.
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "remove recorder %1"), m_site->site().recorders.at(index).name),
               [index](Site& site) { NetworkPlanner::removeRecorder(site, index); });
}

void SiteHistory::assignSwitch(const QVector<int>& groupIndexes, const QString& name)
{
    // However many groups are given, they change in one step and are undone together.
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "put groups on a switch")),
               [&groupIndexes, &name](Site& site) { NetworkPlanner::assignSwitch(site, groupIndexes, name); });
}

void SiteHistory::assignRecorder(const QVector<int>& groupIndexes, const QString& name)
{
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "put groups on a recorder")),
               [&groupIndexes, &name](Site& site) { NetworkPlanner::assignRecorder(site, groupIndexes, name); });
}

void SiteHistory::assignPoeClass(const QVector<int>& groupIndexes, std::optional<int> poeClass)
{
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "set the PoE class")),
               [&groupIndexes, poeClass](Site& site) { NetworkPlanner::assignPoeClass(site, groupIndexes, poeClass); });
}

void SiteHistory::assignRecording(const QVector<int>& groupIndexes, const GroupRecording& recording)
{
    // The leading :: is needed: inside this class the plain name finds the member, which hides the
    // free function that edits the groups.
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "change the recording")), [&groupIndexes, &recording](Site& site) {
        ::assignRecording(site.groups, groupIndexes, recording);
    });
}

void SiteHistory::importGroups(const QVector<StructDeviceItem>& groups)
{
    // The imported groups go after those present, so existing groups keep their indexes, and one
    // undo takes the whole import back.
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "import groups")),
               [&groups](Site& site) { site.groups += groups; });
}

NetworkPlanner::Placement SiteHistory::placeGroups(const Recorder& recorderTemplate)
{
    // The planner works from the current site and returns a result that holds a whole site; the
    // model changes only through the step below.
    NetworkPlanner::Placement placement = NetworkPlanner::placeGroups(m_site->site(), recorderTemplate);
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "place groups on recorders")),
               [&placement](Site& site) { site = placement.site; });
    // The placement is returned even when it leaves the site as it was and no step was pushed.
    return placement;
}

void SiteHistory::splitGroup(int index, int firstChannels)
{
    // The split is worked out before the step is made, and the text below still reads the name of
    // the group as it is before the split. The index must name an existing group.
    const Site split = NetworkPlanner::splitGroup(m_site->site(), index, firstChannels);
    changeSite(stepText(QT_TRANSLATE_NOOP("SiteHistory", "split %1"), m_site->group(index).channelName),
               [&split](Site& site) { site = split; });
}

void SiteHistory::startAnew()
{
    // Clearing drops the steps without undoing them, so the site stays as it is. It belongs after
    // the site has been replaced, since the old steps would put back groups of another site.
    m_undoStack->clear();
}
