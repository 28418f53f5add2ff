/*
 * Drives the device editor through real mouse clicks and key presses and checks the lists, rates,
 * hints and signals that result. Most tests write a fresh data folder, build an editor on top of
 * it, replay a list of action strings through perform(), and compare the form or the items
 * recorded by EditorLog with values worked out from the folder's tables. The order matters: the
 * folder comes before the editor, which fills its lists from it at the start, and the log or spy
 * is attached before the step it watches. Functions ending in _data supply the rows, and the
 * function without that ending runs once per row.
 */
#include "EditorFixture.h"
#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"
#include "ui/DeviceEditor/DeviceEditor.h"
#include "ui/ScenceSelector/ScenceSelector.h"

#include "Pantile/widgets/Switch/Switch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace {

// Check boxes and radio buttons take clicks on their indicator and text only.
void clickIndicator(QAbstractButton* button)
{
    // Without a position QTest clicks the centre of the widget, which can lie beyond the text when
    // a layout makes the button wider than its label.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Goes through the keyboard instead of setText(), so the field emits textEdited and applies its
// input rules as it does for a user. Ctrl+A selects the old text and the first typed character
// replaces it.
void replaceText(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // keyClicks() sends nothing for an empty string, so the selected text would stay; Delete is
    // what empties the field.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// The hints are compared character for character, so a change of wording in the editor has to be
// repeated here. kNoNumberHint quotes the rejected input and therefore fits only rows that enter
// "fast".
const QString kEmptyRateHint = QStringLiteral("The rate field is empty. Enter a rate in kbps before adding.");
const QString kNoNumberHint = QStringLiteral("\"fast\" is not a number. Enter a rate from 0 to 204800 kbps.");
const QString kSceneRateHint = QStringLiteral(
    "The scene has no recommended rate for this encoding and resolution. Enter a rate or choose another resolution.");

// The locale that the editor's fields take when they are made, for the life of the object.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale is a copy of the current default. Members are initialised
    // before the constructor body runs, so this holds the old locale by the time setDefault()
    // replaces it, and the destructor can put it back.
    QLocale m_previous;
};

// Records what the editor emits, in order.
class EditorLog : public QObject
{
public:
    // Declare the log after the editor it watches. Passing this as the context ends both
    // connections when the log is destroyed, and since the two objects share a thread the lambdas
    // run during the emit, so the entries are complete once add() returns.
    explicit EditorLog(DeviceEditor& editor)
    {
        connect(&editor, &DeviceEditor::signalAppStart, this, [this] { events.append(QStringLiteral("appStart")); });
        connect(&editor, &DeviceEditor::signalAddDevice, this, [this](const StructDeviceItem& item) {
            events.append(QStringLiteral("add"));
            added.append(item);
        });
    }
    QStringList events;
    QList<StructDeviceItem> added;
};

// One editor on its add-device page, shown as the main window shows it.
class ShownEditor : public ShownEditorPage
{
public:
    ShownEditor()
        : ShownEditorPage(Section::Bandwidth)
    {
    }

    // The lookup goes through child(), which ends the whole run on a name that is not found, so
    // callers need no null check.
    QComboBox* combo(const char* name) const { return widget<QComboBox>(name); }
    QString rate() const { return widget<QLineEdit>("m_lineEditScenceRecommandRate")->text(); }
    // The hint below the rate field, empty while it is hidden.
    QString rateHint() const
    {
        // isVisible() is also false when a parent is hidden, so a hint on a hidden page reads as
        // empty too.
        const auto* hint = widget<QLabel>("m_labelRateHint");
        return hint->isVisible() ? hint->text() : QString();
    }
    void add() const { QTest::mouseClick(widget<QPushButton>("m_btnAddDevice"), Qt::LeftButton); }
    void chooseVarRate() const { clickIndicator(widget<QRadioButton>("m_radioButtonVarRate")); }
    void chooseFixedRate() const { clickIndicator(widget<QRadioButton>("m_radioButtonFixedRate")); }
    // Down moves the selection by one without opening the list, and it stays put on the last item.
    // An action that steps past the end therefore changes nothing and reports nothing.
    void nextItem(const QString& comboName) const { QTest::keyClick(combo(qPrintable(comboName)), Qt::Key_Down); }
    void previousItem(const QString& comboName) const { QTest::keyClick(combo(qPrintable(comboName)), Qt::Key_Up); }

    // Scenes are found by the text of the button set as each row's item widget, and the first
    // match is clicked. Rows with another kind of widget are skipped, and a name that is not
    // listed ends the run, so a misspelt test row cannot pass unnoticed.
    void clickScene(const QString& name) const
    {
        const auto* list = widget<QListWidget>("m_listWidgetScences");
        for (int row = 0; row < list->count(); ++row) {
            auto* button = qobject_cast<QPushButton*>(list->itemWidget(list->item(row)));
            if (button && button->text() == name) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        qFatal("no scene button %s", qPrintable(name));
    }

    // "VarRate", "FixedRate", "scene:<name>", "next:<combo>" or "previous:<combo>".
    void perform(const QStringList& actions) const
    {
        for (const QString& action : actions) {
            // Takes everything after the first colon: "next:m_comboxFrameRate" gives
            // "m_comboxFrameRate", while "VarRate" has no colon and gives an empty string that its
            // branch does not use.
            const QString argument = action.section(QLatin1Char(':'), 1);
            if (action == QLatin1String("VarRate"))
                chooseVarRate();
            else if (action == QLatin1String("FixedRate"))
                chooseFixedRate();
            else if (action.startsWith(QLatin1String("scene:")))
                clickScene(argument);
            else if (action.startsWith(QLatin1String("next:")))
                nextItem(argument);
            else if (action.startsWith(QLatin1String("previous:")))
                previousItem(argument);
            else
                qFatal("unknown action %s", qPrintable(action));
        }
    }

    bool showsPicture() const
    {
        const auto* image = widget<QLabel>("m_labelScenceImage");
        // pixmap() returns a pointer here, null when the label was never given a picture; a label
        // that was given an empty pixmap has to count as showing nothing as well.
        return image->pixmap() && !image->pixmap()->isNull();
    }
};
} // namespace

// Qt Test finds the private slots through the meta-object, runs initTestCase() once before the
// others, and pairs a slot with its _data function by name alone. Column names and types must
// match the QFETCH variables, which is checked at run time and not by the compiler. The tests
// share no members, so a new one can go anywhere in the list.
class TestDeviceEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsInFixedRateModeWithShippedData();
    void fixedRateFollowsChoices_data();
    void fixedRateFollowsChoices();
    void frameStandardSwitch_data();
    void frameStandardSwitch();
    void groupNumbers_data();
    void groupNumbers();
    void appStartOnlyBeforeFirstAdd_data();
    void appStartOnlyBeforeFirstAdd();
    void addedItem_data();
    void addedItem();
    void varRateShowsScene_data();
    void varRateShowsScene();
    void backToFixedRate();
    void missingSceneRow_data();
    void missingSceneRow();
    void typedRateAfterMissingSceneRowIsAdded();
    void typedRateWithGroupSeparators_data();
    void typedRateWithGroupSeparators();
    void refusedRateSaysWhatIsWrong_data();
    void refusedRateSaysWhatIsWrong();
    void withoutScenesOnlyFixedRate_data();
    void withoutScenesOnlyFixedRate();
    void spreadToggle_data();
    void spreadToggle();
    void spreadTogglePlace_data();
    void spreadTogglePlace();
    void rateEditLimits_data();
    void rateEditLimits();
};

