/*
 * Builds the main window around one site session and carries signals between the section bar, the
 * group editor, the central area and the about box. Commands that would replace the site first
 * pass maySiteBeReplaced, and each then works through the document or the history, which the
 * window only drives. Files handed over from outside wait in a queue until no dialog is open.
 * Questions and messages put a cover over the window while they are open and take it away
 * afterwards. The constructor's order matters: the content comes first, then the connections, the
 * commands and last the document.
 */
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include "Pantile/widgets/LayoutTools/LayoutTools.h"
#include "Pantile/widgets/PlainText/PlainText.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "Pantile/widgets/WindowTitle/WindowTitle.h"
#include "ui/AboutDialog/AboutDialog.h"
#include "ui/CapacityCalculation/CapacityCalculation.h"
#include "ui/DeviceAddPage/DeviceAddPage.h"
#include "ui/DeviceEditor/DeviceEditor.h"
#include "ui/GroupImport.h"
#include "ui/SectionBar/SectionBar.h"
#include "ui/SiteToolBar/SiteToolBar.h"
#include "ui/UpdateDialog/UpdateDialog.h"
#include "Brindle/ToolApplicationHull.h"
#include "data/SiteFile.h"
#include "data/SiteModel.h"
#include "report/ReportFiles.h"
#include "site/SiteDocument.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"
#include "ui/SiteDetailsDialog/SiteDetailsDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>

