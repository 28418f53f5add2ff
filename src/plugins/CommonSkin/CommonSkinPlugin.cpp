// The program's skin: its pictures under :/CommonSkin/ and its style sheets under
// :/AppSkin/Qss/BandwidthCalculator/, compiled into this plug-in.
#include "ISkinPlugin.h"

#include <QObject>

class CommonSkinPlugin : public QObject, public ISkinPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ISkinPlugin_iid)
    Q_INTERFACES(ISkinPlugin)

public:
    QStringList skinNames() override { return {QStringLiteral("CommonSkin")}; }
};

#include "CommonSkinPlugin.moc"
