#pragma once

#include "data/NetworkPlan.h"

#include <QCoreApplication>
#include <QStringList>

// What a check of the site's network says: one line for each switch or
// recorder that is busy or over its limit, with its figure, its limit and
// its status, in the order of the site's lists.
class NetworkCheck
{
    Q_DECLARE_TR_FUNCTIONS(NetworkCheck)

public:
    explicit NetworkCheck(const Site& site);

    const QStringList& lines() const { return m_lines; }
    // Busy alone is no failure.
    bool anythingOver() const { return m_over; }

private:
    void checkSwitch(const NetworkSwitch& networkSwitch, const SwitchFigures& figures);
    void checkRecorder(const Recorder& recorder, const RecorderFigures& figures, int retentionDays);

    QStringList m_lines;
    bool m_over = false;
};
