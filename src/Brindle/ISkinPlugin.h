#pragma once

#include <QStringList>
#include <QtPlugin>

// A skin plug-in carries pictures and style sheets as compiled-in resources;
// loading the library is what makes them readable.
class ISkinPlugin
{
public:
    virtual ~ISkinPlugin() = default;
    // The names of the skins this plug-in carries.
    virtual QStringList skinNames() = 0;
};

#define ISkinPlugin_iid "com.ISkinPlugin/1.1"
Q_DECLARE_INTERFACE(ISkinPlugin, ISkinPlugin_iid)
