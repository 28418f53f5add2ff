#pragma once

#include "Pantile/core/FileAccess.h"
#include "data/Rules.h"
#include "data/SiteModel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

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
    // Version 2 adds the site's network; a site without one is written as
    // version 1, which earlier copies of the program read.
    static constexpr int kVersion = 2;
    static constexpr int kLongestGroupName = SiteLimits::kLongestGroupName;
    static constexpr int kLongestDetail = SiteLimits::kLongestDetail;
    // The most that one group within the site limits takes in a written
    // file, and the most that all the rest takes: the largest file the
    // program writes, and so the largest it reads.
    static constexpr qint64 kLargestGroupBytes = 1024;
    static constexpr qint64 kLargestRestBytes = 128 * 1024;
    static constexpr qint64 kLargestFileBytes = SiteLimits::kMostGroups * kLargestGroupBytes + kLargestRestBytes;

    // What a read gives: the site, or the message that says why the file
    // was refused.
    struct Reading
    {
        std::optional<Site> site;
        QString error;
        // Something the reader mended, to tell the user once.
        QString notice;
        // The file as it was read.
        ShareTools::FileStamp stamp;

        bool isRead() const { return site.has_value(); }
    };

    static QString suffix();

    // The encoding settings a file does not give, or gives in a form that is
    // no choice, are taken from the current ones.
    static Reading read(const QByteArray& bytes, const EncodingSettings& current);
    // Reads only a regular file, without waiting on what is not one.
    static Reading load(const QString& path, const EncodingSettings& current);

    static QByteArray write(const Site& site);
    // The version a site is written as.
    static int versionFor(const Site& site);
    // Replaces the file only once the whole new content is on disk; a failed
    // save leaves the old file as it was and gives the system's reason.
    static bool save(const QString& path, const Site& site, QString& error, ShareTools::FileStamp* written = nullptr);
};
