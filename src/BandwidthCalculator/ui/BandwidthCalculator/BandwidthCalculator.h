#pragma once

#include "Pantile/widgets/ToolMainWindow/ToolMainWindow.h"

class AboutDialog;
class CapacityCalculation;
class DeviceEditor;
class QHBoxLayout;
class SectionBar;
class SiteToolBar;

// The program's frameless main window: the section bar at the left, the device
// editor beside it and the central page taking the rest. It switches the editor
// and the central page together when the user changes tabs, and it carries the
// about box with the manual and the scene update.
class BandwidthCalculator : public aptui::ToolMainWindow
{
    Q_OBJECT
public:
    explicit BandwidthCalculator(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Gives the window its start size for the available screen area: 1200 x 750,
    // or the whole area at (0, 0) when it is less than 750 pixels in either direction.
    void applyStartSize(const QRect& available);

signals:
    void signalGetHelp();

public slots:
    void switchNetTab();
    void switchEncodingTab();
    void onMenuHelpClicked();
    void onMenuUpdateClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createContent();
    void connectParts();
    void createSiteCommands();

    QHBoxLayout* m_contentLayout;
    SectionBar* m_sectionBar = nullptr;
    DeviceEditor* m_deviceEditor = nullptr;
    CapacityCalculation* m_capacityCalculation = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
    SiteToolBar* m_siteToolBar = nullptr;
};
