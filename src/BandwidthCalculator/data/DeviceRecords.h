#pragma once

#include "data/GroupRecording.h"
#include "data/NetworkRecords.h"

#include <QMetaType>
#include <QSet>
#include <QString>
#include <QVector>

#include <optional>

// The value records that travel between the editor, the device list, the
// calculations and the result pages. All are plain copyable aggregates; the
// enumerations travel as ints wherever a record stores them.

// The kind of a group's devices. The values are the device type of the
// bit-rate formula and the tables (0 IPC, 1 DVR).
enum class DeviceKind {
    Ipc = 0,
    Dvr = 1
};

// "IPC" or "DVR": the word files and reports write, in every language.
QString deviceKindWord(DeviceKind kind);
std::optional<DeviceKind> deviceKindFromWord(const QString& word);

// Where a group's rate comes from: the bit-rate tables at a frame rate, or
// the rate the scene table recommends for a scene.
enum class RateMode {
    Fixed,
    Scene
};

// One device group as the editor adds it and a card shows it.
struct StructDeviceItem
{
    DeviceKind deviceType = DeviceKind::Ipc;
    RateMode rateMode = RateMode::Fixed;
    // The user's channel name followed by "(group number)".
    QString channelName;
    // The scene of a scene-rated group; empty for a fixed rate.
    QString scenceName;
    QString encodingType;
    int streamCount = 0;
    int channelCount = 0;
    // Exactly as written in the bit-rate tables.
    QString resolution;
    // The frame-rate text of a fixed rate; empty for a scene-recommended rate.
    QString frameRate;
    // kbps of one stream.
    double bitRate = 0.0001;
    int channelGroupNumber = 0;
    // The switch and recorder the group sits on, and its cameras' PoE class.
    GroupPlacement placement;
    // How the group is recorded, and for how long it is kept.
    GroupRecording recording;
};

// The smallest positive group number that is not used: a freed number is
// taken again before a new one is opened.
int lowestFreeGroupNumber(const QSet<int>& used);

// The net-parameter settings that the settings page emits and the search reads.
struct CodeParameter
{
    // Link bandwidth in kbps (Mbps x 1024).
    double bandWidth = 0.0;
    int streamCount = 1;
    // 0 IPC, 1 DVR.
    int deviceType = 0;
    // A VideoStandard value.
    int videoStandard = 0;
    // 0 main stream, 1 sub stream.
    int streamType = 0;
    QString encodingType = QStringLiteral("H.264");
};

struct StructDeviceType
{
    int type = 0;
    QString name;
};

struct SCENCE_ITEM
{
    // Position of the scene in the scene-name list, from 0.
    int scenceType = 0;
    QString scenceName;
};

enum VideoStandard {
    PAL = 0,
    NTSC = 1
};

// The value a net-parameter result page emphasises.
enum ValuePreferSection {
    ResolutionSection = 0,
    FrameRateSection = 1,
    BitRateSection = 2
};

// One row of a bit-rate table: the rate of one stream at 25 frames per second.
struct ResolutionBitrate
{
    QString resolution;
    int bitRate = 0;
};

// Rows in file order; the net-parameter search starts at fixed row positions,
// so the order carries meaning.
using BitrateTable = QVector<ResolutionBitrate>;

// One entry of a choice list: a frame rate (frames per second) or a link
// bandwidth (Mbps).
struct ShowValueItem
{
    QString show;
    double value = 0.0;
};

Q_DECLARE_METATYPE(StructDeviceItem)
Q_DECLARE_METATYPE(CodeParameter)
Q_DECLARE_METATYPE(StructDeviceType)
Q_DECLARE_METATYPE(SCENCE_ITEM)
Q_DECLARE_METATYPE(VideoStandard)
Q_DECLARE_METATYPE(ValuePreferSection)
