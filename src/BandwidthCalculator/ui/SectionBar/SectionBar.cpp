#include "ui/SectionBar/SectionBar.h"

#include "ui_SectionBar.h"

namespace {
// The menu opens above and slightly left of the export button.
const QPoint kExportMenuOffset(-12, -170);
} // namespace

SectionBar::SectionBar(QWidget* parent)
    : aptui::Widget(parent)
    , ui(new Ui::SectionBar)
{
    ui->setupUi(this);

    m_exportMenu = new aptui::Menu(this);
    m_exportAction = new ExportMenuAction(m_exportMenu);
    m_exportMenu->addAction(m_exportAction);
    m_exportMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_exportMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_exportMenu->setFocusPolicy(Qt::NoFocus);

    ui->btnExport->setToolTip(tr("Export a report"));

    connect(ui->encodingBtn, &QToolButton::clicked, this, &SectionBar::switchEncodingTab);
    connect(ui->bandwidthBtn, &QToolButton::clicked, this, &SectionBar::switchNetTab);
    connect(ui->btnExport, &QToolButton::clicked, this, &SectionBar::onPopupExport);
    connect(m_exportAction, &ExportMenuAction::signalExport, this, &SectionBar::onExport);
    connect(m_exportAction, &ExportMenuAction::signalSiteDetails, this, [this] {
        m_exportMenu->close();
        emit signalSiteDetails();
    });

    switchNetTab();
}

SectionBar::~SectionBar()
{
    delete ui;
}

void SectionBar::switchNetTab()
{
    selectTab(ui->bandwidthBtn, ui->encodingBtn);
    emit signalSwitchNetTab();
}

void SectionBar::switchEncodingTab()
{
    selectTab(ui->encodingBtn, ui->bandwidthBtn);
    emit signalSwitchEncodingTab();
}

// A click on the checked button has just unchecked it; this checks it again.
void SectionBar::selectTab(QToolButton* chosen, QToolButton* other)
{
    chosen->setCheckable(true);
    chosen->setChecked(true);
    other->setCheckable(true);
    other->setChecked(false);
}

void SectionBar::onPopupExport()
{
    const QPoint position = mapToGlobal(pos()) + ui->btnExport->pos() + kExportMenuOffset;
    m_exportMenu->popup(position);
}

void SectionBar::onExport(ExportMenuAction::ExportType type)
{
    m_exportMenu->close();
    if (type == ExportMenuAction::PDF)
        emit signalExportPdf();
    else if (type == ExportMenuAction::EXCEL)
        emit signalExportExcel();
    else if (type == ExportMenuAction::Screenshot)
        emit signalExportScreenshot();
}
