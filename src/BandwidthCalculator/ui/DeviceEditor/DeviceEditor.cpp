/*
 * Lets the user compose a device group on one page and describe a link for the encoding proposals
 * on the other. On the group page a changed choice refills the lists that depend on it and then
 * puts a new rate in the rate field, worked out by the calculator in fixed mode and looked up in
 * the scene table in scene mode. The add button reads the fields into a record and sends it as a
 * new group or as an update, depending on m_editedGroup. With a session the editor also follows
 * the site's video standard, encoding settings and edited group; without one it uses its own
 * tables and group numbers. Much of the code depends on which combo slots hear a refill, which the
 * helpers at the end control.
 */
#include "ui/DeviceEditor/DeviceEditor.h"

#include "ui_DeviceEditor.h"

#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/ShareTools.h"
#include "Pantile/widgets/PlainText/PlainText.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"
#include "data/DeviceInfoManager.h"
#include "data/GroupRules.h"
#include "data/Rules.h"
#include "data/SiteEstimates.h"
#include "data/SiteModel.h"
#include "site/SiteSession.h"
#include "ui/RecordingDialog/RecordingDialog.h"
#include "ui/ScenceSelector/ScenceSelector.h"

#include <QRegExp>
#include <QRegExpValidator>
#include <QRegularExpressionValidator>
#include <QAction>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {
constexpr int kFixedRateWidth = 320;
// Scene mode needs more room because the scene selector is shown as well.
constexpr int kSceneRateWidth = 390;
constexpr int kCollapsedWidth = 34;
constexpr int kMinimumCount = 1;
// Room for any rate with its fraction and group separators; a longer text is
// no rate.
constexpr int kLongestRateText = 32;
const QSize kSwitchSize(84, 24);
// The title shares its row with the video standard switch.
constexpr int kWidestTitle = 170;
// An index, not a rate. A refilled combo stands at index 0, so selecting index 1 is a real change
// and makes the frame rate slot compute a new rate, provided the list has two entries.
constexpr int kFrameRateAfterRefill = 1;
// Where the collapse toggle sits, as a share of the editor's height.
constexpr double kSpreadToggleHeightShare = 0.256;

// Complete values are decimal numbers with a fraction; the empty alternatives
// let the user empty the edit, and whole numbers stand as the start of a value.
const char* const kCustomBandPattern = "^[1-9][0-9]+[.][0-9]+||^[0][.][0-9]+||^[1-9][.][0-9]+";

bool isEnglish()
{
    return apt::ToolApplicationHull::instance()->language() == apt::ToolApplicationHull::English;
}
} // namespace

// An editor without a site: m_site and m_session stay null, and the methods that use them check
// for that or are reached only through a session.
DeviceEditor::DeviceEditor(QWidget* parent)
    : DeviceEditor(std::make_shared<const DeviceConfigTables>(), nullptr, parent)
{
}

DeviceEditor::DeviceEditor(SiteSession& session, QWidget* parent)
    : DeviceEditor(session.tables(), &session, parent)
{
}

// Both public constructors end here. The manager, the calculator and the choices share one set of
// tables, so the lists offered and the rates computed come from the same data.
DeviceEditor::DeviceEditor(std::shared_ptr<const DeviceConfigTables> tables, SiteSession* session, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DeviceEditor)
    , m_scenceType(0)
    , m_appStarted(false)
    , m_videoStandard(PAL)
    , m_deviceInfoManager(new DeviceInfoManager(tables, this))
    , m_calculator(new BitrateCalculator(tables))
    , m_configTables(tables)
    , m_choices(tables, isEnglish())
    , m_cancelEditAction(new QAction(this))
{
    ui->setupUi(this);
    ui->m_btnCancelEdit->hide();
    m_cancelEditAction->setShortcut(Qt::Key_Escape);
    // Enabled only while a group is being changed, so that Escape is not taken from other uses the
    // rest of the time.
    m_cancelEditAction->setEnabled(false);
    // The shortcut works only for an action that belongs to a widget.
    addAction(m_cancelEditAction);
    connect(m_cancelEditAction, &QAction::triggered, this, &DeviceEditor::cancelEdit);
    connect(ui->m_btnCancelEdit, &QPushButton::clicked, this, &DeviceEditor::cancelEdit);
    connect(ui->m_btnRecording, &QPushButton::clicked, this, &DeviceEditor::chooseRecording);
    // Fewer streams leave fewer to record, and the button says so.
    connect(ui->streamCountsEdit, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int streams) { showRecording(m_recording.forStreams(streams)); });

    // The pages are filled before their connections are made, so filling the encoding page
    // announces nothing.
    initEditor();
    makeAddDevicePageConnections();
    makeSettingPageConnections();

    // The rate field keeps what the user types; Add and Update say what is
    // wrong with it rather than changing it keystroke by keystroke.
    ui->m_lineEditScenceRecommandRate->setMaxLength(kLongestRateText);
    ui->m_labelRateHint->hide();
    connect(ui->m_lineEditScenceRecommandRate, &QLineEdit::textChanged, this, &DeviceEditor::clearRateHint);
    ui->m_lineEditChannelName->setMaxLength(SiteLimits::kLongestGroupName);
    // A name is one line of text: control characters are refused as typed.
    ui->m_lineEditChannelName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\x00-\\x1f]*")), this));
    // Comes after the connections, because showing the site's link relies on the link combo's slot
    // to refill the bandwidth list.
    if (session)
        followSession(*session);
    nameControlsForScreenReaders();
    setTabOrder(ui->m_lineEditScenceRecommandRate, ui->m_btnRecording);
    setTabOrder(ui->m_btnRecording, ui->m_btnAddDevice);
    // Gives the button its first text and m_recording its starting value.
    showRecording(GroupRecording());
    ui->m_btnCancelEdit->setToolTip(ShareTools::withShortcut(tr("Stop changing the group"), QKeySequence(Qt::Key_Escape)));
}

