#pragma once

#include "data/DeviceRecords.h"

#include <QColor>
#include <QWidget>

namespace Ui {
class DeviceItemWidget;
}

// The card of one device group in the device list: kind icon, channel name, the
// group's settings and a delete button. The card shows a copy of the group's
// record; the site model holds the group and works out the totals. Its five
// details stand in one row on a wide card and in two rows on a narrow one.
//
// The card marks itself in its mark colour: a frame when it is its list's
// current card (a thicker one while the list has the focus), a bar at its left
// edge and the word "Editing" while the editor changes its group.
class DeviceItemWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor)
public:
    DeviceItemWidget(QWidget* parent, const StructDeviceItem& item);
    ~DeviceItemWidget() override;

    // What a screen reader says for the group's card:
    // "Gate, group 3, 7 channels, 2 streams, 3993 kbps".
    static QString nameAndRecording(const StructDeviceItem& item);
    static QString spokenText(const StructDeviceItem& item, bool edited);

    StructDeviceItem deviceItem() const;
    void setDeviceItem(const StructDeviceItem& item);
    // Shows a fixed-rate group re-rated for another video standard.
    void setFrameRateAndBitRate(const QString& frameRate, double bitRate);
    // Marks the card while the editor changes its group.
    void setEdited(bool edited);
    QColor markColor() const;
    void setMarkColor(const QColor& color);

signals:
    // The card does not remove itself; the list decides.
    void signalDeleteClicked(QWidget* cell, int deviceGroupNumber);
    // A double-click on the card: the user wants to change the group.
    void signalEditRequested(int deviceGroupNumber);

public slots:
    void OnDeleteButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showDeviceKind();
    void showSpokenText();
    void showFixedRateDetails();
    void showSceneRateDetails();
    void layoutDetails(int cardWidth);
    void setDetailWidths(int streamCounts, int bitRate, int encodeType, int resolution, int scenceName);

    Ui::DeviceItemWidget* ui;
    StructDeviceItem m_deviceItem;
    QColor m_markColor;
};
