#include "EditorFixture.h"
#include "ui/DeviceEditor/DeviceEditor.h"

#include "Brindle/ToolApplicationHull.h"

#include <QComboBox>
#include <QtTest>

// The editor under a shell that read Chinese from its setup file. The shell
// creates the application object, so this test has its own main().
class TestDeviceEditorChinese : public QObject
{
    Q_OBJECT

private slots:
    void shellSpeaksChinese();
    void encodingLists_data();
    void encodingLists();
};

void TestDeviceEditorChinese::shellSpeaksChinese()
{
    QCOMPARE(apt::ToolApplicationHull::instance()->language(), apt::ToolApplicationHull::Chinese);
}

void TestDeviceEditorChinese::encodingLists_data()
{
    QTest::addColumn<QString>("comboName");
    QTest::addColumn<QStringList>("expectedEncodings");
    QTest::addColumn<QString>("expectedCurrent");

    QTest::newRow("add-device page, sorted") << "m_comboxEncodingType" << QStringList{"H.264", "H.265", "Smart H.264"} << "H.264";
    QTest::newRow("settings page, folder order, second selected")
        << "encodingTypeCombox_2" << QStringList{"Smart H.264", "H.265", "H.264"} << "H.265";
}

void TestDeviceEditorChinese::encodingLists()
{
    QFETCH(QString, comboName);
    QFETCH(QStringList, expectedEncodings);
    QFETCH(QString, expectedCurrent);

    DeviceEditor editor;

    const auto* combo = child<QComboBox>(&editor, qPrintable(comboName));
    QCOMPARE(items(combo), expectedEncodings);
    QCOMPARE(combo->currentText(), expectedCurrent);
}

int main(int argc, char** argv)
{
    // The folder stays the program folder for the whole run: the shell reads its
    // setup file from it and the editor its tables.
    EditorDataFolder folder;
    folder.writeTables();
    folder.write(QStringLiteral("setup.xml"), "<Setup><Translator><Value>1</Value></Translator></Setup>");

    apt::ToolApplicationHull::instance()->initialize(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("BandwidthCalculator"));
    TestDeviceEditorChinese test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deviceeditorchinese.moc"
