/*
 * Puts a panel of buttons into a menu and reports which one was pressed. The export buttons share
 * one slot, which tells them apart by sender and emits a single typed signal; the site details
 * button is wired straight to its own signal. The action filters the events of the panel and its
 * buttons to set the first focus and to handle the arrow keys and Enter.
 */
#include "ui/ExportMenuAction/ExportMenuAction.h"

#include "ui_ExportMenuAction.h"

#include <QKeyEvent>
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
    connect(ui->btnExportCsv, &QPushButton::clicked, this, &ExportMenuAction::onExportRequest);
    connect(ui->btnSiteDetails, &QPushButton::clicked, this, &ExportMenuAction::signalSiteDetails);
    // The skin addresses the panel by this name.
    m_panel->setObjectName(QStringLiteral("ExportMenuAction_ID_FX_CANNOT_BE_MULTI"));
    // The action owns its default widget from here on.
    setDefaultWidget(m_panel);
    m_panel->installEventFilter(this);
    for (QPushButton* button : buttons()) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
    }
    qRegisterMetaType<ExportMenuAction::ExportType>("ExportMenuAction::ExportType");
}

// Frees only the struct of pointers; the widgets it points to belong to the panel.
ExportMenuAction::~ExportMenuAction()
{
    delete ui;
}

QList<QPushButton*> ExportMenuAction::buttons() const
{
    // The arrow keys walk the buttons in this order, so it should match their order on the panel.
    return {ui->btnExportScreentShot, ui->btnExportPdf, ui->btnExportExcel, ui->btnExportCsv, ui->btnSiteDetails};
}

// A button would take the arrow keys for Tab and leave Enter unused.
bool ExportMenuAction::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && event->type() == QEvent::Show)
        ui->btnExportScreentShot->setFocus(Qt::PopupFocusReason);
    // Null for the panel itself, whose events, Show included, then go on to the base class.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return QWidgetAction::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        return moveFocus(-1);
    case Qt::Key_Down:
        return moveFocus(1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button->click();
        return true;
    default:
        return QWidgetAction::eventFilter(watched, event);
    }
}

bool ExportMenuAction::moveFocus(int step)
{
    const QList<QPushButton*> all = buttons();
    const int at = all.indexOf(qobject_cast<QPushButton*>(m_panel->focusWidget()));
    // Wraps at both ends: with five buttons, Up from index 0 gives (0 - 1 + 5) % 5 = 4. If no
    // button has the focus, it goes to the first.
    const int next = at < 0 ? 0 : (at + step + all.size()) % all.size();
    all.at(next)->setFocus(Qt::TabFocusReason);
    return true;
}

void ExportMenuAction::onExportRequest()
{
    // Set only while a button's signal is being delivered; a direct call finds no match below and
    // emits nothing.
    const QObject* button = sender();
    ExportType type;
    if (button == ui->btnExportScreentShot)
        type = Screenshot;
    else if (button == ui->btnExportPdf)
        type = PDF;
    else if (button == ui->btnExportExcel)
        type = EXCEL;
    else if (button == ui->btnExportCsv)
        type = CSV;
    else
        return;
    emit signalExport(type);
}
