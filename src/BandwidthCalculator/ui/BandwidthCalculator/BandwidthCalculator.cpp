#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include "Pantile/widgets/LayoutTools/LayoutTools.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "Pantile/widgets/WindowTitle/WindowTitle.h"
#include "ui/AboutDialog/AboutDialog.h"
#include "ui/CapacityCalculation/CapacityCalculation.h"
#include "ui/DeviceAddPage/DeviceAddPage.h"
#include "ui/DeviceEditor/DeviceEditor.h"
#include "ui/SectionBar/SectionBar.h"
#include "ui/SiteToolBar/SiteToolBar.h"
#include "ui/UpdateDialog/UpdateDialog.h"
#include "data/SiteModel.h"
#include "site/SiteHistory.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QUndoStack>

namespace {
const char* const kSkinImages = ":/CommonSkin/BandwidthCalculator/Images/BandwidthCalculator/";
const QSize kMinimumSize(1024, 720);
const QSize kLargestSize(10000, 10000);
const QSize kStartSize(1200, 750);
constexpr int kSmallScreenLimit = 750;
constexpr int kEditorWidth = 320;
// Narrow enough that the summary column and the Clear button stay inside the
// smallest window with the editor at its widest; the device list gives way.
constexpr int kCentralWidthOnBandwidthTab = 480;
constexpr int kCentralWidthOnEncodingTab = 400;
} // namespace

BandwidthCalculator::BandwidthCalculator(QWidget* parent, Qt::WindowFlags flags)
    : aptui::ToolMainWindow(parent, flags)
    , m_contentLayout(new QHBoxLayout(getSetupUiWidget()))
{
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);
    createContent();

    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/BandwidthCalculator/Images/BandwidthCalculator/logo_nbc_36.png")));
    setAppTitle(tr("Bandwidth Calculator"));

    m_aboutDialog = new AboutDialog(this);
    setAboutDialog(m_aboutDialog);

    windowTitle()->sizeFactory()->setRestoreSize(kMinimumSize, kLargestSize);
    setMinimumSize(kMinimumSize);

    switchNetTab();
    connectParts();
    createSiteCommands();

    ShareTools::reloadStyle(getSetupUiWidget());

    // The encoding tab shows proposals for the editor's start settings before
    // the user changes any of them.
    m_deviceEditor->onCodeParameterChanged();
    // A new site is an empty one with the editor's start settings.
    m_capacityCalculation->deviceAddPage()->siteModel()->markSaved();

    setWindowFlags(Qt::FramelessWindowHint);
    aptui::MainWindow::setWindowAtrrib(false, false);
}

void BandwidthCalculator::createContent()
{
    m_sectionBar = new SectionBar(this);
    setSpecialWidget(m_sectionBar, Qt::AlignLeft);

    m_deviceEditor = new DeviceEditor(this);
    m_contentLayout->addWidget(m_deviceEditor);
    m_deviceEditor->setFixedWidth(kEditorWidth);

    m_capacityCalculation = new CapacityCalculation(this);
    m_contentLayout->addWidget(m_capacityCalculation);
    m_deviceEditor->setSiteModel(m_capacityCalculation->deviceAddPage()->siteModel());
}

