#pragma once

#include "data/BitrateCalculator.h"
#include "data/DeviceRecords.h"

#include <QVector>
#include <QWidget>

namespace Ui {
class DeviceAddPage;
}

class DeviceItemWidget;

// The site's device groups as a list of cards, and the site totals computed
// from them: channel counts and the network bandwidth the site needs. The cards
// hold the records; the page reads them back whenever it adds up.
class DeviceAddPage : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceAddPage(QWidget* parent = nullptr);
    ~DeviceAddPage() override;

signals:
    void signalDeviceChanged(const QString& channelCount, const QString& IPCCount, const QString& DVRCount,
                             const QString& bandWidth, const QString& unit);
    // A deleted group's number, or 0 when the whole list was cleared.
    void signalDeviceDelete(int deviceGroupNumber);

public slots:
    void onSetDeviceTypeData(const QVector<StructDeviceItem>& deviceItems);
    void onAddDeviceTypeItem(const StructDeviceItem& deviceTypeItem);
    void onDeleteDeviceItem(QWidget* cell, int deviceGroupNumber);
    int getDeviceGroupNumber();
    int getAllDeviceCount();
    int getIPCCount();
    int getDVRCount();
    void clearDeviceItems();
    void onFrametareStandardChanged(VideoStandard videoStandardValue);

private:
    struct SiteTotals
    {
        double groupsKbps = 0.0;
        int channels = 0;
        int ipcChannels = 0;
        int dvrChannels = 0;
    };

    QList<DeviceItemWidget*> cards() const;
    SiteTotals siteTotals() const;
    void rerateCard(DeviceItemWidget* card, const StructDeviceItem& item, const QString& newFrameRate);
    void updateTotals();

    Ui::DeviceAddPage* ui;
    BitrateCalculator m_calculator;
};
