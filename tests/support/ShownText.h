#pragma once

#include <QLabel>
#include <QString>
#include <QTextDocument>

// What a user reads of a text that Qt may take for rich text: a text that looks
// like markup is read the way Qt renders it, any other text as it stands.
inline QString readAs(const QString& text, bool richText)
{
    if (!richText)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// What a label shows.
inline QString shownText(const QLabel* label)
{
    const bool richText = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return readAs(label->text(), richText);
}

// What a tool tip shows: Qt's tool tips take a text that looks like markup for rich text.
inline QString shownToolTip(const QString& toolTip)
{
    return readAs(toolTip, Qt::mightBeRichText(toolTip));
}
