#pragma once

#include "data/DeviceRecords.h"

#include <QElapsedTimer>
#include <QVector>
#include <QWidget>

namespace Ui {
class DeviceAddPage;
}

class DeviceItemWidget;
class SiteHistory;
class SiteModel;
class SiteSession;

// The site's device groups as a list of cards, one per group of the site
// model, and the site totals the model works out. Cards exist only for the
// groups near the view; the session's model holds every group. The page's
// changes go through the site's history, so each can be undone.
class DeviceAddPage : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceAddPage(QWidget* parent = nullptr);
    ~DeviceAddPage() override;

    // The site the page shows, once, before it is used.
    void setSession(SiteSession& session);

signals:
    void signalDeviceChanged(const QString& channelCount, const QString& IPCCount, const QString& DVRCount,
                             const QString& bandWidth, const QString& unit);
    // A deleted group's number, or 0 when the whole list was cleared.
    void signalDeviceDelete(int deviceGroupNumber);
    // The user asked to change the group in the editor.
    void signalEditDevice(const StructDeviceItem& deviceItem);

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
    // Writes the editor's values back into the group of the same number.
    void onUpdateDeviceItem(const StructDeviceItem& deviceItem);
    // Marks the card of the group the editor is changing; 0 marks none.
    void setEditedGroup(int deviceGroupNumber);

private:
    QWidget* makeCard(int row);
    DeviceItemWidget* cardAt(int row) const;
    bool isRepeatedDelete() const;
    void deleteGroup(int deviceGroupNumber);
    void deleteRow(int row);
    void showGroupMenu(const QPoint& position);
    void requestEdit(int deviceGroupNumber);
    void markEdited(DeviceItemWidget* card) const;
    bool isEdited(const StructDeviceItem& group) const;

    void onGroupsInserted(int first, int count);
    void onGroupsRemoved(int first, int count);
    void onGroupsReplaced(int first, int last);
    void onGroupsRerated(const QVector<int>& indexes);
    void onGroupsReset();
    void onGroupsChanged();
    void updateTotals();

    Ui::DeviceAddPage* ui;
    SiteSession* m_session = nullptr;
    SiteModel* m_site = nullptr;
    SiteHistory* m_history = nullptr;
    int m_editedGroup = 0;
    // While the page changes the model itself, it reports the totals in its
    // own order once the change is complete.
    bool m_changingSite = false;
    QElapsedTimer m_sinceLastDelete;
};
