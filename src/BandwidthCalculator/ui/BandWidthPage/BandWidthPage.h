#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class BandWidthPage;
}

// The column beside the device list with the site totals as large figures over
// their captions. It only shows what it is given.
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

private:
    Ui::BandWidthPage* ui;
    QString m_channelTemplate;
    QString m_ipcTemplate;
    QString m_dvrTemplate;
    QString m_bandWidthTemplate;
};
