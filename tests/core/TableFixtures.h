#pragma once

#include "support/DataFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fixture {

inline QByteArray choice(const QByteArray& show, const QByteArray& value)
{
    return "<Item><Show>" + show + "</Show><Value>" + value + "</Value></Item>";
}

// Choices whose show text is the plain number, as the shipped files have them.
inline QByteArray numberChoices(const QList<int>& values)
{
    QByteArray xml;
    for (int value : values)
        xml += choice(QByteArray::number(value), QByteArray::number(value));
    return xml;
}

inline QByteArray frameXml(const QByteArray& ntscChoices, const QByteArray& palChoices)
{
    return "<FrameRate><NTSC>" + ntscChoices + "</NTSC><PAL>" + palChoices + "</PAL></FrameRate>";
}

inline QByteArray bitrateXml(const QByteArray& resolution, int kbps)
{
    return "<ConfigList><ConfigItem><Resolution>" + resolution + "</Resolution><Bitrate>" + QByteArray::number(kbps)
        + "</Bitrate></ConfigItem></ConfigList>";
}

inline QByteArray networkXml(const QByteArray& connectionTypes)
{
    return "<NetworkConnection>" + connectionTypes + "</NetworkConnection>";
}

inline QByteArray connectionType(const QByteArray& name, const QByteArray& choices)
{
    return "<Connection><ConnectionType>" + name + "</ConnectionType>" + choices + "</Connection>";
}

// "R0,<rate>" and so on: one row per rate, named after its position.
inline QByteArray numberedRows(const QList<int>& rates)
{
    QByteArray csv;
    for (int i = 0; i < rates.size(); ++i)
        csv += "R" + QByteArray::number(i) + "," + QByteArray::number(rates.at(i)) + "\n";
    return csv;
}

// All four XML files, so that every step of the loading order succeeds:
// PAL 25/15/10, NTSC 30/15/10 and one connection type "LAN".
inline void writeXmlFiles(const DataFolder& folder)
{
    folder.write(QStringLiteral("IPCBitrateConfig.xml"), bitrateXml("FromXml", 1));
    folder.write(QStringLiteral("DVRBitrateConfig.xml"), bitrateXml("FromXml", 1));
    folder.write(QStringLiteral("Frame.xml"), frameXml(numberChoices({30, 15, 10}), numberChoices({25, 15, 10})));
    folder.write(QStringLiteral("NetworkConnection.xml"), networkXml(connectionType("LAN", choice("100 Mbps", "100"))));
}

inline QByteArray sceneCsv(const QByteArray& rows)
{
    return "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n" + rows;
}

} // namespace fixture
