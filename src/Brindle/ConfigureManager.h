#pragma once

#include "Pantile/core/UiSingleton.h"

#include <QString>
#include <QVector>

namespace apt {

// One setting of the setup file: its element name and the text of its Value.
class Configure
{
public:
    virtual ~Configure() = default;

    QString name() const;
    QString value() const;
    void setName(const QString& name);
    void setValue(const QString& value);

private:
    QString m_name;
    QString m_value;
};

// The settings of the setup file, read once at start and looked up by number.
class ConfigureManager : public aptui::UiSingleton<ConfigureManager>
{
public:
    enum Setting {
        Translator = 0,
        Languages = 1,
        LogLevel = 2,
        VersionType = 3,
        PingThread = 4,
        TaskThread = 5,
        LogSaveDay = 6,
        Skin = 7,
    };

    ~ConfigureManager() override;

    // Replaces the settings by those of the file; false when it cannot be read.
    bool load(const QString& path);
    // The first setting of that number's name, or null.
    Configure* find(int number) const;
    // The setting's value as a decimal integer, -1 when there is no such setting.
    int intValue(int number) const;
    // The "VersionType" setting, 1 when there is none.
    int versionType() const;
    // The language number of the "Translator" setting, 0 when there is none.
    unsigned translator() const;
    void clear();
    QString loadedPath() const;

    static QString settingName(int number);

private:
    friend class aptui::UiSingleton<ConfigureManager>;
    ConfigureManager() = default;

    QVector<Configure*> m_settings;
    QString m_loadedPath;
};

} // namespace apt
