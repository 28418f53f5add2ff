/*
 * Turns left-button drags on a handle widget into moves of its top-level window. A press first
 * asks the window system to do the move; if that is declined, the drag flag and offset carry the
 * state through mouse moves until release. A double click toggles the maximised state instead.
 */
#include "Pantile/widgets/WindowDragger/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace aptui {

WindowDragger::WindowDragger(QWidget* handle)
    : QObject(handle)
    , m_handle(handle)
{
    handle->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_handle)
        return false;
    QWidget* window = m_handle->window();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || window->isMaximized())
            return false;
        QWindow* handle = window->windowHandle();
        if (handle && handle->startSystemMove())
            return true;
        m_dragging = true;
        // The offset stays fixed for the whole drag: pressed at (110, 220) with the frame at (100,
        // 200) it is (10, 20), so a pointer at (150, 260) puts the window at (140, 240).
        m_offset = mouse->globalPos() - window->frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            window->move(static_cast<QMouseEvent*>(event)->globalPos() - m_offset);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return false;
    case QEvent::MouseButtonDblClick:
        // Qt::Dialog contains the bit of Qt::Window, so a plain window matches it in part; the
        // whole value has to be compared.
        if (window->isWindow() && (window->windowFlags() & Qt::Dialog) != Qt::Dialog) {
            toggleMaximized(window);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void toggleMaximized(QWidget* window)
{
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

} // namespace aptui
