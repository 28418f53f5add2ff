#pragma once

#include "data/DeviceRecords.h"
#include "data/SiteModel.h"

#include <QString>
#include <QVector>

class BitrateCalculator;
class DeviceConfigTables;

// The recording storage a site needs for its daily recording time, each group
// as it records and for as long as it is kept.
struct StorageFigure
{
    double bytes = 0.0;
    // Two decimals of the unit: GB below 1 TB, TB from 1 TB (decimal units).
    QString value;
    QString unit;
};

// bytes = the sum of the groups' storage.
StorageFigure storageFigure(const QVector<StructDeviceItem>& groups, const StorageSettings& storage);
// The bytes one group records in a day: channels x rate in kbps x 1000 / 8 x
// 3600 x hours x recorded streams x (the event share, for event recording).
double groupDailyStorageBytes(const StructDeviceItem& group, const StorageSettings& storage);
// The days its recordings are kept: its own, or the site's.
int groupRetentionDays(const StructDeviceItem& group, const StorageSettings& storage);
// The bytes one group keeps: a day's storage x its retention.
double groupStorageBytes(const StructDeviceItem& group, const StorageSettings& storage);
// kbps a recorder takes in from a group: its recorded streams all the time,
// whether it records them all day or on events.
double recordedKbps(const StructDeviceItem& group);
// Whether some group records otherwise than one stream all day for the site's
// retention.
bool anyGroupHasOwnRecording(const QVector<StructDeviceItem>& groups);
// Gives the groups the recording; a group with fewer streams than it records
// records all of its own.
void assignRecording(QVector<StructDeviceItem>& groups, const QVector<int>& groupIndexes, const GroupRecording& recording);

// One proposal of the encoding tab: "0" for each value when no setting fits.
struct EncodingProposal
{
    bool found = false;
    QString resolution = QStringLiteral("0");
    QString frameRate = QStringLiteral("0");
    QString bitRate = QStringLiteral("0");
};

struct EncodingProposals
{
    EncodingProposal resolutionPriority;
    EncodingProposal frameRatePriority;
};

// The net settings the encoding tab's choices stand for, as the settings page
// emits them.
CodeParameter codeParameterFor(const EncodingSettings& settings, const DeviceConfigTables& tables);

using ProposalSearch = bool (BitrateCalculator::*)(QString&, QString&, const CodeParameter&);
// A search's proposal with the rate of one stream the calculator gives for it.
EncodingProposal proposeEncoding(BitrateCalculator& calculator, ProposalSearch search, const CodeParameter& parameter);
EncodingProposals proposeEncodings(BitrateCalculator& calculator, const CodeParameter& parameter);
