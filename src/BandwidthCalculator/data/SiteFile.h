#pragma once

#include "data/SiteModel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A site plan on disk: UTF-8 JSON with the extension .kbsite, keys in a stable
// order and indented, so that two versions of a site compare well as text.
//
// Reading is strict about whatever could make a wrong total (group counts,
// rates, kinds, numbers) and lenient about the rest: unknown keys are ignored
// and the encoding tab's settings are only choices. A file that is refused
// leaves nothing half read: the caller gets the site or a message, never both.
class SiteFile
{
    Q_DECLARE_TR_FUNCTIONS(SiteFile)

public:
    static constexpr int kVersion = 1;
    static constexpr qint64 kLargestFileBytes = 16 * 1024 * 1024;
    static constexpr int kLongestGroupName = 20;
    static constexpr int kLongestDetail = 2000;

    static QString suffix();

    // The encoding settings a file does not give, or gives in a form that is
    // no choice, are taken from the current ones.
    static bool read(const QByteArray& bytes, const EncodingSettings& current, Site& site, QString& error);
    static bool load(const QString& path, const EncodingSettings& current, Site& site, QString& error);

    static QByteArray write(const Site& site);
    // Replaces the file only once the whole new content is on disk; a failed
    // save leaves the old file as it was.
    static bool save(const QString& path, const Site& site, QString& error);
};
