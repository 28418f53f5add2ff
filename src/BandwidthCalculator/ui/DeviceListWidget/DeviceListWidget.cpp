/*
 * Sizes the cards by the list's width and turns keys on the current card into signals. The size
 * asked for and the one set on a resize come from the same width rule; the list itself neither
 * edits nor deletes.
 */
#include "ui/DeviceListWidget/DeviceListWidget.h"

#include <QKeyEvent>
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
    // A width of 899 gives a height of 84, a width of 900 gives 60.
    return QSize(kCellWidth, width >= kOneRowWidth ? kOneRowCellHeight : kTwoRowCellHeight);
}

void DeviceListWidget::resizeEvent(QResizeEvent* event)
{
    setSizeHint(cellSizeForWidth(event->size().width()));
    aptui::CellListWidget::resizeEvent(event);
}

void DeviceListWidget::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    // The keypad's Enter carries KeypadModifier, so that flag is masked out. With Ctrl, Shift or
    // Alt held, or without a current row, the key goes to the base list.
    if (row >= 0 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            emit editRequested(row);
            return;
        case Qt::Key_Delete:
            emit deleteRequested(row);
            return;
        default:
            break;
        }
    }
    aptui::CellListWidget::keyPressEvent(event);
}
