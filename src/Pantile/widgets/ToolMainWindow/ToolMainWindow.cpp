/*
 * Assembles a frameless window: the title bar on top, the special area and the scrolling content
 * below, with the cover and the focus mark as children outside the layout. As the system draws no
 * frame, the window handles its own edges: showEvent() puts a filter on the native handle,
 * eventFilter() asks edgesAt() where the pointer is, and the answer sets the cursor or starts a
 * system resize. Changes of window state and icon are passed on to the title bar.
 */
#include "Pantile/widgets/ToolMainWindow/ToolMainWindow.h"

#include "Pantile/widgets/FocusMark/FocusMark.h"
#include "Pantile/widgets/WindowTitle/WindowTitle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QWindow>

namespace aptui {

namespace {
constexpr int kResizeMargin = 5;

// The dimming layer laid over the whole window.
class Cover : public QWidget
{
public:
    explicit Cover(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("ToolMainWindow_cover"));
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // An alpha of 96 out of 255 dims the window but lets its content show through.
        painter.fillRect(rect(), QColor(24, 30, 52, 96));
    }
};

// Expects at least one edge; an empty set would get the vertical cursor.
Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling = (edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}
} // namespace

// Members are built in the order the class declares them, so m_specialArea has to stay declared
// before m_specialLayout, which is installed on it.
ToolMainWindow::ToolMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : MainWindow(parent, flags | Qt::FramelessWindowHint)
    , m_title(new WindowTitle(this))
    , m_specialArea(new Widget(this))
    , m_specialLayout(new QVBoxLayout(m_specialArea))
    , m_setupUiWidget(new Widget(this))
    , m_contentArea(new QScrollArea(this))
    , m_aboutMenu(new Menu(this))
    , m_cover(new Cover(this))
    , m_focusMark(new FocusMark(this))
{
    setObjectName(QStringLiteral("ToolMainWindow"));
    m_specialArea->setObjectName(QStringLiteral("ToolMainWindow_specialArea"));
    m_setupUiWidget->setObjectName(QStringLiteral("ToolMainWindow_setupUiWidget"));
    m_aboutMenu->setObjectName(QStringLiteral("ToolMainWindow_aboutMenu"));
    m_specialLayout->setContentsMargins(0, 0, 0, 0);
    m_specialLayout->setSpacing(0);
    // The area takes no room until setSpecialWidget() shows it.
    m_specialArea->hide();
    // Below the content's minimum size the content scrolls instead of being cut.
    m_contentArea->setObjectName(QStringLiteral("ToolMainWindow_contentArea"));
    m_contentArea->setFrameShape(QFrame::NoFrame);
    // The scroll area stays out of the focus chain, so the focus goes to the controls inside it.
    m_contentArea->setFocusPolicy(Qt::NoFocus);
    // The content grows with the viewport, and scroll bars appear only once it would fall below
    // its minimum size.
    m_contentArea->setWidgetResizable(true);
    m_contentArea->setWidget(m_setupUiWidget);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_specialArea);
    body->addWidget(m_contentArea, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    outer->addWidget(m_title);
    outer->addLayout(body, 1);

    connect(m_title, &WindowTitle::signalAboutClicked, this, [this] {
        QToolButton* button = m_title->aboutButton();
        const QPoint bottomRight = button->mapToGlobal(QPoint(button->width(), button->height()));
        // The menu's right edge lines up with the button's: with the corner at (800, 60) and a
        // menu 200 wide, it opens at (600, 60).
        m_aboutMenu->popup(bottomRight - QPoint(m_aboutMenu->sizeHint().width(), 0));
    });
}

QWidget* ToolMainWindow::getSetupUiWidget() const
{
    return m_setupUiWidget;
}

void ToolMainWindow::setAppTitle(const QString& title)
{
    m_title->setTitle(title);
    // The title bar is an ordinary child widget, so the desktop's task bar and window switcher
    // need the title set here as well.
    setWindowTitle(title);
}

void ToolMainWindow::setSpecialWidget(QWidget* widget, Qt::Alignment alignment)
{
    // A further call adds its widget below the earlier ones instead of replacing them.
    m_specialLayout->addWidget(widget, 1, alignment);
    m_specialArea->show();
}

void ToolMainWindow::setAboutDialog(QWidget* dialog)
{
    // The action owns its default widget, and clear() deletes an action that belongs to the menu.
    // A second call therefore destroys the earlier dialog, and the caller must not keep using it.
    m_aboutMenu->clear();
    auto* action = new QWidgetAction(m_aboutMenu);
    action->setText(tr("About"));
    action->setDefaultWidget(dialog);
    m_aboutMenu->addAction(action);
}

QMenu* ToolMainWindow::aboutMenu() const
{
    return m_aboutMenu;
}

