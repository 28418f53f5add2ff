#include "Pantile/widgets/CellListWidget/CellListWidget.h"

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
    auto* item = new QListWidgetItem(this);
    item->setSizeHint(size);
    item->setFlags(Qt::ItemIsEnabled);
    setItemWidget(item, cell);
    m_items.insert(cell, item);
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

} // namespace aptui
