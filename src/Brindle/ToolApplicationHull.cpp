/*
 * Carries the process from start to shut-down around one application object. initialize() or
 * initializeForBatch() must come first: both go through createApplication(), which builds the
 * object, reads the setup and installs the translations. setAppName() and then startApp(), or
 * startBatch() for a batch job, follow before the event loop, and distory() comes after it. The
 * other methods pass questions on to the application object, ConfigureManager or LanaguageManager,
 * and many of them answer with an empty or false value while no application object exists.
 */
#include "ToolApplicationHull.h"

#include "Appearance.h"
#include "ConfigureManager.h"
#include "LanaguageManager.h"
#include "Pantile/core/GenericDS.h"
#include "Pantile/core/TargetPath.h"
#include "ToolApplicationPrivate.h"

#include <QAtomicPointer>
#include <QDir>
#include <QIcon>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>

namespace apt {

namespace {
// QApplication keeps a reference to the argument count for its whole life.
int g_argumentCount = 0;

// Takes the full geometry of each screen, not the available one, so panels and task bars do not
// make a display count as smaller.
QVector<QRect> screenGeometries()
{
    QVector<QRect> geometries;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        geometries.append(screen->geometry());
    return geometries;
}
} // namespace

// Double-checked locking: once the pointer is set, callers take the first return without the
// mutex. The acquire load pairs with the release store, so a thread that sees the pointer also
// sees the finished object. The second load can be relaxed because the mutex already orders it.
ToolApplicationHull* ToolApplicationHull::instance()
{
    static QAtomicPointer<ToolApplicationHull> pointer;
    static QMutex mutex;
    ToolApplicationHull* hull = pointer.loadAcquire();
    if (hull)
        return hull;
    QMutexLocker locker(&mutex);
    hull = pointer.loadRelaxed();
    if (!hull) {
        static ToolApplicationHull object;
        hull = &object;
        pointer.storeRelease(hull);
    }
    return hull;
}

ToolApplicationHull::ToolApplicationHull() = default;

ToolApplicationHull::~ToolApplicationHull()
{
    // Only the pointer is dropped; the application object is not deleted with the hull.
    m_application = nullptr;
}

// A copy shares the application pointer, so both objects act on the same application.
ToolApplicationHull::ToolApplicationHull(const ToolApplicationHull& other) = default;
ToolApplicationHull& ToolApplicationHull::operator=(const ToolApplicationHull& other) = default;

void ToolApplicationHull::initialize(int argc, char** argv, const QString& configFileName, const QString& appKey)
{
    createApplication(argc, argv, configFileName, appKey, true, -1);
}

void ToolApplicationHull::initializeForBatch(int argc, char** argv, const QString& configFileName,
                                             const QString& appKey, int language)
{
    // Must be set before the application object is built, because Qt picks its platform plugin
    // during that construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    createApplication(argc, argv, configFileName, appKey, false, language);
}

void ToolApplicationHull::createApplication(int argc, char** argv, const QString& configFileName,
                                            const QString& appKey, bool holdsLock, int language)
{
    // A later call returns here, so its arguments have no effect, even when it comes from the
    // other initialize method.
    if (m_application)
        return;
    g_argumentCount = argc;
    m_application = new ToolApplicationPrivate(appKey, g_argumentCount, argv, holdsLock);
    m_application->m_configFileName = configFileName;
    m_application->m_appKey = appKey;

    // applicationDirPath() needs the application object, and the path must be known before
    // loadStyle() asks for a style that a plugin may supply.
    QCoreApplication::addLibraryPath(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) +
                                     QDir::separator() + QStringLiteral("plugins"));
    // The setup comes before the translations because it holds the language number that load()
    // uses when the argument is -1.
    ConfigureManager::instance()->loadPreferring(ConfigureManager::userSetupPath(configFileName),
                                                 aptui::GetTargetPathFile(configFileName));
    // The blanks are taken out of a copy, so "My Tool" gives the prefix "MyTool" while m_appKey
    // keeps its blank until compactAppKey() runs.
    LanaguageManager::instance()->load(QString(appKey).remove(QLatin1Char(' ')), language);
    // Later copies started at the same moment find the socket as soon as
    // possible; their files wait until the window takes them.
    if (holdsLock && !m_application->isRunning())
        m_application->listenForMessages();
}

