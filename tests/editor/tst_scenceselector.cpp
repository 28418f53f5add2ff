/*
 * Checks the scene selector through its widgets: records go in by setScenceData and are read back
 * from the buttons in the list, and clicks come out as signalScenceChanged with the type of the
 * scene. The picture takes a separate path, from setScencePicture to a label that holds either a
 * scaled pixmap or a framed failure text. Tests that click or measure wait until the window is
 * exposed, because positions and sizes are settled only then.
 */
#include "EditorFixture.h"
#include "support/ShownText.h"
#include "ui/ScenceSelector/ScenceSelector.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using ScenceButton = ScenceSelector::ScenceRaidoButton;

// Needed for the vector to travel through addColumn and QFETCH. The macro specializes a Qt
// template, so it must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<SCENCE_ITEM>)

namespace {
// Compared as a whole string, so a change to the frame style in the selector, even in spacing, has
// to be repeated here.
const QString kFailureStyle = QStringLiteral("QLabel#m_labelScenceImage{background-color:#f4f5f6;border: 1px solid #dadada;}");

// Keeps the order and any repeated types of the pairs, so that a row can feed the selector
// duplicates on purpose.
QVector<SCENCE_ITEM> scences(const QList<QPair<int, QString>>& records)
{
    QVector<SCENCE_ITEM> items;
    for (const auto& record : records) {
        SCENCE_ITEM item;
        item.scenceType = record.first;
        item.scenceName = record.second;
        items.append(item);
    }
    return items;
}

// The buttons in list order.
QList<ScenceButton*> buttons(const ScenceSelector& selector)
{
    // Reading the rows gives the order on screen and leaves out buttons that no longer belong to a
    // row. To count leftovers as well, a test has to use findChildren.
    const auto* list = child<QListWidget>(&selector, "m_listWidgetScences");
    QList<ScenceButton*> found;
    for (int row = 0; row < list->count(); ++row)
        found.append(qobject_cast<ScenceButton*>(list->itemWidget(list->item(row))));
    return found;
}

QStringList texts(const QList<ScenceButton*>& buttons)
{
    QStringList found;
    for (const ScenceButton* button : buttons)
        found.append(button->text());
    return found;
}

// The texts of the checked and of the checkable buttons, which must agree.
QStringList highlighted(const QList<ScenceButton*>& buttons)
{
    QStringList checked;
    for (const ScenceButton* button : buttons) {
        if (button->isChecked())
            checked.append(button->text());
    }
    return checked;
}

// The highlighted button is expected to be the only checkable one. A button that lost its check
// but stayed checkable shows up here and not in highlighted(), so the tests compare both lists.
QStringList checkable(const QList<ScenceButton*>& buttons)
{
    QStringList found;
    for (const ScenceButton* button : buttons) {
        if (button->isCheckable())
            found.append(button->text());
    }
    return found;
}

// Returns the first button with this text, so the names within one test should differ. A missing
// name aborts the run, which keeps a null pointer from reaching mouseClick.
ScenceButton* buttonNamed(const ScenceSelector& selector, const QString& text)
{
    for (ScenceButton* button : buttons(selector)) {
        if (button->text() == text)
            return button;
    }
    qFatal("no scene button %s", qPrintable(text));
    return nullptr;
}
} // namespace

class TestScenceSelector : public QObject
{
    Q_OBJECT

private slots:
    void buttonsAndStartHighlight_data();
    void buttonsAndStartHighlight();
    void sceneNamesShownAsTyped_data();
    void sceneNamesShownAsTyped();
    void replacingScenesDropsTheOldButtons();
    void clicksMoveHighlight_data();
    void clicksMoveHighlight();
    void picture_data();
    void picture();
    void resizeRescalesPicture();
    void resizeBeforeAnyPictureShowsFailureFrame();
};

void TestScenceSelector::buttonsAndStartHighlight_data()
{
    QTest::addColumn<QVector<SCENCE_ITEM>>("records");
    QTest::addColumn<QStringList>("expectedTexts");
    QTest::addColumn<QStringList>("expectedHighlight");

    QTest::newRow("scene 0 first is highlighted") << scences({{0, "Office"}, {1, "Street"}})
                                                  << QStringList{"Office", "Street"} << QStringList{"Office"};
    // The start highlight follows scenceType 0 and not the position: Office is in the second row
    // and still gets it.
    QTest::newRow("scene 0 later in the vector is highlighted") << scences({{2, "Shop"}, {0, "Office"}})
                                                                << QStringList{"Shop", "Office"} << QStringList{"Office"};
    QTest::newRow("without scene 0 nothing is highlighted") << scences({{3, "Parking"}, {4, "Street"}})
                                                            << QStringList{"Parking", "Street"} << QStringList{};
    // Copy repeats type 0 and gets no button, so three records give two buttons.
    QTest::newRow("a repeated scenceType keeps the first record")
        << scences({{0, "Office"}, {0, "Copy"}, {1, "Street"}}) << QStringList{"Office", "Street"} << QStringList{"Office"};
}

