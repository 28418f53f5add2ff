#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "data/SiteModel.h"

namespace Ui {
class SiteDetailsDialog;
}

// The site's name and the details a report tells the customer: customer,
// address, planner and a few lines of notes. Each text holds at most what a
// site file takes.
class SiteDetailsDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    explicit SiteDetailsDialog(QWidget* parent = nullptr);
    ~SiteDetailsDialog() override;

    void setSite(const QString& name, const SiteDetails& details);
    QString name() const;
    SiteDetails details() const;

private:
    void keepNotesShort();

    Ui::SiteDetailsDialog* ui;
    QWidget* m_borderWidget;
};