void TestDeviceEditor::initTestCase()
{
    qRegisterMetaType<StructDeviceItem>();
    // QSignalSpy stores arguments as QVariant and needs their type registered when it is created;
    // frameStandardSwitch() relies on this to read the emitted standard back.
    qRegisterMetaType<VideoStandard>();
}

void TestDeviceEditor::startsInFixedRateModeWithShippedData()
{
    // The tables, the calculator and the editor are all built while the target path points at the
    // staged data. The path is cleared before the comparisons below, because a failing one returns
    // from the function at once and would leave it set for the next test.
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    const DeviceConfigTables tables;
    QVERIFY2(!tables.encodingTypes().isEmpty(), "build the stage_data target first");
    BitrateCalculator calculator;
    ShownEditor shown;
    aptui::SetTargetPath(QString());

    QCOMPARE(shown.editor.width(), 320);
    QVERIFY(shown.widget<QRadioButton>("m_radioButtonFixedRate")->isChecked());
    QVERIFY(shown.widget<QRadioButton>("m_radioButtonVarRate")->isVisible());
    QVERIFY(!shown.widget<ScenceSelector>("m_scenceSelector")->isVisible());
    QCOMPARE(shown.widget<QLineEdit>("m_lineEditChannelName")->text(), QStringLiteral("Channel Name"));
    QCOMPARE(shown.widget<QSpinBox>("channelCountsEdit")->value(), 1);
    QCOMPARE(shown.widget<QSpinBox>("streamCountsEdit")->maximum(), 512);

    QCOMPARE(items(shown.combo("m_comboxFrameRate")), tables.frameRateTexts(PAL));
    // The second entry is preselected; in the small PAL table that is 25, the frame rate at which
    // the table rates apply unscaled.
    QCOMPARE(shown.combo("m_comboxFrameRate")->currentIndex(), 1);
    QStringList encodings = tables.encodingTypes();
    // The form is expected to list encodings in sorted order and without "Smart H.264", whatever
    // order the tables deliver. For the small tables the scan order Smart H.264, H.264+, H.265,
    // H.264 becomes H.264, H.264+, H.265.
    encodings.sort();
    encodings.removeAll(QStringLiteral("Smart H.264"));
    QCOMPARE(items(shown.combo("m_comboxEncodingType")), encodings);

    const QString resolution = shown.combo("m_comboBoxResolution")->currentText();
    const double frameRate = tables.frameRateValue(shown.combo("m_comboxFrameRate")->currentText(), PAL);
    // The expected rate is calculated from what the form itself has selected, so the test holds
    // for whatever data is staged. The cast drops the fraction, as the rate field does, instead of
    // rounding.
    QCOMPARE(shown.rate(), QString::number(static_cast<int>(calculator.bitrate(0, resolution, frameRate))));
}

