#pragma once

#include "Pantile/widgets/ToolMainWindow/ToolMainWindow.h"
#include "report/SiteReport.h"

#include <QStringList>
#include <QTimer>

class AboutDialog;
class CapacityCalculation;
class DeviceEditor;
class QHBoxLayout;
class QMenu;
class SectionBar;
class SiteDocument;
class SiteSession;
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

    SiteDocument* siteDocument() const;
    SiteSession& siteSession() const;
    // The open site as its reports show it, saved or not.
    SiteReport siteReport() const;
    // A site file from outside the window (the command line, a later start of
    // the program): opened as soon as no dialog is open, asking first when the
    // open site has unsaved changes; the window then comes to the front.
    void openSiteFileLater(const QString& path);
    // While held, files handed over are only queued: the files of a start
    // (the program's own, those handed over while it started) are then
    // opened in turn, each after the first confirmed.
    void holdSiteFiles(bool hold);

signals:
    void signalGetHelp();

public slots:
    void switchNetTab();
    void switchEncodingTab();
    void switchNetworkPlanTab();
    // The encoding section with a switch's uplink as its custom bandwidth and
    // the streams of its groups.
    void proposeEncodingFor(int uplinkMbps, int streamCount);
    void onMenuHelpClicked();
    void onMenuUpdateClicked();

    void newSite();
    void openSite();
    bool saveSite();
    bool saveSiteAs();
    // Offers to restore the unsaved work an earlier run left behind.
    void offerRecovery();
    // A message of the program's start, over the dimmed window.
    void showNotice(const QString& text);
    void editSiteDetails();
    void exportReport(ReportKind kind);
    // Groups from a camera schedule: a CSV file chosen or dropped, or cells
    // copied in a spreadsheet; each shows a preview before it adds anything.
    void importGroups();
    void importGroupsFrom(const QString& path);
    void pasteGroups();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString siteFolder() const;
    void pasteGroupsIntoTheList(QWidget* list);
    void createContent();
    void connectParts();
    void createSiteCommands();
    QMenu* createSiteMenu();
    void createDocument();
    void updateTitle();
    void updateRecentMenu();
    void showGroupsOfTheSite();
    // The question before unsaved work goes; the file about to open, when
    // there is one, is named in it.
    bool maySiteBeReplaced(const QString& title, const QString& opening = QString());
    bool saveSiteToItsFile();
    void openSiteFile(const QString& path, bool confirmFirst = false);
    bool confirmOpening(const QString& path);
    void showSiteOpened();
    void tell(const QString& title, const QString& text);
    void openQueuedSiteFiles();
    void bringToFront();
    QString askExportPath(const QString& title, const QString& suffix, const QString& filter);
    QString askSavePath(const QString& title, const QString& proposed, const QString& suffix, const QString& filter);
    bool isOnBandwidthTab() const;

    QHBoxLayout* m_contentLayout;
    SectionBar* m_sectionBar = nullptr;
    DeviceEditor* m_deviceEditor = nullptr;
    CapacityCalculation* m_capacityCalculation = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
    SiteToolBar* m_siteToolBar = nullptr;
    SiteSession* m_session = nullptr;
    SiteDocument* m_document = nullptr;
    QMenu* m_recentMenu = nullptr;
    // Files handed over from outside, each opened in turn; a file queued
    // behind another is confirmed before it replaces the site.
    struct QueuedSiteFile
    {
        QString path;
        bool confirmFirst = false;
    };
    QVector<QueuedSiteFile> m_siteFilesToOpen;
    bool m_openingQueuedFiles = false;
    bool m_holdingSiteFiles = false;
    QTimer m_siteFileTimer;
};
