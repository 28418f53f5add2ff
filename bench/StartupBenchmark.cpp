// Start-up: the staged program against a minimal Qt Widgets program, both
// started as new processes on the same display and timed from the start of the
// process to its end, which comes as soon as the window is shown and the event
// loop is idle (BWC_EXIT_WHEN_IDLE=1). Each repetition starts both, in turns
// first, so that a busy moment of the machine hits both alike.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVector>

#include <benchmark/benchmark.h>

#include <chrono>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr unsigned kTimeLimitSeconds = 60;

struct ProcessRun
{
    double seconds = 0.0;
    double peakResidentBytes = 0.0;
    bool windowShown = false;
};

// The environment of this process, with the idle exit switched on and a
// runtime folder of its own: the program is a single-instance program and must
// not meet the benchmark's own shell, nor a copy that a user runs.
QVector<QByteArray> childEnvironment(const QString& runtimeFolder)
{
    QVector<QByteArray> environment;
    for (char** variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        if (!entry.startsWith("XDG_RUNTIME_DIR=") && !entry.startsWith("TMPDIR=") && !entry.startsWith("QT_QPA_PLATFORM="))
            environment.append(entry);
    }
    environment.append("BWC_EXIT_WHEN_IDLE=1");
    environment.append("XDG_RUNTIME_DIR=" + QFile::encodeName(runtimeFolder));
    environment.append("TMPDIR=" + QFile::encodeName(runtimeFolder));
    return environment;
}

QVector<char*> pointers(QVector<QByteArray>& strings)
{
    QVector<char*> result;
    for (QByteArray& string : strings)
        result.append(string.data());
    result.append(nullptr);
    return result;
}

// Everything the child needs is prepared before the fork: after it, the child
// only redirects, changes folder and executes.
ProcessRun runUntilIdle(const QString& program)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString errorLog = QDir(runtime.path()).filePath(QStringLiteral("stderr.txt"));

    QVector<QByteArray> environment = childEnvironment(runtime.path());
    QVector<char*> environmentPointers = pointers(environment);
    QVector<QByteArray> arguments = {QFile::encodeName(program)};
    QVector<char*> argumentPointers = pointers(arguments);
    const QByteArray folder = QFile::encodeName(QFileInfo(program).path());
    const int errorFd = ::open(QFile::encodeName(errorLog).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nullFd = ::open("/dev/null", O_WRONLY);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(nullFd, STDOUT_FILENO);
        dup2(errorFd, STDERR_FILENO);
        alarm(kTimeLimitSeconds);
        if (chdir(folder.constData()) == 0)
            execve(argumentPointers.at(0), argumentPointers.data(), environmentPointers.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    ::close(errorFd);
    ::close(nullFd);

    ProcessRun run;
    run.seconds = std::chrono::duration<double>(end - start).count();
    run.peakResidentBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    QFile log(errorLog);
    run.windowShown = WIFEXITED(status) && WEXITSTATUS(status) == 0 && log.open(QIODevice::ReadOnly)
        && log.readAll().contains("window shown");
    return run;
}

void BM_Startup(benchmark::State& state)
{
    const QString program = QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator");
    const QString minimal = QStringLiteral(BWC_MINIMAL_WINDOW);
    bool programFirst = false;
    for (auto _ : state) {
        programFirst = !programFirst;
        ProcessRun programRun;
        ProcessRun minimalRun;
        if (programFirst) {
            programRun = runUntilIdle(program);
            minimalRun = runUntilIdle(minimal);
        } else {
            minimalRun = runUntilIdle(minimal);
            programRun = runUntilIdle(program);
        }
        if (!programRun.windowShown || !minimalRun.windowShown) {
            state.SkipWithError("a program did not show its window and end cleanly");
            return;
        }
        state.SetIterationTime(programRun.seconds);
        state.counters["program_s"] = programRun.seconds;
        state.counters["minimal_s"] = minimalRun.seconds;
        state.counters["program_peak_rss"] = programRun.peakResidentBytes;
        state.counters["minimal_peak_rss"] = minimalRun.peakResidentBytes;
    }
}

} // namespace

BENCHMARK(BM_Startup)->Name("startup")->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