void TestScenceSelector::buttonsAndStartHighlight()
{
    QFETCH(QVector<SCENCE_ITEM>, records);
    QFETCH(QStringList, expectedTexts);
    QFETCH(QStringList, expectedHighlight);

    ScenceSelector selector;
    selector.setScenceData(records);

    const QList<ScenceButton*> shown = buttons(selector);
    QCOMPARE(texts(shown), expectedTexts);
    QCOMPARE(highlighted(shown), expectedHighlight);
    QCOMPARE(checkable(shown), expectedHighlight);
    for (const ScenceButton* button : shown)
        QCOMPARE(button->toolTip(), button->text());
}

// Qt draws a tool tip as rich text when the string looks like markup, so tags in a name could
// vanish from the tip or turn into formatting. The last name also holds an entity, which must not
// collapse into a bare ampersand.
void TestScenceSelector::sceneNamesShownAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("heading tag") << "<h1>Lobby";
    QTest::newRow("picture tag") << "<img src=\"/etc/hostname\">";
    QTest::newRow("bold tag and an entity") << "<b>Hall</b> &amp; Yard";
}

// A scene name of the scene table reads as written on its button and in its tool tip.
void TestScenceSelector::sceneNamesShownAsTyped()
{
    QFETCH(QString, name);
    ScenceSelector selector;
    selector.setScenceData(scences({{0, name}}));

    // value(0) yields null for an empty list where first() would assert, so a missing button is
    // reported as a failed check.
    const ScenceButton* button = buttons(selector).value(0);
    QVERIFY(button);
    QCOMPARE(button->text(), name);
    // The raw tool tip need not equal the name. What counts is the text a reader sees, which
    // shownToolTip works out.
    QCOMPARE(shownToolTip(button->toolTip()), name);
}

void TestScenceSelector::replacingScenesDropsTheOldButtons()
{
    ScenceSelector selector;
    selector.resize(300, 220);
    selector.setScenceData(scences({{0, "Office"}, {1, "Street"}}));
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));

    selector.setScenceData(scences({{1, "Shop"}}));
    // Objects given to deleteLater() go away only when their deferred-delete event is handled, and
    // no event loop runs between these lines. Delivering those events here, for all receivers,
    // lets the count below see the final state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(texts(buttons(selector)), QStringList{"Shop"});
    // Searches all descendants, so an old button that left the list but is still alive would raise
    // the count above 1.
    QCOMPARE(selector.findChildren<ScenceButton*>().size(), 1);
    // The new record has type 1, so nothing is highlighted; the highlight on Office must not pass
    // to Shop.
    QCOMPARE(highlighted(buttons(selector)), QStringList());
}

void TestScenceSelector::clicksMoveHighlight_data()
{
    QTest::addColumn<QVector<SCENCE_ITEM>>("records");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<int>>("expectedEmissions");
    QTest::addColumn<QStringList>("expectedHighlight");

    const QVector<SCENCE_ITEM> three = scences({{0, "Office"}, {1, "Street"}, {2, "Shop"}});
    QTest::newRow("another scene takes the highlight") << three << QStringList{"Street"} << QList<int>{1} << QStringList{"Street"};
    // A click on the scene already chosen still emits its type and must not switch the highlight
    // off, as a plain checkable button would.
    QTest::newRow("the highlighted scene again stays highlighted")
        << three << QStringList{"Office"} << QList<int>{0} << QStringList{"Office"};
    QTest::newRow("there and back again") << three << QStringList{"Shop", "Office"} << QList<int>{2, 0} << QStringList{"Office"};
    QTest::newRow("a scene twice in a row") << three << QStringList{"Street", "Street"} << QList<int>{1, 1} << QStringList{"Street"};
    // Emits 4, the type of Street, and not its row index 1.
    QTest::newRow("first click without a start highlight")
        << scences({{3, "Parking"}, {4, "Street"}}) << QStringList{"Street"} << QList<int>{4} << QStringList{"Street"};
}

