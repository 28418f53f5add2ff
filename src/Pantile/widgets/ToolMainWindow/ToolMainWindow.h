#pragma once

#include "Pantile/widgets/PantileExport.h"
#include "Pantile/widgets/ToolMainWindow/MainWindow.h"

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace aptui {

class FocusMark;
class WindowTitle;

// A frameless main window with its own title bar. Below the title bar a narrow
// special-widget area sits at the left of the content widget, which scrolls when
// the window is smaller than the content needs. The window is
// resized at its edges, and a cover can dim the whole window while a modal
// question is open. The control that has the keyboard's focus is framed, and
// Enter presses a focused button as Space does.
class PANTILE_EXPORT ToolMainWindow : public MainWindow
{
    Q_OBJECT
public:
    explicit ToolMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The container that the application fills with its content.
    QWidget* getSetupUiWidget() const;
    void setAppTitle(const QString& title);
    void setSpecialWidget(QWidget* widget, Qt::Alignment alignment);
    // Shows the dialog as the content of the about menu, which the title bar's
    // about button pops up.
    void setAboutDialog(QWidget* dialog);
    QMenu* aboutMenu() const;
    // The title bar. It hides QWidget::windowTitle(); the window's title text is
    // QWidget::windowTitle() and also shown by the title bar.
    WindowTitle* windowTitle() const;
    bool isCovered() const;
    FocusMark* focusMark() const;

public slots:
    void enableCover();
    void disableCover();
    void setCover(bool covered);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressFocusedButton();
    Qt::Edges edgesAt(const QPoint& position) const;
    void showResizeCursor(Qt::Edges edges);

    WindowTitle* m_title;
    Widget* m_specialArea;
    QVBoxLayout* m_specialLayout;
    Widget* m_setupUiWidget;
    QScrollArea* m_contentArea;
    Menu* m_aboutMenu;
    QWidget* m_cover;
    FocusMark* m_focusMark;
    bool m_resizeCursorShown = false;
};

} // namespace aptui