void ToolApplicationHull::startBatch()
{
    if (!m_application)
        return;
    m_application->applyAppearance();
    m_application->compactAppKey();
}

void ToolApplicationHull::setAppName(const QString& name)
{
    if (m_application)
        m_application->m_displayName = name;
}

bool ToolApplicationHull::startApp()
{
    if (!m_application)
        return false;
    // The look comes before the checks, since either of them may show a dialog that needs the
    // fonts and the style.
    m_application->applyAppearance();

    // applicationIcon() builds its path from the key, which must have no blanks by then.
    m_application->compactAppKey();
    const QIcon icon = m_application->applicationIcon();

    if (m_application->isRunning()) {
        m_application->showAlreadyRunning();
        return false;
    }
    if (displayIsLargeEnough(screenGeometries())) {
        QApplication::setWindowIcon(icon);
    } else if (!m_application->confirmSmallDisplay()) {
        // The program ends after a refusal, so it stops taking messages from copies started later.
        m_application->stopListening();
        return false;
    }
    return true;
}

bool ToolApplicationHull::isAnotherCopyRunning() const
{
    return m_application && m_application->isRunning();
}

bool ToolApplicationHull::handOver(const QString& message) const
{
    constexpr int kHandOverTimeoutMs = 10000;
    // The check comes first and also covers a missing application object, so sendMessage() is not
    // reached without one.
    return isAnotherCopyRunning() && m_application->sendMessage(message, kHandOverTimeoutMs);
}

void ToolApplicationHull::setMessageHandler(const std::function<void(const QString&)>& handler)
{
    if (!m_application)
        return;
    // The handler is connected before acceptMessages(), otherwise messages that waited would be
    // delivered with nobody listening. Each call adds a connection, so a second handler runs
    // beside the first instead of replacing it.
    QObject::connect(m_application, &QtSingleApplication::messageReceived, m_application, handler);
    m_application->acceptMessages();
}

QApplication* ToolApplicationHull::application() const
{
    return m_application;
}

void ToolApplicationHull::distory()
{
    if (m_application && m_application->isRunning())
        QCoreApplication::quit();
    // m_application stays set, so readers such as appName() still answer after the shut-down.
    if (m_application)
        m_application->stopListening();
    release();
}

QString ToolApplicationHull::appName() const
{
    return m_application ? m_application->m_displayName : QString();
}

QString ToolApplicationHull::configFileName() const
{
    return m_application ? m_application->m_configFileName : QString();
}

ToolApplicationHull::Language ToolApplicationHull::language() const
{
    return static_cast<Language>(LanaguageManager::instance()->language());
}

QString ToolApplicationHull::userConfigFilePath() const
{
    return m_application ? ConfigureManager::userSetupPath(m_application->m_configFileName) : QString();
}

// The file is read again for the reason: when it was first read, the
// translations it names were not loaded yet.
QString ToolApplicationHull::setupNotice() const
{
    const QString path = ConfigureManager::instance()->passedOverPath();
    if (path.isEmpty())
        return QString();
    QString reason;
    // A file that reads well by now, for instance because it was corrected since the start, gives
    // no notice.
    if (aptui::GenericDS().loadXML(path, &reason))
        return QString();
    // Both values go into one arg() call, so a path that itself contains "%2" is not filled in a
    // second time.
    return ToolApplicationPrivate::tr("Your setup file %1 is not used: %2. The program runs with the settings it "
                                      "was installed with.")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool ToolApplicationHull::saveLanguage(Language language, QString* reason)
{
    // Without an application object this returns false and leaves the reason untouched.
    return m_application && ConfigureManager::instance()->saveWithTranslator(language, userConfigFilePath(), reason);
}

int ToolApplicationHull::versionType() const
{
    return ConfigureManager::instance()->versionType();
}

bool ToolApplicationHull::notify(QObject* receiver, QEvent* event)
{
    return m_application->notify(receiver, event);
}

void ToolApplicationHull::release()
{
}

} // namespace apt
