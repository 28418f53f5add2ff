#pragma once

#include "Pantile/widgets/PantileExport.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "Pantile/widgets/WindowTitle/WidgetSizeFactory.h"

namespace Ui {
class WindowTitle;
}

namespace aptui {

// The title bar of a frameless main window: icon, title, the about-menu button and
// the minimise, maximise/restore and close buttons. Dragging it moves the window,
// a double click maximises or restores it.
class PANTILE_EXPORT WindowTitle : public Widget
{
    Q_OBJECT
public:
    explicit WindowTitle(QWidget* parent = nullptr);
    ~WindowTitle() override;

    void setTitle(const QString& title);
    QString title() const;
    void setIcon(const QIcon& icon);
    WidgetSizeFactory* sizeFactory();
    QToolButton* aboutButton() const;
    // Puts an application's own controls into the bar, before the about button.
    void addToolWidget(QWidget* widget);
    // Follows the window's state: the maximise button becomes a restore button.
    void updateMaximizeButton();

signals:
    void signalAboutClicked();

private:
    void onMaximizeClicked();

    Ui::WindowTitle* ui;
    WidgetSizeFactory m_sizeFactory;
};

} // namespace aptui