// Expected rates come from the small tables, scaled by the frame rate with 25 as the base. Actions
// count from the start state, which is IPC, 1080P, H.264 at 25.
void TestDeviceEditor::fixedRateFollowsChoices_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expectedResolutions");
    QTest::addColumn<QString>("expectedRate");

    const QStringList ipc{"1080P", "720P"};
    const QStringList dvr{"1080P", "D1"};
    QTest::newRow("start: IPC 1080P H.264 at 25") << QStringList{} << ipc << "4096";
    QTest::newRow("second resolution") << QStringList{"next:m_comboBoxResolution"} << ipc << "2048";
    // 4096 x 15 / 25 = 2457.6, and rounding would give 2458, so this row fixes the truncation.
    QTest::newRow("frame rate 15 truncates 2457.6") << QStringList{"next:m_comboxFrameRate"} << ipc << "2457";
    // The second entry is H.264+ because the list is sorted. Its table also has a CIF line, yet
    // the expected resolutions stay at 1080P and 720P.
    QTest::newRow("encoding H.264+") << QStringList{"next:m_comboxEncodingType"} << ipc << "2222";
    QTest::newRow("DVR lists its own resolutions") << QStringList{"next:m_comboBoxDeviceType"} << dvr << "1024";
    // 1024 x 0.68 = 696.32. Scaling in proportion, as for IPC, would give 614, so this row notices
    // when the two device types are mixed up.
    QTest::newRow("DVR at 15 truncates 696.32") << QStringList{"next:m_comboBoxDeviceType", "next:m_comboxFrameRate"} << dvr << "696";
    // If the second position were carried over from the IPC list, D1 would be selected and the
    // rate would be 512.
    QTest::newRow("DVR starts again at its first resolution")
        << QStringList{"next:m_comboBoxResolution", "next:m_comboBoxDeviceType"} << dvr << "1024";
    // H.264+ was chosen before the detour, so a selection that survived it would show 2222 instead
    // of 4096.
    QTest::newRow("back from VarRate the first encoding rates again")
        << QStringList{"next:m_comboxEncodingType", "VarRate", "FixedRate"} << ipc << "4096";
    QTest::newRow("DVR and back to IPC") << QStringList{"next:m_comboBoxDeviceType", "previous:m_comboBoxDeviceType"} << ipc << "4096";
}

void TestDeviceEditor::fixedRateFollowsChoices()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expectedResolutions);
    QFETCH(QString, expectedRate);

    // The folder is declared first so that the tables exist when the editor reads them and are
    // removed only after the editor is gone.
    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;

    shown.perform(actions);

    QCOMPARE(items(shown.combo("m_comboBoxResolution")), expectedResolutions);
    QCOMPARE(shown.rate(), expectedRate);
}

void TestDeviceEditor::frameStandardSwitch_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("switchClicks");
    QTest::addColumn<QStringList>("expectedFrameRates");
    QTest::addColumn<QString>("expectedFrameRate");
    QTest::addColumn<QString>("expectedRate");
    QTest::addColumn<QList<int>>("expectedStandards");

    const QStringList pal{"50", "25", "15"};
    const QStringList ntsc{"60", "30", "15"};
    // 4096 x 30 / 25 = 4915.2, cut to 4915.
    QTest::newRow("PAL to NTSC rates at 30") << QStringList{} << 1 << ntsc << "30" << "4915" << QList<int>{NTSC};
    QTest::newRow("NTSC and back to PAL") << QStringList{} << 2 << pal << "25" << "4096" << QList<int>{NTSC, PAL};
    // 15 is selected before the switch and exists in both lists, but it is not kept: the new list
    // starts at its second entry, 30.
    QTest::newRow("NTSC selects the second rate again after another choice")
        << QStringList{"next:m_comboxFrameRate"} << 1 << ntsc << "30" << "4915" << QList<int>{NTSC};
    // 1024 x 1.16 = 1187.84, cut to 1187. Together with 696.32 at 15 this fits a factor of 0.2 +
    // 0.8 x rate / 25 for DVR.
    QTest::newRow("DVR at NTSC 30") << QStringList{"next:m_comboBoxDeviceType"} << 1 << ntsc << "30" << "1187" << QList<int>{NTSC};
}

