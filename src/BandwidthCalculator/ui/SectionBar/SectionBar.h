#pragma once

#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "report/ReportKind.h"
#include "ui/ExportMenuAction/ExportMenuAction.h"
#include "ui/Section.h"


namespace Ui {
class SectionBar;
}

// The narrow strip at the left of the main window with one button per
// section, and the export button at its foot. It reports the chosen section;
// the main window switches the editor and the central page. The export menu,
// which Ctrl+Shift+E opens too, asks for a report of the site or for the site
// details.
class SectionBar : public aptui::Widget
{
    Q_OBJECT

public:
    explicit SectionBar(QWidget* parent = nullptr);
    ~SectionBar() override;

    Section currentSection() const;
    // Chooses the section as a click on its button does.
    void selectSection(Section section);

public slots:
    // Opens the export menu above the export button.
    void onPopupExport();

signals:
    // Also emitted once while the bar is constructed: it starts on the
    // bandwidth section.
    void signalSwitchNetTab();
    void signalSwitchEncodingTab();
    void signalSwitchNetworkPlanTab();
    void sectionChosen(Section section);
    void exportRequested(ReportKind kind);
    void signalSiteDetails();

private slots:
    void switchNetTab();
    void switchEncodingTab();
    void switchNetworkPlanTab();
    void onExport(ExportMenuAction::ExportType type);

private:
    Ui::SectionBar* ui;
    aptui::Menu* m_exportMenu;
    ExportMenuAction* m_exportAction;
};
