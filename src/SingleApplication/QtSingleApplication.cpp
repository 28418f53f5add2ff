#include "QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <unistd.h>

namespace {
QString lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime;
    return QDir::tempPath();
}
} // namespace

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_id(id)
    , m_lock(new QLockFile(lockFilePath(id)))
{
    // Only a dead owner makes a lock stale, never its age: the first copy may
    // run for days.
    m_lock->setStaleLockTime(0);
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

QString QtSingleApplication::lockFilePath(const QString& id)
{
    QString readable = id;
    readable.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    const QByteArray digest = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QString name = QStringLiteral("%1-%2-%3.lock")
                             .arg(readable, QString::fromLatin1(digest))
                             .arg(static_cast<qulonglong>(::getuid()));
    return QDir(lockFolder()).filePath(name);
}
