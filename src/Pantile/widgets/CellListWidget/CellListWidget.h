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
//
// The current row is the one the keyboard moves; a press on a cell makes its
// row current and gives the list the focus. The current row's cell carries the
// property "current", and "listFocused" while the list has the focus, for the
// cell and the skin to mark it. A row's text for screen readers comes from the
// row text function, asked when a reader asks, so cells far from view need none.
class PANTILE_EXPORT CellListWidget : public QListWidget
{
    Q_OBJECT
public:
    using CellFactory = std::function<QWidget*(int row)>;
    using RowText = std::function<QString(int row)>;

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
    void setRowText(const RowText& rowText);
    QString rowText(int row) const;

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    QListWidgetItem* newRow(const QSize& size) const;
    void markCell(QWidget* cell) const;

    QHash<const QWidget*, QListWidgetItem*> m_items;
    CellFactory m_factory;
    RowText m_rowText;
    // The cells the factory made; the list destroys them when their rows leave.
    QSet<const QWidget*> m_madeCells;
    bool m_releaseScheduled = false;
    // While a row is being inserted its cell is not set yet; the layout that
    // follows places every cell once.
    bool m_insertingRow = false;
};

} // namespace aptui
