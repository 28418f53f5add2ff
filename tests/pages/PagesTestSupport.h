/*
 * Lets the page tests compare what a label displays rather than its markup, build a filled-in
 * device group in one call, and get past a modal dialog that would otherwise hold up the test. The
 * helpers are independent of each other.
 */
#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "data/DeviceRecords.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>

namespace PagesTestSupport {

// The lines a rich-text label shows, each with its blanks simplified.
inline QStringList shownLines(const QLabel* label)
{
    // The document resolves tags and entities as a label would. The label must not be null.
    QTextDocument document;
    document.setHtml(label->text());
    QString text = document.toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.simplified();
    // Blank lines stay in the list, so expected values have to contain them as "".
    return lines;
}

inline StructDeviceItem fixedRateGroup(const QString& deviceType, int channelCount, int streamCount, double bitRate,
                                       int groupNumber = 1)
{
    StructDeviceItem item;
    // An unknown word gives an IPC group, not an error.
    item.deviceType = deviceKindFromWord(deviceType).value_or(DeviceKind::Ipc);
    item.channelName = QStringLiteral("Cam(%1)").arg(groupNumber);
    item.encodingType = QStringLiteral("H.264");
    item.streamCount = streamCount;
    item.channelCount = channelCount;
    item.resolution = QStringLiteral("1080P(1920x1080)");
    item.frameRate = QStringLiteral("25");
    item.bitRate = bitRate;
    item.channelGroupNumber = groupNumber;
    return item;
}

// Answers the next modal dialog of the toolkit with done(answer) as soon as it
// is open, and remembers what it asked.
class ModalAnswer : public QObject
{
public:
    // Create it before the action that opens the dialog: that call returns only when the dialog
    // closes, and until then the timer fires from the dialog's own event loop. One object answers
    // one dialog.
    explicit ModalAnswer(int answer)
        : m_answer(answer)
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswer::answerWhenOpen);
        m_poll.start(10);
    }

    bool answered() const { return m_answered; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }

private:
    void answerWhenOpen()
    {
        // Without a modal widget, or with one of another type, the cast gives null and the timer
        // tries again 10 ms later.
        auto* dialog = qobject_cast<aptui::BaseDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        m_poll.stop();
        m_title = dialog->title();
        m_text = dialog->defaultText();
        m_answered = true;
        // Comes last, because title and text have to be read while the dialog is still open.
        dialog->done(m_answer);
    }

    int m_answer;
    QTimer m_poll;
    bool m_answered = false;
    QString m_title;
    QString m_text;
};

} // namespace PagesTestSupport
