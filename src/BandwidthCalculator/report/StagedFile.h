#pragma once

#include <QString>

// A file written under a name of its own in its target's folder and renamed
// over the target once it is complete, so that the target is either the old
// file untouched or the whole new one. Removed again unless committed.
class StagedFile
{
public:
    explicit StagedFile(const QString& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Creates the staged file, empty; false with the reason when the folder
    // takes no file.
    bool create(QString& error);
    QString path() const;
    // Renames the staged file over the target.
    bool commit(QString& error);

private:
    QString m_target;
    QString m_path;
    bool m_committed = false;
};
