#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "data/SiteModel.h"

namespace Ui {
class NetworkSwitchDialog;
}

// An access switch of the site: its name, the speed of its uplink and the
// power its PoE ports may give. OK stays greyed out while the name is empty or
// taken by another switch of the site.
class NetworkSwitchDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    // editedIndex: the switch being changed, -1 for a new one.
    NetworkSwitchDialog(const Site& site, int editedIndex, QWidget* parent = nullptr);
    ~NetworkSwitchDialog() override;

    void setSwitch(const NetworkSwitch& shown);
    NetworkSwitch networkSwitch() const;

private:
    void checkSwitch();

    Ui::NetworkSwitchDialog* ui;
    QWidget* m_borderWidget;
    const Site m_site;
    int m_editedIndex;
};
