#pragma once

#include "data/SiteFile.h"

// A read of a site file as a test checks it: true with the site, or false
// with the reader's message.
inline bool loaded(const SiteFile::Reading& reading, Site& site, QString& error)
{
    error = reading.error;
    if (reading.site)
        site = *reading.site;
    return reading.isRead();
}
