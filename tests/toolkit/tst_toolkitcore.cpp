/*
 * Checks the toolkit's basic helpers: the XML tree, the program folder path, the joining of text
 * files and the report of failed signal connections. The slots share one temporary folder, into
 * which writeFile puts their input and whose files stay until the test object goes. Two slots
 * change state of the whole process, the target path and the message handler, and set it back for
 * the slots after them.
 */
#include "Pantile/core/GenericDS.h"
#include "Pantile/core/ShareTools.h"
#include "Pantile/core/TargetPath.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Global because Qt's message handler is a plain function pointer and cannot carry an object
// along.
QStringList g_messages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}
} // namespace

class TestToolkitCore : public QObject
{
    Q_OBJECT

private slots:
    void xmlTreeIsWalkedByIndexAndName();
    void missingChildrenAreEmptyAndChainable();
    void unreadableXmlGivesANullRoot_data();
    void unreadableXmlGivesANullRoot();
    void targetPathCanBeRedirected();
    void readAllJoinsFilesInListOrder();
    void failedConnectionIsReported();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_folder;
};

QString TestToolkitCore::writeFile(const QString& name, const QByteArray& bytes)
{
    // Truncating lets data rows reuse one name, as "bad.xml" does, without bytes of an earlier row
    // remaining.
    QFile file(m_folder.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return file.fileName();
}

void TestToolkitCore::xmlTreeIsWalkedByIndexAndName()
{
    aptui::GenericDS root;
    QVERIFY(root.loadXML(writeFile("tree.xml", "<Root><A><Value>1</Value></A><!-- note --><B>two</B><A>3</A></Root>")));
    QCOMPARE(root.GetName(), QStringLiteral("Root"));
    // The children are A, B and A; the comment between them takes no index, so B is at 1 and the
    // second A at 2.
    QCOMPARE(root.GetChildrenCount(), 3);
    QCOMPARE(root.GetChild(1).GetName(), QStringLiteral("B"));
    QCOMPARE(root.GetChild(1).GetValue(), QStringLiteral("two"));
    // With two children named A the first is found: it holds Value with "1", while the second
    // holds only the text "3".
    QCOMPARE(root.GetChildByName("A").GetChildByName("Value").GetValue(), QStringLiteral("1"));
    const aptui::GenericDS copy = root.GetChild(2);
    QCOMPARE(copy.GetValue(), QStringLiteral("3"));
}

void TestToolkitCore::missingChildrenAreEmptyAndChainable()
{
    aptui::GenericDS root;
    QVERIFY(root.loadXML(writeFile("small.xml", "<Root><A/></Root>")));
    // Each step after the first is asked of a null node, which must answer with another null node
    // rather than fail.
    const aptui::GenericDS missing = root.GetChildByName("Missing").GetChild(4).GetChildByName("Value");
    QVERIFY(missing.isNull());
    QCOMPARE(missing.GetValue(), QString());
    QCOMPARE(missing.GetName(), QString());
    QCOMPARE(missing.GetChildrenCount(), 0);
    QVERIFY(root.GetChild(-1).isNull());
    // The root has one child, at index 0, so 1 is the first index past the end.
    QVERIFY(root.GetChild(1).isNull());
}

void TestToolkitCore::unreadableXmlGivesANullRoot_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("not well-formed") << QByteArray("<Root><A></Root>") << true;
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end and leave the array empty.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << true;
}

void TestToolkitCore::unreadableXmlGivesANullRoot()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    const QString path = exists ? writeFile("bad.xml", content) : m_folder.filePath("absent.xml");
    aptui::GenericDS root;
    // A good tree is loaded first, so the null root below shows that a failed load drops the
    // earlier tree.
    QVERIFY(root.loadXML(writeFile("good.xml", "<Root><A/></Root>")));
    QVERIFY(!root.loadXML(path));
    QVERIFY(root.isNull());
    QCOMPARE(root.GetChildrenCount(), 0);
}

void TestToolkitCore::targetPathCanBeRedirected()
{
    const QString programFolder = aptui::GetTargetPath();
    QVERIFY(programFolder.endsWith(QLatin1Char('/')));
    aptui::SetTargetPath(m_folder.path());
    // The temporary folder's path has no slash at its end, so the expected text adds the one that
    // joins folder and name.
    QCOMPARE(aptui::GetTargetPathFile("Scene.csv"), m_folder.path() + QStringLiteral("/Scene.csv"));
    // An empty path stands for the program's own folder again, which the next check confirms.
    aptui::SetTargetPath(QString());
    QCOMPARE(aptui::GetTargetPath(), programFolder);
}

void TestToolkitCore::readAllJoinsFilesInListOrder()
{
    writeFile("one.qss", "one;");
    writeFile("two.qss", "two;");
    // "two.qss" is listed first though written second, so the result follows the list. The absent
    // file adds nothing and no separator is put between the texts.
    QCOMPARE(aptui::File::ReadAll({"two.qss", "missing.qss", "one.qss"}, m_folder.path()),
             QStringLiteral("two;one;"));
}

void TestToolkitCore::failedConnectionIsReported()
{
    QObject sender;
    QObject receiver;
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    // The string form of connect compiles with a slot that does not exist and fails only at run
    // time, giving the invalid connection needed here.
    const bool made = ShareTools::checkConnection(
        QObject::connect(&sender, SIGNAL(destroyed()), &receiver, SLOT(noSuchSlot())), "page.cpp", 42,
        "Page::Page");
    const bool madeWell = ShareTools::checkConnection(
        QObject::connect(&sender, &QObject::objectNameChanged, &receiver, &QObject::deleteLater), "page.cpp", 43,
        "Page::Page");
    // Put back before the checks, since a failing check leaves the function at once and its
    // handler would stay installed.
    qInstallMessageHandler(previous);
    QVERIFY(!made);
    QVERIFY(madeWell);
    QVERIFY(g_messages.contains(QStringLiteral("connect failure! page.cpp:42 in Page::Page")));
    QVERIFY(!g_messages.join('\n').contains(QLatin1String(":43 ")));
}

QTEST_GUILESS_MAIN(TestToolkitCore)
#include "tst_toolkitcore.moc"
