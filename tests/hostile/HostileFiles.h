#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// The data files that the program reads, relative to its folder, and the ways
// in which a hand-edited or mishandled file can be broken.
namespace hostile {

enum class Damage { Empty, Binary, Truncated, Large, Unreadable };

inline QStringList dataFiles()
{
    return {QStringLiteral("IPCBitrateConfig.xml"), QStringLiteral("DVRBitrateConfig.xml"),
            QStringLiteral("Frame.xml"),            QStringLiteral("NetworkConnection.xml"),
            QStringLiteral("IPCBitrate/H.264.csv"), QStringLiteral("DVRBitrate/H.264.csv"),
            QStringLiteral("Scene.csv"),            QStringLiteral("ScenePicture/office.png")};
}

inline QList<Damage> damages()
{
    return {Damage::Empty, Damage::Binary, Damage::Truncated, Damage::Large, Damage::Unreadable};
}

inline QString damageName(Damage damage)
{
    switch (damage) {
    case Damage::Empty:
        return QStringLiteral("empty");
    case Damage::Binary:
        return QStringLiteral("binary");
    case Damage::Truncated:
        return QStringLiteral("truncated");
    case Damage::Large:
        return QStringLiteral("50 MB");
    case Damage::Unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}

constexpr int kLargeFileBytes = 50 * 1024 * 1024;

// The same bytes on every run, so that a failure can be repeated.
inline QByteArray binaryBytes()
{
    QRandomGenerator generator(1234);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// The file's own content, then lines of filler up to 50 MB: a file someone
// appended a log to, or a large file saved under the wrong name.
inline QByteArray largeVersion(const QByteArray& content)
{
    QByteArray large = content;
    large.reserve(kLargeFileBytes);
    const QByteArray filler = QByteArray(99, 'x') + '\n';
    while (large.size() + filler.size() <= kLargeFileBytes)
        large += filler;
    return large;
}

// Whether taking away every permission stops this process from reading a file.
// It does not for root, as in CI, so an unreadable file is then a folder of
// the same name, which cannot be opened as a file either.
inline bool permissionsStopReading()
{
    const QString probe = QDir::temp().filePath(QStringLiteral("bwc-permission-probe-%1").arg(QCoreApplication::applicationPid()));
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    file.setPermissions(QFileDevice::Permissions());
    const bool stopped = !file.open(QIODevice::ReadOnly);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.remove();
    return stopped;
}

// Breaks the file in place.
inline void damage(const QString& path, Damage damage)
{
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    file.close();

    if (damage == Damage::Unreadable) {
        if (permissionsStopReading()) {
            file.setPermissions(QFileDevice::Permissions());
        } else {
            file.remove();
            QDir().mkpath(path);
        }
        return;
    }

    QByteArray broken;
    if (damage == Damage::Binary)
        broken = binaryBytes();
    else if (damage == Damage::Truncated)
        broken = content.left(content.size() / 2);
    else if (damage == Damage::Large)
        broken = largeVersion(content);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(broken) != broken.size())
        qFatal("cannot damage %s", qPrintable(path));
}

// Puts the original content back, whatever the damage made of the file.
inline void restore(const QString& path, const QString& original)
{
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(path);
    if (!QFile::copy(original, path))
        qFatal("cannot restore %s", qPrintable(path));
}

} // namespace hostile

Q_DECLARE_METATYPE(hostile::Damage)