void TestDeviceEditor::frameStandardSwitch()
{
    QFETCH(QStringList, actions);
    QFETCH(int, switchClicks);
    QFETCH(QStringList, expectedFrameRates);
    QFETCH(QString, expectedFrameRate);
    QFETCH(QString, expectedRate);
    QFETCH(QList<int>, expectedStandards);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;
    shown.perform(actions);
    // Created after the actions, so the recorded emissions are those caused by the switch clicks.
    QSignalSpy standards(&shown.editor, &DeviceEditor::signalCurrentFrameStandard);

    for (int click = 0; click < switchClicks; ++click)
        QTest::mouseClick(shown.widget<aptui::Switch>("PalNtscSwitch"), Qt::LeftButton);

    QCOMPARE(items(shown.combo("m_comboxFrameRate")), expectedFrameRates);
    QCOMPARE(shown.combo("m_comboxFrameRate")->currentText(), expectedFrameRate);
    QCOMPARE(shown.rate(), expectedRate);
    QList<int> emitted;
    // The values are compared as a list, which checks the number and the order of the emissions
    // too: two clicks must give NTSC and then PAL, with no extra signal.
    for (const QList<QVariant>& emission : qAsConst(standards))
        emitted.append(emission.at(0).value<VideoStandard>());
    QCOMPARE(emitted, expectedStandards);
}

void TestDeviceEditor::groupNumbers_data()
{
    QTest::addColumn<QString>("channelName");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<QList<int>>("expectedNumbers");

    // A step of -1 adds a group; any other step is the number the device list
    // sends back (0 after it was cleared).
    constexpr int add = -1;
    QTest::newRow("three adds") << "Cam" << QList<int>{add, add, add} << QStringList{"Cam(1)", "Cam(2)", "Cam(3)"}
                                << QList<int>{1, 2, 3};
    // After 1, 2 and 3 are handed out, the returned 2 goes to the next group. The one after that
    // gets 4, because 3 is still in use.
    QTest::newRow("deleted 2 is reused, then 4") << "Cam" << QList<int>{add, add, add, 2, add, add}
                                                 << QStringList{"Cam(1)", "Cam(2)", "Cam(3)", "Cam(2)", "Cam(4)"}
                                                 << QList<int>{1, 2, 3, 2, 4};
    QTest::newRow("cleared list starts at 1") << "Cam" << QList<int>{add, add, 0, add} << QStringList{"Cam(1)", "Cam(2)", "Cam(1)"}
                                              << QList<int>{1, 2, 1};
    // The number is appended to whatever the field holds, so an empty name is allowed and leaves
    // just "(1)".
    QTest::newRow("empty name keeps the number") << "" << QList<int>{add, add} << QStringList{"(1)", "(2)"} << QList<int>{1, 2};
}

void TestDeviceEditor::groupNumbers()
{
    QFETCH(QString, channelName);
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expectedNames);
    QFETCH(QList<int>, expectedNumbers);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;
    EditorLog log(shown.editor);
    replaceText(shown.widget<QLineEdit>("m_lineEditChannelName"), channelName);

    // The numbers are handed straight to the editor's slot in place of a device list, so adds and
    // deletions can be mixed in any order within one row.
    for (int step : qAsConst(steps)) {
        if (step < 0)
            shown.add();
        else
            shown.editor.onDeleteChannelGroupNumber(step);
    }

    QStringList names;
    QList<int> numbers;
    for (const StructDeviceItem& item : qAsConst(log.added)) {
        names.append(item.channelName);
        numbers.append(item.channelGroupNumber);
    }
    QCOMPARE(names, expectedNames);
    QCOMPARE(numbers, expectedNumbers);
}

void TestDeviceEditor::appStartOnlyBeforeFirstAdd_data()
{
    QTest::addColumn<int>("addsBefore");
    QTest::addColumn<bool>("clearFlag");
    QTest::addColumn<QStringList>("expectedEvents");

    QTest::newRow("first add announces the start") << 0 << false << QStringList{"appStart", "add"};
    QTest::newRow("second add only adds") << 1 << false << QStringList{"add"};
    // Two adds have already used up the announcement; resetting the flag must bring it back, and
    // before the item, not after it.
    QTest::newRow("cleared flag announces again") << 2 << true << QStringList{"appStart", "add"};
}

void TestDeviceEditor::appStartOnlyBeforeFirstAdd()
{
    QFETCH(int, addsBefore);
    QFETCH(bool, clearFlag);
    QFETCH(QStringList, expectedEvents);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;
    EditorLog log(shown.editor);
    for (int add = 0; add < addsBefore; ++add)
        shown.add();
    if (clearFlag)
        shown.editor.setAppStarted(false);
    // Drops the signals of the preparing adds, so the comparison sees just the add under test.
    log.events.clear();

    shown.add();

    QCOMPARE(log.events, expectedEvents);
}

// The two modes fill different fields: a fixed-rate item has a frame rate and no scene name, a
// scene item the reverse. The rate is the truncated number shown in the field, so DVR at 15 is
// added as 696 and not as 696.32.
void TestDeviceEditor::addedItem_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<QString>("scenceName");
    QTest::addColumn<double>("bitRate");

    QTest::newRow("fixed rate IPC") << QStringList{} << "IPC" << "1080P" << "H.264" << "25" << "" << 4096.0;
    QTest::newRow("fixed rate DVR at 15") << QStringList{"next:m_comboBoxDeviceType", "next:m_comboxFrameRate"} << "DVR" << "1080P"
                                          << "H.264" << "15" << "" << 696.0;
    QTest::newRow("scene rate of the first scene") << QStringList{"VarRate"} << "IPC" << "1080P" << "H.264" << "" << "Office" << 3000.0;
    QTest::newRow("scene rate of a clicked scene") << QStringList{"VarRate", "scene:Street"} << "IPC" << "4K" << "H.265" << ""
                                                   << "Street" << 9000.0;
}

