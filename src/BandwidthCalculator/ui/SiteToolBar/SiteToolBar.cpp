/*
 * Connects the tool bar's buttons to a menu and actions that its owner supplies through
 * setSiteMenu and setUndoActions. The F10 action opens the same menu as the site button.
 */
#include "ui/SiteToolBar/SiteToolBar.h"

#include "ui_SiteToolBar.h"

#include "Pantile/widgets/PlainText/PlainText.h"

#include <QAction>
#include <QMenu>

namespace {
const QKeySequence kSiteMenuKey(Qt::Key_F10);
} // namespace

SiteToolBar::SiteToolBar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SiteToolBar)
{
    ui->setupUi(this);
    ui->m_btnSiteMenu->setText(tr("Site"));
    ui->m_btnSiteMenu->setToolTip(ShareTools::withShortcut(tr("New, open and save sites"), kSiteMenuKey));
    ui->m_btnSiteMenu->setAccessibleName(tr("Site menu"));

    auto* openMenu = new QAction(this);
    openMenu->setShortcut(kSiteMenuKey);
    openMenu->setShortcutContext(Qt::WindowShortcut);
    // The shortcut takes effect only once the action is added to a widget.
    addAction(openMenu);
    connect(openMenu, &QAction::triggered, this, &SiteToolBar::openSiteMenu);
}

SiteToolBar::~SiteToolBar()
{
    delete ui;
}

void SiteToolBar::setSiteMenu(QMenu* menu)
{
    ui->m_btnSiteMenu->setMenu(menu);
}

void SiteToolBar::setUndoActions(QAction* undo, QAction* redo)
{
    ui->m_btnUndo->setDefaultAction(undo);
    ui->m_btnRedo->setDefaultAction(redo);
}

void SiteToolBar::openSiteMenu()
{
    // Without a menu from setSiteMenu there is nothing to show, and the call returns at once.
    ui->m_btnSiteMenu->showMenu();
}
