/*
 * Pins down the plain records that the rest of the program fills and reads: the values they start
 * with, and the order in which their fields take values from a braced list. The work is done in
 * the two _data slots, which build the records and put each checked value beside the expected one
 * as a QVariant. The test slots only compare the two. Putting everything into QVariant lets
 * numbers, texts and lists share one pair of columns, and a failure is reported under the name of
 * its row.
 */
#include "data/DeviceRecords.h"

#include <QtTest>

// The fields are filled by position below, so a field moved, dropped or given
// another type breaks the build or a row here.
class TestDeviceRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void fieldOrder_data();
    void fieldOrder();
};

void TestDeviceRecords::defaults_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");

    // A const object without an initializer compiles only if its number and enum fields have
    // defaults of their own, so dropping such a default already breaks the build here.
    const StructDeviceItem item;
    // The bit rate starts just above zero, unlike the counts and the group number, which start at
    // 0.
    QTest::newRow("device item bit rate") << QVariant(item.bitRate) << QVariant(0.0001);
    QTest::newRow("device item stream count") << QVariant(item.streamCount) << QVariant(0);
    QTest::newRow("device item channel count") << QVariant(item.channelCount) << QVariant(0);
    QTest::newRow("device item group number") << QVariant(item.channelGroupNumber) << QVariant(0);
    QTest::newRow("device item texts")
        << QVariant(QStringList{item.channelName, item.scenceName, item.encodingType, item.resolution, item.frameRate})
        << QVariant(QStringList{"", "", "", "", ""});
    // The two enums are turned into words so that the row can hold them as plain texts.
    QTest::newRow("device item kinds") << QVariant(QStringList{deviceKindWord(item.deviceType),
                                                               item.rateMode == RateMode::Fixed ? "fixed" : "scene"})
                                       << QVariant(QStringList{"IPC", "fixed"});

    const CodeParameter parameter;
    QTest::newRow("settings bandwidth") << QVariant(parameter.bandWidth) << QVariant(0.0);
    // Settings start with one stream, while a device item starts with none.
    QTest::newRow("settings stream count") << QVariant(parameter.streamCount) << QVariant(1);
    QTest::newRow("settings device type") << QVariant(parameter.deviceType) << QVariant(0);
    QTest::newRow("settings video standard") << QVariant(parameter.videoStandard) << QVariant(int(PAL));
    QTest::newRow("settings stream type") << QVariant(parameter.streamType) << QVariant(0);
    QTest::newRow("settings encoding") << QVariant(parameter.encodingType) << QVariant(QStringLiteral("H.264"));

    QTest::newRow("table row rate") << QVariant(ResolutionBitrate().bitRate) << QVariant(0);
    QTest::newRow("choice value") << QVariant(ShowValueItem().value) << QVariant(0.0);
    QTest::newRow("device kind type") << QVariant(StructDeviceType().type) << QVariant(0);
    QTest::newRow("scene position") << QVariant(SCENCE_ITEM().scenceType) << QVariant(0);
    // The numbers behind the enumerators are fixed here, PAL as 0 and NTSC as 1, so reordering
    // them fails this row.
    QTest::newRow("video standards") << QVariant(QVariantList{PAL, NTSC}) << QVariant(QVariantList{0, 1});
    QTest::newRow("result page sections") << QVariant(QVariantList{ResolutionSection, FrameRateSection, BitRateSection})
                                          << QVariant(QVariantList{0, 1, 2});
}

// The QVariants hold copies made while the rows were added, so the records themselves need not
// live until this runs.
void TestDeviceRecords::defaults()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);

    QCOMPARE(actual, expected);
}

void TestDeviceRecords::fieldOrder_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");

    // Eleven values in field order. The texts differ from each other and so do the numbers, so two
    // swapped fields of the same type show up in a row below. The bit rate has a fraction, which
    // an integer field could not keep. The placement and recording fields are not given and keep
    // their defaults, so they have to come after the group number.
    const StructDeviceItem item{DeviceKind::Dvr, RateMode::Scene, "Cam(12)", "Office", "H.265", 2, 16, "1080P", "25",
                                2048.5, 12};
    QTest::newRow("device item texts")
        << QVariant(QStringList{deviceKindWord(item.deviceType), item.channelName, item.scenceName, item.encodingType,
                                item.resolution, item.frameRate})
        << QVariant(QStringList{"DVR", "Cam(12)", "Office", "H.265", "1080P", "25"});
    QTest::newRow("device item rate mode") << QVariant(item.rateMode == RateMode::Scene) << QVariant(true);
    QTest::newRow("device item numbers")
        << QVariant(QVariantList{item.streamCount, item.channelCount, item.bitRate, item.channelGroupNumber})
        << QVariant(QVariantList{2, 16, 2048.5, 12});

    // NTSC is read back below as the number 1.
    const CodeParameter parameter{10240.0, 4, 1, NTSC, 1, "Smart H.265"};
    QTest::newRow("settings numbers")
        << QVariant(QVariantList{parameter.bandWidth, parameter.streamCount, parameter.deviceType, parameter.videoStandard,
                                 parameter.streamType})
        << QVariant(QVariantList{10240.0, 4, 1, 1, 1});
    QTest::newRow("settings encoding") << QVariant(parameter.encodingType) << QVariant(QStringLiteral("Smart H.265"));

    const ResolutionBitrate row{"4K(3840x2160)", 11264};
    // Both fields are joined into one text, so a single row checks the name and the rate together.
    QTest::newRow("table row") << QVariant(row.resolution + '=' + QString::number(row.bitRate))
                               << QVariant(QStringLiteral("4K(3840x2160)=11264"));
    const ShowValueItem choice{"1/2", 0.5};
    QTest::newRow("choice") << QVariant(choice.show + '=' + QString::number(choice.value)) << QVariant(QStringLiteral("1/2=0.5"));
    const StructDeviceType type{1, "DVR"};
    QTest::newRow("device kind") << QVariant(QString::number(type.type) + type.name) << QVariant(QStringLiteral("1DVR"));
    // The position comes before the name, as in the device kind above.
    const SCENCE_ITEM scene{3, "Shop"};
    QTest::newRow("scene") << QVariant(QString::number(scene.scenceType) + scene.scenceName) << QVariant(QStringLiteral("3Shop"));
}

void TestDeviceRecords::fieldOrder()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);

    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestDeviceRecords)
#include "tst_devicerecords.moc"
