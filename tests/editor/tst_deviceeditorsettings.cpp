/*
 * Drives the editor's net-parameter page with simulated keys and clicks and checks the
 * CodeParameter signals that follow. The tables are in place before the page is shown, and a
 * ParameterLog is attached only after that, so start-up emissions stay out of it. With the fixture
 * tables the page opens on Ethernet, 10 Mbps and H.265, and the keys in the data rows count from
 * there. Bandwidths are listed in Mbps but emitted times 1024, so 10 Mbps arrives as 10240.
 */
#include "EditorFixture.h"
#include "data/DeviceConfigTables.h"
#include "ui/DeviceEditor/DeviceEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

namespace {
// Records every CodeParameter the settings page emits.
class ParameterLog : public QObject
{
public:
    explicit ParameterLog(DeviceEditor& editor)
    {
        // Passing this as the context ends the connection with the log, so the lambda cannot run
        // on a destroyed object. The tests declare the log after the page, so the log goes first.
        connect(&editor, &DeviceEditor::signalCodeParameterChanged, this,
                [this](const CodeParameter& parameter) { emitted.append(parameter); });
    }
    // One number for each emission, in order, so that a test can compare the whole sequence and
    // not just its last value.
    QList<double> bandWidths() const
    {
        QList<double> values;
        for (const CodeParameter& parameter : emitted)
            values.append(parameter.bandWidth);
        return values;
    }
    QList<CodeParameter> emitted;
};

// One editor on its net-parameter page.
class ShownSettings : public ShownEditorPage
{
public:
    ShownSettings()
        : ShownEditorPage(Section::Encoding)
    {
    }

    void checkCustomBand() const
    {
        auto* box = widget<QCheckBox>("customBandCheckbox_2");
        // A check box reacts only on its box and label, and the default click at the widget's
        // centre may miss both when the widget is wide. The click therefore lands near the left
        // edge. It toggles, so a second call switches the custom value off again.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    void typeCustomBand(const QString& text) const
    {
        auto* edit = widget<QLineEdit>("customBandEdit");
        edit->setFocus();
        // Selecting everything first lets the first typed character replace the old text, which
        // starts as 0. The keys go in one by one, so each character is accepted or refused as it
        // would be for a user; setText() would bypass a validator.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
};

// Looks a member up by name so that a data row can say which one it expects to change. An unknown
// name aborts the run through qFatal, so a typing error in a row cannot pass as an empty value.
QVariant field(const CodeParameter& parameter, const QString& name)
{
    if (name == QLatin1String("bandWidth"))
        return parameter.bandWidth;
    if (name == QLatin1String("streamCount"))
        return parameter.streamCount;
    if (name == QLatin1String("deviceType"))
        return parameter.deviceType;
    if (name == QLatin1String("videoStandard"))
        return parameter.videoStandard;
    if (name == QLatin1String("streamType"))
        return parameter.streamType;
    if (name == QLatin1String("encodingType"))
        return parameter.encodingType;
    qFatal("no field %s", qPrintable(name));
    return {};
}
} // namespace

class TestDeviceEditorSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startContents();
    void startParametersFillEveryField();
    void netLinkChangeRefillsChoices_data();
    void netLinkChangeRefillsChoices();
    void netLinkChangeWithShippedData();
    void customBandwidth_data();
    void customBandwidth();
    void customBandwidthOffAgain();
    void controlChangeEmits_data();
    void controlChangeEmits();
    void switchingPagesEmitsNothing();
};

void TestDeviceEditorSettings::initTestCase()
{
    qRegisterMetaType<CodeParameter>();
}

void TestDeviceEditorSettings::startContents()
{
    EditorDataFolder folder;
    folder.writeTables();
    ShownSettings shown;

    // Ethernet is the third of four entries. From it Down reaches Fiber, Up reaches Dial and Home
    // reaches 4G, which the rows of netLinkChangeRefillsChoices rely on.
    QCOMPARE(items(shown.widget<QComboBox>("netLinkCombox_2")), (QStringList{"4G", "Dial", "Ethernet", "Fiber"}));
    QCOMPARE(shown.widget<QComboBox>("netLinkCombox_2")->currentText(), QStringLiteral("Ethernet"));
    const auto* choices = shown.widget<QComboBox>("selectBandCombox_2");
    QCOMPARE(items(choices), (QStringList{"10 Mbps", "100 Mbps"}));
    // The number behind a choice sits in the item's UserRole data, apart from the text shown.
    QCOMPARE(choices->itemData(1, Qt::UserRole).toDouble(), 100.0);
    // Folder order, not sorted, and without the name English does not offer.
    const auto* encodings = shown.widget<QComboBox>("encodingTypeCombox_2");
    QCOMPARE(items(encodings), (QStringList{"H.264+", "H.265", "H.264"}));
    QCOMPARE(encodings->currentIndex(), 1);
    const auto* custom = shown.widget<QLineEdit>("customBandEdit");
    QCOMPARE(custom->text(), QStringLiteral("0"));
    QVERIFY(!custom->isEnabled());
    QCOMPARE(shown.widget<QSpinBox>("streamCountSpinBox_2")->value(), 1);
}

void TestDeviceEditorSettings::startParametersFillEveryField()
{
    EditorDataFolder folder;
    folder.writeTables();
    ShownSettings shown;
    ParameterLog log(shown.editor);

    // Calling the slot directly yields one emission from an untouched page, so the values below
    // are the start values: the first choice, 10 Mbps, gives 10 * 1024 = 10240.
    shown.editor.onCodeParameterChanged();

    QCOMPARE(log.emitted.size(), 1);
    const CodeParameter parameter = log.emitted.first();
    QCOMPARE(parameter.bandWidth, 10240.0);
    QCOMPARE(parameter.streamCount, 1);
    QCOMPARE(parameter.deviceType, 0);
    QCOMPARE(parameter.videoStandard, 0);
    QCOMPARE(parameter.streamType, 0);
    QCOMPARE(parameter.encodingType, QStringLiteral("H.265"));
}

void TestDeviceEditorSettings::netLinkChangeRefillsChoices_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<double>>("expectedBandWidths");
    QTest::addColumn<QStringList>("expectedChoices");

