/*
 * Builds tool-tip texts and gives icon buttons their name.
 */
#include "Pantile/widgets/PlainText/PlainText.h"

#include <QAbstractButton>
#include <QTextDocument>

namespace ShareTools {

QString plainTextToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void nameIconButton(QAbstractButton* button, const QString& name)
{
    button->setToolTip(name);
    button->setAccessibleName(name);
}

QString withShortcut(const QString& text, const QKeySequence& shortcut)
{
    // Both places are filled in one pass, so a "%2" inside the text itself stays as written.
    return QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText));
}

} // namespace ShareTools
