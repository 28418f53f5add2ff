#pragma once

#include "data/SiteModel.h"

// An IPC group "Cam(number)" of 1080P cameras at 25 fps in H.264, one stream
// each, at the rate given.
inline StructDeviceItem camGroup(int number, int channels, double rate = 4096)
{
    StructDeviceItem item;
    item.deviceType = DeviceKind::Ipc;
    item.channelName = groupChannelName(QStringLiteral("Cam"), number);
    item.encodingType = QStringLiteral("H.264");
    item.channelCount = channels;
    item.streamCount = 1;
    item.resolution = QStringLiteral("1080P(1920x1080)");
    item.frameRate = QStringLiteral("25");
    item.bitRate = rate;
    item.channelGroupNumber = number;
    return item;
}
