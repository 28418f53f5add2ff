/*
 * Compares the cell list with a plain QListWidget that serves as the model of correct placement.
 * Both lists get the same size, the same 60 rows and then the same action from the data table,
 * such as scrolling, removing or resizing. Afterwards scroll position, row count and, row by row,
 * visibility and geometry have to agree. The helpers always change both lists together, since one
 * step done to a single list would make the comparison meaningless.
 */
#include "Pantile/widgets/CellListWidget/CellListWidget.h"

#include <QtTest>

#include <QListWidget>
#include <QScrollBar>

#include <functional>

namespace {

// 60 rows of 60 pixels make 3600 pixels in a list 300 high, so only a handful of cells is in view
// at a time.
constexpr int kCells = 60;
const QSize kCellSize(50, 60);
const QSize kListSize(400, 300);

// What happens to both lists of a case: the cell list and a plain list of Qt's
// that gets the same rows, sizes and scroll position.
using ListAction = std::function<void(aptui::CellListWidget& cells, QListWidget& reference)>;

void addRows(aptui::CellListWidget& cells, QListWidget& reference, int count, const QSize& size)
{
    for (int row = 0; row < count; ++row) {
        cells.addCell(new QWidget, size);
        auto* item = new QListWidgetItem;
        item->setSizeHint(size);
        item->setFlags(Qt::ItemIsEnabled);
        reference.addItem(item);
        // The item must be in the list before it can be given a widget. The list then owns both
        // the item and the widget.
        reference.setItemWidget(item, new QWidget);
    }
}

void scrollBoth(aptui::CellListWidget& cells, QListWidget& reference, double share)
{
    // Taken from the cell list's range and given to both. If the ranges differed, the reference
    // could cut the value to its own, and the comparison of the scroll positions would show it.
    const int value = static_cast<int>(cells.verticalScrollBar()->maximum() * share);
    cells.verticalScrollBar()->setValue(value);
    reference.verticalScrollBar()->setValue(value);
}

void removeRow(aptui::CellListWidget& cells, QListWidget& reference, int row)
{
    cells.removeCell(cells.cellList().at(row));
    // takeItem() hands the item back to the caller, who has to delete it.
    delete reference.takeItem(row);
}

// Qt's own list, configured as a cell list configures itself.
void configureLikeACellList(QListWidget& list)
{
    list.setSelectionMode(QAbstractItemView::NoSelection);
    // By default a list scrolls by rows and its bar counts rows; only in pixels can the two values
    // be compared and rows be cut by the view's edge.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setResizeMode(QListView::Adjust);
}

} // namespace

// Lets the test table carry the action in a column. It has to stand outside the unnamed namespace
// and before the first use of the type.
Q_DECLARE_METATYPE(ListAction)

class TestCellListInView : public QObject
{
    Q_OBJECT

private slots:
    void cellsInViewSitWhereQtPutsRowWidgets_data();
    void cellsInViewSitWhereQtPutsRowWidgets();
};

void TestCellListInView::cellsInViewSitWhereQtPutsRowWidgets_data()
{
    QTest::addColumn<ListAction>("action");

    // Nothing beyond the first filling. The lambda is wrapped in ListAction because the type of
    // the value has to match that of the column.
    QTest::newRow("rows appended past the view") << ListAction([](aptui::CellListWidget&, QListWidget&) {});
    QTest::newRow("scrolled to the middle") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        scrollBoth(cells, reference, 0.5);
    });
    QTest::newRow("scrolled to the end and back a little") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        scrollBoth(cells, reference, 1.0);
        scrollBoth(cells, reference, 0.93);
    });
    QTest::newRow("a cell in view removed") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        scrollBoth(cells, reference, 0.5);
        // At half the range the view starts near pixel 1650, and row 30 begins at 30 x 60 = 1800,
        // so the removed cell is one on show.
        removeRow(cells, reference, kCells / 2);
    });
    QTest::newRow("first cell removed at the end of the list") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        scrollBoth(cells, reference, 1.0);
        // The content gets 60 pixels shorter while the bar is at its maximum, so the scroll
        // position has to move back as well.
        removeRow(cells, reference, 0);
    });
    QTest::newRow("cells added while scrolled to the middle") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        scrollBoth(cells, reference, 0.5);
        addRows(cells, reference, 5, kCellSize);
    });
    QTest::newRow("taller cells added") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        addRows(cells, reference, 5, QSize(50, 84));
        scrollBoth(cells, reference, 1.0);
    });
    QTest::newRow("every row made taller") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        scrollBoth(cells, reference, 0.5);
        // One call changes all cells, while the plain list needs the new size on each item.
        cells.setSizeHint(QSize(50, 84));
        for (int row = 0; row < reference.count(); ++row)
            reference.item(row)->setSizeHint(QSize(50, 84));
    });
    QTest::newRow("narrowed and made taller") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        scrollBoth(cells, reference, 0.3);
        cells.resize(250, 500);
        reference.resize(250, 500);
    });
    QTest::newRow("cleared and filled again") << ListAction([](aptui::CellListWidget& cells, QListWidget& reference) {
        scrollBoth(cells, reference, 0.5);
        cells.clearCell();
        reference.clear();
        // Ten rows make 600 pixels, still more than the view, so some cells have to be hidden
        // again.
        addRows(cells, reference, 10, kCellSize);
    });
}

// Every cell whose row reaches into the view is shown exactly where Qt shows a
// row's widget; the others are hidden. The scroll positions are compared too,
// since the rows are laid out alike only if the lists scroll alike.
void TestCellListInView::cellsInViewSitWhereQtPutsRowWidgets()
{
    QFETCH(ListAction, action);
    aptui::CellListWidget cells;
    QListWidget reference;
    configureLikeACellList(reference);
    for (QListWidget* list : {static_cast<QListWidget*>(&cells), &reference}) {
        list->resize(kListSize);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
    }
    addRows(cells, reference, kCells, kCellSize);
    // Item views put off their layout, so without this the action could still meet scroll ranges
    // from before the rows were added.
    QCoreApplication::processEvents();

    action(cells, reference);
    QCoreApplication::processEvents();

    QCOMPARE(cells.verticalScrollBar()->value(), reference.verticalScrollBar()->value());
    QCOMPARE(cells.count(), reference.count());
    const QList<QWidget*> cellWidgets = cells.cellList();
    int shown = 0;
    for (int row = 0; row < cells.count(); ++row) {
        QWidget* cell = cellWidgets.at(row);
        QWidget* rowWidget = reference.itemWidget(reference.item(row));
        // Item widgets are placed in viewport coordinates, so the viewport's own rectangle is the
        // measure. A row that only touches the edge does not count as in view.
        const bool inView = rowWidget->geometry().intersects(reference.viewport()->rect());
        QCOMPARE(cell->isVisible(), inView);
        if (inView) {
            QCOMPARE(cell->geometry(), rowWidget->geometry());
            ++shown;
        }
    }
    // Guards against a comparison in which no row was in view and the geometry was never checked.
    QVERIFY(shown > 0);
}

QTEST_MAIN(TestCellListInView)
#include "tst_celllistinview.moc"