void TestDeviceEditor::addedItem()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, deviceType);
    QFETCH(QString, resolution);
    QFETCH(QString, encoding);
    QFETCH(QString, frameRate);
    QFETCH(QString, scenceName);
    QFETCH(double, bitRate);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;
    EditorLog log(shown.editor);
    replaceText(shown.widget<QLineEdit>("m_lineEditChannelName"), QStringLiteral("Gate"));
    auto* channels = shown.widget<QSpinBox>("channelCountsEdit");
    auto* streams = shown.widget<QSpinBox>("streamCountsEdit");
    // The channel counter starts at 1, so two steps up give 3; one step on the stream counter
    // gives 2. Different numbers reveal the two being swapped.
    QTest::keyClick(channels, Qt::Key_Up);
    QTest::keyClick(channels, Qt::Key_Up);
    QTest::keyClick(streams, Qt::Key_Up);
    shown.perform(actions);

    shown.add();

    // Has to come before first(), which must not be called on an empty list; a failed comparison
    // leaves the test here.
    QCOMPARE(log.added.size(), 1);
    const StructDeviceItem item = log.added.first();
    QCOMPARE(deviceKindWord(item.deviceType), deviceType);
    QCOMPARE(item.channelName, QStringLiteral("Gate(1)"));
    QCOMPARE(item.channelCount, 3);
    QCOMPARE(item.streamCount, 2);
    QCOMPARE(item.resolution, resolution);
    QCOMPARE(item.encodingType, encoding);
    QCOMPARE(item.frameRate, frameRate);
    QCOMPARE(item.scenceName, scenceName);
    QCOMPARE(item.bitRate, bitRate);
    QCOMPARE(item.channelGroupNumber, 1);
}

// In scene mode the lists and the rate come from the rows of the selected scene: its resolutions
// first, then the encodings that exist for the selected resolution, then the rate of that pair.
void TestDeviceEditor::varRateShowsScene_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expectedResolutions");
    QTest::addColumn<QStringList>("expectedEncodings");
    QTest::addColumn<QString>("expectedRate");
    QTest::addColumn<bool>("expectedPicture");

    const QStringList office{"1080P", "720P"};
    QTest::newRow("switching shows the first scene") << QStringList{"VarRate"} << office << QStringList{"H.264", "H.265"} << "3000"
                                                     << true;
    // This row's picture path is an absolute Windows path, while the file exists solely under
    // ScenePicture in the data folder. The picture is expected all the same.
    QTest::newRow("second encoding of the scene") << QStringList{"VarRate", "next:m_comboxEncodingType"} << office
                                                  << QStringList{"H.264", "H.265"} << "1500" << true;
    // Office has no H.265 line for 720P, so the encoding list must shrink along with the
    // resolution.
    QTest::newRow("second resolution lists its encodings") << QStringList{"VarRate", "next:m_comboBoxResolution"} << office
                                                           << QStringList{"H.264"} << "1600" << true;
    // Office was on display a moment before, so this also checks that its picture is taken away
    // and not left standing beside the new scene.
    QTest::newRow("clicked scene without its picture") << QStringList{"VarRate", "scene:Street"} << QStringList{"4K"}
                                                       << QStringList{"H.265"} << "9000" << false;
    // The radio button is already checked here, so the second click toggles nothing; the return to
    // the first scene must follow from the click itself.
    QTest::newRow("VarRate again shows the first scene") << QStringList{"VarRate", "scene:Street", "VarRate"} << office
                                                         << QStringList{"H.264", "H.265"} << "3000" << true;
    QTest::newRow("device type leaves the scene's lists") << QStringList{"VarRate", "next:m_comboBoxDeviceType"} << office
                                                          << QStringList{"H.264", "H.265"} << "3000" << true;
}

void TestDeviceEditor::varRateShowsScene()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expectedResolutions);
    QFETCH(QStringList, expectedEncodings);
    QFETCH(QString, expectedRate);
    QFETCH(bool, expectedPicture);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;

    shown.perform(actions);

    QCOMPARE(shown.editor.width(), 390);
    QVERIFY(shown.widget<ScenceSelector>("m_scenceSelector")->isVisible());
    // The scene's rate does not depend on a frame rate, which is why the choice disappears and
    // addedItem() expects an empty one.
    QVERIFY(!shown.combo("m_comboxFrameRate")->isVisible());
    QVERIFY(!shown.widget<QLabel>("m_labelFrameRate")->isVisible());
    QVERIFY(shown.combo("m_comboxEncodingType")->isVisible());
    QCOMPARE(items(shown.combo("m_comboBoxResolution")), expectedResolutions);
    QCOMPARE(items(shown.combo("m_comboxEncodingType")), expectedEncodings);
    QCOMPARE(shown.rate(), expectedRate);
    QCOMPARE(shown.showsPicture(), expectedPicture);
}

