/*
 * Turns the load figures of a site's network into printable lines and one over-or-not flag. The
 * constructor does the whole check: it works out the figures once, passes them item by item to the
 * two check methods, and leaves the result in m_lines and m_over. Switches come before recorders,
 * so the lines follow that order too.
 */
#include "cli/NetworkCheck.h"

NetworkCheck::NetworkCheck(const Site& site)
{
    // The figures' lists are read with the same index as the site's, so entry 2 of
    // figures.switches must belong to entry 2 of site.switches.
    const NetworkFigures figures = networkFigures(site);
    for (int index = 0; index < site.switches.size(); ++index)
        checkSwitch(site.switches.at(index), figures.switches.at(index));
    for (int index = 0; index < site.recorders.size(); ++index)
        checkRecorder(site.recorders.at(index), figures.recorders.at(index), site.storage.retentionDays);
}

void NetworkCheck::checkSwitch(const NetworkSwitch& networkSwitch, const SwitchFigures& figures)
{
    if (figures.status != LoadStatus::Fits) {
        m_lines << tr("Switch %1: uplink %2 of %3 (%4), %5")
                       .arg(networkSwitch.name, networkRateText(figures.loadKbps), networkRateText(figures.capacityKbps),
                            shareText(figures.loadShare()), loadStatusWord(figures.status));
    }
    // Uplink and PoE are judged apart, so one switch can give two lines. The watts print with up
    // to ten significant digits and no padding zeros: 123.5 stays "123.5".
    if (figures.poeOver) {
        m_lines << tr("Switch %1: PoE %2 W of %3 W, %4")
                       .arg(networkSwitch.name, QString::number(figures.poeWatts, 'g', 10))
                       .arg(networkSwitch.poeBudgetW)
                       .arg(loadStatusWord(LoadStatus::Over));
    }
    // The flag is only ever switched on, so a later item that fits cannot hide an earlier one that
    // is over.
    m_over = m_over || figures.isOver();
}

void NetworkCheck::checkRecorder(const Recorder& recorder, const RecorderFigures& figures, int retentionDays)
{
    m_over = m_over || figures.isOver();
    if (figures.incomingOver) {
        m_lines << tr("Recorder %1: incoming %2 of %3 (%4), %5")
                       .arg(recorder.name, networkRateText(figures.incomingKbps), networkRateText(figures.limitKbps),
                            shareText(figures.loadShare()), loadStatusWord(LoadStatus::Over));
    }
    if (!figures.storageOver)
        return;
    const QString storage = tr("Recorder %1: storage %2 of %3 usable")
                                .arg(recorder.name, terabytesText(figures.storageBytes), terabytesText(figures.usableBytes));
    // Groups that keep days of their own have no one number of days to fit.
    if (figures.groupsKeepOwnDays) {
        // The shortfall is need minus usable space: 12 TB needed on 10 TB usable is reported as 2
        // TB short.
        m_lines << tr("%1, %2 short, %3")
                       .arg(storage, terabytesText(figures.storageBytes - figures.usableBytes),
                            loadStatusWord(LoadStatus::Over));
    } else {
        m_lines << tr("%1, %2 of %3 days fit, %4")
                       .arg(storage, QString::number(figures.daysThatFit, 'f', 1))
                       .arg(retentionDays)
                       .arg(loadStatusWord(LoadStatus::Over));
    }
}
