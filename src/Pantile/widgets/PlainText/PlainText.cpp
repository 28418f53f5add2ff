#include "Pantile/widgets/PlainText/PlainText.h"

#include <QTextDocument>

namespace ShareTools {

QString plainTextToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace ShareTools
