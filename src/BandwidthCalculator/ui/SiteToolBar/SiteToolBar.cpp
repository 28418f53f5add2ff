#include "ui/SiteToolBar/SiteToolBar.h"

#include "ui_SiteToolBar.h"

#include <QAction>
#include <QMenu>

SiteToolBar::SiteToolBar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SiteToolBar)
{
    ui->setupUi(this);
    ui->m_btnSiteMenu->setText(tr("Site"));
    ui->m_btnSiteMenu->setToolTip(tr("New, open and save sites"));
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