void BandwidthCalculator::connectParts()
{
    DeviceAddPage* deviceList = m_capacityCalculation->deviceAddPage();
    connect(m_sectionBar, &SectionBar::signalSwitchNetTab, this, &BandwidthCalculator::switchNetTab);
    connect(m_sectionBar, &SectionBar::signalSwitchEncodingTab, this, &BandwidthCalculator::switchEncodingTab);
    connect(m_deviceEditor, &DeviceEditor::signalAddDevice, deviceList, &DeviceAddPage::onAddDeviceTypeItem);
    connect(deviceList, &DeviceAddPage::signalDeviceDelete, m_deviceEditor, &DeviceEditor::onDeleteChannelGroupNumber);
    connect(m_deviceEditor, &DeviceEditor::signalAppStart, m_capacityCalculation, &CapacityCalculation::showNormalPage);
    connect(m_capacityCalculation, &CapacityCalculation::signalCover, this, &BandwidthCalculator::enableCover);
    connect(m_capacityCalculation, &CapacityCalculation::signalDisvocer, this, &BandwidthCalculator::disableCover);

    connect(m_aboutDialog, &AboutDialog::signalCover, this, &BandwidthCalculator::enableCover);
    connect(m_aboutDialog, &AboutDialog::signalDiscover, this, &BandwidthCalculator::disableCover);
    connect(this, &BandwidthCalculator::signalGetHelp, m_aboutDialog, &AboutDialog::onGetHelp);
    connect(m_aboutDialog, &AboutDialog::siganlBtn1Clicked, this, &BandwidthCalculator::onMenuHelpClicked);
    connect(m_aboutDialog, &AboutDialog::siganlBtn1Clicked, m_aboutDialog, &AboutDialog::onGetHelp);
    connect(m_aboutDialog, &AboutDialog::siganlBtn2Clicked, this, &BandwidthCalculator::onMenuUpdateClicked);

    connect(m_deviceEditor, &DeviceEditor::signalCurrentFrameStandard, deviceList,
            &DeviceAddPage::onFrametareStandardChanged);
    connect(deviceList, &DeviceAddPage::signalEditDevice, m_deviceEditor, &DeviceEditor::editGroup);
    connect(m_deviceEditor, &DeviceEditor::signalUpdateDevice, deviceList, &DeviceAddPage::onUpdateDeviceItem);
    connect(m_deviceEditor, &DeviceEditor::signalEditingChanged, deviceList, &DeviceAddPage::setEditedGroup);
    qRegisterMetaType<CodeParameter>("CodeParameter");
    connect(m_deviceEditor, &DeviceEditor::signalCodeParameterChanged, m_capacityCalculation,
            &CapacityCalculation::onCalculationCodeParameter);
}

// The site's commands work from anywhere in the window; a text field keeps its
// own undo while it has the focus.
void BandwidthCalculator::createSiteCommands()
{
    QUndoStack* history = m_capacityCalculation->deviceAddPage()->siteHistory()->undoStack();
    QAction* undo = history->createUndoAction(this);
    undo->setIcon(QIcon(QString::fromLatin1(kSkinImages) + QStringLiteral("undo.png")));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = history->createRedoAction(this);
    redo->setIcon(QIcon(QString::fromLatin1(kSkinImages) + QStringLiteral("redo.png")));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addActions({undo, redo});

    m_siteToolBar = new SiteToolBar(this);
    m_siteToolBar->setUndoActions(undo, redo);
    windowTitle()->addToolWidget(m_siteToolBar);
}

void BandwidthCalculator::applyStartSize(const QRect& available)
{
    if (available.height() < kSmallScreenLimit || available.width() < kSmallScreenLimit) {
        windowTitle()->sizeFactory()->setRestoreSize(available.size(), kLargestSize);
        setMinimumSize(available.size());
        resize(available.size());
        move(0, 0);
    } else {
        resize(kStartSize);
    }
}

void BandwidthCalculator::switchNetTab()
{
    m_deviceEditor->setCurrentPage(0);
    m_capacityCalculation->switchSection(0);
    m_capacityCalculation->setMinimumWidth(kCentralWidthOnBandwidthTab);
    if (m_capacityCalculation->deviceAddPage()->getDeviceGroupNumber() == 0) {
        m_deviceEditor->setAppStarted(false);
        m_capacityCalculation->showNullPage();
    } else {
        m_capacityCalculation->showNormalPage();
    }
}

void BandwidthCalculator::switchEncodingTab()
{
    m_deviceEditor->setCurrentPage(1);
    m_capacityCalculation->switchSection(1);
    m_capacityCalculation->setMinimumWidth(kCentralWidthOnEncodingTab);
    m_capacityCalculation->showNormalPage();
}

void BandwidthCalculator::onMenuHelpClicked()
{
    aboutMenu()->close();
}

void BandwidthCalculator::onMenuUpdateClicked()
{
    aboutMenu()->close();
    setCover(true);
    UpdateDialog dialog(this);
    dialog.exec();
    disableCover();
}

void BandwidthCalculator::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && m_aboutDialog)
        m_aboutDialog->onGetHelp();
}

void BandwidthCalculator::resizeEvent(QResizeEvent* event)
{
    aptui::ToolMainWindow::resizeEvent(event);
}

void BandwidthCalculator::closeEvent(QCloseEvent* event)
{
    enableCover();
    if (aptui::WarningDlg::CheckMessageInfo(tr("Exit"), tr("Exit the Bandwidth Calculator software?"), this) == 1)
        event->accept();
    else
        event->ignore();
    disableCover();
}
