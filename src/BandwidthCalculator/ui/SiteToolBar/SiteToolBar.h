#pragma once

#include <QWidget>

namespace Ui {
class SiteToolBar;
}

class QAction;

// The site's commands in the window's title bar: undo and redo of the site's
// changes, each button showing its action's state and the step it would take.
class SiteToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit SiteToolBar(QWidget* parent = nullptr);
    ~SiteToolBar() override;

    void setUndoActions(QAction* undo, QAction* redo);

private:
    Ui::SiteToolBar* ui;
};
