/*
 * Reads regular files without being held up by pipes or devices, and replaces files by way of a
 * temporary sibling. Both ways of reading start in openWithoutWaiting(), which checks the opened
 * descriptor; readRegularFile() then collects the bytes, while openRegularFile() hands the
 * descriptor to a QFile. ReplacingFile must be used in the order open(), write(), commit(), and a
 * failure in any of them removes the temporary file. FileStamp records which version of a file was
 * read or written, so callers can compare it later.
 */
#include "Pantile/core/FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ShareTools {

namespace {

// Step by which the read buffer grows: 1 << 20 is 1048576 bytes.
constexpr qint64 kReadChunk = 1 << 20;

// Takes the error number as an argument, since errno may change with the next system call.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Looks up texts marked with QT_TRANSLATE_NOOP; the context here must match the one in the marks,
// or no translation is found.
QString translated(const char* text)
{
    return QCoreApplication::translate("FileAccess", text);
}

// An empty result means a regular file; other kinds give the end of a sentence, as
// FileContents::reason expects.
QString kindReason(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return translated(QT_TRANSLATE_NOOP("FileAccess", "it is a folder"));
    if (S_ISFIFO(mode))
        return translated(QT_TRANSLATE_NOOP("FileAccess", "it is a named pipe (FIFO), not a file"));
    if (S_ISSOCK(mode))
        return translated(QT_TRANSLATE_NOOP("FileAccess", "it is a socket, not a file"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return translated(QT_TRANSLATE_NOOP("FileAccess", "it is a device, not a file"));
    return translated(QT_TRANSLATE_NOOP("FileAccess", "it is not a regular file"));
}

FileStamp stampOf(const struct stat& status)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    // Seconds and nanoseconds become one number, so 2 s and 5 ns give 2000000005 and two writes
    // within one second can differ.
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

// write() may take only part of the data: with 10 bytes given and 4 taken, the loop goes on with
// the remaining 6. A call interrupted by a signal is repeated; other errors end the loop and come
// back through the argument.
bool writeAll(int descriptor, const char* data, qint64 size, int& error)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The file a path names once its symbolic links are followed; a link that
// points nowhere yet names the file it would create.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    // The canonical path is empty when the link's target does not exist, which is why the link's
    // own target is the fallback.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

mode_t permissionsForNewFiles()
{
    // The mask can only be read by setting it, so the old value is put back at once. A mask of 022
    // gives new files 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileStamp FileStamp::of(const QString& path)
{
    struct stat status;
    // stat() follows symbolic links; whatever makes it fail, the result is the default stamp with
    // exists false.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return stampOf(status);
}

bool FileStamp::operator==(const FileStamp& other) const
{
    // Two stamps of missing files are equal, since all their fields keep the defaults.
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs;
}

bool FileStamp::operator!=(const FileStamp& other) const
{
    return !(*this == other);
}

bool FileStamp::isSameFile(const FileStamp& other) const
{
    // Both must exist, otherwise two missing files would match through their zero device and
    // inode.
    return exists && other.exists && device == other.device && inode == other.inode;
}

namespace {

// A descriptor of the path opened without waiting (a named pipe without a
// writer would block an open for reading), or -1 with the status and reason.
int openWithoutWaiting(const QString& path, FileContents& contents, struct stat& status)
{
    // O_NONBLOCK keeps a pipe from blocking the open and does not change reads of regular files.
    // O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
    // descriptor out of programs started later.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        // Saved first, because the stat() below may overwrite errno.
        const int error = errno;
        // A socket cannot be opened at all; it is named for what it is.
        if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
            contents.status = FileContents::Status::NotRegular;
            contents.reason = kindReason(status.st_mode);
            return -1;
        }
        contents.status = error == ENOENT ? FileContents::Status::Missing : FileContents::Status::Failed;
        contents.reason = error == ENOENT ? translated(QT_TRANSLATE_NOOP("FileAccess", "it does not exist"))
                                          : systemReason(error);
        return -1;
    }
    // The descriptor is checked, not the path, so the answer holds for the opened file even if the
    // path has come to name another one. When fstat() fails, the status keeps its default, Failed.
    if (::fstat(descriptor, &status) != 0) {
        contents.reason = systemReason(errno);
    } else if (!S_ISREG(status.st_mode)) {
        contents.status = FileContents::Status::NotRegular;
        contents.reason = kindReason(status.st_mode);
    } else {
        return descriptor;
    }
    ::close(descriptor);
    return -1;
}

// Reads to the end, or to one byte past the limit for a file that grows.
bool readAll(int descriptor, qint64 expected, qint64 largestBytes, QByteArray& bytes, QString& reason)
{
    // The buffer starts at the size found on opening and grows only when full. With 10 bytes and a
    // limit of 100 it fills 10, grows to 101, reads 0 bytes and is cut back to 10. Sizes pass
    // through int, so the limit must stay below 2147483647.
    bytes.resize(int(qMin(expected, largestBytes)));
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(int(qMin<qint64>(filled + kReadChunk, largestBytes + 1)));
        // Still full after the resize means that limit + 1 bytes were read; the caller recognizes
        // an oversized file by that extra byte.
        if (filled == bytes.size())
            break;
        const ssize_t got = ::read(descriptor, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = systemReason(errno);
            return false;
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(int(filled));
    return true;
}

} // namespace

FileContents readRegularFile(const QString& path, qint64 largestBytes)
{
    FileContents contents;
    struct stat status;
    const int descriptor = openWithoutWaiting(path, contents, status);
    if (descriptor < 0)
        return contents;
    // A file already over the limit is refused before anything is read.
    if (status.st_size > largestBytes) {
        contents.status = FileContents::Status::TooLarge;
    } else if (readAll(descriptor, status.st_size, largestBytes, contents.bytes, contents.reason)) {
        contents.status = contents.bytes.size() > largestBytes ? FileContents::Status::TooLarge : FileContents::Status::Read;
        // The stamp dates from before the reading, so a file changed meanwhile will normally
        // differ from it when stamped again.
        contents.stamp = stampOf(status);
    }
    if (contents.status == FileContents::Status::TooLarge)
        contents.reason = translated(QT_TRANSLATE_NOOP("FileAccess", "it is too large"));
    // Bytes from a failed or oversized read are dropped, so callers get either the whole file or
    // nothing.
    if (!contents.isRead())
        contents.bytes.clear();
    ::close(descriptor);
    return contents;
}

bool openRegularFile(QFile& file, const QString& path, QString& reason)
{
    FileContents contents;
    struct stat status;
    const int descriptor = openWithoutWaiting(path, contents, status);
    if (descriptor < 0) {
        reason = contents.reason;
        return false;
    }
    file.setFileName(path);
    // AutoCloseHandle passes the descriptor to the QFile, which closes it later; if the open
    // fails, it still belongs to this function.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(descriptor);
        return false;
    }
    return true;
}

ReplacingFile::ReplacingFile(const QString& target)
    : m_target(target)
{
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::open()
{
    // Opening again drops a temporary file that was not committed.
    discard();
    m_error.clear();
    m_resolvedTarget = resolvedTarget(m_target);
    struct stat existing;
    const bool exists = ::stat(QFile::encodeName(m_resolvedTarget).constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return fail(kindReason(existing.st_mode));
    // A short name, so that a target whose name is as long as a name can be
    // still has a sibling.
    QByteArray pattern = QFile::encodeName(QFileInfo(m_resolvedTarget).absolutePath()) + "/.kbw-XXXXXX";
    // Creates the file under an unused name, replacing the X characters in the pattern. It lies in
    // the target's folder because rename() works only within one file system.
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        return fail(systemReason(errno));
    m_descriptor = descriptor;
    m_temporaryPath = QFile::decodeName(pattern);
    // mkostemp() creates the file for its owner alone, so the mode is set explicitly. The mask
    // drops the file type: 0100640 becomes 0640.
    const mode_t permissions = exists ? (existing.st_mode & 07777) : permissionsForNewFiles();
    if (::fchmod(m_descriptor, permissions) != 0)
        return fail(systemReason(errno));
    return true;
}

QString ReplacingFile::temporaryPath() const
{
    return m_temporaryPath;
}

bool ReplacingFile::write(const QByteArray& bytes)
{
    // After a failure the descriptor is closed, so later calls stop here and errorString() keeps
    // the first reason.
    if (m_descriptor < 0)
        return false;
    int error = 0;
    if (!writeAll(m_descriptor, bytes.constData(), bytes.size(), error))
        return fail(systemReason(error));
    return true;
}

bool ReplacingFile::commit()
{
    if (m_descriptor < 0)
        return false;
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(m_descriptor) != 0)
        return fail(systemReason(errno));
    const int descriptor = m_descriptor;
    // Cleared before the close, so that discard() does not close the same number again if close()
    // reports an error.
    m_descriptor = -1;
    if (::close(descriptor) != 0)
        return fail(systemReason(errno));
    if (::rename(QFile::encodeName(m_temporaryPath).constData(), QFile::encodeName(m_resolvedTarget).constData()) != 0)
        return fail(systemReason(errno));
    // The temporary name is gone after the rename; clearing it keeps discard() from unlinking that
    // path.
    m_temporaryPath.clear();
    // The rename itself reaches the disk with the folder; a folder that cannot
    // be synced still holds the complete file.
    const int folder = ::open(QFile::encodeName(QFileInfo(m_resolvedTarget).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    m_committed = FileStamp::of(m_resolvedTarget);
    return true;
}

QString ReplacingFile::errorString() const
{
    return m_error;
}

FileStamp ReplacingFile::committedStamp() const
{
    return m_committed;
}

// Callers turn errno into text before this runs, because the close and unlink in discard() may
// change it. The result is always false, so a caller can return it directly.
bool ReplacingFile::fail(const QString& reason)
{
    m_error = reason;
    discard();
    return false;
}

// Each part is cleared once dealt with, so repeated calls do nothing. After a commit both are
// empty and the destructor leaves the new target alone.
void ReplacingFile::discard()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporaryPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
        m_temporaryPath.clear();
    }
}

bool replaceFile(const QString& target, const QByteArray& bytes, QString& reason, FileStamp* written)
{
    ReplacingFile file(target);
    // The first step that fails skips the rest, and written is then left as it was.
    if (!file.open() || !file.write(bytes) || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    if (written)
        *written = file.committedStamp();
    return true;
}

} // namespace ShareTools
