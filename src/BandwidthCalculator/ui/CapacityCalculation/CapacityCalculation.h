#pragma once

#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "data/DeviceRecords.h"
#include "data/SiteEstimates.h"
#include "ui/Section.h"

namespace Ui {
class CapacityCalculation;
}

class DeviceAddPage;
class EncodeingPage;
class NetworkPlanPage;
class SiteSession;
class WidgetDeviceListBorder;

// The central page of the main window. The bandwidth section holds the device
// list with the site totals beside it, the encoding section the two encoding
// proposals for the link the user described. While the site has no device
// yet, a placeholder stands in for both sections.
class CapacityCalculation : public aptui::Widget
{
    Q_OBJECT
public:
    explicit CapacityCalculation(QWidget* parent = nullptr);
    ~CapacityCalculation() override;

    // The site the page shows, once, before it is used.
    void setSession(SiteSession& session);
    DeviceAddPage* deviceAddPage() const;
    // The network section, made when it is first shown; null before.
    NetworkPlanPage* networkPlanPage() const;
    void switchSection(Section section);

signals:
    // Ask the main window to dim itself while a question is open, and to stop.
    void signalCover();
    void signalDisvocer();
    // The summary's line about limits exceeded was clicked.
    void networkSectionRequested();
    // A switch of the network section asked for the encoding of its uplink.
    void encodingProposalRequested(int uplinkMbps, int streamCount);

public slots:
    void showNullPage();
    void showNormalPage();
    void onClearDeviceItems();
    void onCalculationCodeParameter(const CodeParameter& codeParameter);

private:
    static void showProposal(EncodeingPage* page, const EncodingProposal& proposal);
    void showStorage();
    void showNetworkWarning();
    void makeNetworkPlanPage();
    void setStorage(int retentionDays, int recordingHoursPerDay);

    Ui::CapacityCalculation* ui;
    aptui::StackedWidget* m_stackedWidget;
    SiteSession* m_session = nullptr;
    WidgetDeviceListBorder* m_placeholder;
    NetworkPlanPage* m_networkPlanPage = nullptr;
};
