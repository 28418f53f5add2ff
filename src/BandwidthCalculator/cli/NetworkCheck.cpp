#include "cli/NetworkCheck.h"

#include <algorithm>

namespace {

bool someGroupKeepsItsOwnDays(const Site& site, const QString& recorderName)
{
    return std::any_of(site.groups.cbegin(), site.groups.cend(), [&recorderName](const StructDeviceItem& group) {
        return group.recording.retentionDays
            && group.placement.recorderName.compare(recorderName, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

NetworkCheck::NetworkCheck(const Site& site)
{
    const NetworkFigures figures = networkFigures(site);
    for (int index = 0; index < site.switches.size(); ++index)
        checkSwitch(site.switches.at(index), figures.switches.at(index));
    for (int index = 0; index < site.recorders.size(); ++index) {
        const Recorder& recorder = site.recorders.at(index);
        const std::optional<int> retentionDays = someGroupKeepsItsOwnDays(site, recorder.name)
            ? std::nullopt
            : std::optional<int>(site.storage.retentionDays);
        checkRecorder(recorder, figures.recorders.at(index), retentionDays);
    }
}

void NetworkCheck::checkSwitch(const NetworkSwitch& networkSwitch, const SwitchFigures& figures)
{
    if (figures.status != LoadStatus::Fits) {
        m_lines << tr("Switch %1: uplink %2 of %3 (%4), %5")
                       .arg(networkSwitch.name, networkRateText(figures.loadKbps), networkRateText(figures.capacityKbps),
                            shareText(figures.loadShare()), loadStatusWord(figures.status));
    }
    if (figures.poeOver) {
        m_lines << tr("Switch %1: PoE %2 W of %3 W, %4")
                       .arg(networkSwitch.name, QString::number(figures.poeWatts, 'g', 10))
                       .arg(networkSwitch.poeBudgetW)
                       .arg(loadStatusWord(LoadStatus::Over));
    }
    m_over = m_over || figures.isOver();
}

void NetworkCheck::checkRecorder(const Recorder& recorder, const RecorderFigures& figures,
                                 std::optional<int> retentionDays)
{
    if (figures.incomingOver) {
        m_lines << tr("Recorder %1: incoming %2 of %3 (%4), %5")
                       .arg(recorder.name, networkRateText(figures.incomingKbps), networkRateText(figures.limitKbps),
                            shareText(figures.loadShare()), loadStatusWord(LoadStatus::Over));
    }
    const QString storage = tr("Recorder %1: storage %2 of %3 usable")
                                .arg(recorder.name, terabytesText(figures.storageBytes), terabytesText(figures.usableBytes));
    const QString days = QString::number(figures.daysThatFit, 'f', 1);
    if (figures.storageOver && retentionDays) {
        m_lines << tr("%1, %2 of %3 days fit, %4").arg(storage, days).arg(*retentionDays).arg(loadStatusWord(LoadStatus::Over));
    } else if (figures.storageOver) {
        m_lines << tr("%1, %2 days of its groups' recording fit, fewer than they keep, %3")
                       .arg(storage, days, loadStatusWord(LoadStatus::Over));
    }
    m_over = m_over || figures.isOver();
}
