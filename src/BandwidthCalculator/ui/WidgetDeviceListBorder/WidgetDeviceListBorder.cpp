/*
 * Builds the widget from its generated form, whose object lives until the destructor deletes it.
 */
#include "ui/WidgetDeviceListBorder/WidgetDeviceListBorder.h"

#include "ui_WidgetDeviceListBorder.h"

WidgetDeviceListBorder::WidgetDeviceListBorder(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetDeviceListBorder)
{
    ui->setupUi(this);
}

WidgetDeviceListBorder::~WidgetDeviceListBorder()
{
    delete ui;
}
