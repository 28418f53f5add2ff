#include "ui/SectionBar/SectionBar.h"

#include "ui_SectionBar.h"

#include <QButtonGroup>

namespace {
// The menu opens above and slightly left of the export button.
const QPoint kExportMenuOffset(-12, -170);
} // namespace

SectionBar::SectionBar(QWidget* parent)
    : aptui::Widget(parent)
    , ui(new Ui::SectionBar)
    , m_sections(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_sections->addButton(ui->bandwidthBtn, static_cast<int>(Section::Bandwidth));
    m_sections->addButton(ui->encodingBtn, static_cast<int>(Section::Encoding));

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

Section SectionBar::currentSection() const
{
    return static_cast<Section>(m_sections->checkedId());
}

// The group keeps exactly one button checked: a click on the checked one
// leaves it checked and chooses its section again.
void SectionBar::selectSection(Section section)
{
    m_sections->button(static_cast<int>(section))->setChecked(true);
    if (section == Section::Bandwidth)
        emit signalSwitchNetTab();
    else
        emit signalSwitchEncodingTab();
    emit sectionChosen(section);
}

void SectionBar::switchNetTab()
{
    selectSection(Section::Bandwidth);
}

void SectionBar::switchEncodingTab()
{
    selectSection(Section::Encoding);
}

void SectionBar::onPopupExport()
{
    const QPoint position = mapToGlobal(pos()) + ui->btnExport->pos() + kExportMenuOffset;
    m_exportMenu->popup(position);
}

void SectionBar::onExport(ExportMenuAction::ExportType type)
{
    m_exportMenu->close();
    switch (type) {
    case ExportMenuAction::Screenshot:
        emit exportRequested(ReportKind::Picture);
        break;
    case ExportMenuAction::PDF:
        emit exportRequested(ReportKind::Pdf);
        break;
    case ExportMenuAction::EXCEL:
        emit exportRequested(ReportKind::Workbook);
        break;
    }
}
