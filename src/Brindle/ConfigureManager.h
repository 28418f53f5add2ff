#pragma once

#include "Pantile/core/UiSingleton.h"

#include <QDomDocument>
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
// The setup file beside the program is the shipped default; a user's own setup
// file, when there is one that reads, takes its place as a whole. The program
// writes only the user's file.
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

    // Replaces the settings by those of the file; false when it cannot be read,
    // with what is wrong with it when reason is given.
    bool load(const QString& path, QString* reason = nullptr);
    // Loads the user's file when there is one, else the shipped one. A user's
    // file that cannot be read as XML is passed over with a warning naming it.
    bool loadPreferring(const QString& userPath, const QString& shippedPath);
    // The user's file the last loadPreferring passed over; empty when none was.
    QString passedOverPath() const;
    // Writes the setup in effect with the "Translator" setting changed to the
    // language, replacing the file at once or not at all. The settings in effect
    // stay as they are. false, with the system's reason when there is one,
    // when the file could not be written.
    bool saveWithTranslator(unsigned language, const QString& path, QString* reason = nullptr) const;
    // Where the user's own setup file of that name lies: in the application's
    // folder of the user's configuration; empty when the system names none.
    static QString userSetupPath(const QString& fileName);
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
    QString m_passedOverPath;
    // The loaded file as read, for copies of it; null without one.
    QDomDocument m_document;
};

} // namespace apt
