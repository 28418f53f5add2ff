/*
 * Exercises the toolkit's widgets through their public calls and simulated mouse clicks, and
 * compares the state they report with what is expected. Each test builds its widget on the stack,
 * so no state passes from one test to the next. The cell tests depend on the event loop: a removed
 * cell leaves the list at once but is destroyed only when events are processed. The validator and
 * language tests are table-driven, with their cases kept apart from the checking code.
 */
#include "Pantile/widgets/CellListWidget/CellListWidget.h"
#include "Pantile/widgets/DialogAbout/DialogAbout.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "Pantile/widgets/Switch/Switch.h"
#include "Pantile/widgets/ToolMainWindow/ToolMainWindow.h"
#include "support/ModalAnswer.h"

#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A cell whose own button asks the list to remove it, as a device card does.
class SelfRemovingCell : public QWidget
{
public:
    SelfRemovingCell(aptui::CellListWidget* list, int number)
        : m_button(new QPushButton(QString::number(number), this))
    {
        new QVBoxLayout(this);
        layout()->addWidget(m_button);
        // Passing this as the context ends the connection with the cell. The list is held as a
        // plain pointer, so it must outlive any click on the button.
        QObject::connect(m_button, &QPushButton::clicked, this, [this, list] {
            list->removeCell(this);
            // Still alive while its own click is being delivered.
            m_button->setText(QStringLiteral("removed"));
        });
    }

    QPushButton* button() const { return m_button; }

private:
    QPushButton* m_button;
};
} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. A slot whose
// name ends in _data is not a test itself: it fills the rows for the slot of the same name, which
// then runs once per row.
class TestToolkitWidgets : public QObject
{
    Q_OBJECT

private slots:
    void cellsKeepDisplayOrderAndSizes();
    void cellRemovingItselfIsDeletedLater();
    void clearingDeletesEveryCellLater();
    void validatorRefusesNumbersAboveTheMaximum_data();
    void validatorRefusesNumbersAboveTheMaximum();
    void switchReportsEachPosition();
    void coverToleratesRepeatedRemoval();
    void aboutBoxLanguageChoice_data();
    void aboutBoxLanguageChoice();
};

void TestToolkitWidgets::cellsKeepDisplayOrderAndSizes()
{
    aptui::CellListWidget list;
    auto* first = new QWidget;
    auto* second = new QWidget;
    QVERIFY(list.addCell(first, QSize(50, 84)));
    QVERIFY(list.addCell(second, QSize(50, 84)));
    // Adding a widget that is already a cell must be refused, and the comparison below shows that
    // no second entry was made.
    QVERIFY(!list.addCell(first, QSize(50, 84)));
    QCOMPARE(list.cellList(), (QList<QWidget*>{first, second}));
    // The new size must reach cells that are already in the list: both were added at height 84 and
    // must now report 60.
    list.setSizeHint(QSize(50, 60));
    QCOMPARE(list.item(0)->sizeHint(), QSize(50, 60));
    QCOMPARE(list.item(1)->sizeHint(), QSize(50, 60));
}

void TestToolkitWidgets::cellRemovingItselfIsDeletedLater()
{
    aptui::CellListWidget list;
    list.resize(300, 300);
    auto* cell = new SelfRemovingCell(&list, 1);
    list.addCell(cell, QSize(50, 60));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // QPointer turns null when the cell is destroyed, so the test can ask about the cell without
    // touching freed memory.
    QPointer<SelfRemovingCell> watched(cell);
    QTest::mouseClick(cell->button(), Qt::LeftButton);
    QVERIFY(list.cellList().isEmpty());
    // The order of these checks matters: the cell must still exist straight after the click, and
    // QTRY_VERIFY then runs the event loop until the deferred deletion has happened.
    QVERIFY(watched);
    QTRY_VERIFY(!watched);
}

void TestToolkitWidgets::clearingDeletesEveryCellLater()
{
    aptui::CellListWidget list;
    QList<QPointer<QWidget>> cells;
    for (int number = 0; number < 3; ++number) {
        auto* cell = new QWidget;
        cells.append(cell);
        list.addCell(cell, QSize(50, 60));
    }
    list.clearCell();
    QCOMPARE(list.count(), 0);
    QVERIFY(list.cellList().isEmpty());
    QTRY_VERIFY(std::all_of(cells.cbegin(), cells.cend(), [](const QPointer<QWidget>& cell) { return !cell; }));
}

void TestToolkitWidgets::validatorRefusesNumbersAboveTheMaximum_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::newRow("maximum") << "204800" << int(QValidator::Acceptable);
    // 204801 has six digits, as 204800 has, so a check on length alone would let it through.
    QTest::newRow("one above the maximum, same length") << "204801" << int(QValidator::Invalid);
    QTest::newRow("longer than the maximum") << "2048000" << int(QValidator::Invalid);
    // 2048 begins 204800 but also lies within 0 to 204800 itself, hence Acceptable and not
    // Intermediate.
    QTest::newRow("prefix of an allowed number") << "2048" << int(QValidator::Acceptable);
    // Empty input is unfinished, not wrong; refusing it would keep a user from clearing the field
    // to type a new number.
    QTest::newRow("empty") << "" << int(QValidator::Intermediate);
    QTest::newRow("letters") << "abc" << int(QValidator::Invalid);
}