void TestScenceSelector::clicksMoveHighlight()
{
    QFETCH(QVector<SCENCE_ITEM>, records);
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, expectedEmissions);
    QFETCH(QStringList, expectedHighlight);

    ScenceSelector selector;
    selector.resize(300, 220);
    selector.setScenceData(records);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // Created after setScenceData, so the spy counts only what the clicks cause.
    QSignalSpy changes(&selector, &ScenceSelector::signalScenceChanged);

    for (const QString& text : qAsConst(clicks))
        QTest::mouseClick(buttonNamed(selector, text), Qt::LeftButton);

    QList<int> emitted;
    // A spy holds one argument list for each emission; the first argument is the scene type.
    for (const QList<QVariant>& emission : qAsConst(changes))
        emitted.append(emission.at(0).toInt());
    QCOMPARE(emitted, expectedEmissions);
    const QList<ScenceButton*> shown = buttons(selector);
    QCOMPARE(highlighted(shown), expectedHighlight);
    QCOMPARE(checkable(shown), expectedHighlight);
}

void TestScenceSelector::picture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("expectPicture");

    QTest::newRow("existing png file") << "office.png" << true;
    // The suffix check respects case: the file exists and is a picture, yet it is refused.
    QTest::newRow("suffix PNG in capitals") << "office.PNG" << false;
    QTest::newRow("another picture format") << "office.jpg" << false;
    QTest::newRow("missing file") << "missing.png" << false;
    QTest::newRow("folder named like a picture") << "folder.png" << false;
    QTest::newRow("empty path") << "" << false;
}

void TestScenceSelector::picture()
{
    QFETCH(QString, fileName);
    QFETCH(bool, expectPicture);

    EditorDataFolder folder;
    folder.writePicture(QStringLiteral("office.png"));
    folder.writePicture(QStringLiteral("office.PNG.tmp"));
    // Both spellings must exist side by side, so the folder has to be on a file system that tells
    // upper from lower case. QFile::rename does not overwrite, and it would fail here if
    // office.png counted as the same name.
    QVERIFY(QFile::rename(folder.path("office.PNG.tmp"), folder.path("office.PNG")));
    folder.writePicture(QStringLiteral("office.jpg"));
    // A folder with a picture's name shows that a path which merely exists and ends in .png is not
    // enough.
    QVERIFY(QDir().mkpath(folder.path("folder.png")));

    ScenceSelector selector;
    selector.resize(300, 220);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    const auto* image = child<QLabel>(&selector, "m_labelScenceImage");

    // The empty row passes an empty path itself and not one built by folder.path.
    selector.setScencePicture(fileName.isEmpty() ? QString() : folder.path(fileName));

    // In this form pixmap() returns a pointer that is null while the label shows text, so the
    // pointer is tested before the pixmap.
    const bool hasPicture = image->pixmap() && !image->pixmap()->isNull();
    QCOMPARE(hasPicture, expectPicture);
    if (expectPicture) {
        // The picture fills the label exactly, and a success leaves no failure frame behind.
        QCOMPARE(image->pixmap()->size(), image->size());
        QCOMPARE(image->styleSheet(), QString());
    } else {
        QCOMPARE(image->styleSheet(), kFailureStyle);
        QVERIFY(image->text().contains(QStringLiteral("color:#cccccc;\">Get Picture Failure</span>")));
    }
}

void TestScenceSelector::resizeRescalesPicture()
{
    EditorDataFolder folder;
    folder.writePicture(QStringLiteral("office.png"));
    ScenceSelector selector;
    selector.resize(300, 220);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    const auto* image = child<QLabel>(&selector, "m_labelScenceImage");
    selector.setScencePicture(folder.path("office.png"));
    const QSize before = image->pixmap()->size();

    selector.resize(360, 300);

    // Makes sure that the label really changed size. Otherwise the next check would also pass with
    // the old, unscaled pixmap.
    QVERIFY(image->size() != before);
    QCOMPARE(image->pixmap()->size(), image->size());
}

void TestScenceSelector::resizeBeforeAnyPictureShowsFailureFrame()
{
    ScenceSelector selector;
    const auto* image = child<QLabel>(&selector, "m_labelScenceImage");
    // The start text is #acacac and has no frame. After the first resize it turns #cccccc and
    // framed, so the colour tells the two states apart.
    QVERIFY(image->text().contains(QStringLiteral("color:#acacac;\">Get Picture Failure</span>")));
    QCOMPARE(image->styleSheet(), QString());

    selector.resize(320, 240);
    // A hidden widget gets its resize event only when it is shown, so the failure frame can be
    // checked only after this.
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));

    QCOMPARE(image->styleSheet(), kFailureStyle);
    QVERIFY(image->text().contains(QStringLiteral("color:#cccccc;\">Get Picture Failure</span>")));
}

QTEST_MAIN(TestScenceSelector)
#include "tst_scenceselector.moc"
