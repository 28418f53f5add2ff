#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QHash>
#include <QListWidget>

namespace aptui {

// A list whose rows are widgets ("cells"). Cells are owned by the list; a removed
// cell is deleted later, once the event it may be handling has been delivered.
class PANTILE_EXPORT CellListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CellListWidget(QWidget* parent = nullptr);

    // Appends the cell as the last row, of the given size hint.
    bool addCell(QWidget* cell, const QSize& size);
    void removeCell(QWidget* cell);
    void clearCell();
    // The cells in display order.
    QList<QWidget*> cellList() const;
    // Gives every row the size hint.
    void setSizeHint(const QSize& size);

private:
    QHash<const QWidget*, QListWidgetItem*> m_items;
};

} // namespace aptui
