#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class BandWidthPage;
}

// The column beside the device list with the site totals as large figures over
// their captions, and below them the recording storage the site needs with
// the retention and daily recording time it is worked out for. It only shows
// what it is given and reports the storage values the user sets.
class BandWidthPage : public QWidget
{
    Q_OBJECT
public:
    explicit BandWidthPage(QWidget* parent = nullptr);
    ~BandWidthPage() override;

public slots:
    void setChannelCount(const QString& value);
    void setIPCCount(const QString& value);
    void setDVRCount(const QString& value);
    void setBandWidthCount(const QString& value, const QString& unit);
    void onSetAllCount(const QString& channelCount, const QString& IPCCount, const QString& DVRCount,
                       const QString& bandWidth, const QString& unit);
    // The storage figure and the values it was worked out for.
    // The note under the figure says whether some group records otherwise
    // than one stream all day for the site's retention.
    void setStorage(const QString& value, const QString& unit, int retentionDays, int recordingHoursPerDay,
                    bool groupsRecordTheirOwnWay);
    // The whole figure of a total too large to show, in Gbps; empty for none.
    void setLargeBandwidth(const QString& gbps);
    // The line about the switches and recorders over a limit; none hides it.
    void setNetworkOverCount(int count);

signals:
    void signalStorageChanged(int retentionDays, int recordingHoursPerDay);
    void networkOverClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::BandWidthPage* ui;
    QString m_channelTemplate;
    QString m_ipcTemplate;
    QString m_dvrTemplate;
    QString m_bandWidthTemplate;
    QString m_storageTemplate;
};
