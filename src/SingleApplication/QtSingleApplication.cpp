/*
 * Detects a running copy through a lock file and passes messages from later copies over a local
 * socket. The constructor tries the lock once; its holder then calls listenForMessages, and each
 * line received is parked, confirmed or refused according to m_answering. acceptMessages and
 * refuseMessages switch that state and empty the parked list. The sender blocks in sendMessage
 * until the reply line comes or its time runs out. Both sides work out the paths from the
 * identifier, so they must use the same one.
 */
#include "QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>

#include <utility>

#include <unistd.h>

namespace {
// A message is one line: its UTF-8 bytes percent-encoded, so that any text,
// line breaks included, arrives as it was sent. Anything longer is no
// message of ours.
constexpr qint64 kLongestMessage = 3 * 64 * 1024;
// The sender compares the whole line with this, and its canReadLine() waits for the newline, so
// the newline is part of the reply.
const QByteArray kConfirmation = "ok\n";
const QByteArray kRefusal = "refused\n";
// How often a later copy tries again while the first one is not listening yet.
constexpr int kConnectRetryMs = 100;

// Every copy must arrive at the same folder: one that sees XDG_RUNTIME_DIR and one that doesn't
// would use different lock files and not notice each other.
QString lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime;
    return QDir::tempPath();
}
} // namespace

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv, bool holdsLock)
    : QApplication(argc, argv)
    , m_id(id)
{
    if (!holdsLock)
        return;
    m_lock = std::make_unique<QLockFile>(lockFilePath(id));
    // Only a dead owner makes a lock stale, never its age: the first copy may
    // run for days.
    m_lock->setStaleLockTime(0);
    // The single attempt doesn't wait. Only a lock held elsewhere counts as a running copy; other
    // errors, such as a missing permission, leave m_running false.
    m_running = !m_lock->tryLock(0) && m_lock->error() == QLockFile::LockFailedError;
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isRunning() const
{
    return m_running;
}

QString QtSingleApplication::id() const
{
    return m_id;
}

bool QtSingleApplication::listenForMessages()
{
    // Once a server exists, a repeated call gives true and changes nothing. A copy without a lock
    // object, or beside a running one, gets false before the socket is touched.
    if (!m_lock || m_running || m_server)
        return m_server != nullptr;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket left there belongs to a copy that is gone.
    QLocalServer::removeServer(socketPath(m_id));
    if (!server->listen(socketPath(m_id))) {
        delete server;
        return false;
    }
    m_server = server;
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receiveMessage(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Data may have arrived before readyRead was connected, and no signal would follow for
            // it, so the socket is read once directly.
            receiveMessage(socket);
        }
    });
    return true;
}

void QtSingleApplication::acceptMessages()
{
    m_answering = Answering::Accepting;
    // The list is emptied before the loop, since a slot of messageReceived may lead back into this
    // class while it is walked. The state is already set, so messages that arrive meanwhile are
    // answered at once.
    const QVector<WaitingMessage> waiting = std::exchange(m_waiting, {});
    for (const WaitingMessage& message : waiting) {
        // A sender that stopped waiting was told nothing was taken.
        if (!message.socket || message.socket->state() != QLocalSocket::ConnectedState)
            continue;
        answer(message.socket, true);
        emit messageReceived(message.message);
    }
}

void QtSingleApplication::refuseMessages()
{
    m_answering = Answering::Refusing;
    const QVector<WaitingMessage> waiting = std::exchange(m_waiting, {});
    for (const WaitingMessage& message : waiting) {
        if (message.socket)
            answer(message.socket, false);
    }
}

void QtSingleApplication::stopListening()
{
    refuseMessages();
    if (m_server)
        m_server->close();
}

void QtSingleApplication::receiveMessage(QLocalSocket* socket)
{
    // An incomplete line stays in the socket's buffer until more data comes; past 196608 bytes
    // without a line end the connection is dropped.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestMessage)
            socket->abort();
        return;
    }
    // The chopped byte is the newline that ended the line. The encoded text can't contain one
    // itself, as a line break travels as %0A.
    const QString message = QString::fromUtf8(QByteArray::fromPercentEncoding(socket->readLine(kLongestMessage).chopped(1)));
    switch (m_answering) {
    case Answering::Waiting:
        m_waiting.append({socket, message});
        break;
    case Answering::Accepting:
        answer(socket, true);
        emit messageReceived(message);
        break;
    case Answering::Refusing:
        answer(socket, false);
        break;
    }
}

void QtSingleApplication::answer(QLocalSocket* socket, bool taken)
{
    // disconnectFromServer() lets pending data go out before it closes, which abort() would not,
    // so the reply isn't lost.
    socket->write(taken ? kConfirmation : kRefusal);
    socket->flush();
    socket->disconnectFromServer();
}

bool QtSingleApplication::sendMessage(const QString& message, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // One clock covers connecting, writing and waiting for the reply, so the steps share
    // timeoutMs. The floor of zero matters because Qt's wait functions take -1 as no limit.
    const auto timeLeft = [&clock, timeoutMs] { return int(qMax<qint64>(0, timeoutMs - clock.elapsed())); };
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath(m_id));
        if (socket.waitForConnected(timeLeft()))
            break;
        if (timeLeft() <= kConnectRetryMs)
            return false;
        QThread::msleep(kConnectRetryMs);
    }
    socket.write(message.toUtf8().toPercentEncoding() + '\n');
    if (!socket.waitForBytesWritten(timeLeft()))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeLeft()))
            return false;
    }
    return socket.readLine() == kConfirmation;
}

QString QtSingleApplication::socketPath(const QString& id)
{
    QString path = lockFilePath(id);
    path.chop(int(qstrlen(".lock")));
    return path + QStringLiteral(".socket");
}

QString QtSingleApplication::lockFilePath(const QString& id)
{
    QString readable = id;
    readable.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    // Replacing characters can make two identifiers look alike, such as "a b" and "a_b"; the hash
    // of the unchanged identifier keeps their files apart. The user number does the same for users
    // who share the temporary folder.
    const QByteArray digest = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QString name = QStringLiteral("%1-%2-%3.lock")
                             .arg(readable, QString::fromLatin1(digest))
                             .arg(static_cast<qulonglong>(::getuid()));
    return QDir(lockFolder()).filePath(name);
}
