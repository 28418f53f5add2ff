#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Answers the next modal dialog once it is open: the handler sees the dialog and
// decides, e.g. by calling done(1). Polls, because the dialog opens only after
// the caller has entered the code that runs it.
inline void answerNextModal(std::function<void(QDialog*)> handler)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handler] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        handler(dialog);
    });
    timer->start();
}
