#pragma once

#include <QApplication>

#include <QPointer>
#include <QVector>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// A GUI application object that holds a per-user lock named after its
// identifier for as long as it lives. The lock goes with its process: a copy that
// crashed or was killed never blocks a later start, and of two copies started at
// the same moment exactly one gets the lock.
//
// The copy that holds the lock can listen on a local socket beside it, so that a
// later copy hands its message (a file to open, say) over before it ends. Only
// the user who owns the lock folder can connect. A later copy waits for the
// answer: taken once the first copy accepts messages, or refused when it ends
// before it does.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    // A batch job that shows no window takes no lock (holdsLock false): it
    // neither counts as a running copy nor waits for one.
    QtSingleApplication(const QString& id, int& argc, char** argv, bool holdsLock = true);
    ~QtSingleApplication() override;

    // True when another process holds the lock of this identifier.
    bool isRunning() const;
    QString id() const;

    // For the copy that holds the lock: opens the socket, as early as the
    // start allows. Later copies that connect wait for acceptMessages() or
    // refuseMessages(). False when the socket cannot be opened.
    bool listenForMessages();
    // From now on each message is confirmed and arrives as messageReceived,
    // the waiting ones first.
    void acceptMessages();
    // The copy ends without taking messages: every waiting and later sender
    // is told so.
    void refuseMessages();
    // Closes the socket and removes it, for a normal end.
    void stopListening();
    // For a later copy: hands the message to the copy that holds the lock,
    // connecting again while that copy starts. True once that copy has
    // confirmed it; false when it refused or after the time given.
    bool sendMessage(const QString& message, int timeoutMs) const;

    // The lock file used for an identifier.
    static QString lockFilePath(const QString& id);
    // The socket beside it.
    static QString socketPath(const QString& id);

signals:
    void messageReceived(const QString& message);

private:
    enum class Answering {
        Waiting,
        Accepting,
        Refusing
    };

    struct WaitingMessage
    {
        QPointer<QLocalSocket> socket;
        QString message;
    };

    void receiveMessage(QLocalSocket* socket);
    void answer(QLocalSocket* socket, bool taken);

    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    bool m_running = false;
    QLocalServer* m_server = nullptr;
    Answering m_answering = Answering::Waiting;
    QVector<WaitingMessage> m_waiting;
};
