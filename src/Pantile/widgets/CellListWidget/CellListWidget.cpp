#include "Pantile/widgets/CellListWidget/CellListWidget.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>

namespace aptui {

namespace {
// A list that was never laid out has a tiny viewport. Cells are made for at
// least this height of the list, so that a list filled before it is first
// shown has its first cells at once.
constexpr int kLeastMadeHeight = 600;

// A row whose text for screen readers its list gives when a reader asks.
class CellRow : public QListWidgetItem
{
public:
    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleTextRole) {
            if (auto* list = qobject_cast<const CellListWidget*>(listWidget()))
                return list->rowText(list->row(this));
        }
        return QListWidgetItem::data(role);
    }
};

bool setChangedProperty(QWidget* widget, const char* name, bool value)
{
    if (widget->property(name).toBool() == value)
        return false;
    widget->setProperty(name, value);
    return true;
}
} // namespace

CellListWidget::CellListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setProperty("marksOwnFocus", true);
}

bool CellListWidget::addCell(QWidget* cell, const QSize& size)
{
    if (!cell || m_items.contains(cell))
        return false;
    QListWidgetItem* item = newRow(size);
    {
        const QScopedValueRollback<bool> inserting(m_insertingRow, true);
        addItem(item);
    }
    attachCell(item, cell);
    executeDelayedItemsLayout();
    return true;
}

void CellListWidget::removeCell(QWidget* cell)
{
    QListWidgetItem* item = m_items.value(cell);
    if (!item)
        return;
    releaseCell(cell);
    delete item;
}

void CellListWidget::clearCell()
{
    removeRows(0, count());
}

void CellListWidget::setCellFactory(const CellFactory& factory)
{
    m_factory = factory;
}

void CellListWidget::insertRows(int row, int count, const QSize& size)
{
    {
        const QScopedValueRollback<bool> inserting(m_insertingRow, true);
        for (int offset = 0; offset < count; ++offset)
            insertItem(row + offset, newRow(size));
    }
    executeDelayedItemsLayout();
}

// The rows go in one model change: taken one by one, each row would move the
// view's rows and persistent indexes below it again.
void CellListWidget::removeRows(int row, int count)
{
    for (int offset = 0; offset < count; ++offset) {
        if (QWidget* cell = cellAt(row + offset))
            releaseCell(cell);
    }
    model()->removeRows(row, count);
}

QWidget* CellListWidget::cellAt(int row) const
{
    QListWidgetItem* rowItem = item(row);
    return rowItem ? itemWidget(rowItem) : nullptr;
}

void CellListWidget::setRowText(const RowText& rowText)
{
    m_rowText = rowText;
}

QString CellListWidget::rowText(int row) const
{
    return m_rowText && row >= 0 && row < count() ? m_rowText(row) : QString();
}

QListWidgetItem* CellListWidget::newRow(const QSize& size) const
{
    auto* item = new CellRow;
    item->setSizeHint(size);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QList<QWidget*> CellListWidget::cellList() const
{
    QList<QWidget*> cells;
    cells.reserve(count());
    for (int row = 0; row < count(); ++row) {
        if (QWidget* cell = itemWidget(item(row)))
            cells.append(cell);
    }
    return cells;
}

void CellListWidget::setSizeHint(const QSize& size)
{
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(size);
}

void CellListWidget::updateEditorGeometries()
{
    if (m_insertingRow)
        return;
    if (!isOneColumnOfRows()) {
        QListWidget::updateEditorGeometries();
        return;
    }
    executeDelayedItemsLayout();
    makeCellsNearView();
    placeCellsInView();
}

void CellListWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListWidget::currentChanged(current, previous);
    for (const QModelIndex& index : {previous, current}) {
        if (QWidget* cell = index.isValid() ? cellAt(index.row()) : nullptr)
            markCell(cell);
    }
}

void CellListWidget::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    if (QWidget* cell = cellAt(currentRow()))
        markCell(cell);
}

void CellListWidget::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    if (QWidget* cell = cellAt(currentRow()))
        markCell(cell);
}

bool CellListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (QListWidgetItem* row = m_items.value(static_cast<QWidget*>(watched))) {
            setCurrentItem(row);
            setFocus(Qt::MouseFocusReason);
        }
    }
    return QListWidget::eventFilter(watched, event);
}

