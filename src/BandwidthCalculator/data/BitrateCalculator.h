#pragma once

#include "data/DeviceConfigTables.h"

#include <QString>

#include <memory>

// The bit rate of one stream for a device kind, resolution, encoding and frame
// rate; the bandwidth of a device group; and the two searches that propose a
// resolution and frame rate for a network link.
//
// Table rates are the rates at 25 frames per second, for PAL and NTSC alike.
class BitrateCalculator
{
public:
    // With tables of its own, read from the data files.
    BitrateCalculator();
    // With tables shared with the rest of the window; they are only read.
    explicit BitrateCalculator(std::shared_ptr<const DeviceConfigTables> tables);

    // The encoding whose tables the next bitrate() reads.
    void setEncodingType(const QString& encoding);

    // kbps of one stream. Device type 1 is a DVR, any other value an IPC.
    // A resolution missing from the table gives 0.
    double bitrate(int deviceType, const QString& resolution, double frameRate);
    // kbps of a whole group.
    double deviceBandwidth(double bitRate, int channelCount, int streamCount) const;
    // The tables the calculator reads, for the rest of what they hold.
    const DeviceConfigTables& configTables() const;

    // Both searches look for a table row and frame choice whose rate fits into
    // 70 % of each stream's share of the link. On success they write the row's
    // resolution and the choice's text and give true; otherwise they leave the
    // outputs alone. Both leave the calculator on the settings' encoding, so
    // that the rate of the proposal can be asked for next.
    //
    // Favours resolution: the first row that fits at any frame rate wins.
    bool resolutionPriority(QString& resolution, QString& frameRate, const CodeParameter& parameter);
    // Favours frame rate: the first frame choice that fits with any row wins.
    bool frameRatePriority(QString& resolution, QString& frameRate, const CodeParameter& parameter);

private:
    struct SearchSpace
    {
        double usableBandwidth = 0.0;
        QVector<ShowValueItem> frameChoices;
        BitrateTable rows;
        // Per row, the rate that bitrate() finds for the row's resolution: that
        // of the first row of the same resolution. Looked up once per search
        // instead of once per pair tried.
        QVector<double> tableRates;
        int firstRow = 0;
    };

    // kbps of one stream at the frame rate, for a table rate at 25 frames per second.
    static double rateAtFrameRate(int deviceType, double tableRate, double frameRate);
    bool prepareSearch(const CodeParameter& parameter, int ipcSubStreamFirstRow, SearchSpace& space);
    static bool fits(const SearchSpace& space, int deviceType, int row, const ShowValueItem& frameChoice);

    QString m_encoding;
    std::shared_ptr<const DeviceConfigTables> m_configTables;
};
