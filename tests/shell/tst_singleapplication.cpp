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

QString uniqueId()
{
    return QStringLiteral("bwc test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Starts a probe and waits for the line it prints about the lock.
std::unique_ptr<QProcess> startProbe(const QString& id, const QStringList& more = {}, bool deaf = false)
{
    auto probe = std::make_unique<QProcess>();
    if (deaf) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PROBE_DEAF"), QStringLiteral("1"));
        probe->setProcessEnvironment(environment);
    }
    probe->start(probePath(), QStringList{id} + more);
    return probe;
}

QString answerOf(QProcess& probe)
{
    if (!probe.waitForReadyRead(20000))
        return QStringLiteral("no answer");
    return QString::fromUtf8(probe.readLine()).trimmed();
}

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
    QCOMPARE(first->exitStatus(), QProcess::CrashExit);

    auto next = startProbe(id);
    QCOMPARE(answerOf(*next), QStringLiteral("first"));
    stop(*next);
}

void TestSingleApplication::copiesStartedTogetherLetExactlyOneRun()
{
    const QString id = uniqueId();
    std::vector<std::unique_ptr<QProcess>> probes;
    for (int copy = 0; copy < 4; ++copy)
        probes.push_back(startProbe(id));

    int firsts = 0;
    for (auto& probe : probes) {
        const QString answer = answerOf(*probe);
        QVERIFY2(answer == "first" || answer == "running", qPrintable(answer));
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
    QTest::newRow("a line break cannot end the message early") << "/tmp/a\nb.kbsite" << "/tmp/a b.kbsite";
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
    QCOMPARE(answerOf(*later), QStringLiteral("handed over"));
    QVERIFY(later->waitForFinished(10000));
    QCOMPARE(later->exitCode(), 0);
    QCOMPARE(answerOf(*first), QStringLiteral("message ") + received);
    stop(*first);
}

void TestSingleApplication::handOverFailsWithoutAListener()
{
    const QString id = uniqueId();
    auto first = startProbe(id, {}, true);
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
    stop(*killed);

    auto first = startProbe(id);
    QCOMPARE(answerOf(*first), QStringLiteral("first"));
    auto later = startProbe(id, {QStringLiteral("/tmp/site.kbsite")});
    QCOMPARE(answerOf(*later), QStringLiteral("running"));
    QCOMPARE(answerOf(*later), QStringLiteral("handed over"));
    QCOMPARE(answerOf(*first), QStringLiteral("message /tmp/site.kbsite"));
    stop(*first);
}

QTEST_GUILESS_MAIN(TestSingleApplication)
#include "tst_singleapplication.moc"