void TestToolkitWidgets::validatorRefusesNumbersAboveTheMaximum()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    aptui::IntValidator validator(0, 204800);
    // validate() takes the text and the position by non-const reference, so both must be
    // variables.
    int position = input.size();
    QCOMPARE(int(validator.validate(input, position)), state);
}

void TestToolkitWidgets::switchReportsEachPosition()
{
    aptui::Switch toggle;
    toggle.setOnText(QStringLiteral("PAL"));
    toggle.setOffText(QStringLiteral("NTSC"));
    // The switch is never shown, so it gets its size here; a click without a position lands in the
    // middle of the widget.
    toggle.resize(84, 24);
    QSignalSpy on(&toggle, &aptui::Switch::signalON);
    QSignalSpy off(&toggle, &aptui::Switch::signalOFF);
    QVERIFY(toggle.isOn());
    QTest::mouseClick(&toggle, Qt::LeftButton);
    QVERIFY(!toggle.isOn());
    QTest::mouseClick(&toggle, Qt::LeftButton);
    // Two clicks from the initial on position go off, then on, so each signal must have come
    // exactly once.
    QCOMPARE(off.count(), 1);
    QCOMPARE(on.count(), 1);
    QVERIFY(toggle.isOn());
}

void TestToolkitWidgets::coverToleratesRepeatedRemoval()
{
    aptui::ToolMainWindow window;
    window.resize(800, 600);
    window.show();
    QVERIFY(!window.isCovered());
    window.enableCover();
    QVERIFY(window.isCovered());
    window.disableCover();
    // The second call finds no cover left to remove and must change nothing.
    window.disableCover();
    QVERIFY(!window.isCovered());
    window.setCover(true);
    QVERIFY(window.isCovered());
    window.setCover(false);
    QVERIFY(!window.isCovered());
}

void TestToolkitWidgets::aboutBoxLanguageChoice_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("clicks");
    // Holds the numbers the signal should report, in click order: 0 for English, 1 for Chinese.
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("finallyShown");

    QTest::newRow("English shown, Chinese clicked") << 0 << QStringList{"中文"} << QList<int>{1} << 1;
    QTest::newRow("Chinese shown, English clicked") << 1 << QStringList{"English"} << QList<int>{0} << 0;
    // Clicking the checked button must neither uncheck it nor send a signal, so the expected list
    // is empty.
    QTest::newRow("the language shown clicked again stays chosen") << 0 << QStringList{"English", "English"}
                                                                   << QList<int>{} << 0;
    QTest::newRow("there and back") << 0 << QStringList{"中文", "English"} << QList<int>{1, 0} << 0;
    // 9 equals neither 0 nor 1, so both buttons are expected to start unchecked.
    QTest::newRow("a language without a button shows none, either can be chosen")
        << 9 << QStringList{"中文"} << QList<int>{1} << 1;
}

// Each language is named in its own words, whatever the language of the texts.
void TestToolkitWidgets::aboutBoxLanguageChoice()
{
    QFETCH(int, shown);
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, chosen);
    QFETCH(int, finallyShown);

    aptui::DialogAbout about;
    about.setLanguageChoice(shown);
    about.show();
    // The buttons are looked up by object name, and a name that is not found gives null, so
    // renaming them in the dialog means changing these lines too.
    auto* english = about.findChild<QRadioButton*>(QStringLiteral("m_radioEnglish"));
    auto* chinese = about.findChild<QRadioButton*>(QStringLiteral("m_radioChinese"));
    QCOMPARE(english->text(), QStringLiteral("English"));
    QCOMPARE(chinese->text(), QStringLiteral("中文"));
    QCOMPARE(english->isChecked(), shown == 0);
    QCOMPARE(chinese->isChecked(), shown == 1);

    QList<int> reported;
    // Connected only after the initial choice is set, so that the list records just what the
    // clicks cause.
    connect(&about, &aptui::DialogAbout::signalLanguageChosen, [&reported](int language) { reported << language; });
    for (const QString& click : qAsConst(clicks))
        QTest::mouseClick(click == QLatin1String("English") ? english : chinese, Qt::LeftButton);

    QCOMPARE(reported, chosen);
    QCOMPARE(about.languageChoice(), finallyShown);
    QCOMPARE(english->isChecked(), finallyShown == 0);
    QCOMPARE(chinese->isChecked(), finallyShown == 1);
}

// Supplies a main() that creates the QApplication widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestToolkitWidgets)
#include "tst_toolkitwidgets.moc"
