/*
 * Turns the styled widget into a top-level window, even when it has a parent.
 */
#include "Pantile/widgets/ToolMainWindow/MainWindow.h"

namespace aptui {

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags)
    : Widget(parent)
{
    setWindowFlags(flags | Qt::Window);
}

void MainWindow::setWindowAtrrib(bool translucent, bool stayOnTop)
{
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    // Changing this flag hides a visible window, so it must be shown again afterwards.
    setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
}

} // namespace aptui
