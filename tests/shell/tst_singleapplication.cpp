/*
 * Tests the single-copy lock and the handing over of messages with real processes, since both only
 * show between separate programs. Each test starts copies of a probe under a fresh identifier and
 * follows the lines they print: "first" or "running", then "handed over" or "not handed over" from
 * a later copy, and "message" with its text from the first. Waiting for "first" before starting
 * the next copy fixes their roles. PROBE_ variables delay or disable parts of the first copy to
 * reach states that are otherwise a matter of timing.
 */
#include "QtSingleApplication.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <memory>
#include <vector>

namespace {
QString probePath()
{
    return QStringLiteral(BWC_TEST_BINARY_DIR "/singleapp_probe");
}

// A new identifier for each test keeps its lock and socket apart from those of other tests and
// parallel runs.
QString uniqueId()
{
    return QStringLiteral("bwc test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

using ProbeSettings = QList<QPair<QString, QString>>;

// Starts a probe with the PROBE_ variables given; answerOf then reads what it prints.
std::unique_ptr<QProcess> startProbe(const QString& id, const QStringList& more = {}, const ProbeSettings& settings = {})
{
    auto probe = std::make_unique<QProcess>();
    // setProcessEnvironment replaces the whole environment, so the settings are added to a copy of
    // the current one. This has to happen before start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& setting : settings)
        environment.insert(setting.first, setting.second);
    probe->setProcessEnvironment(environment);
    probe->start(probePath(), QStringList{id} + more);
    return probe;
}

// Takes one line for each call, so the calls must follow the order in which the probe prints. If
// nothing arrives in 20 seconds, the text "no answer" makes the caller's comparison fail instead
// of letting the test hang.
QString answerOf(QProcess& probe)
{
    if (!probe.waitForReadyRead(20000))
        return QStringLiteral("no answer");
    return QString::fromUtf8(probe.readLine()).trimmed();
}

// Waits after the kill, so that the process is gone before the test goes on, for instance to start
// a successor.
void stop(QProcess& probe)
{
    probe.kill();
    probe.waitForFinished(10000);
}
} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void secondCopySeesTheFirst();
    void killedFirstCopyNeverBlocks();
    void copiesStartedTogetherLetExactlyOneRun();
    void identifiersDoNotShareALock();
    void laterCopyHandsItsMessageOver_data();
    void laterCopyHandsItsMessageOver();
    void handOverFailsWithoutAListener();
    void killedFirstCopyLeavesNoSocketInTheWay();
    void laterCopyWaitsForTheFirstToTakeIt_data();
    void laterCopyWaitsForTheFirstToTakeIt();
    void firstCopyThatEndsRefusesWaitingMessages();
};

void TestSingleApplication::secondCopySeesTheFirst()
{
    const QString id = uniqueId();
    auto first = startProbe(id);
    QCOMPARE(answerOf(*first), QStringLiteral("first"));

    auto second = startProbe(id);
    QCOMPARE(answerOf(*second), QStringLiteral("running"));
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
    stop(*first);
}

void TestSingleApplication::killedFirstCopyNeverBlocks()
{
    const QString id = uniqueId();
    auto first = startProbe(id);
    QCOMPARE(answerOf(*first), QStringLiteral("first"));
    stop(*first);
    // Confirms that the copy did not exit normally, so the lock has to come free without its help.
    QCOMPARE(first->exitStatus(), QProcess::CrashExit);

    auto next = startProbe(id);
    QCOMPARE(answerOf(*next), QStringLiteral("first"));
    stop(*next);
}

void TestSingleApplication::copiesStartedTogetherLetExactlyOneRun()
{
    const QString id = uniqueId();
    std::vector<std::unique_ptr<QProcess>> probes;
    // Started without waiting in between, so that the copies compete for the lock. Any of them may
    // win.
    for (int copy = 0; copy < 4; ++copy)
        probes.push_back(startProbe(id));

    int firsts = 0;
    for (auto& probe : probes) {
        const QString answer = answerOf(*probe);
        QVERIFY2(answer == "first" || answer == "running", qPrintable(answer));
        // Adds 1 for "first" and 0 for "running", so four copies must give 1 + 0 + 0 + 0 in some
        // order. They are stopped only after all have answered; a winner stopped early would let a
        // later copy become first as well.
        firsts += answer == QLatin1String("first");
    }
    QCOMPARE(firsts, 1);
    for (auto& probe : probes)
        stop(*probe);
}

void TestSingleApplication::identifiersDoNotShareALock()
{
    auto one = startProbe(uniqueId());
    auto other = startProbe(uniqueId());
    // Both copies are alive at the same time, so two answers of "first" mean two separate locks.
    QCOMPARE(answerOf(*one), QStringLiteral("first"));
    QCOMPARE(answerOf(*other), QStringLiteral("first"));
    stop(*one);
    stop(*other);
}

void TestSingleApplication::laterCopyHandsItsMessageOver_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("received");

    QTest::newRow("a path") << "/home/planner/depot.kbsite" << "/home/planner/depot.kbsite";
    QTest::newRow("blanks and Chinese") << "/home/planner/港口 仓库.kbsite" << "/home/planner/港口 仓库.kbsite";
    // The probe prints a line break as a backslash and an n, which keeps the message on the single
    // line that answerOf reads.
    QTest::newRow("a line break arrives as it was sent") << "/tmp/a\nb.kbsite" << "/tmp/a\\nb.kbsite";
    // The characters %0A must arrive undecoded; decoded, they would become a line break.
    QTest::newRow("percent signs and spaces") << "/tmp/100% yard %0A.kbsite" << "/tmp/100% yard %0A.kbsite";
}

