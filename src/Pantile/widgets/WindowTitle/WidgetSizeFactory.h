#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QSize>
#include <QWidget>

namespace aptui {

// The sizes a window may take when it returns from the maximised state: at least
// the restore size and at most the second size.
class PANTILE_EXPORT WidgetSizeFactory
{
public:
    void setRestoreSize(const QSize& restoreSize, const QSize& secondSize);
    QSize restoreSize() const;
    QSize secondSize() const;

    // Keeps the window's normal size within the two sizes.
    void applyTo(QWidget* window) const;

private:
    QSize m_restoreSize;
    QSize m_secondSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

} // namespace aptui
