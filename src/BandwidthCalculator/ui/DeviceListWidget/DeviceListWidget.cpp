#include "ui/DeviceListWidget/DeviceListWidget.h"

#include <QResizeEvent>

namespace {
// From this width on a card shows its details in one row.
constexpr int kOneRowWidth = 900;
constexpr int kCellWidth = 50;
constexpr int kOneRowCellHeight = 60;
constexpr int kTwoRowCellHeight = 84;
} // namespace

DeviceListWidget::DeviceListWidget(QWidget* parent)
    : aptui::CellListWidget(parent)
{
}

QSize DeviceListWidget::cellSize() const
{
    return cellSizeForWidth(viewport()->width());
}

QSize DeviceListWidget::cellSizeForWidth(int width)
{
    return QSize(kCellWidth, width >= kOneRowWidth ? kOneRowCellHeight : kTwoRowCellHeight);
}

void DeviceListWidget::resizeEvent(QResizeEvent* event)
{
    setSizeHint(cellSizeForWidth(event->size().width()));
    aptui::CellListWidget::resizeEvent(event);
}