void DeviceEditor::focusChannelName()
{
    ui->m_lineEditChannelName->setFocus();
}

// A field is named by the label above it; the controls without one by name.
void DeviceEditor::nameControlsForScreenReaders()
{
    const QList<QPair<QLabel*, QWidget*>> labelled = {
        {ui->m_labelChannelName, ui->m_lineEditChannelName},
        {ui->m_labelChannelCounts, ui->channelCountsEdit},
        {ui->m_lableDeviceType, ui->m_comboBoxDeviceType},
        {ui->m_labelChannelCounts_3, ui->streamCountsEdit},
        {ui->m_lableResolution, ui->m_comboBoxResolution},
        {ui->m_labelFrameRate, ui->m_comboxFrameRate},
        {ui->m_labelEncodeTypeLabel, ui->m_comboxEncodingType},
        {ui->m_labelScenceRecommandRate, ui->m_lineEditScenceRecommandRate},
        {ui->m_labelRecording, ui->m_btnRecording},
        {ui->label_8, ui->deviceTypeCombox_2},
        {ui->label_9, ui->netLinkCombox_2},
        {ui->label_10, ui->selectBandCombox_2},
        {ui->label_11, ui->sSystemCombox_2},
        {ui->label_12, ui->encodingTypeCombox_2},
        {ui->label_16, ui->streamTypeCombox_2},
        {ui->label_13, ui->streamCountSpinBox_2}};
    for (const auto& pair : labelled)
        pair.first->setBuddy(pair.second);
    ui->customBandEdit->setAccessibleName(tr("Custom bandwidth in Mbps"));
    ui->PalNtscSwitch->setAccessibleName(tr("Video standard"));
    ui->PalNtscSwitch->setAccessibleDescription(tr("On for PAL, off for NTSC"));
    ui->m_checkBoxSpread->setAccessibleName(tr("Editor panel"));
    ui->m_checkBoxSpread->setAccessibleDescription(tr("Hides or shows the editor"));
}

DeviceEditor::~DeviceEditor()
{
    delete ui;
    // The calculator was created without a parent, so it is deleted by hand; the manager and the
    // cancel action are children of this widget.
    delete m_calculator;
}

void DeviceEditor::setCurrentPage(Section section)
{
    // A section other than the encoding one shows the group page.
    ui->m_verticalWidgetAddBorder->setCurrentIndex(section == Section::Encoding ? 1 : 0);
}

void DeviceEditor::setAppStarted(bool appStarted)
{
    // Decides whether the next added group is preceded by signalAppStart.
    m_appStarted = appStarted;
}

void DeviceEditor::followSession(SiteSession& session)
{
    m_session = &session;
    m_site = &session.site();
    connect(m_site, &SiteModel::videoStandardChanged, this, &DeviceEditor::followSiteVideoStandard);
    connect(m_site, &SiteModel::groupsChanged, this, &DeviceEditor::followEditedGroup);
    connect(m_site, &SiteModel::encodingSettingsChanged, this, &DeviceEditor::showSiteEncodingSettings);
    // The signals report only later changes, so the present state is fetched once by hand. A site
    // in the standard already shown changes nothing.
    followSiteVideoStandard(m_site->videoStandard());
    showSiteEncodingSettings();
}

// Each combo is set by its text, so a setting the page cannot show is left as
// it is; every change reaches the proposals as a user's change would.
void DeviceEditor::showSiteEncodingSettings()
{
    const EncodingSettings settings = m_choices.resolve(m_site->encodingSettings(), currentEncodingSettings());
    // Also ends the circle: a setting the user changes goes to the session, and when the model
    // reports it back the page already shows it.
    if (settings == currentEncodingSettings())
        return;
    {
        // While the controls are set one after another, onCodeParameterChanged must not write the
        // half-finished mixture to the session. It still emits the parameters for the proposals.
        const QScopedValueRollback<bool> showing(m_showingSiteSettings, true);
        ui->deviceTypeCombox_2->setCurrentIndex(settings.deviceType == DeviceKind::Dvr ? 1 : 0);
        // The link goes before the bandwidth: a changed link refills the bandwidth list through
        // its slot and would discard a bandwidth selected earlier.
        ui->netLinkCombox_2->setCurrentText(settings.link);
        ui->selectBandCombox_2->setCurrentText(settings.bandwidth);
        // The text is set before the box is ticked, so the report that the box sends already reads
        // the new value.
        if (settings.customMbps)
            ui->customBandEdit->setText(QString::number(*settings.customMbps));
        ui->customBandCheckbox_2->setChecked(settings.customMbps.has_value());
        ui->sSystemCombox_2->setCurrentIndex(settings.videoStandard == NTSC ? 1 : 0);
        ui->encodingTypeCombox_2->setCurrentText(settings.encoding);
        ui->streamTypeCombox_2->setCurrentIndex(settings.streamType == 0 ? 0 : 1);
        ui->streamCountSpinBox_2->setValue(settings.streamCount);
    }
    // Written once, from the controls rather than from the wanted settings, so the session holds
    // what the page really shows.
    m_session->setEncodingSettings(currentEncodingSettings());
}

int DeviceEditor::editedGroupNumber() const
{
    return m_editedGroup;
}

// The current fields as a record that is not a group yet, hence the number 0. A rate that cannot
// be read or is out of range becomes 0 without a hint, unlike in readRate.
StructDeviceItem DeviceEditor::groupTemplate() const
{
    bool isNumber = false;
    const double typed = typedRate(&isNumber);
    return groupFromEditor(0, isNumber && GroupRules::isRate(typed) ? typed : 0.0);
}

