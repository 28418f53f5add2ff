#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"

namespace Ui {
class UpdateDialog;
}

// Writes a template of the scene table, imports a new scene table with its
// pictures for the next start, and goes back to the table shipped with the
// program. An imported table lies in the user's data folder (the program folder
// may be read-only) and takes the shipped table's place while it is there.
class UpdateDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget* parent = nullptr);
    ~UpdateDialog() override;

    // Writes the template to the file; false, with the system's reason when
    // there is one, when it cannot be written.
    static bool writeTemplate(const QString& path, QString* reason = nullptr);
    // Makes the user's scene table a copy of the file and copies the pictures its
    // rows name into the picture folder beside it, where the copy names them by
    // a path relative to its own folder; a relative path in the file is one from
    // the file's folder. A picture that is its own destination stays.
    // All or nothing: false, with the old table and pictures left as they were,
    // when the table or any picture could not be copied, with the reason when
    // there is one.
    static bool importSceneTable(const QString& path, QString* reason = nullptr);
    static bool hasImportedTable();
    // Removes the user's scene table and its pictures, so that the next start
    // reads the shipped table; false when the table stays.
    static bool useShippedScenes();

private slots:
    void onExportTemplate();
    void onImportScene();
    void onUseShippedScenes();

private:
    enum class Action { Export, Import, UseShipped };
    void offerShippedScenes();
    void showStatus(Action action, bool success, const QString& reason = QString());
    void clearStatus();

    Ui::UpdateDialog* ui;
    QWidget* m_borderWidget;
};
