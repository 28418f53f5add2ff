/*
 * Lets a separate probe process take an application key, then starts the shell in this process
 * with the same key. The probe must have reported itself as first before initialize runs, and must
 * stay alive until startApp has returned. A handler set beforehand reads the notice and closes it,
 * after which the refusal, the wording and the font are checked.
 */
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "ToolApplicationHull.h"
#include "support/ModalAnswer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
int g_argc = 1;
char g_programName[] = "tst_hullrefusal";
char* g_argv[] = {g_programName, nullptr};
} // namespace

// A second copy of a running program: the shell shows its notice and refuses.
class TestHullRefusal : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyShowsTheNoticeAndRefuses();
};

void TestHullRefusal::secondCopyShowsTheNoticeAndRefuses()
{
    // The random part keeps parallel runs from sharing a key.
    const QString appKey = QStringLiteral("Refusal Test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QProcess firstCopy;
    firstCopy.start(QStringLiteral(BWC_TEST_BINARY_DIR "/singleapp_probe"), {appKey});
    // Waiting for this line settles who came first; without it, this process could win the key and
    // startApp would not refuse.
    QVERIFY(firstCopy.waitForReadyRead(20000));
    QCOMPARE(firstCopy.readLine().trimmed(), QByteArray("first"));

    QTemporaryDir programFolder;
    QFile setup(programFolder.filePath(QStringLiteral("setup.xml")));
    QVERIFY(setup.open(QIODevice::WriteOnly));
    setup.write("<Setup><Translator><Value>10</Value></Translator></Setup>");
    setup.close();
    aptui::SetTargetPath(programFolder.path());
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(g_argc, g_argv, QStringLiteral("setup.xml"), appKey);
    hull->setAppName(QStringLiteral("BandwidthCalculator"));

    QString title, text;
    // Starts as true, so the check below fails if the handler never runs.
    bool okShown = true;
    answerNextModal([&](QDialog* dialog) {
        auto* frame = qobject_cast<aptui::BaseDialog*>(dialog);
        title = frame->title();
        text = frame->defaultText();
        // Has to be read while the dialog is open, since closing it hides the button in any case.
        okShown = dialog->findChild<QWidget*>(QStringLiteral("m_btnOk"))->isVisible();
        dialog->done(1);
    });
    QVERIFY(!hull->startApp());
    QCOMPARE(title, QStringLiteral("Hint"));
    QCOMPARE(text, QStringLiteral("BandwidthCalculator is already running."));
    QVERIFY(!okShown);
    // The appearance steps ran before the refusal: language 10 takes its own font.
    QCOMPARE(hull->language(), apt::ToolApplicationHull::Tahoma);
    QCOMPARE(QApplication::font().family(), QStringLiteral("Tahoma"));

    firstCopy.kill();
    firstCopy.waitForFinished(10000);
}

// No application object may be created here, as initialize creates it.
int main(int argc, char** argv)
{
    TestHullRefusal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hullrefusal.moc"
