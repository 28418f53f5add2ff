#include "data/BitrateCalculator.h"

#include "data/Rules.h"

#include <QHash>
#include <QtMath>

#include <algorithm>

namespace {

constexpr double kReferenceFrameRate = 25.0;
// Below this frame rate an IPC encoder no longer saves in proportion: each
// frame dropped saves a tenth of what is left.
constexpr double kIpcProportionalFloor = 10.0;
constexpr double kIpcFrameFactor = 0.9;

// Sub streams are searched only among the lower resolutions of the tables.
constexpr int kDvrSubStreamFirstRow = 6;
constexpr int kIpcSubStreamFirstRowByResolution = 18;
constexpr int kIpcSubStreamFirstRowByFrameRate = 8;

constexpr int kDvr = 1;
constexpr int kIpcTableKind = 1;
constexpr int kDvrTableKind = 2;

} // namespace

BitrateCalculator::BitrateCalculator()
    : BitrateCalculator(std::make_shared<const DeviceConfigTables>())
{
}

BitrateCalculator::BitrateCalculator(std::shared_ptr<const DeviceConfigTables> tables)
    : m_encoding(QStringLiteral("H.264"))
    , m_configTables(std::move(tables))
{
}

void BitrateCalculator::setEncodingType(const QString& encoding)
{
    m_encoding = encoding;
}

double BitrateCalculator::bitrate(int deviceType, const QString& resolution, double frameRate)
{
    const int tableKind = deviceType == kDvr ? kDvrTableKind : kIpcTableKind;
    return rateAtFrameRate(deviceType, m_configTables->bitrateFor(m_encoding, resolution, tableKind), frameRate);
}

double BitrateCalculator::rateAtFrameRate(int deviceType, double tableRate, double frameRate)
{
    if (deviceType == kDvr) {
        // A DVR spends a fifth of its reference rate whatever the frame rate
        // and the rest in proportion to it.
        return tableRate / 5 + 4 * tableRate * frameRate / (5 * kReferenceFrameRate);
    }

    if (frameRate >= kIpcProportionalFloor)
        return tableRate * frameRate / kReferenceFrameRate;
    // Below 1 fps the rate stays at the 1 fps rate. std::max passes NaN
    // through, so a frame rate that is not a number gives a rate that never fits.
    const double atFloor = kIpcProportionalFloor * tableRate / kReferenceFrameRate;
    return atFloor * qPow(kIpcFrameFactor, kIpcProportionalFloor - std::max(frameRate, 1.0));
}

const DeviceConfigTables& BitrateCalculator::configTables() const
{
    return *m_configTables;
}

double BitrateCalculator::deviceBandwidth(double bitRate, int channelCount, int streamCount) const
{
    return channelCount * bitRate * streamCount;
}

bool BitrateCalculator::prepareSearch(const CodeParameter& parameter, int ipcSubStreamFirstRow, SearchSpace& space)
{
    if (parameter.streamCount < 1)
        return false;

    space.usableBandwidth = parameter.bandWidth / parameter.streamCount * LinkRules::kUsableShare;
    space.frameChoices = m_configTables->frameRateItems(parameter.videoStandard == NTSC ? NTSC : PAL);
    space.rows = m_configTables->bitrateTable(parameter.encodingType, parameter.deviceType);
    m_encoding = parameter.encodingType;

    // The rows are the very table that bitrate() reads for the settings'
    // encoding and device type, where a resolution's rate is that of its first row.
    QHash<QString, int> firstRates;
    space.tableRates.reserve(space.rows.size());
    for (const ResolutionBitrate& row : qAsConst(space.rows)) {
        const auto first = firstRates.constFind(row.resolution);
        if (first == firstRates.constEnd()) {
            firstRates.insert(row.resolution, row.bitRate);
            space.tableRates.append(row.bitRate);
        } else {
            space.tableRates.append(*first);
        }
    }

    if (parameter.streamType == 0)
        space.firstRow = 0;
    else if (parameter.deviceType == kDvr)
        space.firstRow = kDvrSubStreamFirstRow;
    else
        space.firstRow = ipcSubStreamFirstRow;
    return true;
}

bool BitrateCalculator::fits(const SearchSpace& space, int deviceType, int row, const ShowValueItem& frameChoice)
{
    return space.usableBandwidth - rateAtFrameRate(deviceType, space.tableRates.at(row), frameChoice.value) >= 0;
}

bool BitrateCalculator::resolutionPriority(QString& resolution, QString& frameRate, const CodeParameter& parameter)
{
    SearchSpace space;
    if (!prepareSearch(parameter, kIpcSubStreamFirstRowByResolution, space))
        return false;

    for (int r = space.firstRow; r < space.rows.size(); ++r) {
        for (const ShowValueItem& choice : qAsConst(space.frameChoices)) {
            if (fits(space, parameter.deviceType, r, choice)) {
                resolution = space.rows.at(r).resolution;
                frameRate = choice.show;
                return true;
            }
        }
    }
    return false;
}

bool BitrateCalculator::frameRatePriority(QString& resolution, QString& frameRate, const CodeParameter& parameter)
{
    SearchSpace space;
    if (!prepareSearch(parameter, kIpcSubStreamFirstRowByFrameRate, space))
        return false;

    for (const ShowValueItem& choice : qAsConst(space.frameChoices)) {
        for (int r = space.firstRow; r < space.rows.size(); ++r) {
            if (fits(space, parameter.deviceType, r, choice)) {
                resolution = space.rows.at(r).resolution;
                frameRate = choice.show;
                return true;
            }
        }
    }
    return false;
}
