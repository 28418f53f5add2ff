/*
 * Gives the benchmarks their shared tools: timing, memory readings, a private data folder, the
 * opened main window and a list of clean-up actions. Timing runs the action and then settles the
 * event loop, so work that the action only posted is counted too. A data folder starts as a copy
 * of the staged files, takes changes through writes, and must be activated before the window opens
 * if the window is to use it. The data path and the clean-up list belong to the whole process, not
 * to one benchmark.
 */
#include "BenchSupport.h"

#include "Pantile/core/TargetPath.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace bench {

namespace {

const QStringList kDataFiles = {
    QStringLiteral("IPCBitrateConfig.xml"), QStringLiteral("DVRBitrateConfig.xml"), QStringLiteral("Frame.xml"),
    QStringLiteral("NetworkConnection.xml"), QStringLiteral("Scene.csv"),
};
const QStringList kDataFolders = {QStringLiteral("IPCBitrate"), QStringLiteral("DVRBitrate"), QStringLiteral("ScenePicture")};

void copyFile(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite, so an existing target has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s; build the target stage_data first", qPrintable(from));
}

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files);
    for (const QFileInfo& entry : entries)
        copyFile(entry.filePath(), QDir(to).filePath(entry.fileName()));
}

std::vector<std::function<void()>>& endActions()
{
    static std::vector<std::function<void()>> actions;
    return actions;
}

double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    // The second field counts resident pages, not bytes: 5000 pages of 4096 bytes give 20,480,000.
    // A missing field converts to 0.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE));
}

} // namespace

void settle()
{
    // Handling one event may post others, hence several rounds. Deferred deletions are sent
    // explicitly because processEvents alone may leave them waiting.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double timed(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

MemoryUse memoryUse()
{
    // Freed heap pages go back to the system first, otherwise they could still count as resident.
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<double>(heap.uordblks), residentBytes()};
}

DataFolder::DataFolder()
{
    if (!m_folder.isValid())
        qFatal("no temporary folder");
    const QDir staged(QStringLiteral(BWC_STAGE_DIR));
    for (const QString& file : kDataFiles)
        copyFile(staged.filePath(file), QDir(path()).filePath(file));
    for (const QString& folder : kDataFolders)
        copyFolder(staged.filePath(folder), QDir(path()).filePath(folder));
}

DataFolder::~DataFolder()
{
    // Runs while the temporary folder still exists, as members are destroyed after this body; the
    // path therefore never points at a removed folder.
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void DataFolder::write(const QString& name, const QByteArray& content)
{
    const QString target = QDir(path()).filePath(name);
    // The name may contain a subfolder, which is created if needed.
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(target));
}

void DataFolder::activate()
{
    aptui::SetTargetPath(path());
}

QString DataFolder::path() const
{
    return m_folder.path();
}

std::unique_ptr<BandwidthCalculator> openMainWindow()
{
    auto window = std::make_unique<BandwidthCalculator>();
    window->show();
    window->applyStartSize(QGuiApplication::primaryScreen()->availableGeometry());
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the main window was never shown");
    settle();
    return window;
}

void atEnd(std::function<void()> action)
{
    endActions().push_back(std::move(action));
}

void runEndActions()
{
    // Runs in order of registration. An action must not call atEnd itself, since growing the
    // vector would invalidate this loop.
    for (const std::function<void()>& action : endActions())
        action();
    endActions().clear();
}

StructDeviceItem cameraGroup(int number)
{
    StructDeviceItem group;
    group.channelGroupNumber = number;
    group.channelName = groupChannelName(QStringLiteral("Cam"), number);
    group.resolution = QStringLiteral("1080P(1920x1080)");
    group.frameRate = QStringLiteral("25");
    group.encodingType = QStringLiteral("H.264");
    group.channelCount = 8;
    group.streamCount = 2;
    group.bitRate = 2048.0;
    return group;
}

} // namespace bench
