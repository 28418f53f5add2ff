#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QObject>
#include <QPoint>

class QWidget;

namespace aptui {

// Lets the user move a frameless top-level window by dragging one of its widgets
// (a title bar). The window system moves the window where it can; elsewhere (no
// window manager) the window follows the mouse.
class PANTILE_EXPORT WindowDragger : public QObject
{
    Q_OBJECT
public:
    // Installs itself on the handle; it is deleted with it.
    explicit WindowDragger(QWidget* handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_handle;
    bool m_dragging = false;
    QPoint m_offset;
};

// Shows a window maximised when it is not, else restores it.
PANTILE_EXPORT void toggleMaximized(QWidget* window);

} // namespace aptui
