/*
 * Checks three answers of DeviceInfoManager: the group numbers it hands out and takes back, the
 * resolution names of a device kind and the scene names of a table. Qt Test runs a test slot once
 * for each row that the slot of the same name ending in _data adds. Each run sets up its
 * DataFolder first, writes the tables it needs and only then builds a manager, so a row starts
 * from a fresh one.
 */
#include "TableFixtures.h"

#include "data/DeviceInfoManager.h"

#include <QtTest>

class TestDeviceInfoManager : public QObject
{
    Q_OBJECT

private slots:
    void groupNumbers_data();
    void groupNumbers();
    void resolutionNames_data();
    void resolutionNames();
    void sceneName_data();
    void sceneName();
};

void TestDeviceInfoManager::groupNumbers_data()
{
    // "+" allocates a number, "-n" releases n.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QVector<int>>("allocated");

    QTest::newRow("counts up from 1") << "+ + +" << QVector<int>{1, 2, 3};
    QTest::newRow("freed number is taken first, then counting goes on") << "+ + + -2 + +" << QVector<int>{1, 2, 3, 2, 4};
    QTest::newRow("release 0 starts again at 1") << "+ + + -0 + +" << QVector<int>{1, 2, 3, 1, 2};
    // Numbers 2 and 3 are free, so they come back as 2, 3 before counting goes on at 5. The next
    // row frees them the other way round and expects the same.
    QTest::newRow("lowest of two gaps first") << "+ + + + -3 -2 + + +" << QVector<int>{1, 2, 3, 4, 2, 3, 5};
    QTest::newRow("gaps freed in ascending order") << "+ + + + -2 -3 + + +" << QVector<int>{1, 2, 3, 4, 2, 3, 5};
    QTest::newRow("highest number freed") << "+ + + -3 +" << QVector<int>{1, 2, 3, 3};
    // 7 was never allocated, so releasing it must not make it available: the next number is 3.
    QTest::newRow("number never handed out") << "+ + -7 +" << QVector<int>{1, 2, 3};
    // The second release of 2 must not free it twice, or 2 would come again where 4 is expected.
    QTest::newRow("same number freed twice") << "+ + + -2 -2 + +" << QVector<int>{1, 2, 3, 2, 4};
}

void TestDeviceInfoManager::groupNumbers()
{
    QFETCH(QString, steps);
    QFETCH(QVector<int>, allocated);

    DataFolder folder;
    DeviceInfoManager manager(nullptr);
    QVector<int> handedOut;
    // Steps are parted by exactly one space: split keeps empty parts, and an empty step would be
    // read below as a release of 0.
    const QStringList stepList = steps.split(QLatin1Char(' '));
    for (const QString& step : stepList) {
        if (step == QLatin1String("+")) {
            handedOut.append(manager.allocateGroupNumber());
        } else {
            const int number = step.mid(1).toInt();
            QCOMPARE(manager.releaseGroupNumber(number), number);
        }
    }
    QCOMPARE(handedOut, allocated);
}

void TestDeviceInfoManager::resolutionNames_data()
{
    QTest::addColumn<int>("tableKind");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("kind 1 is IPC") << 1 << QStringList{"4K", "1080P"};
    QTest::newRow("kind 2 is DVR") << 2 << QStringList{"1080P", "D1"};
    QTest::newRow("kind 0 has no list") << 0 << QStringList{};
    QTest::newRow("kind 3 has no list") << 3 << QStringList{};
}

void TestDeviceInfoManager::resolutionNames()
{
    QFETCH(int, tableKind);
    QFETCH(QStringList, names);

    DataFolder folder;
    fixture::writeXmlFiles(folder);
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "4K,8192\n1080P,4096\n");
    // CIF stands only in this table and no row expects it, so the names must come from the H.264
    // table.
    folder.write(QStringLiteral("IPCBitrate/H.265.csv"), "CIF,128\n");
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), "1080P,4096\nD1,1024\n");

    const DeviceInfoManager manager(nullptr);
    QCOMPARE(manager.resolutionNames(tableKind), names);
}

void TestDeviceInfoManager::sceneName_data()
{
    QTest::addColumn<int>("scenceType");
    QTest::addColumn<QString>("name");

    QTest::newRow("first scene") << 0 << "Office";
    QTest::newRow("second scene") << 1 << "Street";
    QTest::newRow("past the last scene") << 2 << "";
    QTest::newRow("negative position") << -1 << "";
}

void TestDeviceInfoManager::sceneName()
{
    QFETCH(int, scenceType);
    QFETCH(QString, name);

    DataFolder folder;
    // Office has two rows but counts as one scene, so position 2 is already past the end although
    // the table has three rows.
    folder.write(QStringLiteral("Scene.csv"), fixture::sceneCsv("Office,H.264,1080P,2048,a.png\n"
                                                                "Street,H.264,1080P,4096,b.png\n"
                                                                "Office,H.265,1080P,1024,a.png\n"));

    const DeviceInfoManager manager(nullptr);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(manager.sceneNames(), (QStringList{"Office", "Street"}));
    QCOMPARE(manager.sceneName(scenceType), name);
}

QTEST_GUILESS_MAIN(TestDeviceInfoManager)
#include "tst_deviceinfomanager.moc"