// Leaves from Street, whose 4K and H.265 are not the first entries of the fixed-rate lists, so
// anything left over from the scene would show in the lists or in the rate.
void TestDeviceEditor::backToFixedRate()
{
    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;

    shown.perform({"VarRate", "scene:Street", "FixedRate"});

    QCOMPARE(shown.editor.width(), 320);
    QVERIFY(!shown.widget<ScenceSelector>("m_scenceSelector")->isVisible());
    QVERIFY(shown.combo("m_comboxFrameRate")->isVisible());
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE(items(shown.combo("m_comboxEncodingType")), (QStringList{"H.264", "H.264+", "H.265"}));
    QCOMPARE(items(shown.combo("m_comboBoxResolution")), (QStringList{"1080P", "720P"}));
    QCOMPARE(shown.rate(), QStringLiteral("4096"));
}

// An empty scenesAfterChange means the table is left as it is. The first two cases rely on the
// editor knowing its scenes from the start but looking up the rows again later, so a table
// rewritten in between leaves a scene without a rate. In the third, "Ghost" has a name and no
// further fields from the beginning.
void TestDeviceEditor::missingSceneRow_data()
{
    QTest::addColumn<QByteArray>("scenesAtStart");
    QTest::addColumn<QStringList>("actionsBeforeChange");
    QTest::addColumn<QByteArray>("scenesAfterChange");
    QTest::addColumn<QStringList>("actionsAfterChange");

    const QByteArray usual = EditorDataFolder::officeRows() + EditorDataFolder::streetRows();
    QTest::newRow("scene gone from the table before VarRate") << usual << QStringList{} << EditorDataFolder::streetRows()
                                                              << QStringList{"VarRate"};
    QTest::newRow("encoding row gone from the table") << usual << QStringList{"VarRate"}
                                                      << QByteArray("Office,H.264,1080P,3000,office.png\n")
                                                      << QStringList{"next:m_comboxEncodingType"};
    QTest::newRow("scene named by a short line only") << usual + "Ghost\n" << QStringList{"VarRate"} << QByteArray()
                                                      << QStringList{"scene:Ghost"};
}

// The editor shows no rate where the scene table has none and refuses to add
// the group without one; no group number is used up by the refusal.
void TestDeviceEditor::missingSceneRow()
{
    QFETCH(QByteArray, scenesAtStart);
    QFETCH(QStringList, actionsBeforeChange);
    QFETCH(QByteArray, scenesAfterChange);
    QFETCH(QStringList, actionsAfterChange);

    EditorDataFolder folder;
    folder.writeTables();
    // Replaces the scene table that writeTables() has just written, and must happen before the
    // editor is built so that Ghost gets its button.
    folder.writeScenes(scenesAtStart);
    ShownEditor shown;
    EditorLog log(shown.editor);
    shown.perform(actionsBeforeChange);
    if (!scenesAfterChange.isEmpty())
        folder.writeScenes(scenesAfterChange);
    shown.perform(actionsAfterChange);

    QCOMPARE(shown.rate(), QString());
    shown.add();

    QCOMPARE(shown.rateHint(), kSceneRateHint);
    // The list must be empty altogether: a refused first add may not announce the application
    // start either.
    QCOMPARE(log.events, QStringList());
    // Fixed rate brings a usable rate back, so this add goes through, and number 1 shows that the
    // refused attempt took none.
    shown.chooseFixedRate();
    shown.add();
    QCOMPARE(log.added.size(), 1);
    QCOMPARE(log.added.first().channelGroupNumber, 1);
}

// A missing row blocks the add just as long as the field is empty. Once the user types a rate, the
// group is added under the scene's name even though the table no longer has that scene.
void TestDeviceEditor::typedRateAfterMissingSceneRowIsAdded()
{
    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;
    EditorLog log(shown.editor);
    folder.writeScenes(EditorDataFolder::streetRows());
    shown.chooseVarRate();
    QCOMPARE(shown.rate(), QString());

    replaceText(shown.widget<QLineEdit>("m_lineEditScenceRecommandRate"), QStringLiteral("700"));
    shown.add();

    QCOMPARE(log.added.size(), 1);
    QCOMPARE(log.added.first().bitRate, 700.0);
    QCOMPARE(log.added.first().scenceName, QStringLiteral("Office"));
}

