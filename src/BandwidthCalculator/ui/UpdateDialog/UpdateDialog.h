#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"

namespace Ui {
class UpdateDialog;
}

// Writes a template of the scene table, and imports a new scene table with its
// pictures for the next start.
class UpdateDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget* parent = nullptr);
    ~UpdateDialog() override;

    // Writes the template to the file; false when it cannot be written.
    static bool writeTemplate(const QString& path);
    // Makes the scene table a copy of the file and copies the pictures its rows
    // name into the picture folder; a picture that is its own destination stays.
    // All or nothing: false, with the old table and pictures left as they were,
    // when the table or any picture could not be copied.
    static bool importSceneTable(const QString& path);

private slots:
    void onExportTemplate();
    void onImportScene();

private:
    enum class Action { Export, Import };
    void showStatus(Action action, bool success);
    void clearStatus();

    Ui::UpdateDialog* ui;
    QWidget* m_borderWidget;
};
