#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QHash>
#include <QListWidget>
#include <QSet>

#include <functional>

namespace aptui {

// A list whose rows are widgets ("cells"). Cells are owned by the list; a removed
// cell is deleted later, once the event it may be handling has been delivered.
//
// In a list of rows from top to bottom (the default), only the cells in view are
// shown, placed exactly where Qt places a row's widget; the others are hidden
// until they scroll into view. Qt itself shows and places every row's widget on
// each layout of the list, which made adding a cell to a list of a thousand cost
// several times as much as to a short one. Rows of a cell list are never hidden.
//
// Rows may also be added without a cell: a factory then makes the cell of such
// a row when the row comes near the view, and the list destroys it again once
// the row has left. A long list thus holds widgets only for the rows a user
// can see, whatever its length.
class PANTILE_EXPORT CellListWidget : public QListWidget
{
    Q_OBJECT
public:
    using CellFactory = std::function<QWidget*(int row)>;

    explicit CellListWidget(QWidget* parent = nullptr);

    // Appends the cell as the last row, of the given size hint.
    bool addCell(QWidget* cell, const QSize& size);
    void removeCell(QWidget* cell);
    void clearCell();
    // The cells in display order.
    QList<QWidget*> cellList() const;
    // Gives every row the size hint.
    void setSizeHint(const QSize& size);

    void setCellFactory(const CellFactory& factory);
    // Rows whose cells the factory makes when they come near the view.
    void insertRows(int row, int count, const QSize& size);
    // Removes the rows with their cells.
    void removeRows(int row, int count);
    // The cell of the row; null while the row has none.
    QWidget* cellAt(int row) const;

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct RowRange
    {
        int first = 0;
        int last = -1;
    };

    bool isOneColumnOfRows() const;
    RowRange rowsWithin(int height) const;
    RowRange rowsNearView() const;
    void makeCellsNearView();
    void releaseCellsAwayFromView();
    void attachCell(QListWidgetItem* item, QWidget* cell);
    void releaseCell(QWidget* cell);
    void placeCellsInView();

    QHash<const QWidget*, QListWidgetItem*> m_items;
    CellFactory m_factory;
    // The cells the factory made; the list destroys them when their rows leave.
    QSet<const QWidget*> m_madeCells;
    bool m_releaseScheduled = false;
    // While a row is being inserted its cell is not set yet; the layout that
    // follows places every cell once.
    bool m_insertingRow = false;
};

} // namespace aptui
