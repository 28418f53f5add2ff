#pragma once

#include "data/DeviceRecords.h"

#include <QString>

// One check of a group against the site's limits, for every way a group comes
// in: the site files, the editor and imports.
namespace GroupRules {

bool isCount(int count, int most);
// A rate of one stream: a finite number of kbps from 0 to the highest rate.
bool isRate(double kbps);
bool holdsControlCharacters(const QString& text);

// The first rule the group breaks, as the end of a sentence ("the channel
// count must be …"), or empty when it keeps them all. The name is the one the
// user gave, without the group's number.
QString problemOf(const StructDeviceItem& group, const QString& name);

QString channelCountProblem();
QString streamCountProblem();
QString rateProblem();
QString numberProblem();

} // namespace GroupRules