// The skin may shade a cell by these properties, so a change polishes it again.
void CellListWidget::markCell(QWidget* cell) const
{
    const QListWidgetItem* row = m_items.value(cell);
    const bool current = row && row == currentItem();
    const bool currentChanged = setChangedProperty(cell, "current", current);
    const bool focusChanged = setChangedProperty(cell, "listFocused", current && hasFocus());
    if (!currentChanged && !focusChanged)
        return;
    cell->style()->unpolish(cell);
    cell->style()->polish(cell);
    cell->update();
}

// Scrolling moves every cell with the viewport; the cells that come into view
// are shown and those that leave it hidden.
void CellListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    if (isOneColumnOfRows()) {
        makeCellsNearView();
        placeCellsInView();
    }
}

bool CellListWidget::isOneColumnOfRows() const
{
    return viewMode() == QListView::ListMode && flow() == QListView::TopToBottom && !isWrapping();
}

// The rows follow each other downwards, so the first row in view is found by
// halving and the others follow it until one starts below the viewport.
CellListWidget::RowRange CellListWidget::rowsWithin(int viewHeight) const
{
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (visualItemRect(item(middle)).bottom() < 0)
            low = middle + 1;
        else
            high = middle;
    }
    RowRange rows;
    rows.first = low;
    rows.last = low - 1;
    while (rows.last + 1 < count() && visualItemRect(item(rows.last + 1)).top() < viewHeight)
        ++rows.last;
    return rows;
}

// Each cell in view is placed as Qt places a row's widget: shown, then fitted by
// the row's delegate to the row's rectangle in the view's options. A row is as
// wide as the viewport: the view keeps the width of a wider viewport for its
// rows once it shrinks again.
void CellListWidget::placeCellsInView()
{
    QSet<const QObject*> inView;
    const RowRange rows = rowsWithin(viewport()->height());
    QStyleOptionViewItem option = viewOptions();
    for (int row = rows.first; row <= rows.last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        QWidget* cell = indexWidget(index);
        option.rect = visualRect(index);
        option.rect.setWidth(viewport()->width() - option.rect.x());
        if (!cell || !option.rect.isValid())
            continue;
        cell->show();
        if (QAbstractItemDelegate* delegate = itemDelegate(index))
            delegate->updateEditorGeometry(cell, option, index);
        inView.insert(cell);
    }

    const QObjectList children = viewport()->children();
    for (QObject* child : children) {
        if (inView.contains(child) || !child->isWidgetType())
            continue;
        auto* cell = static_cast<QWidget*>(child);
        if (!cell->isHidden() && m_items.contains(cell))
            cell->hide();
    }
}

// The factory's cells exist for the rows in view and a little below. Cells
// that are no longer near the view go once the list has settled: while rows
// are being removed the view's geometry of the others is not yet up to date.
void CellListWidget::makeCellsNearView()
{
    if (!m_factory)
        return;
    const RowRange rows = rowsNearView();
    for (int row = rows.first; row <= rows.last; ++row) {
        QListWidgetItem* rowItem = item(row);
        if (itemWidget(rowItem))
            continue;
        QWidget* cell = m_factory(row);
        attachCell(rowItem, cell);
        m_madeCells.insert(cell);
    }
    if (m_madeCells.size() > rows.last - rows.first + 1 && !m_releaseScheduled) {
        m_releaseScheduled = true;
        QTimer::singleShot(0, this, &CellListWidget::releaseCellsAwayFromView);
    }
}

void CellListWidget::releaseCellsAwayFromView()
{
    m_releaseScheduled = false;
    executeDelayedItemsLayout();
    const RowRange rows = rowsNearView();
    QSet<const QWidget*> nearView;
    for (int row = rows.first; row <= rows.last; ++row)
        nearView.insert(itemWidget(item(row)));
    const QSet<const QWidget*> madeCells = m_madeCells;
    for (const QWidget* cell : madeCells) {
        if (!nearView.contains(cell))
            releaseCell(const_cast<QWidget*>(cell));
    }
}

CellListWidget::RowRange CellListWidget::rowsNearView() const
{
    return rowsWithin(qMax(viewport()->height(), kLeastMadeHeight));
}

void CellListWidget::attachCell(QListWidgetItem* item, QWidget* cell)
{
    m_items.insert(cell, item);
    setItemWidget(item, cell);
    cell->installEventFilter(this);
    markCell(cell);
}

// The cell may be handling the event that removes it, so it goes later.
void CellListWidget::releaseCell(QWidget* cell)
{
    QListWidgetItem* item = m_items.take(cell);
    m_madeCells.remove(cell);
    if (item)
        removeItemWidget(item);
    cell->hide();
    cell->deleteLater();
}

} // namespace aptui
