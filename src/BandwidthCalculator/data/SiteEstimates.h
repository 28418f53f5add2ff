#pragma once

#include "data/DeviceRecords.h"
#include "data/SiteModel.h"

#include <QString>
#include <QVector>

class BitrateCalculator;
class DeviceConfigTables;

// The recording storage a site needs for its retention and daily recording
// time, counting one recorded stream per channel.
struct StorageFigure
{
    double bytes = 0.0;
    // Two decimals of the unit: GB below 1 TB, TB from 1 TB (decimal units).
    QString value;
    QString unit;
};

// bytes = sum of (channels x rate in kbps x 1000 / 8) x 3600 x hours x days.
StorageFigure storageFigure(const QVector<StructDeviceItem>& groups, const StorageSettings& storage);
// The bytes one group records.
double groupStorageBytes(const StructDeviceItem& group, const StorageSettings& storage);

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
