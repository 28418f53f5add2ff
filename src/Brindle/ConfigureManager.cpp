/*
 * Reads a setup file into a list of name and value pairs and keeps the parsed document beside it.
 * Lookups go by number through settingName to the first setting of that name, so they need a load
 * first and give their defaults without one. Saving works on a copy of the document rather than
 * the list, so elements this code does not know are carried over, and a change made through a
 * Configure setter does not reach the file.
 */
#include "ConfigureManager.h"

#include "Pantile/core/FileAccess.h"
#include "Pantile/core/GenericDS.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace apt {

namespace {
// load spells this element name as a literal of its own, so the two must stay the same.
const QString kValueName = QStringLiteral("Value");

// The root element must be there, since setTranslator adds its setting below documentElement().
// For language 1 the result holds Setup, Translator and Value nested in that order, with the text
// 1.
QDomDocument emptySetup()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    document.appendChild(document.createElement(QStringLiteral("Setup")));
    return document;
}

// A missing child is appended and returned as a handle to the node in the tree, so changes to it
// show in the document.
QDomElement firstChildNamed(QDomDocument& document, QDomElement parent, const QString& name)
{
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull())
        child = parent.appendChild(document.createElement(name)).toElement();
    return child;
}

// The setting that lookups find is the first of its name, and its value the
// text of its first "Value"; that text becomes the language number alone.
void setTranslator(QDomDocument& document, unsigned language)
{
    QDomElement value = firstChildNamed(document, firstChildNamed(document, document.documentElement(),
                                                                     ConfigureManager::settingName(ConfigureManager::Translator)),
                                        kValueName);
    // The first child goes until none is left, so text split over several nodes or mixed with
    // comments cannot remain in front of the new number.
    while (value.hasChildNodes())
        value.removeChild(value.firstChild());
    value.appendChild(document.createTextNode(QString::number(language)));
}
} // namespace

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

// The old settings go before the file is read, so a failed load leaves the list empty and the
// document null. Pointers obtained from find are dangling after any call.
bool ConfigureManager::load(const QString& path, QString* reason)
{
    clear();
    m_document = QDomDocument();
    aptui::GenericDS root;
    if (!root.loadXML(path, reason))
        return false;
    m_loadedPath = path;
    m_document = root.document();
    for (int index = 0; index < root.GetChildrenCount(); ++index) {
        const aptui::GenericDS element = root.GetChild(index);
        auto* setting = new Configure;
        setting->setName(element.GetName());
        setting->setValue(element.GetChildByName(QStringLiteral("Value")).GetValue());
        m_settings.append(setting);
    }
    return true;
}

bool ConfigureManager::loadPreferring(const QString& userPath, const QString& shippedPath)
{
    // Cleared first, so a path from an earlier call does not outlive a load where the user's file
    // is absent or reads well.
    m_passedOverPath.clear();
    if (!userPath.isEmpty() && QFileInfo::exists(userPath)) {
        QString reason;
        if (load(userPath, &reason))
            return true;
        m_passedOverPath = userPath;
        qWarning("The setup file %s is not used: %s. The setup file %s is used instead.",
                 qUtf8Printable(QDir::toNativeSeparators(userPath)), qUtf8Printable(reason),
                 qUtf8Printable(QDir::toNativeSeparators(shippedPath)));
    }
    return load(shippedPath);
}

QString ConfigureManager::passedOverPath() const
{
    return m_passedOverPath;
}

bool ConfigureManager::saveWithTranslator(unsigned language, const QString& path, QString* reason) const
{
    if (path.isEmpty())
        return false;
    // Copies of a QDomDocument share their nodes; only the deep clone keeps the edit out of
    // m_document. With nothing loaded, the file starts from an empty setup.
    QDomDocument document = m_document.isNull() ? emptySetup() : m_document.cloneNode(true).toDocument();
    setTranslator(document, language);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Saved through a text stream, the document keeps the encoding its
    // declaration names.
    QByteArray bytes;
    {
        // The stream buffers its output and flushes it to bytes when destroyed, so this block must
        // end before replaceFile uses them.
        QTextStream stream(&bytes);
        document.save(stream, 4);
    }
    QString failure;
    if (ShareTools::replaceFile(path, bytes, failure))
        return true;
    if (reason)
        *reason = failure;
    return false;
}

QString ConfigureManager::userSetupPath(const QString& fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty() || fileName.isEmpty())
        return QString();
    // Only the last part of the name is kept: "conf/Setup.xml" becomes "Setup.xml" in the user's
    // folder.
    return folder + QLatin1Char('/') + QFileInfo(fileName).fileName();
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

// Text that is no decimal integer gives 0, not -1; only a missing setting or a stored -1 gives -1.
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

// The order must match the Setting enum, as the number is the index: 3 gives "VersionType". A
// number below 0 or above 7 gives a null string.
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