void TestDeviceEditor::typedRateWithGroupSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expectedRate");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("English thousands in fixed rate") << english << QStringList{} << "2,000" << 2000.0;
    QTest::newRow("English thousands in scene rate") << english << QStringList{"VarRate"} << "12,800" << 12800.0;
    QTest::newRow("Chinese thousands at the maximum") << QLocale(QLocale::Chinese, QLocale::China) << QStringList{}
                                                      << "204,800" << 204800.0;
    // Followed by three digits, the dot is the German group separator, so the result is 2000 and
    // not 2.
    QTest::newRow("German thousands are dots") << QLocale(QLocale::German, QLocale::Germany) << QStringList{} << "2.000"
                                               << 2000.0;
    QTest::newRow("a fraction in fixed rate") << english << QStringList{} << "2000.5" << 2000.5;
    QTest::newRow("a fraction in scene rate") << english << QStringList{"VarRate"} << "12.5" << 12.5;
    QTest::newRow("German decimal comma") << QLocale(QLocale::German, QLocale::Germany) << QStringList{} << "4915,2"
                                          << 4915.2;
    // One digit after the dot cannot be a German thousands group, so the dot is read as a decimal
    // point and the rate is 4915.2, not 49152.
    QTest::newRow("a decimal point in a German locale") << QLocale(QLocale::German, QLocale::Germany) << QStringList{}
                                                        << "4915.2" << 4915.2;
    // Zero is inside the accepted range; it must not be treated like an empty field.
    QTest::newRow("zero") << english << QStringList{} << "0" << 0.0;
}

// What the rate field accepts, it reads the same way: a group separator of the
// locale neither turns the rate into 0 nor cuts it short.
void TestDeviceEditor::typedRateWithGroupSeparators()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, actions);
    QFETCH(QString, typed);
    QFETCH(double, expectedRate);

    EditorDataFolder folder;
    folder.writeTables();
    // Must be in force before the editor is built, since the fields take the default locale when
    // they are made. Being declared earlier, it is also restored after the editor has been
    // destroyed.
    const DefaultLocale usedLocale(locale);
    ShownEditor shown;
    EditorLog log(shown.editor);
    shown.perform(actions);

    replaceText(shown.widget<QLineEdit>("m_lineEditScenceRecommandRate"), typed);
    QCOMPARE(shown.rate(), typed);
    // Armed before the click, because a modal dialog would run its own event loop inside add() and
    // the test would hang there. With this in place such a dialog is closed and noted, and the
    // check below fails instead.
    const ModalAnswer refusal(0);
    shown.add();

    QVERIFY(!refusal.seen());
    QCOMPARE(log.added.size(), 1);
    QCOMPARE(log.added.first().bitRate, expectedRate);
}

// sceneRowGone removes the Office rows once the editor is built. The edits then run in order, and
// the expected hint depends on the text left in the field and on who emptied it.
void TestDeviceEditor::refusedRateSaysWhatIsWrong_data()
{
    QTest::addColumn<bool>("sceneRowGone");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("expectedHint");

    QTest::newRow("emptied in fixed rate") << false << QStringList{} << QStringList{"type:"} << kEmptyRateHint;
    QTest::newRow("emptied in scene rate") << false << QStringList{"VarRate"} << QStringList{"type:"} << kEmptyRateHint;
    // Starts from the same missing row as the next case, but here the user has edited the field,
    // so the hint speaks of an empty field and no longer of the scene.
    QTest::newRow("scene without a rate, typed and emptied by the user")
        << true << QStringList{"VarRate"} << QStringList{"type:7", "type:"} << kEmptyRateHint;
    QTest::newRow("scene without a rate, left as the editor emptied it")
        << true << QStringList{"VarRate"} << QStringList{} << kSceneRateHint;
    QTest::newRow("words in fixed rate") << false << QStringList{} << QStringList{"set:fast"} << kNoNumberHint;
    QTest::newRow("words typed in scene rate") << false << QStringList{"VarRate"} << QStringList{"type:fast"} << kNoNumberHint;
    QTest::newRow("negative rate") << false << QStringList{} << QStringList{"type:-1"}
                                   << "-1 kbps is not a rate from 0 to 204800 kbps.";
    // The first whole number beyond the range; 204800 itself is accepted in
    // typedRateWithGroupSeparators().
    QTest::newRow("just above the maximum") << false << QStringList{} << QStringList{"type:204801"}
                                            << "204801 kbps is not a rate from 0 to 204800 kbps.";
    QTest::newRow("a rate with a digit too many") << false << QStringList{"VarRate"} << QStringList{"type:300000"}
                                                  << "300000 kbps is not a rate from 0 to 204800 kbps.";
}

// A rate field without a usable rate refuses the add in both modes and says
// why; no group number is used up by the refusal.
void TestDeviceEditor::refusedRateSaysWhatIsWrong()
{
    QFETCH(bool, sceneRowGone);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, edits);
    QFETCH(QString, expectedHint);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;
    EditorLog log(shown.editor);
    if (sceneRowGone)
        folder.writeScenes(EditorDataFolder::streetRows());
    shown.perform(actions);
    // "type:<text>" as the user types it, "set:<text>" as a program sets it.
    for (const QString& edit : qAsConst(edits)) {
        // "type:" yields an empty text, which replaceText() turns into clearing the field.
        const QString text = edit.section(QLatin1Char(':'), 1);
        if (edit.startsWith(QLatin1String("type:")))
            replaceText(shown.widget<QLineEdit>("m_lineEditScenceRecommandRate"), text);
        else
            shown.editor.onSetScenceRecommandRateText(text);
    }

    shown.add();

    QCOMPARE(shown.rateHint(), expectedHint);
    QCOMPARE(log.events, QStringList());
    replaceText(shown.widget<QLineEdit>("m_lineEditScenceRecommandRate"), QStringLiteral("700"));
    // The hint has to vanish as soon as the text is edited, before the next add is tried.
    QCOMPARE(shown.rateHint(), QString());
    shown.add();
    QCOMPARE(log.added.size(), 1);
    QCOMPARE(log.added.first().channelGroupNumber, 1);
}

