/*
 * Converts device kinds to and from their words and finds free group numbers.
 */
#include "data/DeviceRecords.h"

QString deviceKindWord(DeviceKind kind)
{
    return kind == DeviceKind::Dvr ? QStringLiteral("DVR") : QStringLiteral("IPC");
}

std::optional<DeviceKind> deviceKindFromWord(const QString& word)
{
    if (word == QLatin1String("IPC"))
        return DeviceKind::Ipc;
    if (word == QLatin1String("DVR"))
        return DeviceKind::Dvr;
    return std::nullopt;
}

int lowestFreeGroupNumber(const QSet<int>& used)
{
    int number = 1;
    // With 1, 2 and 4 used it stops at 3.
    while (used.contains(number))
        ++number;
    return number;
}
