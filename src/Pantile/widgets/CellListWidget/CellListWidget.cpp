#include "Pantile/widgets/CellListWidget/CellListWidget.h"

#include <QScopedValueRollback>
#include <QSet>

namespace aptui {

CellListWidget::CellListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
}

bool CellListWidget::addCell(QWidget* cell, const QSize& size)
{
    if (!cell || m_items.contains(cell))
        return false;
    auto* item = new QListWidgetItem;
    item->setSizeHint(size);
    item->setFlags(Qt::ItemIsEnabled);
    {
        const QScopedValueRollback<bool> inserting(m_insertingRow, true);
        addItem(item);
    }
    m_items.insert(cell, item);
    setItemWidget(item, cell);
    executeDelayedItemsLayout();
    return true;
}

void CellListWidget::removeCell(QWidget* cell)
{
    QListWidgetItem* item = m_items.take(cell);
    if (!item)
        return;
    removeItemWidget(item);
    delete item;
    cell->hide();
    cell->deleteLater();
}

void CellListWidget::clearCell()
{
    const QList<QWidget*> cells = cellList();
    for (QWidget* cell : cells) {
        removeItemWidget(m_items.take(cell));
        cell->hide();
        cell->deleteLater();
    }
    clear();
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
    placeCellsInView();
}

// Scrolling moves every cell with the viewport; the cells that come into view
// are shown and those that leave it hidden.
void CellListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    if (isOneColumnOfRows())
        placeCellsInView();
}

bool CellListWidget::isOneColumnOfRows() const
{
    return viewMode() == QListView::ListMode && flow() == QListView::TopToBottom && !isWrapping();
}

// The rows follow each other downwards, so the first row in view is found by
// halving and the others follow it until one starts below the viewport.
CellListWidget::RowRange CellListWidget::rowsInView() const
{
    const int viewHeight = viewport()->height();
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
// the row's delegate to the row's rectangle in the view's options.
void CellListWidget::placeCellsInView()
{
    QSet<const QObject*> inView;
    const RowRange rows = rowsInView();
    QStyleOptionViewItem option = viewOptions();
    for (int row = rows.first; row <= rows.last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        QWidget* cell = indexWidget(index);
        option.rect = visualRect(index);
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

} // namespace aptui
