#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"
#include "data/SiteEstimates.h"

#include "TableFixtures.h"

#include <QtTest>

namespace {
StructDeviceItem group(int channels, int streams, double rate)
{
    StructDeviceItem item;
    item.deviceType = DeviceKind::Ipc;
    item.channelCount = channels;
    item.streamCount = streams;
    item.bitRate = rate;
    return item;
}
} // namespace

class TestSiteEstimates : public QObject
{
    Q_OBJECT

private slots:
    void storage_data();
    void storage();
    void proposalsForTheChosenSettings_data();
    void proposalsForTheChosenSettings();
};

void TestSiteEstimates::storage_data()
{
    QTest::addColumn<QVector<StructDeviceItem>>("groups");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");

    // 1000 kbps are 125,000 bytes a second, 10.8 GB a day.
    QTest::newRow("nothing recorded") << QVector<StructDeviceItem>{} << 30 << 24 << "0.00" << "GB";
    QTest::newRow("one channel of 1000 kbps for 30 days") << QVector<StructDeviceItem>{group(1, 1, 1000)} << 30 << 24
                                                          << "324.00" << "GB";
    QTest::newRow("one recorded stream per channel, whatever the streams")
        << QVector<StructDeviceItem>{group(1, 3, 1000)} << 30 << 24 << "324.00" << "GB";
    QTest::newRow("8 hours a day") << QVector<StructDeviceItem>{group(1, 1, 1000)} << 30 << 8 << "108.00" << "GB";
    QTest::newRow("just below 1 TB stays in GB") << QVector<StructDeviceItem>{group(1, 1, 999.99)} << 92 << 24 << "993.59"
                                                 << "GB";
    QTest::newRow("exactly 1 TB") << QVector<StructDeviceItem>{group(25, 1, 370.37037037037037)} << 10 << 24 << "1.00"
                                  << "TB";
    QTest::newRow("channels of several groups add up")
        << QVector<StructDeviceItem>{group(16, 1, 4096), group(8, 2, 2048)} << 3650 << 24 << "3229.29" << "TB";
}

void TestSiteEstimates::storage()
{
    QFETCH(QVector<StructDeviceItem>, groups);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(QString, value);
    QFETCH(QString, unit);

    const StorageFigure figure = storageFigure(groups, StorageSettings{days, hours});

    QCOMPARE(figure.value, value);
    QCOMPARE(figure.unit, unit);
}

void TestSiteEstimates::proposalsForTheChosenSettings_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<double>("customMbps");
    QTest::addColumn<QStringList>("resolutionPriority");
    QTest::addColumn<QStringList>("frameRatePriority");

    // Rows A 8192, B 4096, C 2048 kbps at 25 fps; PAL 25, 15, 10 fps; 2 streams.
    QTest::newRow("10 Mbps link of the tables") << "LAN" << "10 Mbps" << -1.0 << QStringList{"A", "10", "3276"}
                                                << QStringList{"C", "25", "2048"};
    QTest::newRow("custom 4 Mbps") << "LAN" << "10 Mbps" << 4.0 << QStringList{"C", "15", "1228"}
                                   << QStringList{"C", "15", "1228"};
    QTest::newRow("a choice the tables do not know: no setting fits") << "LAN" << "1 Tbps" << -1.0
                                                                     << QStringList{"0", "0", "0"}
                                                                     << QStringList{"0", "0", "0"};
}

void TestSiteEstimates::proposalsForTheChosenSettings()
{
    QFETCH(QString, link);
    QFETCH(QString, bandwidth);
    QFETCH(double, customMbps);
    QFETCH(QStringList, resolutionPriority);
    QFETCH(QStringList, frameRatePriority);

    DataFolder folder;
    fixture::writeXmlFiles(folder);
    folder.write(QStringLiteral("NetworkConnection.xml"),
                 fixture::networkXml(fixture::connectionType("LAN", fixture::choice("10 Mbps", "10"))));
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "A,8192\nB,4096\nC,2048\n");
    const DeviceConfigTables tables;
    BitrateCalculator calculator;
    EncodingSettings settings;
    settings.link = link;
    settings.bandwidth = bandwidth;
    if (customMbps >= 0)
        settings.customMbps = customMbps;
    settings.encoding = QStringLiteral("H.264");
    settings.streamCount = 2;

    const EncodingProposals proposals = proposeEncodings(calculator, codeParameterFor(settings, tables));

    const auto texts = [](const EncodingProposal& proposal) {
        return QStringList{proposal.resolution, proposal.frameRate, proposal.bitRate};
    };
    QCOMPARE(texts(proposals.resolutionPriority), resolutionPriority);
    QCOMPARE(texts(proposals.frameRatePriority), frameRatePriority);
    QCOMPARE(proposals.resolutionPriority.found, resolutionPriority.constFirst() != QLatin1String("0"));
}

QTEST_GUILESS_MAIN(TestSiteEstimates)
#include "tst_siteestimates.moc"