WindowTitle* ToolMainWindow::windowTitle() const
{
    return m_title;
}

bool ToolMainWindow::isCovered() const
{
    return m_cover->isVisible();
}

FocusMark* ToolMainWindow::focusMark() const
{
    return m_focusMark;
}

void ToolMainWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, which is masked out so that both keys work
    // alike. Ctrl+Enter and other combinations go on to the base class, as does Enter when no
    // button could be pressed.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && pressFocusedButton())
        return;
    MainWindow::keyPressEvent(event);
}

// A button leaves Enter to its window unless it is a dialog's; a button with a
// menu opens it.
bool ToolMainWindow::pressFocusedButton()
{
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // The focus may lie in another window or on something other than a button; false lets the key
    // travel on.
    if (!button || button->window() != this || !button->isEnabled())
        return false;
    auto* toolButton = qobject_cast<QToolButton*>(button);
    if (toolButton && toolButton->menu())
        toolButton->showMenu();
    else
        button->click();
    return true;
}

void ToolMainWindow::enableCover()
{
    setCover(true);
}

void ToolMainWindow::disableCover()
{
    setCover(false);
}

// The cover is a plain switch, not a counter: one call with false removes it however often it was
// turned on.
void ToolMainWindow::setCover(bool covered)
{
    if (covered) {
        m_cover->setGeometry(rect());
        // Raised each time, so that it also lies above children added since it was created.
        m_cover->raise();
    }
    m_cover->setVisible(covered);
}

void ToolMainWindow::resizeEvent(QResizeEvent* event)
{
    // No layout manages the cover, so it is fitted by hand, even while hidden.
    m_cover->setGeometry(rect());
    MainWindow::resizeEvent(event);
}

void ToolMainWindow::changeEvent(QEvent* event)
{
    // The state can also change from outside, for instance by a desktop shortcut, so the button is
    // updated from the event.
    if (event->type() == QEvent::WindowStateChange)
        m_title->updateMaximizeButton();
    MainWindow::changeEvent(event);
}

bool ToolMainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowIconChange)
        m_title->setIcon(windowIcon());
    return MainWindow::event(event);
}

void ToolMainWindow::showEvent(QShowEvent* event)
{
    // Mouse events reach the window handle before any child widget, so the
    // edges can be watched there even where children cover them.
    if (QWindow* handle = windowHandle()) {
        // The native handle can be replaced, as after a change of window flags, so the filter is
        // set at every show.
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
    MainWindow::showEvent(event);
}

bool ToolMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != windowHandle())
        return MainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // While a button is held a drag may be under way, so the cursor is left alone.
        if (mouse->buttons() == Qt::NoButton)
            showResizeCursor(edgesAt(mouse->pos()));
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges = edgesAt(mouse->pos());
        // The press is swallowed only if the system takes over the resize, which keeps the child
        // under the edge from being clicked. Where the platform declines, it goes on as a normal
        // press.
        if (mouse->button() == Qt::LeftButton && edges && windowHandle()->startSystemResize(edges))
            return true;
        break;
    }
    case QEvent::Leave:
        // The override cursor applies to the whole application, so it must not outlast the
        // pointer's stay in the window.
        showResizeCursor({});
        break;
    default:
        break;
    }
    return MainWindow::eventFilter(watched, event);
}

// In a window 800 wide, x from 0 to 4 is the left edge and x from 795 to 799 the right one. The
// point (2, 3) yields left and top together, a corner.
Qt::Edges ToolMainWindow::edgesAt(const QPoint& position) const
{
    Qt::Edges edges;
    // An empty result turns off both the resize cursor and the resize itself.
    if (isMaximized() || isFullScreen() || isCovered())
        return edges;
    if (position.x() < kResizeMargin)
        edges |= Qt::LeftEdge;
    if (position.x() >= width() - kResizeMargin)
        edges |= Qt::RightEdge;
    if (position.y() < kResizeMargin)
        edges |= Qt::TopEdge;
    if (position.y() >= height() - kResizeMargin)
        edges |= Qt::BottomEdge;
    return edges;
}

// Qt stacks override cursors. m_resizeCursorShown keeps this window to a single entry: the first
// edge pushes it, another edge changes it, and leaving the edges pops it once.
void ToolMainWindow::showResizeCursor(Qt::Edges edges)
{
    if (edges) {
        if (m_resizeCursorShown)
            QGuiApplication::changeOverrideCursor(cursorFor(edges));
        else
            QGuiApplication::setOverrideCursor(cursorFor(edges));
        m_resizeCursorShown = true;
    } else if (m_resizeCursorShown) {
        QGuiApplication::restoreOverrideCursor();
        m_resizeCursorShown = false;
    }
}

} // namespace aptui
