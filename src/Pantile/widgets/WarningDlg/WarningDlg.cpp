/*
 * Runs modal message dialogs built on BaseDialog. ShowMessageInfo() and CheckMessageInfo() share
 * run() and differ in its cancel flag, while AskMessageChoice() sets up its own dialog with a list
 * of answers.
 */
#include "Pantile/widgets/WarningDlg/WarningDlg.h"

#include "Pantile/widgets/BaseDialog/BaseDialog.h"

#include <QStringList>

namespace aptui {

int WarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    return run(title, text, parent, false);
}

int WarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    return run(title, text, parent, true);
}

int WarningDlg::AskMessageChoice(const QString& title, const QString& text, const QStringList& answers,
                                 QWidget* parent)
{
    BaseDialog dialog(false, false, false, false, true, true, false, parent);
    dialog.setObjectName(QStringLiteral("WarningDlg"));
    dialog.setTitle(title);
    dialog.setDefaultText(text);
    dialog.setAnswers(answers);
    dialog.SetFixedSize(440, 220);
    // The dialog's result code is returned unchanged, unlike in run(), so callers must not read it
    // as 1 or 0 for yes or no.
    return dialog.exec();
}

int WarningDlg::run(const QString& title, const QString& text, QWidget* parent, bool withCancel)
{
    BaseDialog dialog(false, false, false, false, true, true, withCancel, parent);
    dialog.setObjectName(QStringLiteral("WarningDlg"));
    dialog.setTitle(title);
    dialog.setDefaultText(text);
    dialog.SetFixedSize(400, 220);
    // exec() blocks until the dialog closes; any result other than Accepted, such as a rejection,
    // counts as 0.
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

} // namespace aptui
