#include "report/StagedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kNameAttempts = 16;
}

StagedFile::StagedFile(const QString& target)
    : m_target(target)
{
}

StagedFile::~StagedFile()
{
    if (!m_committed && !m_path.isEmpty())
        QFile::remove(m_path);
}

bool StagedFile::create(QString& error)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString candidate =
            m_target + QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile file(candidate);
        // NewOnly: a name that is taken meanwhile is never written over.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_path = candidate;
            // A replaced file keeps who may read and write it.
            const QFileInfo target(m_target);
            if (target.isFile())
                file.setPermissions(target.permissions());
            return true;
        }
        // Only a name taken by another file is worth another try.
        if (!QFileInfo::exists(candidate)) {
            error = file.errorString();
            return false;
        }
    }
    error = QCoreApplication::translate("SiteReport", "no free name for a file beside it.");
    return false;
}

QString StagedFile::path() const
{
    return m_path;
}

bool StagedFile::commit(QString& error)
{
    // rename() replaces the target in one step, or leaves it as it was.
    if (std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_committed = true;
    return true;
}
