#pragma once

#include <QWidget>

namespace Ui {
class SiteToolBar;
}

class QAction;
class QMenu;

// The site's commands in the window's title bar: the site menu (new, open,
// save and the recently opened sites), which F10 opens, and undo and redo of
// the site's changes, each button showing its action's state and the step it
// would take.
class SiteToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit SiteToolBar(QWidget* parent = nullptr);
    ~SiteToolBar() override;

    void setSiteMenu(QMenu* menu);
    void setUndoActions(QAction* undo, QAction* redo);
    // Opens the site menu below its button; returns once the menu has closed.
    void openSiteMenu();

private:
    Ui::SiteToolBar* ui;
};
