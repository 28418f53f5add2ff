#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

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

// Chooses the file in the next file dialog by typing its full path into the
// dialog's file name field, as a user can. (The dialog prefers a selection in
// its folder view, which fills in the background and may still hold an entry
// of an earlier dialog, so the selection is cleared first.) A refusal ("File not found") is closed
// and the path typed again until the dialog takes it. The handler, if any, first
// sees the dialog as it opened.
inline void answerNextFileDialog(const QString& path, std::function<void(QFileDialog*)> handler = {})
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto chosen = std::make_shared<QPointer<QFileDialog>>();
    auto seen = std::make_shared<bool>(false);
    auto stop = [timer] {
        timer->stop();
        timer->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, [path, handler, chosen, seen, stop] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* refusal = qobject_cast<QMessageBox*>(modal)) {
            refusal->done(0);
            return;
        }
        auto* files = qobject_cast<QFileDialog*>(modal);
        if (*seen && files != chosen->data()) {
            stop();
            return;
        }
        if (!files)
            return;
        if (!*seen) {
            *seen = true;
            *chosen = files;
            if (handler)
                handler(files);
        }
        const QList<QAbstractItemView*> views = files->findChildren<QAbstractItemView*>();
        for (QAbstractItemView* view : views)
            view->clearSelection();
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
    });
    timer->start();
}