void DeviceEditor::editGroup(const StructDeviceItem& group)
{
    // The device type goes first, because in fixed mode a change of it refills the resolutions,
    // which would undo a resolution chosen before.
    ui->m_comboBoxDeviceType->setCurrentIndex(group.deviceType == DeviceKind::Dvr ? 1 : 0);
    ui->channelCountsEdit->setValue(group.channelCount);
    ui->streamCountsEdit->setValue(group.streamCount);
    ui->m_lineEditChannelName->setText(groupUserName(group));
    if (group.rateMode == RateMode::Fixed)
        loadFixedRateGroup(group);
    else
        loadSceneRateGroup(group);
    // The rate is put in after the combos, since their slots may have written a recommended rate
    // over it. Text and number are both kept: if the text is still the same at the update,
    // readRate returns the number itself, with whatever digits the text does not show.
    m_loadedRateText = rateText(group.bitRate);
    m_loadedRate = group.bitRate;
    onSetScenceRecommandRateText(m_loadedRateText);
    // Has to follow the stream count above, whose change adapts the recording of the previous
    // contents and shows that.
    showRecording(group.recording);
    // Stored before setEditedGroup, which takes the title's name from it. followEditedGroup later
    // compares it with the group in the model.
    m_editedRecord = group;
    setEditedGroup(group.channelGroupNumber);
}

void DeviceEditor::loadFixedRateGroup(const StructDeviceItem& group)
{
    // Setting a radio button from code does not emit clicked, so onRateSelected does not run and
    // the mode has to be switched by hand. In the right mode already, the lists are kept.
    if (!ui->m_radioButtonFixedRate->isChecked()) {
        ui->m_radioButtonFixedRate->setChecked(true);
        selectFixedRate();
    }
    ui->m_comboxEncodingType->setCurrentText(group.encodingType);
    ui->m_comboBoxResolution->setCurrentText(group.resolution);
    ui->m_comboxFrameRate->setCurrentText(group.frameRate);
}

void DeviceEditor::loadSceneRateGroup(const StructDeviceItem& group)
{
    if (!ui->m_radioButtonVarRate->isChecked()) {
        ui->m_radioButtonVarRate->setChecked(true);
        selectSceneRate();
    }
    // A scene name the tables do not have leaves the scene that is already shown.
    const int scene = m_deviceInfoManager->sceneNames().indexOf(group.scenceName);
    if (scene >= 0)
        onScenceChanged(scene);
    // The resolution goes before the encoding, because in scene mode a new resolution refills the
    // encodings.
    ui->m_comboBoxResolution->setCurrentText(group.resolution);
    ui->m_comboxEncodingType->setCurrentText(group.encodingType);
}

void DeviceEditor::cancelEdit()
{
    // The fields keep the values of the group, so they can serve as the start of a new one.
    setEditedGroup(0);
}

void DeviceEditor::showTitle(const QString& title)
{
    QLabel* label = ui->m_label_AddDevice;
    // The title can contain a name the user typed, which must not be read as markup. The full
    // title stays available in the tooltip when the label shortens it.
    label->setTextFormat(Qt::PlainText);
    label->setText(label->fontMetrics().elidedText(title, Qt::ElideRight, kWidestTitle));
    label->setToolTip(ShareTools::plainTextToolTip(title));
}

void DeviceEditor::setEditedGroup(int groupNumber)
{
    // Compared before the number is overwritten. Loading the same group again refreshes the title,
    // for instance after a rename, but does not announce a new edit.
    const bool changes = m_editedGroup != groupNumber;
    m_editedGroup = groupNumber;
    const bool editing = groupNumber != 0;
    showTitle(editing ? tr("Change %1").arg(m_editedRecord.channelName) : tr("Add Device"));
    ui->m_btnAddDevice->setText(editing ? tr("Update") : tr("+ Add"));
    ui->m_btnCancelEdit->setVisible(editing);
    m_cancelEditAction->setEnabled(editing);
    if (changes)
        emit signalEditingChanged(groupNumber);
}

// A standard switch re-rates the edited group and refills the frame rates:
// the editor shows the group as it is now.
void DeviceEditor::reloadEditedGroup()
{
    if (!m_site || m_editedGroup == 0)
        return;
    // Loads the group even if its record is unchanged, unlike followEditedGroup, because the
    // refilled frame rate list has lost the group's selection.
    const int index = m_site->indexOfGroup(m_editedGroup);
    if (index >= 0)
        editGroup(m_site->group(index));
}

// An undo or redo may take the edited group away or change it: the editor
// then stops editing or shows the group as it is now, so that an Update never
// writes values the user did not see.
void DeviceEditor::followEditedGroup()
{
    if (m_editedGroup == 0)
        return;
    // The model reports changes of other groups too. Comparing with the loaded record keeps the
    // values the user is typing when the edited group itself was not touched.
    const int index = m_site->indexOfGroup(m_editedGroup);
    if (index < 0)
        setEditedGroup(0);
    else if (m_site->group(index) != m_editedRecord)
        editGroup(m_site->group(index));
}

void DeviceEditor::initEditor()
{
    ui->m_scenceSelector->hide();
    // The filler only stands in for the pages while the editor is collapsed.
    ui->verticalStackedWidget->hide();
    setFixedWidth(kFixedRateWidth);
    initAddDevicePage();
    initSettingPage();
}

