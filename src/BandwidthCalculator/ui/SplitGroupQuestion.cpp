/*
 * Asks for a channel count that leaves at least one channel on each side of the split.
 */
#include "ui/SplitGroupQuestion.h"

#include <QCoreApplication>
#include <QInputDialog>

std::optional<int> askChannelsThatStay(QWidget* parent, const StructDeviceItem& group)
{
    if (group.channelCount < 2)
        return std::nullopt;
    bool chosen = false;
    // Half, rounded down, is suggested: 5 channels offer 2 and allow 1 to 4, while 2 channels
    // allow just 1.
    const int kept = QInputDialog::getInt(
        parent, QCoreApplication::translate("SplitGroupQuestion", "Split Group"),
        QCoreApplication::translate("SplitGroupQuestion", "Channels that stay in %1 (the rest make a new group):")
            .arg(group.channelName),
        group.channelCount / 2, 1, group.channelCount - 1, 1, &chosen);
    return chosen ? std::optional<int>(kept) : std::nullopt;
}
