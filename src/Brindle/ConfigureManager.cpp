#include "ConfigureManager.h"

#include "Pantile/core/GenericDS.h"

#include <QStringList>

namespace apt {

QString Configure::name() const
{
    return m_name;
}

QString Configure::value() const
{
    return m_value;
}

void Configure::setName(const QString& name)
{
    m_name = name;
}

void Configure::setValue(const QString& value)
{
    m_value = value;
}

ConfigureManager::~ConfigureManager()
{
    clear();
}

bool ConfigureManager::load(const QString& path)
{
    clear();
    aptui::GenericDS root;
    if (!root.loadXML(path))
        return false;
    m_loadedPath = path;
    for (int index = 0; index < root.GetChildrenCount(); ++index) {
        const aptui::GenericDS element = root.GetChild(index);
        auto* setting = new Configure;
        setting->setName(element.GetName());
        setting->setValue(element.GetChildByName(QStringLiteral("Value")).GetValue());
        m_settings.append(setting);
    }
    return true;
}

Configure* ConfigureManager::find(int number) const
{
    const QString name = settingName(number);
    for (Configure* setting : m_settings) {
        if (setting->name() == name)
            return setting;
    }
    return nullptr;
}

int ConfigureManager::intValue(int number) const
{
    const Configure* setting = find(number);
    return setting ? setting->value().toInt(nullptr, 10) : -1;
}

int ConfigureManager::versionType() const
{
    const int value = intValue(VersionType);
    return value == -1 ? 1 : value;
}

unsigned ConfigureManager::translator() const
{
    const Configure* setting = find(Translator);
    return setting ? setting->value().toUInt(nullptr, 10) : 0;
}

void ConfigureManager::clear()
{
    qDeleteAll(m_settings);
    m_settings.clear();
}

QString ConfigureManager::loadedPath() const
{
    return m_loadedPath;
}

QString ConfigureManager::settingName(int number)
{
    static const QStringList names = {
        QStringLiteral("Translator"), QStringLiteral("Languages"),  QStringLiteral("LogLevel"),
        QStringLiteral("VersionType"), QStringLiteral("PingThread"), QStringLiteral("TaskThread"),
        QStringLiteral("LogSaveDay"), QStringLiteral("Skin"),
    };
    return (number >= 0 && number < names.size()) ? names.at(number) : QString();
}

} // namespace apt