void TestSingleApplication::laterCopyHandsItsMessageOver()
{
    QFETCH(QString, message);
    QFETCH(QString, received);

    const QString id = uniqueId();
    auto first = startProbe(id);
    QCOMPARE(answerOf(*first), QStringLiteral("first"));

    auto later = startProbe(id, {message});
    QCOMPARE(answerOf(*later), QStringLiteral("running"));
    // The later copy prints two lines: that another copy is running, then how the hand-over went.
    // Its exit code repeats the second, 0 for success and 1 for failure.
    QCOMPARE(answerOf(*later), QStringLiteral("handed over"));
    QVERIFY(later->waitForFinished(10000));
    QCOMPARE(later->exitCode(), 0);
    QCOMPARE(answerOf(*first), QStringLiteral("message ") + received);
    stop(*first);
}

void TestSingleApplication::handOverFailsWithoutAListener()
{
    const QString id = uniqueId();
    // This copy holds the lock but takes no messages. The later one therefore still answers
    // "running", and only its hand-over fails.
    auto first = startProbe(id, {}, {{QStringLiteral("PROBE_DEAF"), QStringLiteral("1")}});
    QCOMPARE(answerOf(*first), QStringLiteral("first"));

    auto later = startProbe(id, {QStringLiteral("/tmp/site.kbsite")});
    QCOMPARE(answerOf(*later), QStringLiteral("running"));
    QCOMPARE(answerOf(*later), QStringLiteral("not handed over"));
    QVERIFY(later->waitForFinished(20000));
    QCOMPARE(later->exitCode(), 1);
    stop(*first);
}

void TestSingleApplication::killedFirstCopyLeavesNoSocketInTheWay()
{
    const QString id = uniqueId();
    auto killed = startProbe(id);
    QCOMPARE(answerOf(*killed), QStringLiteral("first"));
    // A killed process cannot remove its socket. The next first copy has to be reachable under the
    // same identifier all the same.
    stop(*killed);

    auto first = startProbe(id);
    QCOMPARE(answerOf(*first), QStringLiteral("first"));
    auto later = startProbe(id, {QStringLiteral("/tmp/site.kbsite")});
    QCOMPARE(answerOf(*later), QStringLiteral("running"));
    QCOMPARE(answerOf(*later), QStringLiteral("handed over"));
    QCOMPARE(answerOf(*first), QStringLiteral("message /tmp/site.kbsite"));
    stop(*first);
}

void TestSingleApplication::laterCopyWaitsForTheFirstToTakeIt_data()
{
    // Names the variable that delays the first copy; the test sets it to 1500 milliseconds.
    QTest::addColumn<QString>("setting");

    QTest::newRow("started before the first copy listens") << "PROBE_LISTEN_AFTER_MS";
    QTest::newRow("the first copy takes messages once its window shows") << "PROBE_ACCEPT_AFTER_MS";
}

// Copies started together: the later one neither gives up nor loses its
// message while the first one is still starting.
void TestSingleApplication::laterCopyWaitsForTheFirstToTakeIt()
{
    QFETCH(QString, setting);

    const QString id = uniqueId();
    auto first = startProbe(id, {}, {{setting, QStringLiteral("1500")}});
    QCOMPARE(answerOf(*first), QStringLiteral("first"));
    // Starts as soon as the first copy has reported its lock, and so within the delay. The
    // hand-over has to wait out the rest of it, well inside its ten seconds.
    auto later = startProbe(id, {QStringLiteral("/tmp/early.kbsite")});
    QCOMPARE(answerOf(*later), QStringLiteral("running"));

    QCOMPARE(answerOf(*later), QStringLiteral("handed over"));
    QCOMPARE(answerOf(*first), QStringLiteral("message /tmp/early.kbsite"));
    stop(*first);
}

// A first copy that ends before it takes messages (its start was declined)
// tells the waiting copy at once, and leaves no socket behind.
void TestSingleApplication::firstCopyThatEndsRefusesWaitingMessages()
{
    const QString id = uniqueId();
    // The delay leaves the message waiting at the first copy, which then ends without having taken
    // it.
    auto first = startProbe(id, {}, {{QStringLiteral("PROBE_REFUSE"), QStringLiteral("1")},
                                     {QStringLiteral("PROBE_ACCEPT_AFTER_MS"), QStringLiteral("1500")}});
    QCOMPARE(answerOf(*first), QStringLiteral("first"));
    QElapsedTimer clock;
    // Started before the later copy, so the time measured includes its launch. The limit of 8
    // seconds lies between the delay of 1.5 seconds and the full wait of ten.
    clock.start();
    auto later = startProbe(id, {QStringLiteral("/tmp/refused.kbsite")});
    QCOMPARE(answerOf(*later), QStringLiteral("running"));

    QCOMPARE(answerOf(*later), QStringLiteral("not handed over"));
    QVERIFY(later->waitForFinished(10000));
    QCOMPARE(later->exitCode(), 1);
    // Told, not timed out after the ten seconds a hand-over may take.
    QVERIFY(clock.elapsed() < 8000);
    // The socket may only be looked for once the first copy has ended, because removing it is part
    // of that end.
    QVERIFY(first->waitForFinished(10000));
    QVERIFY(!QFileInfo::exists(QtSingleApplication::socketPath(id)));
}

QTEST_GUILESS_MAIN(TestSingleApplication)
#include "tst_singleapplication.moc"
