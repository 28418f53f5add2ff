/*
 * Empties layouts and renews widget styles, ignoring null pointers.
 */
#include "Pantile/widgets/LayoutTools/LayoutTools.h"

#include <QLayout>
#include <QStyle>
#include <QWidget>

namespace ShareTools {

void clearLayout(QLayout* layout)
{
    if (!layout)
        return;
    // takeAt() gives up ownership of the item and returns null once the layout is empty, which
    // ends the loop.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

void clearLayout(std::initializer_list<QLayout*> layouts)
{
    for (QLayout* layout : layouts)
        clearLayout(layout);
}

void reloadStyle(QWidget* widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace ShareTools
