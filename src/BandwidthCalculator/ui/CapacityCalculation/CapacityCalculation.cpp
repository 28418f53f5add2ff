/*
 * Hosts the bandwidth, encoding and network sections in one stacked widget and keeps the bandwidth
 * page's figures in step with the open site. Signals of the site model lead to the figures being
 * computed again and pushed into the page, while storage edits made on the page go back through
 * the session's history. The session is used without a null check, so setSession must run before
 * figures are shown, groups cleared, encodings proposed or the network section opened. When there
 * is nothing to show, a placeholder takes the stack's place in the border layout.
 */
#include "ui/CapacityCalculation/CapacityCalculation.h"

#include "ui_CapacityCalculation.h"

#include "Pantile/core/ShareTools.h"
#include "Pantile/widgets/LayoutTools/LayoutTools.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "ui/BandWidthPage/BandWidthPage.h"
#include "ui/DeviceAddPage/DeviceAddPage.h"
#include "ui/EncodeingPage/EncodeingPage.h"
#include "ui/NetworkPlanPage/NetworkPlanPage.h"
#include "ui/WidgetDeviceListBorder/WidgetDeviceListBorder.h"
#include "data/NetworkPlan.h"
#include "data/SiteModel.h"
#include "site/SiteSession.h"

CapacityCalculation::CapacityCalculation(QWidget* parent)
    : aptui::Widget(parent)
    , ui(new Ui::CapacityCalculation)
{
    ui->setupUi(this);
    m_stackedWidget = ui->m_CapacityStackedWidget;

    ui->frameRatePage->setTitle(tr("Frame Rate"));
    ui->resolutionPage->setTitle(tr("Resolution"));
    ui->resolutionPage->setPrefer(ResolutionSection);
    ui->frameRatePage->setPrefer(FrameRateSection);

    // Both the stack and the placeholder must exist before showNullPage, which uses them at once.
    m_placeholder = new WidgetDeviceListBorder(this);
    showNullPage();

    const char* const function = "CapacityCalculation::CapacityCalculation";
    ShareTools::checkConnection(connect(ui->m_btnClear, &QPushButton::clicked, this,
                                        &CapacityCalculation::onClearDeviceItems),
                                __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->m_deviceAddPage, &DeviceAddPage::signalDeviceChanged,
                                        ui->m_dataCalculatorPage, &BandWidthPage::onSetAllCount),
                                __FILE__, __LINE__, function);

    connect(ui->m_dataCalculatorPage, &BandWidthPage::signalStorageChanged, this, &CapacityCalculation::setStorage);
    connect(ui->m_dataCalculatorPage, &BandWidthPage::networkOverClicked, this,
            &CapacityCalculation::networkSectionRequested);
}

// Keeps a pointer to the session without owning it. Meant to be called once: the earlier
// connections are not removed, so a second call would add to them.
void CapacityCalculation::setSession(SiteSession& session)
{
    m_session = &session;
    ui->m_deviceAddPage->setSession(session);
    // The storage figure depends on the groups as well as on the storage settings, so either
    // change computes it again.
    connect(&session.site(), &SiteModel::groupsChanged, this, &CapacityCalculation::showStorage);
    connect(&session.site(), &SiteModel::storageChanged, this, &CapacityCalculation::showStorage);
    connect(&session.site(), &SiteModel::changed, this, &CapacityCalculation::showNetworkWarning);
    // The signals report only later changes; these two calls fill in the figures for the site as
    // it already stands.
    showNetworkWarning();
    showStorage();
}

void CapacityCalculation::showStorage()
{
    const SiteModel& site = m_session->site();
    const StorageFigure figure = storageFigure(site.groups(), site.storage());
    ui->m_dataCalculatorPage->setStorage(figure.value, figure.unit, site.storage().retentionDays,
                                         site.storage().recordingHoursPerDay, anyGroupHasOwnRecording(site.groups()));
    // The full bandwidth value is passed on only when it differs from the shown one; when they are
    // equal the page gets an empty string.
    const BandwidthFigure bandwidth = bandwidthFigure(site.totals().requiredKbps);
    ui->m_dataCalculatorPage->setLargeBandwidth(bandwidth.value == bandwidth.fullValue ? QString() : bandwidth.fullValue);
}

