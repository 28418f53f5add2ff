#pragma once

#include <QWidget>

namespace Ui {
class WidgetDeviceListBorder;
}

// What the central page shows while the site has no device group yet: a
// picture and a hint to add a device.
class WidgetDeviceListBorder : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetDeviceListBorder(QWidget* parent = nullptr);
    ~WidgetDeviceListBorder() override;

private:
    Ui::WidgetDeviceListBorder* ui;
};
