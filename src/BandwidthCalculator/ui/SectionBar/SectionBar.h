#pragma once

#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "report/ReportKind.h"
#include "ui/ExportMenuAction/ExportMenuAction.h"
#include "ui/Section.h"

class QButtonGroup;

namespace Ui {
class SectionBar;
}

// The narrow strip at the left of the main window with one button per
// section, and the export button at its foot. It reports the chosen section;
// the main window switches the editor and the central page. The export menu
// asks for a report of the site or for the site details.
class SectionBar : public aptui::Widget
{
    Q_OBJECT

public:
    explicit SectionBar(QWidget* parent = nullptr);
    ~SectionBar() override;

    Section currentSection() const;
    // Chooses the section as a click on its button does.
    void selectSection(Section section);

signals:
    // Also emitted once while the bar is constructed: it starts on the
    // bandwidth section.
    void signalSwitchNetTab();
    void signalSwitchEncodingTab();
    void sectionChosen(Section section);
    void exportRequested(ReportKind kind);
    void signalSiteDetails();

private slots:
    void switchNetTab();
    void switchEncodingTab();
    void onPopupExport();
    void onExport(ExportMenuAction::ExportType type);

private:
    Ui::SectionBar* ui;
    QButtonGroup* m_sections;
    aptui::Menu* m_exportMenu;
    ExportMenuAction* m_exportAction;
};
