#pragma once

#include "Pantile/widgets/CellListWidget/CellListWidget.h"

// The scrolling list of device cards. A narrow list gives its cards room for
// their two-row layout, a wide one the height of a single row. The cards are as
// wide as the list's viewport, so the viewport's width decides. The arrow keys
// move from card to card; Enter or F2 asks to edit the current card's group,
// Delete to delete it.
class DeviceListWidget : public aptui::CellListWidget
{
    Q_OBJECT
public:
    explicit DeviceListWidget(QWidget* parent = nullptr);

    // The cell size that suits a card at the list's current width.
    QSize cellSize() const;

signals:
    void editRequested(int row);
    void deleteRequested(int row);

protected:
    // Receives the viewport's resizes, as for every scroll area.
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QSize cellSizeForWidth(int width);
};