    // Emitted with the old choice still listed, then with the list cleared, then
    // with the new type's first choice.
    QTest::newRow("old choice unknown to the new type") << int(Qt::Key_Down) << QList<double>{0.0, 0.0, 51200.0}
                                                        << QStringList{"50 Mbps", "100 Mbps"};
    // 4G also offers 10 Mbps, so the first emission still carries 10240. Clearing the list gives
    // 0, and the new first choice gives 5 * 1024 = 5120. In the row above, Fiber has no 10 Mbps,
    // so its first value is already 0.
    QTest::newRow("old choice known to the new type") << int(Qt::Key_Home) << QList<double>{10240.0, 0.0, 5120.0}
                                                      << QStringList{"5 Mbps", "10 Mbps"};
    // Dial has no choices, so the third emission, which comes from selecting a first choice, does
    // not happen.
    QTest::newRow("type without choices") << int(Qt::Key_Up) << QList<double>{0.0, 0.0} << QStringList{};
}

void TestDeviceEditorSettings::netLinkChangeRefillsChoices()
{
    QFETCH(int, key);
    QFETCH(QList<double>, expectedBandWidths);
    QFETCH(QStringList, expectedChoices);

    EditorDataFolder folder;
    folder.writeTables();
    ShownSettings shown;
    ParameterLog log(shown.editor);

    QTest::keyClick(shown.widget<QComboBox>("netLinkCombox_2"), Qt::Key(key));

    QCOMPARE(log.bandWidths(), expectedBandWidths);
    QCOMPARE(items(shown.widget<QComboBox>("selectBandCombox_2")), expectedChoices);
}

void TestDeviceEditorSettings::netLinkChangeWithShippedData()
{
    // The path is set before the tables and the editor are created, so that both work from the
    // staged data instead of a fixture folder.
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    const DeviceConfigTables tables;
    QStringList types;
    tables.connectionTypes(types);
    // The test assumes the editor starts on index 2, so one Down lands on types.at(3). That needs
    // at least four types.
    QVERIFY2(types.size() > 3, "build the stage_data target first");
    ShownSettings shown;
    aptui::SetTargetPath(QString());
    ParameterLog log(shown.editor);

    QTest::keyClick(shown.widget<QComboBox>("netLinkCombox_2"), Qt::Key_Down);

    // The same three steps as with the fixture tables: old choice, cleared list, first new choice.
    // Only the last one has a value that can be derived from the shipped tables.
    QCOMPARE(log.emitted.size(), 3);
    const ShowValueItem first = tables.bandwidthChoices(types.at(3)).first();
    QCOMPARE(log.emitted.last().bandWidth, first.value * 1024.0);
    QCOMPARE(shown.widget<QComboBox>("selectBandCombox_2")->currentText(), first.show);
}

void TestDeviceEditorSettings::customBandwidth_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<double>("expectedBandWidth");

    // An empty entry means that nothing is typed, so the field keeps its start text and the
    // bandwidth is 0.
    QTest::newRow("start text 0") << "" << "0" << 0.0;
    QTest::newRow("a fraction") << "12.5" << "12.5" << 12800.0;
    QTest::newRow("a whole number stands as the start of a value") << "10" << "10" << 10240.0;
    QTest::newRow("a switch's uplink of 400000 Mbps") << "400000" << "400000" << 409600000.0;
    // The limit is eight characters with the point counted, so the final 8 is dropped and 1234.567
    // * 1024 = 1264196.608 is emitted.
    QTest::newRow("a ninth character is refused") << "1234.5678" << "1234.567" << 1264196.608;
    // After a leading 0 the 5 is refused, which leaves 0; the refused key does not clear what was
    // there.
    QTest::newRow("a leading zero needs a point") << "05" << "0" << 0.0;
    QTest::newRow("letters are refused") << "1a" << "1" << 1024.0;
}

