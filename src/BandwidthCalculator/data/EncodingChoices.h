#pragma once

#include "data/DeviceConfigTables.h"
#include "data/SiteModel.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// The encoding section's choices as the data tables give them: the lists it
// offers, the settings it starts with, and how settings from elsewhere (a
// site file) are taken: each where a list offers it, else as it is now.
//
// The tables name one encoding table twice, "H.264+" (English) and
// "Smart H.264" (Chinese); each language offers only its own name.
class EncodingChoices
{
public:
    EncodingChoices(std::shared_ptr<const DeviceConfigTables> tables, bool english);

    // A custom link speed is typed in at most this many characters.
    static constexpr int kLongestCustomMbpsText = 8;
    static constexpr int kMostStreams = 65536;
    // What the section shows before the user chooses: the third link and the
    // second encoding of the lists.
    static constexpr int kStartLink = 2;
    static constexpr int kStartEncoding = 1;

    QStringList links() const;
    QVector<ShowValueItem> bandwidths(const QString& link) const;
    // In the order the tables list them.
    QStringList encodings() const;
    // The same, in alphabetical order, as the add-device page offers them.
    QStringList sortedEncodings() const;
    EncodingSettings startSettings() const;
    EncodingSettings resolve(const EncodingSettings& wanted, const EncodingSettings& current) const;

private:
    QString offeredBandwidth(const QString& link, const QString& wanted, const QString& current) const;
    QString otherNameOfHiddenEncoding() const;

    std::shared_ptr<const DeviceConfigTables> m_tables;
    QString m_hiddenEncoding;
};