void CapacityCalculation::showNetworkWarning()
{
    ui->m_dataCalculatorPage->setNetworkOverCount(networkFigures(m_session->site().site()).overCount());
}

// The change goes through the history, not straight into the site model. Nothing is redrawn here:
// showStorage does that when the model emits storageChanged.
void CapacityCalculation::setStorage(int retentionDays, int recordingHoursPerDay)
{
    const StorageSettings storage{retentionDays, recordingHoursPerDay};
    m_session->history().setStorage(storage);
}

CapacityCalculation::~CapacityCalculation()
{
    delete ui;
}

DeviceAddPage* CapacityCalculation::deviceAddPage() const
{
    return ui->m_deviceAddPage;
}

// The page is created on demand, so callers must expect null until makeNetworkPlanPage has run.
NetworkPlanPage* CapacityCalculation::networkPlanPage() const
{
    return m_networkPlanPage;
}

// Most sessions never open the network section: it costs the start nothing.
void CapacityCalculation::makeNetworkPlanPage()
{
    // Later visits to the section keep the first page, so its layout entry and connection are made
    // only once.
    if (m_networkPlanPage)
        return;
    m_networkPlanPage = new NetworkPlanPage(ui->m_Section3);
    m_networkPlanPage->setObjectName(QStringLiteral("networkPlanPage"));
    ui->m_section3Layout->addWidget(m_networkPlanPage);
    m_networkPlanPage->setSession(*m_session);
    connect(m_networkPlanPage, &NetworkPlanPage::encodingProposalRequested, this,
            &CapacityCalculation::encodingProposalRequested);
}

// The section's value doubles as the page index in the stack, so the enum and the order of the
// pages in the form must change together.
void CapacityCalculation::switchSection(Section section)
{
    // The page has to be in place before its section is shown.
    if (section == Section::Network)
        makeNetworkPlanPage();
    m_stackedWidget->setCurrentIndex(static_cast<int>(section));
    ui->m_Section1->setVisible(section == Section::Bandwidth);
    ui->m_Section2->setVisible(section == Section::Encoding);
    ui->m_Section3->setVisible(section == Section::Network);
}

// Swaps the placeholder in for the stack. Both widgets are used again by later swaps, so clearing
// the layout must take them out without deleting them.
void CapacityCalculation::showNullPage()
{
    ShareTools::clearLayout(ui->m_borderLayout);
    m_stackedWidget->hide();
    m_placeholder->show();
    ui->m_borderLayout->addWidget(m_placeholder);
}

void CapacityCalculation::showNormalPage()
{
    ShareTools::clearLayout(ui->m_borderLayout);
    m_stackedWidget->show();
    m_placeholder->hide();
    ui->m_borderLayout->addWidget(m_stackedWidget);
}

// The dimming is taken away once more after every answer, so a confirmed clear
// asks the main window twice; its cover tolerates that.
void CapacityCalculation::onClearDeviceItems()
{
    // An empty site has nothing to clear, so neither the dimming nor the question appears.
    if (m_session->site().groupCount() == 0)
        return;

    emit signalCover();
    if (aptui::WarningDlg::CheckMessageInfo(tr("Clear"), tr("Clear all the channels?"), parentWidget()) == 1) {
        emit signalDisvocer();
        ui->m_deviceAddPage->clearDeviceItems();
    }
    emit signalDisvocer();
}

// One calculation yields both proposals: the one favouring resolution goes to the resolution page,
// the other to the frame rate page.
void CapacityCalculation::onCalculationCodeParameter(const CodeParameter& codeParameter)
{
    const EncodingProposals proposals = proposeEncodings(m_session->calculator(), codeParameter);
    showProposal(ui->resolutionPage, proposals.resolutionPriority);
    showProposal(ui->frameRatePage, proposals.frameRatePriority);
}

void CapacityCalculation::showProposal(EncodeingPage* page, const EncodingProposal& proposal)
{
    page->setAllInformation(proposal.resolution, proposal.frameRate, proposal.bitRate);
    // Called for every proposal, found or not, so the note follows the latest result; the values
    // above are set even when nothing fits.
    page->showNoFitNote(!proposal.found);
}

