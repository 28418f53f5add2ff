#pragma once

#include "data/DeviceRecords.h"
#include "data/EncodingChoices.h"
#include "ui/Section.h"

#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class BitrateCalculator;
class DeviceConfigTables;
class DeviceInfoManager;
class QAction;
class QComboBox;
class SiteModel;
class SiteSession;
struct EncodingSettings;

namespace Ui {
class DeviceEditor;
}

// The narrow panel at the left of the main window, with two pages.
//
// Page 0 describes one group of recording devices (kind, channels, streams,
// resolution, encoding and either a fixed rate from the bit-rate tables or the
// rate recommended for a scene) and emits it as a StructDeviceItem on "+ Add".
// Page 1 describes a network link and the streams sharing it and emits the whole
// set as a CodeParameter on every change.
//
// The combo boxes depend on each other. Where a list is replaced "silently",
// the change slot of that combo is disconnected while the list is cleared (and
// sometimes refilled), so which slots run on a refill is deliberate.
class DeviceEditor : public QWidget
{
    Q_OBJECT

public:
    // An editor of its own, with tables of its own, that numbers the groups
    // it adds itself.
    explicit DeviceEditor(QWidget* parent = nullptr);
    // The editor of the session's site: its groups decide the next group
    // number, its video standard sets the switch, and the settings page shows
    // and sets its encoding settings.
    explicit DeviceEditor(SiteSession& session, QWidget* parent = nullptr);
    ~DeviceEditor() override;

    // The add-device page for the bandwidth section, the net-parameter page
    // for the encoding section.
    void setCurrentPage(Section section);
    // Where the window starts: the name of the next group.
    void focusChannelName();
    // Cleared by the main window when the device list is empty, so that the
    // next add announces itself with signalAppStart() again.
    void setAppStarted(bool appStarted);
    // The number of the group the editor is changing; 0 while it adds groups.
    int editedGroupNumber() const;
    // The group the editor's values describe, without a number; a rate that
    // does not read is 0.
    StructDeviceItem groupTemplate() const;

signals:
    void signalAddDevice(StructDeviceItem item);
    // Emitted once before the first signalAddDevice while the flag is clear.
    void signalAppStart();
    void signalCurrentFrameStandard(VideoStandard videoStandardValue);
    void signalCodeParameterChanged(CodeParameter codeParameter);
    // The editor's values for the group it was changing, under its number.
    void signalUpdateDevice(StructDeviceItem item);
    // The editor started changing a group, or went back to adding (0).
    void signalEditingChanged(int deviceGroupNumber);

public slots:
    void onSetDeviceTypes(QVector<StructDeviceType> deviceTypes);
    void onSetDeviceResolutions(QMap<int, QString> deviceTypes);
    void onSetScenceRecommandRateText(QString rate);
    void onRateSelected();
    QObject* onGetScenceSelector();
    void onSpreadChanged(bool spread);
    void onFrametareStandardPAL();
    void onFrametareStandardNTSC();
    void onCodeParameterChanged();
    void onBandCheckboxChanged();
    // The device list sends the number of a deleted group, or 0 when it was
    // cleared; the number becomes free for the next add.
    void onDeleteChannelGroupNumber(int channelGroupNumber);
    // Shows the group's values for changing; "+ Add" then updates the group.
    void editGroup(const StructDeviceItem& group);
    // Leaves the group as it was and goes back to adding.
    void cancelEdit();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onDeviceTypeChanged(int type);
    void onResolutionChanged(int index);
    void onFixedRateFrameRateChanged(int index);
    void onEncodingTypeChanged(int index);
    void onScenceChanged(int scenceType);
    void onBtnAddDeviceClicked();
    void onSetFrameByStandard(int type);
    void onSetBandWidthByConnectionType(int index);
    void chooseRecording();

private:
    using IndexSlot = void (DeviceEditor::*)(int);

    DeviceEditor(std::shared_ptr<const DeviceConfigTables> tables, SiteSession* session, QWidget* parent);
    void followSession(SiteSession& session);

    void initEditor();
    void initAddDevicePage();
    void initSettingPage();
    void makeAddDevicePageConnections();
    void makeSettingPageConnections();

    void selectFixedRate();
    void selectSceneRate();
    void loadFixedRateGroup(const StructDeviceItem& group);
    void loadSceneRateGroup(const StructDeviceItem& group);
    void nameControlsForScreenReaders();
    void setEditedGroup(int groupNumber);
    void showTitle(const QString& title);
    void reloadEditedGroup();
    void followEditedGroup();
    bool readRate(double& bitRate);
    StructDeviceItem groupFromEditor(int groupNumber, double bitRate) const;
    void freshFixedRateBitrate();
    void freshPictureAndBitrateAndEncoding();
    void freshPictureAndBitrate();
    void refillScenceEncodings(const QString& scene, const char* function);
    void showScencePictureAndRate(const QString& scene);
    void switchFrameStandard(VideoStandard standard, const char* function);
    void showFrameStandard(VideoStandard standard, const char* function);
    void followSiteVideoStandard(VideoStandard standard);
    int allocateGroupNumber();
    EncodingSettings currentEncodingSettings() const;
    void showSiteEncodingSettings();
    QString rateHint(bool isNumber) const;
    void showRateHint(const QString& hint);
    void clearRateHint();
    void showRecording(const GroupRecording& recording);

    void silence(QComboBox* combo, IndexSlot slot);
    void listen(QComboBox* combo, IndexSlot slot, const char* function);
    void refillSilently(QComboBox* combo, IndexSlot slot, const QStringList& items, const char* function);
    void refillAnnouncingFirst(QComboBox* combo, IndexSlot slot, const QStringList& items, const char* function);

    int editorWidth() const;
    double typedRate(bool* isNumber) const;

    Ui::DeviceEditor* ui;
    int m_scenceType;
    bool m_appStarted;
    int m_videoStandard;
    // The editor emptied the rate edit because the scene table has no rate for
    // the choice. Whether the user has edited the field since, the edit's own
    // modified flag tells.
    bool m_scenceRateMissing = false;
    DeviceInfoManager* m_deviceInfoManager;
    BitrateCalculator* m_calculator;
    std::shared_ptr<const DeviceConfigTables> m_configTables;
    EncodingChoices m_choices;
    SiteSession* m_session = nullptr;
    SiteModel* m_site = nullptr;
    int m_editedGroup = 0;
    // The edited group as the editor last showed it.
    StructDeviceItem m_editedRecord;
    // The rate as the edited group was loaded: left as it is, the group keeps
    // its exact rate, fraction included.
    QString m_loadedRateText;
    // How the next group added is recorded, or how the edited group is.
    GroupRecording m_recording;
    double m_loadedRate = 0.0;
    QAction* m_cancelEditAction;
    // While the page shows a site's settings its intermediate states are not
    // written back into the site.
    bool m_showingSiteSettings = false;
};