void DeviceEditor::initAddDevicePage()
{
    ui->m_lineEditChannelName->setText(tr("Channel Name"));
    for (aptui::SpinBox* count : {ui->channelCountsEdit, ui->streamCountsEdit}) {
        count->setValue(kMinimumCount);
        count->setRange(kMinimumCount, count == ui->channelCountsEdit ? SiteLimits::kMostChannels : SiteLimits::kMostStreams);
    }
    ui->PalNtscSwitch->setFixedSize(kSwitchSize);
    ui->PalNtscSwitch->setOnText(tr("PAL"));
    ui->PalNtscSwitch->setOffText(tr("NTSC"));
    ui->m_comboBoxDeviceType->addItems({tr("IPC"), tr("DVR")});
    // Checked before the calls at the end of this method, since freshFixedRateBitrate does nothing
    // in scene mode.
    ui->m_radioButtonFixedRate->setChecked(true);

    QVector<SCENCE_ITEM> scences;
    const QStringList scenceNames = m_deviceInfoManager->sceneNames();
    for (int position = 0; position < scenceNames.size(); ++position) {
        SCENCE_ITEM scence;
        // The position in sceneNames serves as the scene's identity throughout: the selector
        // reports it, and sceneName turns it back into a name.
        scence.scenceType = position;
        scence.scenceName = scenceNames.at(position);
        scences.append(scence);
    }
    ui->m_scenceSelector->setScenceData(scences);
    // Without scenes in the tables there is nothing to choose in scene mode, so the mode is not
    // offered.
    if (scences.isEmpty())
        ui->m_radioButtonVarRate->hide();

    selectFixedRate();
    onSetFrameByStandard(PAL);
    // The calls before this one have filled the encodings, resolutions and frame rates that the
    // rate is computed from.
    freshFixedRateBitrate();
}

void DeviceEditor::initSettingPage()
{
    ui->deviceTypeCombox_2->addItems({tr("IPC"), tr("DVR")});

    ui->customBandEdit->setValidator(new QRegExpValidator(QRegExp(QLatin1String(kCustomBandPattern), Qt::CaseSensitive), this));
    ui->customBandEdit->setMaxLength(EncodingChoices::kLongestCustomMbpsText);
    ui->customBandEdit->setText(QStringLiteral("0"));
    ui->customBandEdit->setEnabled(false);

    ui->netLinkCombox_2->addItems(m_choices.links());
    ui->netLinkCombox_2->setCurrentIndex(EncodingChoices::kStartLink);
    // The link combo's slot is not connected yet, so the bandwidths of the starting link are
    // filled in by a direct call.
    onSetBandWidthByConnectionType(ui->netLinkCombox_2->currentIndex());

    ui->sSystemCombox_2->addItems({tr("PAL"), tr("NTSC")});

    ui->encodingTypeCombox_2->addItems(m_choices.encodings());
    ui->encodingTypeCombox_2->setCurrentIndex(EncodingChoices::kStartEncoding);

    ui->streamTypeCombox_2->addItem(tr("Main stream"));
    ui->streamTypeCombox_2->addItem(tr("Sub stream"));
    ui->streamTypeCombox_2->setCurrentIndex(0);

    ui->streamCountSpinBox_2->setRange(kMinimumCount, EncodingChoices::kMostStreams);
    ui->streamCountSpinBox_2->setValue(kMinimumCount);
}

void DeviceEditor::makeAddDevicePageConnections()
{
    const char* const function = "DeviceEditor::DeviceEditor";
    ShareTools::checkConnection(connect(ui->m_btnAddDevice, &QPushButton::clicked, this, &DeviceEditor::onBtnAddDeviceClicked), __FILE__, __LINE__, function);
    // The clicked signal reports the user's choice only; code that checks a radio button calls
    // selectFixedRate or selectSceneRate itself.
    ShareTools::checkConnection(connect(ui->m_radioButtonFixedRate, &QRadioButton::clicked, this, &DeviceEditor::onRateSelected), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->m_radioButtonVarRate, &QRadioButton::clicked, this, &DeviceEditor::onRateSelected), __FILE__, __LINE__, function);
    listen(ui->m_comboBoxDeviceType, &DeviceEditor::onDeviceTypeChanged, function);
    listen(ui->m_comboBoxResolution, &DeviceEditor::onResolutionChanged, function);
    listen(ui->m_comboxFrameRate, &DeviceEditor::onFixedRateFrameRateChanged, function);
    listen(ui->m_comboxEncodingType, &DeviceEditor::onEncodingTypeChanged, function);
    ShareTools::checkConnection(connect(ui->m_scenceSelector, &ScenceSelector::signalScenceChanged, this, &DeviceEditor::onScenceChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->m_checkBoxSpread, &QToolButton::toggled, this, &DeviceEditor::onSpreadChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->PalNtscSwitch, &aptui::Switch::signalON, this, &DeviceEditor::onFrametareStandardPAL), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->PalNtscSwitch, &aptui::Switch::signalOFF, this, &DeviceEditor::onFrametareStandardNTSC), __FILE__, __LINE__, function);
}

