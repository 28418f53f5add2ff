/*
 * Holds a lower and an upper size and clamps a window's current size between them on request.
 */
#include "Pantile/widgets/WindowTitle/WidgetSizeFactory.h"

#include <QWidget>

namespace aptui {

void WidgetSizeFactory::setRestoreSize(const QSize& restoreSize, const QSize& secondSize)
{
    m_restoreSize = restoreSize;
    m_secondSize = secondSize;
}

QSize WidgetSizeFactory::restoreSize() const
{
    return m_restoreSize;
}

QSize WidgetSizeFactory::secondSize() const
{
    return m_secondSize;
}

void WidgetSizeFactory::applyTo(QWidget* window) const
{
    // Width and height are clamped separately: 800x900 with a restore size of 1000x600 becomes
    // 1000x900. The second size is applied last, so it wins if the two conflict.
    const QSize size = window->size().expandedTo(m_restoreSize).boundedTo(m_secondSize);
    if (size != window->size())
        window->resize(size);
}

} // namespace aptui
