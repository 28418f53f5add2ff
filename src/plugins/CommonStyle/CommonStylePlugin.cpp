/*
 * Offers the widget style as a Qt plug-in; the key matches in any letter case, and another key
 * gives null.
 */
#include "CommonStyle.h"

#include <QStylePlugin>

class CommonStylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "CommonStyle.json")

public:
    QStyle* create(const QString& key) override
    {
        return key.compare(QLatin1String("CommonStyle"), Qt::CaseInsensitive) == 0 ? new CommonStyle : nullptr;
    }
};

#include "CommonStylePlugin.moc"
