#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QDialog>

namespace Ui {
class BaseDialog;
}

namespace aptui {

// A frameless dialog frame: a title bar that moves the dialog, a centre that
// holds a message text or a widget of the caller's, and a bottom row with OK and
// Cancel. exec() gives 1 when the user presses OK, 0 otherwise.
class PANTILE_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT
public:
    // The flags choose the title bar's minimise and maximise buttons and icon, a
    // size grip, the title bar's close button and the OK and Cancel buttons.
    BaseDialog(bool hasMinimize, bool hasMaximize, bool hasIcon, bool resizable, bool hasClose, bool hasOk,
               bool hasCancel, QWidget* parent = nullptr);
    ~BaseDialog() override;

    void setTitle(const QString& title);
    QString title() const;
    // Replaces the message text by the widget, which the dialog takes over.
    void setCenterWidget(QWidget* widget);
    void SetFixedSize(int width, int height);
    void setBottomVisible(bool visible);
    void setDefaultText(const QString& text);
    // OK stays greyed out while what the dialog holds cannot be taken.
    void setOkEnabled(bool enabled);
    QString defaultText() const;
    // Replaces OK and Cancel by one button per answer, the first the default;
    // exec() then gives the position of the chosen answer counting from 1, and
    // 0 when the dialog was closed without one.
    void setAnswers(const QStringList& answers);

protected:
    bool event(QEvent* event) override;

private:
    Ui::BaseDialog* ui;
};

} // namespace aptui
