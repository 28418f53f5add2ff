#pragma once

#include "data/DeviceRecords.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class BandwidthCalculator;
class QWidget;

namespace bench {

// Runs the event loop until the work that a user's action left behind is done:
// posted events, layouts, paints and deferred deletions. A user waits for all
// of it, so every timed action includes it.
void settle();

// The named widget of the window; a missing one ends the run, since the
// benchmark would measure something else than it says.
template <typename T>
T* child(const QObject* parent, const char* objectName)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("no widget %s", objectName);
    return found;
}

void click(QWidget* widget);

// Seconds that the action and the settling after it took. Not inlined, so
// that a profiler can be told to count only inside it, e.g.
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='bench::timed*'
double timed(const std::function<void()>& action);

// A group of 8 cameras at 2048 kbps, two streams each, 1080P at 25 fps.
StructDeviceItem cameraGroup(int number);

struct MemoryUse
{
    double heapBytes = 0.0;
    double residentBytes = 0.0;
};
// Heap in use (malloc's own count) and resident memory of this process.
MemoryUse memoryUse();

// A program folder with the staged data files copied into it, for tables that
// a benchmark writes itself. While it is active the program's classes read
// their data from it.
class DataFolder
{
public:
    DataFolder();
    ~DataFolder();

    void write(const QString& name, const QByteArray& content);
    void activate();
    QString path() const;

private:
    QTemporaryDir m_folder;
};

// The real main window at its start size on the bandwidth tab, built from the
// data folder that is current (the staged one unless a DataFolder is active).
std::unique_ptr<BandwidthCalculator> openMainWindow();

// For what lives across benchmarks (a large site takes long to build): the
// action runs when the benchmarks are done, before main() returns, since Qt can
// no longer take a window down once the process is exiting.
void atEnd(std::function<void()> action);
void runEndActions();

} // namespace bench