void DeviceEditor::makeSettingPageConnections()
{
    const char* const function = "DeviceEditor::DeviceEditor";
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    // The controls share one slot that reads the whole page again, so the values carried by their
    // signals are not needed.
    ShareTools::checkConnection(connect(ui->deviceTypeCombox_2, indexChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->netLinkCombox_2, indexChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->selectBandCombox_2, indexChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->sSystemCombox_2, indexChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->encodingTypeCombox_2, indexChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->streamTypeCombox_2, indexChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    // QSpinBox's textChanged is the Qt 5.14 name of valueChanged(QString), emitted at the same moments.
    ShareTools::checkConnection(connect(ui->streamCountSpinBox_2, &QSpinBox::textChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->customBandEdit, &QLineEdit::textChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    // The emission reads the check box itself, so it may run before the edit is switched on.
    ShareTools::checkConnection(connect(ui->customBandCheckbox_2, &QCheckBox::stateChanged, this, &DeviceEditor::onCodeParameterChanged), __FILE__, __LINE__, function);
    ShareTools::checkConnection(connect(ui->customBandCheckbox_2, &QCheckBox::stateChanged, this, &DeviceEditor::onBandCheckboxChanged), __FILE__, __LINE__, function);
    // After the emission above, so that a change of the link is first reported
    // with the old choice still listed.
    ShareTools::checkConnection(connect(ui->netLinkCombox_2, indexChanged, this, &DeviceEditor::onSetBandWidthByConnectionType), __FILE__, __LINE__, function);
}

void DeviceEditor::onSetDeviceTypes(QVector<StructDeviceType> deviceTypes)
{
    // Other methods go by the position in this combo, 0 for IPC and 1 for DVR, and not by the type
    // stored with the item, so the order of the list matters.
    ui->m_comboBoxDeviceType->clear();
    for (const StructDeviceType& deviceType : qAsConst(deviceTypes))
        ui->m_comboBoxDeviceType->addItem(deviceType.name, deviceType.type);
}

void DeviceEditor::onSetDeviceResolutions(QMap<int, QString> deviceTypes)
{
    ui->m_comboBoxResolution->clear();
    // The map is walked in the order of its keys, and the entry with the lowest key becomes the
    // current one.
    for (auto resolution = deviceTypes.cbegin(); resolution != deviceTypes.cend(); ++resolution)
        ui->m_comboBoxResolution->addItem(resolution.value(), resolution.key());
}

void DeviceEditor::onSetScenceRecommandRateText(QString rate)
{
    ui->m_lineEditScenceRecommandRate->setText(rate);
    // A rate set through here counts as present; showScencePictureAndRate raises the flag again
    // afterwards if its table had none.
    m_scenceRateMissing = false;
}

void DeviceEditor::onRateSelected()
{
    // The sender is known only when a signal runs this slot, so it cannot be called directly to
    // switch the mode.
    if (sender() == ui->m_radioButtonFixedRate) {
        selectFixedRate();
        freshFixedRateBitrate();
        return;
    }
    selectSceneRate();
}

void DeviceEditor::selectSceneRate()
{
    ui->m_scenceSelector->show();
    // A scene's rate is looked up by scene, encoding and resolution, so a frame rate has no part
    // in it.
    ui->m_labelFrameRate->hide();
    ui->m_comboxFrameRate->hide();
    ui->m_labelEncodeTypeLabel->show();
    ui->m_comboxEncodingType->show();
    setFixedWidth(kSceneRateWidth);
    // Entering the mode starts at the first scene; loadSceneRateGroup then moves on to the scene
    // of the group it loads.
    onScenceChanged(0);
}

QObject* DeviceEditor::onGetScenceSelector()
{
    return ui->m_scenceSelector;
}

void DeviceEditor::onSpreadChanged(bool spread)
{
    // True means collapsed: the pages are hidden and the narrow filler takes their place.
    ui->m_verticalWidgetAddBorder->setVisible(!spread);
    ui->verticalStackedWidget->setVisible(spread);
    setFixedWidth(spread ? kCollapsedWidth : editorWidth());
}

int DeviceEditor::editorWidth() const
{
    return ui->m_radioButtonFixedRate->isChecked() ? kFixedRateWidth : kSceneRateWidth;
}

void DeviceEditor::resizeEvent(QResizeEvent* event)
{
    QToolButton* toggle = ui->m_checkBoxSpread;
    // Before its column was first laid out the toggle still has Qt's default height.
    const int toggleHeight = qMax(toggle->height(), toggle->minimumHeight());
    // Centres the toggle at the given share of the height. In an editor 1000 high, a toggle 60
    // high gets its top at 256 - 30 = 226. In a very low editor the result can be negative, which
    // the spacer below cannot take, hence its lower bound of 0.
    const int top = static_cast<int>(kSpreadToggleHeightShare * event->size().height() - 0.5 * toggleHeight);
    toggle->move(toggle->x(), top);
    // The column's layout places the toggle again whenever it is redone; its top
    // spacer keeps the toggle where it was just moved.
    ui->m_spacerSpreadTop->changeSize(0, qMax(0, top), QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A layout takes no notice of a spacer's new size until it is invalidated.
    ui->m_layoutShadow->invalidate();
    QWidget::resizeEvent(event);
}

void DeviceEditor::selectFixedRate()
{
    ui->m_scenceSelector->hide();
    setFixedWidth(kFixedRateWidth);
    ui->m_labelFrameRate->show();
    ui->m_comboxFrameRate->show();
    ui->m_labelEncodeTypeLabel->show();
    ui->m_comboxEncodingType->show();
    ui->m_labelScenceRecommandRate->setText(tr("Recommend Rate :"));

    // Not silenced: the calculator has to follow the first encoding of the list.
    ui->m_comboxEncodingType->clear();
    ui->m_comboxEncodingType->addItems(m_choices.sortedEncodings());

    // The resolution tables are numbered from 1, the combo from 0: IPC at index 0 is table 1, DVR
    // at index 1 is table 2.
    const int tableKind = ui->m_comboBoxDeviceType->currentIndex() != 0 ? 2 : 1;
    refillAnnouncingFirst(ui->m_comboBoxResolution, &DeviceEditor::onResolutionChanged,
                          m_deviceInfoManager->resolutionNames(tableKind), "DeviceEditor::selectFixedRate");
}

void DeviceEditor::onDeviceTypeChanged(int type)
{
    // The resolutions of a scene do not depend on the device type. When the user returns to fixed
    // mode, selectFixedRate reads the type again.
    if (!ui->m_radioButtonFixedRate->isChecked())
        return;
    // Emptying the combo reports index -1, for which there is no table.
    if (type != 0 && type != 1)
        return;
    const int tableKind = type == 0 ? 1 : 2;
    refillAnnouncingFirst(ui->m_comboBoxResolution, &DeviceEditor::onResolutionChanged,
                          m_deviceInfoManager->resolutionNames(tableKind), "DeviceEditor::onDeviceTypeChanged");
    // The refill computes a rate only if the new list has an entry; this call brings the rate up
    // to date in either case.
    freshFixedRateBitrate();
}

// In scene mode the encodings on offer depend on the resolution, so they are refilled as well. A
// new encoding leaves the resolutions alone and needs just the picture and the rate.
void DeviceEditor::onResolutionChanged(int)
{
    if (ui->m_radioButtonFixedRate->isChecked())
        freshFixedRateBitrate();
    else
        freshPictureAndBitrateAndEncoding();
}

void DeviceEditor::onFixedRateFrameRateChanged(int)
{
    freshFixedRateBitrate();
}

void DeviceEditor::onEncodingTypeChanged(int)
{
    if (ui->m_radioButtonFixedRate->isChecked()) {
        // The calculator remembers the encoding, while device type, resolution and frame rate are
        // passed with each request. It must therefore be told before the rate is computed.
        m_calculator->setEncodingType(ui->m_comboxEncodingType->currentText());
        freshFixedRateBitrate();
    } else {
        freshPictureAndBitrate();
    }
}

void DeviceEditor::freshFixedRateBitrate()
{
    // A switch of the video standard also changes the hidden frame rate combo in scene mode;
    // without this check its slot would overwrite the scene's rate.
    if (!ui->m_radioButtonFixedRate->isChecked())
        return;
    const int deviceType = ui->m_comboBoxDeviceType->currentIndex() == 1 ? 1 : 0;
    // The frame rate's text is turned into a number for the stored standard, so m_videoStandard
    // has to be up to date before this runs.
    const double frameRate = m_configTables->frameRateValue(ui->m_comboxFrameRate->currentText(),
                                                            static_cast<VideoStandard>(m_videoStandard));
    // The fraction is cut off, not rounded: 1535.9 is shown as 1535.
    const int rate = static_cast<int>(m_calculator->bitrate(deviceType, ui->m_comboBoxResolution->currentText(), frameRate));
    ui->m_lineEditScenceRecommandRate->setText(QString::number(rate));
}

void DeviceEditor::onScenceChanged(int scenceType)
{
    const char* const function = "DeviceEditor::onScenceChanged";
    const QString scene = m_deviceInfoManager->sceneName(scenceType);

    QStringList resolutions;
    m_configTables->sceneResolutions(scene, resolutions);
    // Silent, because onResolutionChanged would look up the new resolution under m_scenceType,
    // which still names the previous scene. The resolutions come first, as the encodings are those
    // of the scene at the selected resolution.
    refillSilently(ui->m_comboBoxResolution, &DeviceEditor::onResolutionChanged, resolutions, function);
    refillScenceEncodings(scene, function);
    showScencePictureAndRate(scene);
    // From here on the resolution and encoding slots work on the new scene.
    m_scenceType = scenceType;
    // Keeps the selector in step when the scene was changed from code, as on loading a group.
    ui->m_scenceSelector->showScence(scenceType);
}

void DeviceEditor::freshPictureAndBitrateAndEncoding()
{
    const QString scene = m_deviceInfoManager->sceneName(m_scenceType);
    // The resolution the user picked stays, while the encoding goes back to the first of the new
    // list.
    refillScenceEncodings(scene, "DeviceEditor::freshPictureAndBitrateAndEncoding");
    showScencePictureAndRate(scene);
}

void DeviceEditor::freshPictureAndBitrate()
{
    showScencePictureAndRate(m_deviceInfoManager->sceneName(m_scenceType));
}

void DeviceEditor::refillScenceEncodings(const QString& scene, const char* function)
{
    QStringList encodings;
    // Reads the resolution from its combo, which must therefore be filled and selected already.
    m_configTables->sceneEncodingTypes(scene, ui->m_comboBoxResolution->currentText(), encodings);
    refillSilently(ui->m_comboxEncodingType, &DeviceEditor::onEncodingTypeChanged, encodings, function);
}

void DeviceEditor::showScencePictureAndRate(const QString& scene)
{
    const QString encoding = ui->m_comboxEncodingType->currentText();
    const QString resolution = ui->m_comboBoxResolution->currentText();
    ui->m_scenceSelector->setScencePicture(m_deviceInfoManager->scenePicturePath(scene, encoding, resolution));
    // A negative rate means the scene table has no row for this choice (it
    // changed on disk after the lists were filled): show no rate rather than -1.
    const int rate = m_deviceInfoManager->sceneBitrate(scene, encoding, resolution);
    onSetScenceRecommandRateText(rate < 0 ? QString() : QString::number(rate));
    // Set after the call above, which clears it. rateHint uses it to explain an empty field the
    // user did not empty.
    m_scenceRateMissing = rate < 0;
}

void DeviceEditor::onBtnAddDeviceClicked()
{
    double bitRate = 0.0;
    // With an unusable rate the hint is showing by now, and neither the site nor the state of the
    // edit has changed.
    if (!readRate(bitRate))
        return;
    if (m_editedGroup != 0) {
        // The record is built while m_editedGroup still holds the number. Editing then ends before
        // the signal, because otherwise the changed model would make followEditedGroup load the
        // group again as if someone else had changed it.
        const StructDeviceItem item = groupFromEditor(m_editedGroup, bitRate);
        setEditedGroup(0);
        emit signalUpdateDevice(item);
        return;
    }

    // Applies to adding alone, since an update does not make the site larger. It is checked before
    // a group number is allocated.
    if (m_site && m_site->groupCount() >= SiteLimits::kMostGroups) {
        aptui::WarningDlg::ShowMessageInfo(
            tr("Hint"), tr("The site holds %1 groups, as many as a site can hold.").arg(m_site->groupCount()), this);
        return;
    }
    const StructDeviceItem item = groupFromEditor(allocateGroupNumber(), bitRate);
    // The start is announced ahead of the first group, and not again unless setAppStarted resets
    // the flag.
    if (!m_appStarted) {
        emit signalAppStart();
        m_appStarted = true;
    }
    emit signalAddDevice(item);
}

// An update follows the rules of an add; a rate left as it was loaded stays
// exactly the group's rate.
bool DeviceEditor::readRate(double& bitRate)
{
    if (m_editedGroup != 0 && ui->m_lineEditScenceRecommandRate->text() == m_loadedRateText) {
        bitRate = m_loadedRate;
        return true;
    }
    // A text that differs from the loaded one in any way is checked like a new entry. On failure
    // bitRate is left as the caller set it.
    bool isNumber = false;
    const double typed = typedRate(&isNumber);
    if (isNumber && GroupRules::isRate(typed)) {
        bitRate = typed;
        return true;
    }
    showRateHint(rateHint(isNumber));
    return false;
}

StructDeviceItem DeviceEditor::groupFromEditor(int groupNumber, double bitRate) const
{
    StructDeviceItem item;
    item.bitRate = bitRate;
    item.channelCount = ui->channelCountsEdit->text().toInt();
    item.streamCount = ui->streamCountsEdit->text().toInt();
    item.encodingType = ui->m_comboxEncodingType->currentText();
    item.channelName = groupChannelName(ui->m_lineEditChannelName->text(), groupNumber);
    item.channelGroupNumber = groupNumber;
    item.resolution = ui->m_comboBoxResolution->currentText();
    // A scene group carries the name of its scene and no frame rate, a fixed group a frame rate
    // and no scene name.
    if (ui->m_radioButtonVarRate->isChecked()) {
        item.rateMode = RateMode::Scene;
        item.scenceName = m_deviceInfoManager->sceneName(m_scenceType);
    } else {
        item.frameRate = ui->m_comboxFrameRate->currentText();
    }
    item.deviceType = ui->m_comboBoxDeviceType->currentIndex() == 1 ? DeviceKind::Dvr : DeviceKind::Ipc;
    // Fits the recording to the number of streams in this record, so it cannot refer to more
    // streams than the group has.
    item.recording = m_recording.forStreams(item.streamCount);
    return item;
}

namespace {

// What the style puts around a push button's text: its frame and margins.
int buttonPadding(const QPushButton* button)
{
    // A trial width for the text, taken off again below. If the style makes a button 224 wide for
    // it, the padding is 24.
    constexpr int kWideText = 200;
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWideText, 0), button).width() - kWideText;
}

} // namespace

void DeviceEditor::chooseRecording()
{
    // Without a site the dialog works with the default retention.
    const int siteRetention = m_site ? m_site->storage().retentionDays : StorageSettings().retentionDays;
    RecordingDialog dialog(ui->streamCountsEdit->value(), siteRetention, window());
    dialog.setRecording(m_recording);
    // 1 is the result of an accepted dialog; otherwise the recording stays as it was.
    if (dialog.exec() == 1)
        showRecording(dialog.recording());
}

// The button shows what differs from recording one stream all day for the
// site's retention, and names the whole setting to screen readers.
void DeviceEditor::showRecording(const GroupRecording& recording)
{
    m_recording = recording;
    const QString shown = RecordingTexts::shortText(recording);
    QPushButton* button = ui->m_btnRecording;
    // The text may fill what the widest button leaves after its padding: 200 wide with 24 of
    // padding leaves 176. Tooltip and accessible texts use the full wording.
    button->setText(button->fontMetrics().elidedText(shown, Qt::ElideRight, button->maximumWidth() - buttonPadding(button)));
    button->setAccessibleName(tr("Recording: %1").arg(shown));
    const QString description = RecordingTexts::description(recording);
    button->setToolTip(description);
    button->setAccessibleDescription(description);
}

// In the user's locale, group separators included, or with a decimal point
// whatever the locale.
double DeviceEditor::typedRate(bool* isNumber) const
{
    const QString text = ui->m_lineEditScenceRecommandRate->text().trimmed();
    // The user's locale is tried first because the same text can mean two numbers. Where a point
    // groups digits, 1.500 is fifteen hundred; 2048.5 is no number there, so the second attempt
    // reads it as 2048.5.
    const double rate = QLocale().toDouble(text, isNumber);
    if (*isNumber)
        return rate;
    return QLocale::c().toDouble(text, isNumber);
}

// Every group needs a rate of its own: the hint says what is wrong with the
// field, in the words of the button that was pressed.
QString DeviceEditor::rateHint(bool isNumber) const
{
    const QLineEdit* edit = ui->m_lineEditScenceRecommandRate;
    // This is asked only after readRate refused the text, so a number here is one out of range.
    // The later cases build on the earlier ones: what remains after the next test is an empty
    // field.
    if (isNumber)
        return tr("%1 kbps is not a rate from 0 to 204800 kbps.").arg(edit->text().trimmed());
    if (!edit->text().trimmed().isEmpty())
        return tr("\"%1\" is not a number. Enter a rate from 0 to 204800 kbps.").arg(edit->text().trimmed());
    // An unmodified field was last set by the program, so the missing rate is the table's and not
    // one the user removed.
    if (m_scenceRateMissing && !edit->isModified())
        return tr("The scene has no recommended rate for this encoding and resolution. Enter a rate or choose another resolution.");
    if (m_editedGroup != 0)
        return tr("The rate field is empty. Enter a rate in kbps before updating.");
    return tr("The rate field is empty. Enter a rate in kbps before adding.");
}

void DeviceEditor::showRateHint(const QString& hint)
{
    ui->m_labelRateHint->setText(hint);
    ui->m_labelRateHint->show();
}

void DeviceEditor::clearRateHint()
{
    // Runs on each change of the rate text, including one made by the program, so a hint does not
    // outlast the text it was about.
    ui->m_labelRateHint->clear();
    ui->m_labelRateHint->hide();
}

int DeviceEditor::allocateGroupNumber()
{
    // With a site its model hands out the numbers, which keeps them in line with the groups it
    // holds; the manager does so only for an editor on its own.
    return m_site ? m_site->nextGroupNumber() : m_deviceInfoManager->allocateGroupNumber();
}

void DeviceEditor::onDeleteChannelGroupNumber(int channelGroupNumber)
{
    m_deviceInfoManager->releaseGroupNumber(channelGroupNumber);
}

void DeviceEditor::onSetFrameByStandard(int type)
{
    // Refills the list without touching m_videoStandard; at start-up both stand for PAL.
    refillSilently(ui->m_comboxFrameRate, &DeviceEditor::onFixedRateFrameRateChanged,
                   m_deviceInfoManager->frameRateTexts(static_cast<VideoStandard>(type)), "DeviceEditor::onSetFrameByStandard");
    ui->m_comboxFrameRate->setCurrentIndex(kFrameRateAfterRefill);
}

void DeviceEditor::onFrametareStandardPAL()
{
    switchFrameStandard(PAL, "DeviceEditor::onFrametareStandardPAL");
}

void DeviceEditor::onFrametareStandardNTSC()
{
    switchFrameStandard(NTSC, "DeviceEditor::onFrametareStandardNTSC");
}

void DeviceEditor::switchFrameStandard(VideoStandard standard, const char* function)
{
    // The new standard is stored before it is announced, so when the site reports it back,
    // followSiteVideoStandard finds nothing to do.
    showFrameStandard(standard, function);
    // Sent before the reload, so that a receiver can re-rate the groups first and the editor then
    // loads the new rate.
    emit signalCurrentFrameStandard(standard);
    reloadEditedGroup();
}

// The standard is stored before the selection, so that the rate that the
// selection computes already uses the new standard's frame values.
void DeviceEditor::showFrameStandard(VideoStandard standard, const char* function)
{
    // Silent, because the slot would compute with the standard still stored, which is the old one.
    refillSilently(ui->m_comboxFrameRate, &DeviceEditor::onFixedRateFrameRateChanged,
                   m_deviceInfoManager->frameRateTexts(standard), function);
    m_videoStandard = standard;
    ui->m_comboxFrameRate->setCurrentIndex(kFrameRateAfterRefill);
}

// A site opened or changed back takes the switch with it; its groups already
// carry their rates, so nothing is re-rated.
void DeviceEditor::followSiteVideoStandard(VideoStandard standard)
{
    if (standard == m_videoStandard)
        return;
    {
        // Without the blocker the switch could report a change as if the user had made it, and
        // switchFrameStandard would have the site re-rated.
        const QSignalBlocker blocker(ui->PalNtscSwitch);
        ui->PalNtscSwitch->setChecked(standard == PAL);
    }
    ui->PalNtscSwitch->update();
    showFrameStandard(standard, "DeviceEditor::followSiteVideoStandard");
    reloadEditedGroup();
}

void DeviceEditor::onCodeParameterChanged()
{
    emit signalCodeParameterChanged(codeParameterFor(currentEncodingSettings(), *m_configTables));
    // Skipped while the page is showing the site's own settings; showSiteEncodingSettings writes
    // them once at its end.
    if (m_session && !m_showingSiteSettings)
        m_session->setEncodingSettings(currentEncodingSettings());
}

EncodingSettings DeviceEditor::currentEncodingSettings() const
{
    EncodingSettings settings;
    settings.deviceType = ui->deviceTypeCombox_2->currentIndex() == 1 ? DeviceKind::Dvr : DeviceKind::Ipc;
    settings.link = ui->netLinkCombox_2->currentText();
    settings.bandwidth = ui->selectBandCombox_2->currentText();
    // The value is present only while the box is ticked, which is how the settings tell a custom
    // bandwidth from a listed one. An empty or unreadable text counts as 0.
    if (ui->customBandCheckbox_2->isChecked())
        settings.customMbps = ui->customBandEdit->text().toDouble();
    settings.videoStandard = ui->sSystemCombox_2->currentIndex() == 1 ? NTSC : PAL;
    settings.encoding = ui->encodingTypeCombox_2->currentText();
    settings.streamType = ui->streamTypeCombox_2->currentIndex() == 0 ? 0 : 1;
    settings.streamCount = ui->streamCountSpinBox_2->value();
    return settings;
}

void DeviceEditor::onBandCheckboxChanged()
{
    // The custom value replaces the link and its bandwidth, so one side or the other can be
    // edited, not both.
    const bool custom = ui->customBandCheckbox_2->isChecked();
    ui->customBandEdit->setEnabled(custom);
    ui->netLinkCombox_2->setEnabled(!custom);
    ui->selectBandCombox_2->setEnabled(!custom);
}

// Not silenced: every cleared and added choice is reported as a change.
void DeviceEditor::onSetBandWidthByConnectionType(int)
{
    const QVector<ShowValueItem> choices = m_choices.bandwidths(ui->netLinkCombox_2->currentText());
    ui->selectBandCombox_2->clear();
    for (const ShowValueItem& choice : choices) {
        ui->selectBandCombox_2->addItem(choice.show);
        // The value travels with the item just added, at index count - 1; the settings are read
        // from the shown text.
        ui->selectBandCombox_2->setItemData(ui->selectBandCombox_2->count() - 1, choice.value, Qt::UserRole);
    }
}

// Keeps exactly one connection of the slot: the refills during initialisation
// connect it before the constructor's own connections are made.
void DeviceEditor::listen(QComboBox* combo, IndexSlot slot, const char* function)
{
    silence(combo, slot);
    ShareTools::checkConnection(connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, slot), __FILE__, __LINE__, function);
}

void DeviceEditor::silence(QComboBox* combo, IndexSlot slot)
{
    // Removes this one connection and leaves other listeners of the combo connected, which
    // blocking its signals would not.
    disconnect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, slot);
}

// The slot hears nothing of the new list; it reads the combo when it runs next.
void DeviceEditor::refillSilently(QComboBox* combo, IndexSlot slot, const QStringList& items, const char* function)
{
    silence(combo, slot);
    combo->clear();
    combo->addItems(items);
    listen(combo, slot, function);
}

// The slot hears nothing of the clearing but runs once for the first new item.
void DeviceEditor::refillAnnouncingFirst(QComboBox* combo, IndexSlot slot, const QStringList& items, const char* function)
{
    silence(combo, slot);
    combo->clear();
    // Connected between clearing and filling: the first item moves the index from -1 to 0 and runs
    // the slot, and further items leave the index alone. With an empty list the slot does not run.
    listen(combo, slot, function);
    combo->addItems(items);
}
