#pragma once

#include "data/DeviceRecords.h"

#include <optional>

class QWidget;

// Asks how many of a group's channels stay in it when it is split in two;
// none when the user cancels or the group has a single channel.
std::optional<int> askChannelsThatStay(QWidget* parent, const StructDeviceItem& group);
