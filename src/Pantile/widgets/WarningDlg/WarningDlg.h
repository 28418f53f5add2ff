#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QCoreApplication>

class QWidget;

namespace aptui {

// Modal message boxes in the toolkit's dialog frame.
class PANTILE_EXPORT WarningDlg
{
    Q_DECLARE_TR_FUNCTIONS(WarningDlg)

public:
    // Shows the message with an OK button; gives 1 when OK was pressed.
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // Asks the question with OK and Cancel; gives 1 when the user confirms.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // Asks the question with one button per answer, the first the default;
    // gives the chosen answer's position counting from 1, 0 when none was chosen.
    static int AskMessageChoice(const QString& title, const QString& text, const QStringList& answers, QWidget* parent);

private:
    static int run(const QString& title, const QString& text, QWidget* parent, bool withCancel);
};

} // namespace aptui