void TestDeviceEditor::withoutScenesOnlyFixedRate_data()
{
    QTest::addColumn<bool>("sceneFileExists");

    QTest::newRow("scene table with its header only") << true;
    QTest::newRow("no scene table") << false;
}

void TestDeviceEditor::withoutScenesOnlyFixedRate()
{
    QFETCH(bool, sceneFileExists);

    EditorDataFolder folder;
    folder.writeTables();
    // With no rows passed, writeScenes() leaves a file holding just the header. In the other case
    // the file from writeTables() is there to delete, so a failed removal means the setup is
    // broken.
    if (sceneFileExists)
        folder.writeScenes(QByteArray());
    else
        QVERIFY(QFile::remove(folder.path("Scene.csv")));
    ShownEditor shown;

    QVERIFY(!shown.widget<QRadioButton>("m_radioButtonVarRate")->isVisible());
    QVERIFY(!shown.widget<ScenceSelector>("m_scenceSelector")->isVisible());
    QVERIFY(shown.widget<QRadioButton>("m_radioButtonFixedRate")->isChecked());
}

// An odd number of clicks leaves the editor collapsed and an even number open. Opening must
// restore the width of the current mode, 320 or 390, not one fixed width.
void TestDeviceEditor::spreadToggle_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("toggleClicks");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<bool>("expectedPagesVisible");

    QTest::newRow("collapsed") << QStringList{} << 1 << 34 << false;
    QTest::newRow("expanded again in fixed-rate mode") << QStringList{} << 2 << 320 << true;
    QTest::newRow("collapsed in variable-rate mode") << QStringList{"VarRate"} << 1 << 34 << false;
    QTest::newRow("expanded again in variable-rate mode") << QStringList{"VarRate"} << 2 << 390 << true;
}

void TestDeviceEditor::spreadToggle()
{
    QFETCH(QStringList, actions);
    QFETCH(int, toggleClicks);
    QFETCH(int, expectedWidth);
    QFETCH(bool, expectedPagesVisible);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;
    shown.perform(actions);

    for (int click = 0; click < toggleClicks; ++click)
        QTest::mouseClick(shown.widget<QToolButton>("m_checkBoxSpread"), Qt::LeftButton);

    QCOMPARE(shown.editor.width(), expectedWidth);
    QCOMPARE(shown.widget<QWidget>("m_verticalWidgetAddBorder")->isVisible(), expectedPagesVisible);
    // Exactly one of the two widgets may be visible, so collapsing swaps them instead of merely
    // hiding the pages.
    QCOMPARE(shown.widget<QWidget>("verticalStackedWidget")->isVisible(), !expectedPagesVisible);
}

void TestDeviceEditor::spreadTogglePlace_data()
{
    QTest::addColumn<int>("editorHeight");
    QTest::addColumn<int>("expectedTop");

    // A quarter down the editor: 0.256 x height, less half the toggle's 60 pixels.
    QTest::newRow("main window height") << 710 << 151;
    QTest::newRow("small window") << 650 << 136;
    QTest::newRow("tall window") << 1000 << 226;
}

void TestDeviceEditor::spreadTogglePlace()
{
    QFETCH(int, editorHeight);
    QFETCH(int, expectedTop);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;
    auto* toggle = shown.widget<QToolButton>("m_checkBoxSpread");
    // Remembered before the resize, as a change of height may move the toggle vertically but not
    // sideways.
    const int left = toggle->x();

    shown.editor.resize(shown.editor.width(), editorHeight);
    // Lets pending layout and resize events run before the position is read.
    QCoreApplication::processEvents();

    QCOMPARE(toggle->y(), expectedTop);
    QCOMPARE(toggle->x(), left);
}

// Out-of-range and signed input must stay in the field unclipped, since the refusal hints quote
// it: "204801" has to survive typing to be named later.
void TestDeviceEditor::rateEditLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("the maximum") << "204800" << "204800";
    QTest::newRow("above the maximum") << "204801" << "204801";
    QTest::newRow("a digit too many") << "300000" << "300000";
    QTest::newRow("a sign") << "-5" << "-5";
    QTest::newRow("a fraction") << "2000.5" << "2000.5";
}

// The field keeps the text as typed; Add and Update judge it.
void TestDeviceEditor::rateEditLimits()
{
    QFETCH(QString, typed);
    QFETCH(QString, expectedText);

    EditorDataFolder folder;
    folder.writeTables();
    ShownEditor shown;

    replaceText(shown.widget<QLineEdit>("m_lineEditScenceRecommandRate"), typed);

    QCOMPARE(shown.rate(), expectedText);
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in a .cpp file, and its generated code has to be
// compiled where the class is visible.
QTEST_MAIN(TestDeviceEditor)
#include "tst_deviceeditor.moc"
