#pragma once

#include "Pantile/core/PantileCoreExport.h"

#include <QByteArray>
#include <QString>

class QFile;

// Reading files that anyone may have put in a path, and replacing files so
// that a failure at any point leaves the old file as it was.
namespace ShareTools {

// One version of a file on disk: a file written anew, even with the same
// size in the same second, has another stamp.
struct PANTILE_CORE_EXPORT FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // The file the path names now, through symbolic links.
    static FileStamp of(const QString& path);
    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const;
    // Both stamps name the same file (device and inode), whatever its content.
    bool isSameFile(const FileStamp& other) const;
};

struct PANTILE_CORE_EXPORT FileContents
{
    enum class Status {
        Read,
        Missing,
        // A folder, a named pipe, a socket or a device.
        NotRegular,
        TooLarge,
        Failed
    };

    Status status = Status::Failed;
    QByteArray bytes;
    // Why it was not read, as the end of a sentence: "it is a folder", or
    // the system's reason ("Permission denied").
    QString reason;
    // The file as it was read.
    FileStamp stamp;

    bool isRead() const { return status == Status::Read; }
};

// The whole file, when it is a regular file of at most largestBytes. The file
// is opened without waiting and checked on what was opened, so a named pipe
// or a device given as the path is refused at once and never read.
PANTILE_CORE_EXPORT FileContents readRegularFile(const QString& path, qint64 largestBytes);

// Opens the file for reading a piece at a time, when it is a regular file,
// checked as readRegularFile checks it; false with the reason otherwise.
PANTILE_CORE_EXPORT bool openRegularFile(QFile& file, const QString& path, QString& reason);

// A file that replaces another in one step. It is written under a short name
// of its own in the folder of the file it replaces (the file a symbolic link
// points to, so the link stays), with that file's permissions, forced to the
// disk and then renamed over it. Until commit() succeeds the old file is as it
// was; a file that is not committed is removed with the object.
class PANTILE_CORE_EXPORT ReplacingFile
{
public:
    explicit ReplacingFile(const QString& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the new file, empty. Refuses a target that exists and is not a
    // regular file: a device, a pipe or a folder is never replaced.
    bool open();
    // Where the new file is written; a writer that needs a path of its own
    // (a library that opens it by name) may write there between open() and
    // commit().
    QString temporaryPath() const;
    bool write(const QByteArray& bytes);
    // Forces the new file to the disk, closes it and renames it over the
    // target. Any failure on the way, a full disk found by the last flush
    // included, leaves the old file and removes the new one.
    bool commit();
    // The system's reason for the last failure.
    QString errorString() const;
    // The target as the commit left it.
    FileStamp committedStamp() const;

private:
    bool fail(const QString& reason);
    void discard();

    QString m_target;
    QString m_resolvedTarget;
    QString m_temporaryPath;
    int m_descriptor = -1;
    QString m_error;
    FileStamp m_committed;
};

// Replaces the file with the bytes, as ReplacingFile does; false with the
// reason when it could not.
PANTILE_CORE_EXPORT bool replaceFile(const QString& target, const QByteArray& bytes, QString& reason,
                                     FileStamp* written = nullptr);

} // namespace ShareTools
