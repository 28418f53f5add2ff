#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Stands in for the desktop's xdg-open on PATH: it notes the file it was
// given and ends with the exit code asked for; "absent" leaves no xdg-open.
class FakeOpener
{
public:
    explicit FakeOpener(const QString& outcome)
        : m_savedPath(qgetenv("PATH"))
    {
        const QString script = m_folder.filePath(QStringLiteral("xdg-open"));
        if (outcome != QLatin1String("absent")) {
            QFile file(script);
            file.open(QIODevice::WriteOnly);
            const QByteArray code = outcome == QLatin1String("opens") ? "0" : "3";
            file.write("#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened\"\nexit " + code + "\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_folder.path().toLocal8Bit());
    }
    ~FakeOpener() { qputenv("PATH", m_savedPath); }

    QString opened() const
    {
        QFile file(m_folder.filePath(QStringLiteral("opened")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_savedPath;
};
