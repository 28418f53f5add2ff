#include "ui/SiteToolBar/SiteToolBar.h"

#include "ui_SiteToolBar.h"

#include <QAction>

SiteToolBar::SiteToolBar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SiteToolBar)
{
    ui->setupUi(this);
}

SiteToolBar::~SiteToolBar()
{
    delete ui;
}

void SiteToolBar::setUndoActions(QAction* undo, QAction* redo)
{
    ui->m_btnUndo->setDefaultAction(undo);
    ui->m_btnRedo->setDefaultAction(redo);
}
