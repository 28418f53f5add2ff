#pragma once

#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "ui/ExportMenuAction/ExportMenuAction.h"

namespace Ui {
class SectionBar;
}

// The narrow strip at the left of the main window with the two tab buttons,
// bandwidth and encoding. It reports the chosen tab; the main window switches
// the editor and the central page.
//
// The export menu (Screenshot, PDF, EXCEL) is built and wired, but its button is
// hidden, so no export is offered.
class SectionBar : public aptui::Widget
{
    Q_OBJECT

public:
    explicit SectionBar(QWidget* parent = nullptr);
    ~SectionBar() override;

signals:
    // Also emitted once while the bar is constructed: it starts on this tab.
    void signalSwitchNetTab();
    void signalSwitchEncodingTab();
    void signalExportPdf();
    void signalExportExcel();
    void signalExportScreenshot();
    void signalSiteDetails();

private slots:
    void switchNetTab();
    void switchEncodingTab();
    void onPopupExport();
    void onExport(ExportMenuAction::ExportType type);

private:
    void selectTab(QToolButton* chosen, QToolButton* other);

    Ui::SectionBar* ui;
    aptui::Menu* m_exportMenu;
    ExportMenuAction* m_exportAction;
};
