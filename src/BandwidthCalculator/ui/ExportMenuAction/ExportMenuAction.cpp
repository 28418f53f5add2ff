#include "ui/ExportMenuAction/ExportMenuAction.h"

#include "ui_ExportMenuAction.h"

#include <QMetaType>
#include <QWidget>

ExportMenuAction::ExportMenuAction(QObject* parent)
    : QWidgetAction(parent)
    , ui(new Ui::ExportMenuAction)
    , m_panel(new QWidget)
{
    ui->setupUi(m_panel);
    connect(ui->btnExportScreentShot, &QPushButton::clicked, this, &ExportMenuAction::onExportRequest);
    connect(ui->btnExportPdf, &QPushButton::clicked, this, &ExportMenuAction::onExportRequest);
    connect(ui->btnExportExcel, &QPushButton::clicked, this, &ExportMenuAction::onExportRequest);
    connect(ui->btnSiteDetails, &QPushButton::clicked, this, &ExportMenuAction::signalSiteDetails);
    // The skin addresses the panel by this name.
    m_panel->setObjectName(QStringLiteral("ExportMenuAction_ID_FX_CANNOT_BE_MULTI"));
    // The action owns its default widget from here on.
    setDefaultWidget(m_panel);
    qRegisterMetaType<ExportMenuAction::ExportType>("ExportMenuAction::ExportType");
}

ExportMenuAction::~ExportMenuAction()
{
    delete ui;
}

void ExportMenuAction::onExportRequest()
{
    const QObject* button = sender();
    ExportType type;
    if (button == ui->btnExportScreentShot)
        type = Screenshot;
    else if (button == ui->btnExportPdf)
        type = PDF;
    else if (button == ui->btnExportExcel)
        type = EXCEL;
    else
        return;
    emit signalExport(type);
}
