#pragma once

#include "Pantile/core/TargetPath.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// A program folder of its own for one test case: the tables and pages read
// their data files from it while the object lives.
class DataFolder
{
public:
    DataFolder() { aptui::SetTargetPath(m_folder.path()); }
    ~DataFolder() { aptui::SetTargetPath(QString()); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    QString path(const QString& name) const { return m_folder.filePath(name); }

    void write(const QString& name, const QByteArray& content) const
    {
        const QString filePath = path(name);
        QDir().mkpath(QFileInfo(filePath).absolutePath());
        QFile file(filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(filePath));
    }

    void makeFolder(const QString& name) const { QDir().mkpath(path(name)); }

private:
    QTemporaryDir m_folder;
};
