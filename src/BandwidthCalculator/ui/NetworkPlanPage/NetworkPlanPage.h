#pragma once

#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "data/NetworkPlan.h"

namespace Ui {
class NetworkPlanPage;
}

class QTableWidget;
class SiteSession;

// The network section: the site's switches and recorders, each with its
// capacity, its load as a bar and a share, and its status in words and
// colour; and the groups with the switch and recorder they sit on. Switches
// and recorders are added, changed and removed here, groups put on them
// (several at once), placed on recorders or split. Every change is one step
// of the site's history.
class NetworkPlanPage : public aptui::Widget
{
    Q_OBJECT
public:
    explicit NetworkPlanPage(QWidget* parent = nullptr);
    ~NetworkPlanPage() override;

    // The site the page shows, once, before it is used.
    void setSession(SiteSession& session);

    // The groups chosen in the group table, as indexes of the site's groups.
    QVector<int> selectedGroups() const;

signals:
    // "Propose encoding" of a switch: its uplink and the streams of its groups.
    void encodingProposalRequested(int uplinkMbps, int streamCount);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameControls();
    void makeConnections();
    void refresh();
    void showSwitches(const NetworkFigures& figures);
    void showRecorders(const NetworkFigures& figures);
    void showGroups();
    void fillChoices();
    void updateButtons();
    void setLoadBar(QTableWidget* table, int row, int column, double share);
    void setStatus(QTableWidget* table, int row, int column, LoadStatus status, const QString& why);

    int selectedRow(const QTableWidget* table) const;
    void addSwitch();
    void changeSwitch();
    void removeSwitch();
    void proposeEncoding();
    void addRecorder();
    void changeRecorder();
    void removeRecorder();
    void placeGroups();
    void splitGroup();
    void chooseRecording();
    void assignSwitch();
    void assignRecorder();
    void assignPoeClass();

    Ui::NetworkPlanPage* ui;
    SiteSession* m_session = nullptr;
};
