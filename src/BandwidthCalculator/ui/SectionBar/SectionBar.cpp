/*
 * Turns clicks on the section buttons and choices in the export menu into signals. Each section
 * button goes through selectSection, which sets the checked states and then emits the section's
 * own signal followed by sectionChosen. The chosen section is stored nowhere else: currentSection
 * reads it from the buttons. The export button and the shortcut both open the same menu, and a
 * choice in it closes the menu before the request goes out.
 */
#include "ui/SectionBar/SectionBar.h"

#include "ui_SectionBar.h"

#include "Pantile/widgets/PlainText/PlainText.h"

#include <QAction>

namespace {
// The menu opens above and slightly left of the export button.
const QPoint kExportMenuOffset(-12, -200);
// Ctrl+E moves to the end of a text field's line on X11 desktops.
const QKeySequence kExportMenuKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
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

    ui->btnExport->setToolTip(ShareTools::withShortcut(tr("Export a report"), kExportMenuKey));
    ui->btnExport->setAccessibleName(tr("Export"));
    ui->btnExport->setAccessibleDescription(tr("Export a report"));
    auto* openMenu = new QAction(this);
    openMenu->setShortcut(kExportMenuKey);
    openMenu->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; being the parent is not enough.
    addAction(openMenu);
    connect(openMenu, &QAction::triggered, this, &SectionBar::onPopupExport);

    connect(ui->encodingBtn, &QToolButton::clicked, this, &SectionBar::switchEncodingTab);
    connect(ui->bandwidthBtn, &QToolButton::clicked, this, &SectionBar::switchNetTab);
    connect(ui->networkPlanBtn, &QToolButton::clicked, this, &SectionBar::switchNetworkPlanTab);
    connect(ui->btnExport, &QToolButton::clicked, this, &SectionBar::onPopupExport);
    connect(m_exportAction, &ExportMenuAction::signalExport, this, &SectionBar::onExport);
    connect(m_exportAction, &ExportMenuAction::signalSiteDetails, this, [this] {
        // The popup is closed first, so that it is no longer open while the receivers handle the
        // request.
        m_exportMenu->close();
        emit signalSiteDetails();
    });

    // Checks the bandwidth button and emits the signals before the creator of the bar can connect
    // to them; it can ask currentSection for the starting section instead.
    switchNetTab();
}

SectionBar::~SectionBar()
{
    delete ui;
}

Section SectionBar::currentSection() const
{
    // With exactly one button checked the order of the questions does not matter; with none
    // checked the answer would be Bandwidth.
    if (ui->networkPlanBtn->isChecked())
        return Section::Network;
    return ui->encodingBtn->isChecked() ? Section::Encoding : Section::Bandwidth;
}

// Exactly one button stays checked: a click on the checked one leaves it
// checked and chooses its section again. The buttons are in no button group,
// as Tab would then reach only one of them.
void SectionBar::selectSection(Section section)
{
    // The buttons are set before any signal goes out, so a receiver that calls currentSection
    // already gets the new section. Setting all three also undoes the toggle that a click has just
    // made: a second click on Encoding unchecks it, and this checks it again.
    ui->bandwidthBtn->setChecked(section == Section::Bandwidth);
    ui->encodingBtn->setChecked(section == Section::Encoding);
    ui->networkPlanBtn->setChecked(section == Section::Network);
    switch (section) {
    case Section::Bandwidth:
        emit signalSwitchNetTab();
        break;
    case Section::Encoding:
        emit signalSwitchEncodingTab();
        break;
    case Section::Network:
        emit signalSwitchNetworkPlanTab();
        break;
    }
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

void SectionBar::switchNetworkPlanTab()
{
    selectSection(Section::Network);
}

void SectionBar::onPopupExport()
{
    const QPoint position = mapToGlobal(pos()) + ui->btnExport->pos() + kExportMenuOffset;
    m_exportMenu->popup(position);
}

void SectionBar::onExport(ExportMenuAction::ExportType type)
{
    m_exportMenu->close();
    // Translates the menu's types into report kinds: Screenshot asks for a Picture and CSV for a
    // Schedule. A new type needs its own case here, or choosing it would just close the menu.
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
    case ExportMenuAction::CSV:
        emit exportRequested(ReportKind::Schedule);
        break;
    }
}