void TestDeviceEditorSettings::customBandwidth()
{
    QFETCH(QString, typed);
    QFETCH(QString, expectedText);
    QFETCH(double, expectedBandWidth);

    EditorDataFolder folder;
    folder.writeTables();
    ShownSettings shown;
    ParameterLog log(shown.editor);

    shown.checkCustomBand();
    if (!typed.isEmpty())
        shown.typeCustomBand(typed);

    QVERIFY(shown.widget<QLineEdit>("customBandEdit")->isEnabled());
    QVERIFY(!shown.widget<QComboBox>("netLinkCombox_2")->isEnabled());
    QVERIFY(!shown.widget<QComboBox>("selectBandCombox_2")->isEnabled());
    QCOMPARE(shown.widget<QLineEdit>("customBandEdit")->text(), expectedText);
    QVERIFY(!log.emitted.isEmpty());
    // Typing may emit for every accepted key, so only the last emission is compared; 12.5 must end
    // as 12800.
    QCOMPARE(log.emitted.last().bandWidth, expectedBandWidth);
}

void TestDeviceEditorSettings::customBandwidthOffAgain()
{
    EditorDataFolder folder;
    folder.writeTables();
    ShownSettings shown;
    shown.checkCustomBand();
    shown.typeCustomBand(QStringLiteral("12.5"));
    // Attached after the typing, so the log sees only the switch back. The single 10240 shows that
    // the listed 10 Mbps choice counts again, in place of the typed 12.5.
    ParameterLog log(shown.editor);

    shown.checkCustomBand();

    QCOMPARE(log.bandWidths(), QList<double>{10240.0});
    QVERIFY(!shown.widget<QLineEdit>("customBandEdit")->isEnabled());
    QVERIFY(shown.widget<QComboBox>("netLinkCombox_2")->isEnabled());
    QVERIFY(shown.widget<QComboBox>("selectBandCombox_2")->isEnabled());
}

// Each row starts from a fresh page and moves one control by one step. Down takes a combo box to
// its next entry, for example from H.265 to H.264 in folder order or from 10 to 100 Mbps (102400),
// while the spin box needs Up to count from 1 to 2. The QVariant column lets one table hold whole
// numbers, fractions and text.
void TestDeviceEditorSettings::controlChangeEmits_data()
{
    QTest::addColumn<QString>("widgetName");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QVariant>("expectedValue");

    QTest::newRow("sub stream") << "streamTypeCombox_2" << int(Qt::Key_Down) << "streamType" << QVariant(1);
    QTest::newRow("NTSC") << "sSystemCombox_2" << int(Qt::Key_Down) << "videoStandard" << QVariant(1);
    QTest::newRow("DVR") << "deviceTypeCombox_2" << int(Qt::Key_Down) << "deviceType" << QVariant(1);
    QTest::newRow("next encoding") << "encodingTypeCombox_2" << int(Qt::Key_Down) << "encodingType" << QVariant("H.264");
    QTest::newRow("second bandwidth choice") << "selectBandCombox_2" << int(Qt::Key_Down) << "bandWidth" << QVariant(102400.0);
    QTest::newRow("stream count 1 to 2") << "streamCountSpinBox_2" << int(Qt::Key_Up) << "streamCount" << QVariant(2);
}

// One change, one emission, carrying the change.
void TestDeviceEditorSettings::controlChangeEmits()
{
    QFETCH(QString, widgetName);
    QFETCH(int, key);
    QFETCH(QString, fieldName);
    QFETCH(QVariant, expectedValue);

    EditorDataFolder folder;
    folder.writeTables();
    ShownSettings shown;
    ParameterLog log(shown.editor);

    QTest::keyClick(shown.widget<QWidget>(qPrintable(widgetName)), Qt::Key(key));

    QCOMPARE(log.emitted.size(), 1);
    QCOMPARE(field(log.emitted.first(), fieldName), expectedValue);
}

void TestDeviceEditorSettings::switchingPagesEmitsNothing()
{
    EditorDataFolder folder;
    folder.writeTables();
    ShownSettings shown;
    ParameterLog log(shown.editor);

    // The page starts on Encoding, so this leaves it and comes back. Neither step may look like a
    // change of parameters to a listener.
    shown.editor.setCurrentPage(Section::Bandwidth);
    shown.editor.setCurrentPage(Section::Encoding);

    QCOMPARE(log.emitted.size(), 0);
}

QTEST_MAIN(TestDeviceEditorSettings)
#include "tst_deviceeditorsettings.moc"