namespace {
const char* const kSkinImages = ":/CommonSkin/BandwidthCalculator/Images/BandwidthCalculator/";
const QSize kMinimumSize(1024, 720);
const QSize kLargestSize(10000, 10000);
const QSize kStartSize(1200, 750);
// Compared with both the width and the height of the screen's free area in applyStartSize; it
// equals the height of the start size, so a lower area could not hold that window.
constexpr int kSmallScreenLimit = 750;
constexpr int kEditorWidth = 320;
// Narrow enough that the summary column and the Clear button stay inside the
// smallest window with the editor at its widest; the device list gives way.
constexpr int kCentralWidthOnBandwidthTab = 480;
constexpr int kCentralWidthOnEncodingTab = 400;
// How often a file handed over from outside looks for the moment no dialog is open.
constexpr int kSiteFileRetryMs = 200;

QString siteFileFilter()
{
    return BandwidthCalculator::tr("Site files (*.%1)").arg(SiteFile::suffix());
}

bool hasSuffix(const QUrl& url, const QString& suffix)
{
    // Links to other places than the local disk never match. The suffix is what follows the last
    // dot and its case does not count, so "gate.old.CSV" is taken as csv.
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

bool isSiteFile(const QUrl& url)
{
    return hasSuffix(url, SiteFile::suffix());
}

bool isSchedule(const QUrl& url)
{
    return hasSuffix(url, QStringLiteral("csv"));
}

bool isSiteFileOrSchedule(const QUrl& url)
{
    return isSiteFile(url) || isSchedule(url);
}

// Undo or redo of the history, named after its next step as Qt's own actions
// are, with an "&" of a group's name shown as typed rather than taken for a
// mnemonic.
// The action's tool tip names the step and the first of its shortcuts.
QAction* historyAction(QUndoStack* history, bool undo, const QList<QKeySequence>& shortcuts, QObject* parent)
{
    auto* action = new QAction(parent);
    // The shortcuts must be set before the first call of name below, which reads the first of them
    // for the tool tip.
    action->setShortcuts(shortcuts);
    const QString format = undo ? BandwidthCalculator::tr("Undo %1") : BandwidthCalculator::tr("Redo %1");
    const QString plain = undo ? BandwidthCalculator::tr("Undo") : BandwidthCalculator::tr("Redo");
    // The text and the tool tip differ on purpose: for a step with "Gate & Yard" in its name the
    // text gets "Gate && Yard", which a menu draws as one "&", while the tool tip gets the name
    // unchanged.
    const auto name = [action, format, plain](const QString& step) {
        action->setText(step.isEmpty() ? plain : format.arg(QString(step).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        action->setToolTip(ShareTools::withShortcut(step.isEmpty() ? plain : format.arg(step), action->shortcut()));
    };
    // The history signals only later changes, so the state it has now is read once by hand.
    name(undo ? history->undoText() : history->redoText());
    action->setEnabled(undo ? history->canUndo() : history->canRedo());
    // The action is the receiver, so the connections end with it even when the history lives
    // longer.
    QObject::connect(history, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged, action, name);
    QObject::connect(history, undo ? &QUndoStack::canUndoChanged : &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, history, undo ? &QUndoStack::undo : &QUndoStack::redo);
    return action;
}
} // namespace

BandwidthCalculator::BandwidthCalculator(QWidget* parent, Qt::WindowFlags flags)
    : aptui::ToolMainWindow(parent, flags)
    , m_contentLayout(new QHBoxLayout(getSetupUiWidget()))
{
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);
    // Everything below uses the session, the section bar, the editor and the central area made
    // here.
    createContent();

    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/BandwidthCalculator/Images/BandwidthCalculator/logo_nbc_36.png")));
    setAppTitle(tr("Bandwidth Calculator"));

    // Made before connectParts, which connects to its signals and slots.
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
    // Comes after createSiteCommands, because filling the list of recent files needs the submenu
    // that createSiteMenu makes.
    createDocument();

    setWindowFlags(Qt::FramelessWindowHint);
    aptui::MainWindow::setWindowAtrrib(false, false);
    setAcceptDrops(true);
    m_deviceEditor->focusChannelName();
}

void BandwidthCalculator::createContent()
{
    // The session comes first, since the editor and the central area are each given a reference to
    // it and work on the same site.
    m_session = new SiteSession(apt::ToolApplicationHull::instance()->language() == apt::ToolApplicationHull::English,
                                this);
    m_sectionBar = new SectionBar(this);
    setSpecialWidget(m_sectionBar, Qt::AlignLeft);

    m_deviceEditor = new DeviceEditor(*m_session, this);
    m_contentLayout->addWidget(m_deviceEditor);
    m_deviceEditor->setFixedWidth(kEditorWidth);

    m_capacityCalculation = new CapacityCalculation(this);
    m_capacityCalculation->setSession(*m_session);
    m_contentLayout->addWidget(m_capacityCalculation);
}

void BandwidthCalculator::connectParts()
{
    DeviceAddPage* deviceList = m_capacityCalculation->deviceAddPage();
    connect(m_sectionBar, &SectionBar::signalSwitchNetTab, this, &BandwidthCalculator::switchNetTab);
    connect(m_sectionBar, &SectionBar::signalSwitchEncodingTab, this, &BandwidthCalculator::switchEncodingTab);
    connect(m_sectionBar, &SectionBar::signalSwitchNetworkPlanTab, this, &BandwidthCalculator::switchNetworkPlanTab);
    // The request goes to the section bar instead of straight to switchNetworkPlanTab, because the
    // bar holds the current section and isOnBandwidthTab asks it.
    connect(m_capacityCalculation, &CapacityCalculation::networkSectionRequested, m_sectionBar,
            [this] { m_sectionBar->selectSection(Section::Network); });
    connect(m_capacityCalculation, &CapacityCalculation::encodingProposalRequested, this,
            &BandwidthCalculator::proposeEncodingFor);
    connect(m_sectionBar, &SectionBar::exportRequested, this, &BandwidthCalculator::exportReport);
    connect(m_sectionBar, &SectionBar::signalSiteDetails, this, &BandwidthCalculator::editSiteDetails);
    connect(m_deviceEditor, &DeviceEditor::signalAddDevice, deviceList, &DeviceAddPage::onAddDeviceTypeItem);
    // The list is found by its object name, so this text has to match the name the widget carries
    // in the device page.
    pasteGroupsIntoTheList(deviceList->findChild<QWidget*>(QStringLiteral("deviceListWidget")));
    connect(deviceList, &DeviceAddPage::signalDeviceDelete, m_deviceEditor, &DeviceEditor::onDeleteChannelGroupNumber);
    connect(m_deviceEditor, &DeviceEditor::signalAppStart, m_capacityCalculation, &CapacityCalculation::showNormalPage);
    connect(m_capacityCalculation, &CapacityCalculation::signalCover, this, &BandwidthCalculator::enableCover);
    connect(m_capacityCalculation, &CapacityCalculation::signalDisvocer, this, &BandwidthCalculator::disableCover);

    connect(m_aboutDialog, &AboutDialog::signalCover, this, &BandwidthCalculator::enableCover);
    connect(m_aboutDialog, &AboutDialog::signalDiscover, this, &BandwidthCalculator::disableCover);
    connect(this, &BandwidthCalculator::signalGetHelp, m_aboutDialog, &AboutDialog::onGetHelp);
    // Qt calls slots in the order they were connected, so the menu is closed before the next
    // connection opens the manual or shows a message.
    connect(m_aboutDialog, &AboutDialog::siganlBtn1Clicked, this, &BandwidthCalculator::onMenuHelpClicked);
    connect(m_aboutDialog, &AboutDialog::siganlBtn1Clicked, m_aboutDialog, &AboutDialog::onGetHelp);
    connect(m_aboutDialog, &AboutDialog::siganlBtn2Clicked, this, &BandwidthCalculator::onMenuUpdateClicked);

    connect(m_deviceEditor, &DeviceEditor::signalCurrentFrameStandard, deviceList,
            &DeviceAddPage::onFrametareStandardChanged);
    // Editing a group goes round in a circle: the list asks for the edit, the editor sends the
    // changed group back, and signalEditingChanged tells the list which group is being edited.
    connect(deviceList, &DeviceAddPage::signalEditDevice, m_deviceEditor, &DeviceEditor::editGroup);
    connect(m_deviceEditor, &DeviceEditor::signalUpdateDevice, deviceList, &DeviceAddPage::onUpdateDeviceItem);
    connect(m_deviceEditor, &DeviceEditor::signalEditingChanged, deviceList, &DeviceAddPage::setEditedGroup);
    // Qt needs the type registered to copy it into a queued call; a direct call works without it.
    qRegisterMetaType<CodeParameter>("CodeParameter");
    connect(m_deviceEditor, &DeviceEditor::signalCodeParameterChanged, m_capacityCalculation,
            &CapacityCalculation::onCalculationCodeParameter);
}

// The site's commands work from anywhere in the window; a text field keeps its
// own undo while it has the focus.
void BandwidthCalculator::createSiteCommands()
{
    QUndoStack* history = m_session->history().undoStack();
    QAction* undo = historyAction(history, true, QKeySequence::keyBindings(QKeySequence::Undo), this);
    undo->setIcon(QIcon(QString::fromLatin1(kSkinImages) + QStringLiteral("undo.png")));
    // Redo has a fixed pair of shortcuts, while undo takes the platform's own. Ctrl+Shift+Z stands
    // first and is therefore the one the tool tip names.
    QAction* redo = historyAction(
        history, false, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, this);
    redo->setIcon(QIcon(QString::fromLatin1(kSkinImages) + QStringLiteral("redo.png")));
    // A shortcut works only through a widget that holds its action, so the window gets both
    // actions besides the tool bar.
    addActions({undo, redo});

    m_siteToolBar = new SiteToolBar(this);
    m_siteToolBar->setSiteMenu(createSiteMenu());
    m_siteToolBar->setUndoActions(undo, redo);
    windowTitle()->addToolWidget(m_siteToolBar);
}

QMenu* BandwidthCalculator::createSiteMenu()
{
    auto* menu = new aptui::Menu(this);
    menu->setObjectName(QStringLiteral("SiteMenu"));
    // The slot parameter is auto because the commands differ in type: saveSite returns a bool and
    // newSite returns nothing. connect accepts both and drops the result.
    const auto addCommand = [this, menu](const QString& text, const QKeySequence& shortcut, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // The window holds the action as well, so that its shortcut works while the menu is
        // closed.
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addCommand(tr("New"), QKeySequence::New, &BandwidthCalculator::newSite);
    addCommand(tr("Open..."), QKeySequence::Open, &BandwidthCalculator::openSite);
    // Stays empty here; updateRecentMenu fills it once the document is connected.
    m_recentMenu = menu->addMenu(tr("Open Recent"));
    menu->addSeparator();
    addCommand(tr("Save"), QKeySequence::Save, &BandwidthCalculator::saveSite);
    addCommand(tr("Save As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &BandwidthCalculator::saveSiteAs);
    menu->addSeparator();
    addCommand(tr("Import Groups..."), QKeySequence(), &BandwidthCalculator::importGroups);
    // Has no shortcut on purpose. Ctrl+V belongs to the action made in pasteGroupsIntoTheList, and
    // a second action with the same keys in this window would make them ambiguous or take them
    // from text fields.
    addCommand(tr("Paste Groups"), QKeySequence(), &BandwidthCalculator::pasteGroups);
    menu->addSeparator();
    addCommand(tr("Site Details..."), QKeySequence(Qt::CTRL | Qt::Key_D), &BandwidthCalculator::editSiteDetails);
    return menu;
}

// Ctrl+V pastes groups only where the groups are: a text field keeps its own
// paste.
void BandwidthCalculator::pasteGroupsIntoTheList(QWidget* list)
{
    auto* paste = new QAction(tr("Paste Groups"), list);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    list->addAction(paste);
    connect(paste, &QAction::triggered, this, &BandwidthCalculator::pasteGroups);
}

void BandwidthCalculator::createDocument()
{
    m_document = &m_session->document();
    connect(m_document, &SiteDocument::titleChanged, this, &BandwidthCalculator::updateTitle);
    // Queued: the menu is rebuilt after the action that opened a file is done.
    connect(m_document, &SiteDocument::recentFilesChanged, this, &BandwidthCalculator::updateRecentMenu,
            Qt::QueuedConnection);
    connect(&m_session->site(), &SiteModel::groupsChanged, this, &BandwidthCalculator::showGroupsOfTheSite);
    // The timer is only prepared here. It starts when a file has to wait for a dialog and stops
    // when the queue is worked off.
    m_siteFileTimer.setInterval(kSiteFileRetryMs);
    connect(&m_siteFileTimer, &QTimer::timeout, this, &BandwidthCalculator::openQueuedSiteFiles);
    // The first title and the first list are set by hand, since the signals above report only
    // changes that come after the connections.
    updateTitle();
    updateRecentMenu();
}

SiteDocument* BandwidthCalculator::siteDocument() const
{
    return m_document;
}

SiteSession& BandwidthCalculator::siteSession() const
{
    return *m_session;
}

SiteReport BandwidthCalculator::siteReport() const
{
    return makeSiteReport(m_session->site().site(), m_document->displayName(), m_session->calculator());
}

void BandwidthCalculator::updateTitle()
{
    const QString modified = m_document->isModified() ? QStringLiteral("*") : QString();
    // The three values are filled in together, so a "%2" inside a site's name stays as it is. A
    // changed site called Depot reads "Depot* - Bandwidth Calculator".
    setAppTitle(QStringLiteral("%1%2 - %3").arg(m_document->displayName(), modified, tr("Bandwidth Calculator")));
}

void BandwidthCalculator::updateRecentMenu()
{
    // clear() deletes the actions that belong to the menu, which can include the one the user has
    // just chosen. This is why createDocument connects the signal queued.
    m_recentMenu->clear();
    const QStringList files = m_document->recentFiles();
    for (const QString& path : files) {
        QAction* action = m_recentMenu->addAction(QFileInfo(path).fileName());
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openSiteFile(path); });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

// Groups that come back (an undo, an opened site) replace the placeholder;
// a site without groups shows it again where the bandwidth tab would.
void BandwidthCalculator::showGroupsOfTheSite()
{
    // Only the way from the placeholder to the list is handled here. When the last group goes, the
    // page stays as it is until switchNetTab looks at the count again.
    if (m_session->site().groupCount() > 0) {
        m_deviceEditor->setAppStarted(true);
        m_capacityCalculation->showNormalPage();
    }
}

// The section bar holds the current section.
bool BandwidthCalculator::isOnBandwidthTab() const
{
    return m_sectionBar->currentSection() == Section::Bandwidth;
}

void BandwidthCalculator::newSite()
{
    if (!maySiteBeReplaced(tr("New Site")))
        return;
    m_document->newSite();
    // switchNetTab counts the groups of the site that is now open and chooses between list and
    // placeholder. In another section this waits until the user goes back to the bandwidth
    // section.
    if (isOnBandwidthTab())
        switchNetTab();
}

void BandwidthCalculator::openSite()
{
    // The question comes before the file dialog here, as no file is known yet. A user who then
    // cancels the file dialog keeps the open site, saved or not.
    if (!maySiteBeReplaced(tr("Open Site")))
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Site"), siteFolder(), siteFileFilter());
    if (path.isEmpty())
        return;
    SiteDocument::FileRead read;
    QString error;
    // Reading is kept apart from opening: a file that fails returns here, before openRead, and the
    // open site stays.
    if (!m_document->readFile(path, read, error)) {
        tell(tr("Open Site"), tr("%1 could not be opened.\n%2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    m_document->openRead(read, true);
    showSiteOpened();
}

// The file is read and checked first: only a file that opens is worth a
// question about the site it replaces. A recent file that is gone leaves the list.
void BandwidthCalculator::openSiteFile(const QString& path, bool confirmFirst)
{
    SiteDocument::FileRead read;
    QString error;
    if (!m_document->readFile(path, read, error)) {
        tell(tr("Open Site"), tr("%1 could not be opened.\n%2").arg(QDir::toNativeSeparators(path), error));
        // Only a file that no longer exists is forgotten. One that is there but cannot be read
        // stays in the list and can be tried again.
        if (!QFileInfo::exists(path))
            m_document->forgetRecentFile(path);
        return;
    }
    // Whether to open the file at all is asked before what to do with unsaved changes, so Skip
    // ends it without a second question.
    if (confirmFirst && !confirmOpening(path))
        return;
    if (!maySiteBeReplaced(tr("Open Site"), path))
        return;
    m_document->openRead(read, true);
    showSiteOpened();
}

bool BandwidthCalculator::confirmOpening(const QString& path)
{
    enableCover();
    const int answer = aptui::WarningDlg::AskMessageChoice(
        tr("Open Site"),
        tr("Open %1? The site \"%2\" will be closed.").arg(QFileInfo(path).fileName(), m_document->displayName()),
        {tr("Open"), tr("Skip")}, this);
    disableCover();
    // Answers count from 1 in the order of the buttons: 1 is Open and 2 is Skip. A question closed
    // any other way counts as Skip.
    return answer == 1;
}

void BandwidthCalculator::showSiteOpened()
{
    if (isOnBandwidthTab())
        switchNetTab();
    // The message comes after the page has been switched, so the opened site is already behind it.
    if (!m_document->readNotice().isEmpty())
        tell(tr("Open Site"), m_document->readNotice());
}

void BandwidthCalculator::showNotice(const QString& text)
{
    tell(tr("Hint"), text);
}

void BandwidthCalculator::tell(const QString& title, const QString& text)
{
    enableCover();
    aptui::WarningDlg::ShowMessageInfo(title, text, this);
    disableCover();
}

// The result is true only when the site has been written. maySiteBeReplaced passes it on, so a
// false here also stops an opening or an exit that was waiting for the save.
bool BandwidthCalculator::saveSite()
{
    if (m_document->filePath().isEmpty())
        return saveSiteAs();
    if (!m_document->wasFileChangedElsewhere())
        return saveSiteToItsFile();
    enableCover();
    const int answer = aptui::WarningDlg::AskMessageChoice(
        tr("Save Site"),
        tr("%1 was changed by another program since it was opened.").arg(QDir::toNativeSeparators(m_document->filePath())),
        {tr("Replace"), tr("Save As..."), tr("Cancel")}, this);
    disableCover();
    // Replace writes over the other program's version and Save As leaves it alone. Cancel, or
    // closing the question, ends in the false below and writes nothing.
    if (answer == 1)
        return saveSiteToItsFile();
    if (answer == 2)
        return saveSiteAs();
    return false;
}

bool BandwidthCalculator::saveSiteToItsFile()
{
    QString error;
    if (m_document->save(error))
        return true;
    tell(tr("Save Site"), error);
    return false;
}

bool BandwidthCalculator::saveSiteAs()
{
    const QString folder = m_document->filePath().isEmpty() ? QDir::homePath() : QFileInfo(m_document->filePath()).path();
    // The name is proposed without its suffix, because askSavePath appends it.
    const QString path = askSavePath(tr("Save Site As"), QDir(folder).filePath(m_document->displayName()),
                                     SiteFile::suffix(), siteFileFilter());
    if (path.isEmpty())
        return false;
    QString error;
    if (m_document->saveAs(path, error))
        return true;
    tell(tr("Save Site"), error);
    return false;
}

// true when the open site may go: it has no unsaved changes, or the user
// saved them or chose not to.
bool BandwidthCalculator::maySiteBeReplaced(const QString& title, const QString& opening)
{
    if (!m_document->isModified())
        return true;
    const QString question =
        opening.isEmpty()
            ? tr("The site \"%1\" has unsaved changes. Do you want to save them?").arg(m_document->displayName())
            : tr("The site \"%1\" has unsaved changes. Do you want to save them before %2 opens?")
                  .arg(m_document->displayName(), QFileInfo(opening).fileName());
    enableCover();
    const int answer = aptui::WarningDlg::AskMessageChoice(title, question, {tr("Save"), tr("Don't Save"), tr("Cancel")}, this);
    disableCover();
    // Choosing Save is not enough: if the save fails or its file dialog is cancelled, the result
    // is false and the site stays open with its changes.
    if (answer == 1)
        return saveSite();
    return answer == 2;
}

// A file that arrives behind another one (queued, or while one is being
// opened) is confirmed before it replaces the site, so none is passed over.
void BandwidthCalculator::openSiteFileLater(const QString& path)
{
    // Worked out before the file is appended, or each file would count itself as waiting. With two
    // files in a row, the first opens without confirmation; the second, arriving while the first
    // is still being opened, is marked and asked about.
    const bool behindAnother = !m_siteFilesToOpen.isEmpty() || m_openingQueuedFiles;
    m_siteFilesToOpen.append({path, behindAnother});
    openQueuedSiteFiles();
}

void BandwidthCalculator::holdSiteFiles(bool hold)
{
    m_holdingSiteFiles = hold;
    // Letting go works off what has gathered at once. When the hold begins, the call returns at
    // its first check.
    openQueuedSiteFiles();
}

// A dialog that is open (a question, the update dialog) finishes first.
void BandwidthCalculator::openQueuedSiteFiles()
{
    // openSiteFile can show questions, and more files may arrive while one is open. The inner call
    // then returns here, and the loop that is already running takes the new file from the queue.
    if (m_holdingSiteFiles || m_openingQueuedFiles || m_siteFilesToOpen.isEmpty())
        return;
    if (QApplication::activeModalWidget()) {
        // The files stay queued and the timer tries again every 200 ms until no modal dialog is
        // left.
        m_siteFileTimer.start();
        return;
    }
    m_siteFileTimer.stop();
    // Puts the flag back on every way out of the function, so later files are not locked out.
    const QScopedValueRollback<bool> opening(m_openingQueuedFiles, true);
    while (!m_siteFilesToOpen.isEmpty()) {
        // The entry is taken out as a copy before it is opened, because the list may grow during
        // the call.
        const QueuedSiteFile file = m_siteFilesToOpen.takeFirst();
        bringToFront();
        openSiteFile(file.path, file.confirmFirst);
    }
}

// A desktop may refuse to give the window the focus; it is asked all the same.
void BandwidthCalculator::bringToFront()
{
    // show() alone does not bring back a minimized window.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void BandwidthCalculator::offerRecovery()
{
    SiteDocument::Recovery recovery;
    if (!m_document->findRecovery(recovery))
        return;
    // A copy that cannot be read leaves nothing to choose, so the user is only told why and where
    // it was kept.
    if (!recovery.error.isEmpty()) {
        tell(tr("Unsaved Work"), tr("The copy of unsaved work from the last run cannot be read. It was kept as %1.\n%2")
                                     .arg(QDir::toNativeSeparators(recovery.keptAt), recovery.error));
        return;
    }
    enableCover();
    const int answer = aptui::WarningDlg::AskMessageChoice(
        tr("Unsaved Work"),
        tr("The program ended last time without saving the site. A copy of the unsaved work was kept on %1 "
           "(groups: %2). Restore it?")
            .arg(QLocale().toString(recovery.written, QLocale::ShortFormat))
            .arg(recovery.groups),
        {tr("Restore"), tr("Discard")}, this);
    disableCover();
    if (answer == 2) {
        m_document->discardRecovery();
        return;
    }
    // Only Discard lets the copy go: a question closed without an answer
    // restores it too, since the next change of the site would overwrite it.
    QString error;
    if (!m_document->restoreRecovery(error))
        tell(tr("Unsaved Work"), error);
    // The restored site may have groups where the placeholder stood, so the page is chosen again.
    if (isOnBandwidthTab())
        switchNetTab();
}

void BandwidthCalculator::editSiteDetails()
{
    const SiteModel& site = m_session->site();
    SiteDetailsDialog dialog(this);
    dialog.setSite(site.name(), site.details());
    setCover(true);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    disableCover();
    // The dialog's values reach the site only when it is accepted, and they go through the history
    // so that the change can be undone.
    if (accepted)
        m_session->history().setDetails(dialog.name(), dialog.details());
}

// A report that takes longer than half a second shows its progress and can be
// cancelled; a cancelled report leaves nothing behind and says nothing.
void BandwidthCalculator::exportReport(ReportKind kind)
{
    struct Asked
    {
        QString title;
        QString suffix;
        QString filter;
    };
    const auto askedFor = [](ReportKind asked) -> Asked {
        switch (asked) {
        case ReportKind::Picture:
            return {tr("Save Screenshot"), QStringLiteral("png"), tr("PNG pictures (*.png)")};
        case ReportKind::Pdf:
            return {tr("Save PDF Report"), QStringLiteral("pdf"), tr("PDF documents (*.pdf)")};
        case ReportKind::Schedule:
            return {tr("Export Groups as CSV"), QStringLiteral("csv"), tr("CSV files (*.csv)")};
        case ReportKind::Workbook:
            // The workbook leaves the switch and shares the return below, which also gives the
            // function a result for a value outside the enumeration.
            break;
        }
        return {tr("Save Excel Workbook"), QStringLiteral("xlsx"), tr("Excel workbooks (*.xlsx)")};
    };
    const Asked asked = askedFor(kind);
    // Asked before the picture is grabbed and the report is made, so cancelling costs no work.
    const QString path = askExportPath(asked.title, asked.suffix, asked.filter);
    if (path.isEmpty())
        return;
    // Taken before the progress shows, so that the picture is of the window alone.
    const QImage picture = kind == ReportKind::Picture ? grab().toImage() : QImage();
    const SiteReport report = siteReport();
    // The range of 0 to 1 only holds the place until the first progress call brings the real
    // total.
    QProgressDialog progress(tr("Writing %1").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, 1, this);
    progress.setWindowTitle(asked.title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // For a modal progress dialog setValue also lets Qt handle waiting events, which is how a
    // click on Cancel is noticed during the writing. The false returned then tells the writer to
    // stop.
    const ReportProgress showProgress = [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    };
    // The picture is passed as a function that returns the image taken above; for the other kinds
    // of report that image is null. Both functions refer to local variables and are valid only
    // until this function ends.
    const ReportOutcome outcome =
        ReportFiles::write(kind, report, path, showProgress, [&picture] { return picture; });
    // Takes the progress dialog away before the closing message appears.
    progress.reset();
    if (outcome.status != ReportOutcome::Status::Cancelled)
        tell(tr("Export"), outcome.isWritten() ? tr("Saved to %1.").arg(QDir::toNativeSeparators(path)) : outcome.error);
}

QString BandwidthCalculator::askExportPath(const QString& title, const QString& suffix, const QString& filter)
{
    QString name = m_document->displayName();
    // A slash would be read as a folder: "Hall A/B" would propose a file B in a folder "Hall A".
    // It becomes "Hall A-B".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return askSavePath(title, QDir::home().filePath(name), suffix, filter);
}

// The path to write, ending in the suffix, or empty when the user cancels. The
// dialog adds the suffix to a name typed without one, so that its question
// before replacing a file is about the file that is written; a name that ends
// in another suffix gets the suffix added here, and the same question.
QString BandwidthCalculator::askSavePath(const QString& title, const QString& proposed, const QString& suffix,
                                         const QString& filter)
{
    QFileDialog dialog(this, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed + QLatin1Char('.') + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    // The case of the suffix is ignored, so "plan.PDF" is kept and does not become "plan.PDF.pdf".
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return path;
    // For a PDF, "plan.v2" becomes "plan.v2.pdf". The file dialog has only checked "plan.v2", so
    // the longer name needs its own check for an existing file.
    path += QLatin1Char('.') + suffix;
    if (!QFileInfo::exists(path))
        return path;
    enableCover();
    const bool replace = aptui::WarningDlg::CheckMessageInfo(
                             title, tr("%1 already exists. Replace it?").arg(QFileInfo(path).fileName()), this) == 1;
    disableCover();
    return replace ? path : QString();
}

void BandwidthCalculator::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // One fitting file among those dragged is enough. A drag without files has an empty list and
    // is not accepted.
    if (std::any_of(urls.cbegin(), urls.cend(), isSiteFileOrSchedule))
        event->acceptProposedAction();
}

// A site file is opened; a camera schedule is imported into the open site.
void BandwidthCalculator::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first fitting file is used: of "a.txt", "b.csv" and "c.csv" dropped together, b is
    // imported.
    const auto dropped = std::find_if(urls.cbegin(), urls.cend(), isSiteFileOrSchedule);
    if (dropped == urls.cend())
        return;
    event->acceptProposedAction();
    // The path is copied here because the event is gone when the timers below run. A site file
    // then joins the same queue as files handed over from outside.
    const QString path = dropped->toLocalFile();
    // The drop ends before the questions of the open or the import are asked.
    if (isSchedule(*dropped))
        QTimer::singleShot(0, this, [this, path] { importGroupsFrom(path); });
    else
        QTimer::singleShot(0, this, [this, path] { openSiteFileLater(path); });
}

void BandwidthCalculator::importGroups()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Import Groups"), siteFolder(), tr("Camera schedules (*.csv)"));
    if (!path.isEmpty())
        importGroupsFrom(path);
}

// Where the site's file is, or the home folder for a site without one.
QString BandwidthCalculator::siteFolder() const
{
    return m_document->filePath().isEmpty() ? QDir::homePath() : QFileInfo(m_document->filePath()).path();
}

// An import adds to the open site and does not replace it, so nothing is asked about unsaved
// changes. The editor's group template goes along with the file.
void BandwidthCalculator::importGroupsFrom(const QString& path)
{
    enableCover();
    GroupImport::importFile(this, *m_session, m_deviceEditor->groupTemplate(), path);
    disableCover();
}

void BandwidthCalculator::pasteGroups()
{
    enableCover();
    GroupImport::pasteClipboard(this, *m_session, m_deviceEditor->groupTemplate());
    disableCover();
}

void BandwidthCalculator::applyStartSize(const QRect& available)
{
    // One short side is enough: an area of 1366 by 728 is filled completely, since 728 is below
    // 750, while 1920 by 1040 gets the start size of 1200 by 750.
    if (available.height() < kSmallScreenLimit || available.width() < kSmallScreenLimit) {
        windowTitle()->sizeFactory()->setRestoreSize(available.size(), kLargestSize);
        // The minimum is changed before the resize. With the usual minimum of 1024 by 720 still in
        // force, a window on a screen 600 high could not shrink to fit.
        setMinimumSize(available.size());
        resize(available.size());
        move(0, 0);
    } else {
        resize(kStartSize);
    }
}

void BandwidthCalculator::switchNetTab()
{
    // The network section hides the editor, so the other two sections have to bring it back.
    m_deviceEditor->show();
    m_deviceEditor->setCurrentPage(Section::Bandwidth);
    m_capacityCalculation->switchSection(Section::Bandwidth);
    m_capacityCalculation->setMinimumWidth(kCentralWidthOnBandwidthTab);
    // Without groups the editor returns to its state before the start and the placeholder shows.
    // The editor's signalAppStart, connected in connectParts, leads from there to the normal page.
    if (m_session->site().groupCount() == 0) {
        m_deviceEditor->setAppStarted(false);
        m_capacityCalculation->showNullPage();
    } else {
        m_capacityCalculation->showNormalPage();
    }
}

void BandwidthCalculator::switchEncodingTab()
{
    m_deviceEditor->show();
    m_deviceEditor->setCurrentPage(Section::Encoding);
    m_capacityCalculation->switchSection(Section::Encoding);
    m_capacityCalculation->setMinimumWidth(kCentralWidthOnEncodingTab);
    // The placeholder belongs to the bandwidth section alone; proposals for the encoding can be
    // shown for a site without groups.
    m_capacityCalculation->showNormalPage();
}

// The network section takes the whole central area: the editor steps aside.
void BandwidthCalculator::switchNetworkPlanTab()
{
    m_deviceEditor->hide();
    m_capacityCalculation->switchSection(Section::Network);
    m_capacityCalculation->setMinimumWidth(kCentralWidthOnEncodingTab);
    m_capacityCalculation->showNormalPage();
}

void BandwidthCalculator::proposeEncodingFor(int uplinkMbps, int streamCount)
{
    // Works on a copy, so that only the uplink and the number of streams change and the user's
    // other settings stay. The change is no step of the history.
    EncodingSettings settings = m_session->site().encodingSettings();
    settings.customMbps = uplinkMbps;
    settings.streamCount = streamCount;
    m_session->setEncodingSettings(settings);
    // The section is switched last, when the site already holds the new settings.
    m_sectionBar->selectSection(Section::Encoding);
}

void BandwidthCalculator::onMenuHelpClicked()
{
    aboutMenu()->close();
}

void BandwidthCalculator::onMenuUpdateClicked()
{
    // The menu is closed first so that it does not stay open over the cover and the update dialog.
    aboutMenu()->close();
    setCover(true);
    UpdateDialog dialog(this);
    dialog.exec();
    disableCover();
}

void BandwidthCalculator::keyPressEvent(QKeyEvent* event)
{
    // F1 ends here and is not passed on; other keys go to the base class.
    if (event->key() == Qt::Key_F1 && m_aboutDialog) {
        m_aboutDialog->onGetHelp();
        return;
    }
    aptui::ToolMainWindow::keyPressEvent(event);
}

void BandwidthCalculator::resizeEvent(QResizeEvent* event)
{
    aptui::ToolMainWindow::resizeEvent(event);
}

// With unsaved changes the exit question becomes Save, Don't Save or Cancel.
void BandwidthCalculator::closeEvent(QCloseEvent* event)
{
    bool closing = false;
    if (m_document->isModified()) {
        // The answer also covers saving: if the save fails or is cancelled, the window stays open.
        closing = maySiteBeReplaced(tr("Exit"));
    } else {
        enableCover();
        closing = aptui::WarningDlg::CheckMessageInfo(tr("Exit"), tr("Exit the Bandwidth Calculator software?"), this) == 1;
        disableCover();
    }
    if (closing) {
        // The document is told only once the exit is certain, since after a refused exit the user
        // goes on working with the site.
        m_document->endNormally();
        event->accept();
    } else {
        event->ignore();
    }
}
