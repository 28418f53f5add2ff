#include "Pantile/widgets/CellListWidget/CellListWidget.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "Pantile/widgets/Switch/Switch.h"
#include "Pantile/widgets/ToolMainWindow/ToolMainWindow.h"
#include "support/ModalAnswer.h"

#include <QPointer>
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
};

void TestToolkitWidgets::cellsKeepDisplayOrderAndSizes()
{
    aptui::CellListWidget list;
    auto* first = new QWidget;
    auto* second = new QWidget;
    QVERIFY(list.addCell(first, QSize(50, 84)));
    QVERIFY(list.addCell(second, QSize(50, 84)));
    QVERIFY(!list.addCell(first, QSize(50, 84)));
    QCOMPARE(list.cellList(), (QList<QWidget*>{first, second}));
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

    QPointer<SelfRemovingCell> watched(cell);
    QTest::mouseClick(cell->button(), Qt::LeftButton);
    QVERIFY(list.cellList().isEmpty());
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
    QTest::newRow("one above the maximum, same length") << "204801" << int(QValidator::Invalid);
    QTest::newRow("longer than the maximum") << "2048000" << int(QValidator::Invalid);
    QTest::newRow("prefix of an allowed number") << "2048" << int(QValidator::Acceptable);
    QTest::newRow("empty") << "" << int(QValidator::Intermediate);
    QTest::newRow("letters") << "abc" << int(QValidator::Invalid);
}

void TestToolkitWidgets::validatorRefusesNumbersAboveTheMaximum()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    aptui::IntValidator validator(0, 204800);
    int position = input.size();
    QCOMPARE(int(validator.validate(input, position)), state);
}

void TestToolkitWidgets::switchReportsEachPosition()
{
    aptui::Switch toggle;
    toggle.setOnText(QStringLiteral("PAL"));
    toggle.setOffText(QStringLiteral("NTSC"));
    toggle.resize(84, 24);
    QSignalSpy on(&toggle, &aptui::Switch::signalON);
    QSignalSpy off(&toggle, &aptui::Switch::signalOFF);
    QVERIFY(toggle.isOn());
    QTest::mouseClick(&toggle, Qt::LeftButton);
    QVERIFY(!toggle.isOn());
    QTest::mouseClick(&toggle, Qt::LeftButton);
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
    window.disableCover();
    QVERIFY(!window.isCovered());
    window.setCover(true);
    QVERIFY(window.isCovered());
    window.setCover(false);
    QVERIFY(!window.isCovered());
}

QTEST_MAIN(TestToolkitWidgets)
#include "tst_toolkitwidgets.moc"
