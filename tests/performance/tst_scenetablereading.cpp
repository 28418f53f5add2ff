/*
 * Puts the same questions about a scene table to DeviceConfigTables and to a plain reader built on
 * QTextStream, and compares the answers. A data row supplies the bytes of the table and the locale
 * codec; the test writes the bytes as Scene.csv and then asks both readers. The answers of the
 * plain reader lead from scenes to resolutions to encodings, so the questions follow what the
 * table holds, with a few names added that are not in it. The codec has to be in force before a
 * reader opens the file, because a text stream without a codec of its own decodes with the
 * locale's.
 */
#include "support/DataFolder.h"

#include "data/DeviceConfigTables.h"

#include <QtTest>

#include <QTextCodec>

#include <functional>

namespace {

// The scene queries exactly as the scene table is described: the file opened as
// text, read line by line with QTextStream, every line split at every comma.
// The tables read the file in large blocks instead; they must agree with this.
class LineByLineScenes
{
public:
    explicit LineByLineScenes(QString path)
        : m_path(std::move(path))
    {
    }

    // Looks at the first field alone, so a row with too few fields still names a scene here, while
    // the other queries stop at it. split() gives at least one field, which makes at(0) valid.
    // Names are added to what the list already holds, in the order of their first appearance.
    bool readSceneNames(QStringList& names) const
    {
        return readRows([&names](const QStringList& fields) {
            appendOnce(names, fields.at(0));
            return true;
        });
    }

    // Fails at the first row with fewer than five fields, whichever scene that row belongs to, and
    // keeps the resolutions found before it. With the two Office rows, then "Broken,row", then a
    // Street row, Office gives false with 1080P and 720P in the list, and Street gives false with
    // nothing added.
    bool sceneResolutions(const QString& scene, QStringList& resolutions) const
    {
        // Starts as true so that a table without rows, whose handler is not called, counts as
        // complete.
        bool complete = true;
        const bool opened = readRows([&](const QStringList& fields) {
            complete = fields.size() >= 5;
            if (complete && fields.at(0) == scene)
                appendOnce(resolutions, fields.at(2));
            return complete;
        });
        // readRows() also answers true when the handler broke off, so the short row has to be
        // reported through the flag.
        return opened && complete;
    }

    // Works as sceneResolutions() does, but filters on scene and resolution. The encoding stands
    // before the resolution in a row (fields 1 and 2), the reverse of the order in which the
    // queries narrow down.
    bool sceneEncodingTypes(const QString& scene, const QString& resolution, QStringList& encodings) const
    {
        bool complete = true;
        const bool opened = readRows([&](const QStringList& fields) {
            complete = fields.size() >= 5;
            if (complete && fields.at(0) == scene && fields.at(2) == resolution)
                appendOnce(encodings, fields.at(1));
            return complete;
        });
        return opened && complete;
    }

    // The first matching row decides and ends the reading, so a short row after it does no harm.
    // The result is -1 when the file does not open, when no row matches, or when a short row comes
    // before the match.
    int sceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const
    {
        int rate = -1;
        readRows([&](const QStringList& fields) {
            if (fields.size() < 5)
                return false;
            if (fields.at(0) == scene && fields.at(1) == encoding && fields.at(2) == resolution) {
                // Text that is no number becomes 0, so a row with the rate "fast" gives 0 and
                // stays distinct from the -1 for no row.
                rate = fields.at(3).toInt(nullptr, 10);
                return false;
            }
            return true;
        });
        return rate;
    }

    // A row matching all three values wins at once; without one, the last row of the scene
    // supplies the picture. The result is a null string when the scene has no row or the file does
    // not open.
    QString scenePicturePath(const QString& scene, const QString& encoding, const QString& resolution) const
    {
        QString lastOfScene;
        QString picture;
        readRows([&](const QStringList& fields) {
            if (fields.size() < 5) {
                // A short row also takes away the fallback gathered so far, so the answer is null
                // even if earlier rows belonged to the scene.
                lastOfScene.clear();
                return false;
            }
            if (fields.at(0) != scene)
                return true;
            const QString path = fields.at(4);
            // Only the file name is kept, whichever separator the table uses: in "pics\scene3.png"
            // the separator is at 4 and mid(5) gives "scene3.png". Without a separator the index
            // is -1 and mid(0) keeps the whole text.
            const int separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
            const QString file = aptui::GetTargetPathFile(QStringLiteral("ScenePicture")) + QLatin1Char('/') + path.mid(separator + 1);
            if (fields.at(1) == encoding && fields.at(2) == resolution) {
                picture = file;
                return false;
            }
            lastOfScene = file;
            return true;
        });
        // A picture that was found holds at least the slash, so null can only mean that no row
        // matched fully.
        return picture.isNull() ? lastOfScene : picture;
    }

private:
    static void appendOnce(QStringList& list, const QString& value)
    {
        if (!list.contains(value))
            list.append(value);
    }

    // Calls the handler with every non-empty line after the header until it
    // answers false; false when the file does not open.
    bool readRows(const std::function<bool(const QStringList&)>& handler) const
    {
        // Opened anew for every query, so the reader keeps no state between two questions.
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        // No codec is set on the stream: it decodes with the locale codec, which LocaleCodec
        // controls, unless a UTF-16 or UTF-32 byte order mark says otherwise.
        QTextStream stream(&file);
        // The first line is dropped whatever it holds, even when it is empty.
        stream.readLine();
        while (!stream.atEnd()) {
            const QString line = stream.readLine();
            // Empty lines are passed over, but a line of commas is not: split() keeps empty parts,
            // so ",,,," is a complete row of five empty fields.
            if (!line.isEmpty() && !handler(line.split(QLatin1Char(','))))
                break;
        }
        return true;
    }

    QString m_path;
};

// The application's default codec for the life of the object.
class LocaleCodec
{
public:
    // The previous codec is fetched in the initialiser, before the body replaces it. Qt owns the
    // codec objects, so the pointer is only kept and not deleted.
    explicit LocaleCodec(const QByteArray& name)
        : m_previous(QTextCodec::codecForLocale())
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(name));
    }
    // Runs as well when a failed QCOMPARE returns early from the test, so the next data row does
    // not inherit the codec.
    ~LocaleCodec() { QTextCodec::setCodecForLocale(m_previous); }

private:
    QTextCodec* m_previous;
};

// The split cases reach a boundary only if a block read by the tables ends at this offset, 131072
// bytes. Change it together with the block size of the tables.
constexpr int kBlockBytes = 1 << 17;
const QByteArray kHeader = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path";

// Row 8, for example, reads "Scene 1,H.264,R3,1008,pics\scene1.png". The cycles of 7, 2 and 5
// repeat a combination after 70 rows, each time with another rate, so in a long table the answer
// shows whether the first match was taken.
QByteArray rows(const QByteArray& lineEnd, int count)
{
    QByteArray text;
    for (int row = 0; row < count; ++row) {
        text += "Scene " + QByteArray::number(row % 7) + ",H.26" + QByteArray::number(4 + row % 2) + ",R" + QByteArray::number(row % 5)
            + "," + QByteArray::number(1000 + row) + ",pics\\scene" + QByteArray::number(row % 7) + ".png" + lineEnd;
    }
    return text;
}

// The header, then a row whose last two bytes are the given ones and fall on
// both sides of the first block boundary, then ordinary rows.
QByteArray splitAtBlockBoundary(const QByteArray& lastTwoBytes)
{
    QByteArray text = kHeader + "\n" + "Padding,H.264,R0,1,";
    // Fills up to 131071 bytes, so the first of the two bytes is the last of the first block and
    // the second one opens the next block.
    text += QByteArray(kBlockBytes - 1 - text.size(), 'x');
    text += lastTwoBytes;
    Q_ASSERT(text.size() == kBlockBytes + 1);
    return text + "\n" + rows("\n", 20);
}

QByteArray utf16WithByteOrderMark(const QString& text)
{
    // Qt's UTF-16 codec writes the byte order mark in front of the text by itself.
    return QTextCodec::codecForName("UTF-16")->fromUnicode(text);
}

// The first two and the last two, for lists that may be long.
QStringList someOf(const QStringList& names)
{
    // With four names or fewer the two halves would overlap and ask some questions twice. Of the
    // seven generated scenes this keeps 0, 1, 5 and 6.
    if (names.size() <= 4)
        return names;
    return names.mid(0, 2) + names.mid(names.size() - 2);
}

} // namespace

class TestSceneTableReading : public QObject
{
    Q_OBJECT

private slots:
    void queriesAgreeWithLineByLineReading_data();
    void queriesAgreeWithLineByLineReading();
    void missingTableAgreesWithLineByLineReading();
};

void TestSceneTableReading::queriesAgreeWithLineByLineReading_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArray>("codec");

    // One path with a slash and one with a backslash, so that both separators are cut off.
    const QByteArray office = "Office,H.264,1080P,2048,pics/office.png\nOffice,H.265,720P,1024,pics\\office-b.png\n";
    QTest::newRow("unix line ends") << kHeader + "\n" + rows("\n", 40) << QByteArray("UTF-8");
    QTest::newRow("windows line ends") << kHeader + "\r\n" + rows("\r\n", 40) << QByteArray("UTF-8");
    QTest::newRow("carriage returns inside fields") << kHeader + "\nOff\rice,H.2\r64,1080P,20\r48,a.png\n" + office << QByteArray("UTF-8");
    QTest::newRow("lone carriage returns as line ends") << kHeader + "\r" + office + "Street,H.264,720P,512,s.png\rPark,H.264,720P,256,p.png\n" << QByteArray("UTF-8");
    QTest::newRow("no line end after the last row") << kHeader + "\n" + office + "Street,H.264,720P,512,s.png" << QByteArray("UTF-8");
    // The first of the two line ends is the header; the second is already an empty line to be
    // passed over.
    QTest::newRow("empty header and empty lines") << "\n\n" + office + "\n\n\nStreet,H.264,720P,512,s.png\n\n" << QByteArray("UTF-8");
    // "Broken" is still among the scene names, while the rate of Street, which comes after it, is
    // -1.
    QTest::newRow("short row between complete rows") << kHeader + "\n" + office + "Broken,row\nStreet,H.264,720P,512,s.png\n" << QByteArray("UTF-8");
    QTest::newRow("rows with more than five fields") << kHeader + "\nOffice,H.264,1080P,2048,a.png,extra,more\n,,,,\n" << QByteArray("UTF-8");
    QTest::newRow("commas only") << kHeader + "\n,\n,,,,\n,,,,,,,,\n" << QByteArray("UTF-8");
    QTest::newRow("rate that is no number") << kHeader + "\nOffice,H.264,1080P,fast,a.png\nOffice,H.265,1080P, 12,b.png\n" << QByteArray("UTF-8");
    // The second mark stands at the start of the first row and not of the file, so it belongs to
    // the scene name.
    QTest::newRow("utf-8 byte order mark") << "\xef\xbb\xbf" + kHeader + "\n\xef\xbb\xbf" + office << QByteArray("UTF-8");
    QTest::newRow("utf-16 with byte order mark")
        << utf16WithByteOrderMark(QString::fromUtf8(kHeader + "\r\n" + office + "B\xc3\xbcro,H.264,720P,300,b.png\r\n")) << QByteArray("UTF-8");
    // Both bytes decode to the same replacement character, so the two rows become one scene with
    // the rate 300. Read as Latin-1 in the next case they are two scenes.
    QTest::newRow("bytes invalid in utf-8, read as utf-8") << kHeader + "\nCaf\xe9,H.264,720P,300,c.png\nCaf\xe8,H.264,720P,301,d.png\n" << QByteArray("UTF-8");
    QTest::newRow("bytes invalid in utf-8, read as latin-1") << kHeader + "\nCaf\xe9,H.264,720P,300,c.png\nCaf\xe8,H.264,720P,301,d.png\n" << QByteArray("ISO-8859-1");
    QTest::newRow("multi-byte character cut at the end") << kHeader + "\n" + office + "Caf\xc3" << QByteArray("UTF-8");
    QTest::newRow("nul characters inside fields") << kHeader + "\nOf" + QByteArray(1, '\0') + "fice,H.264,1080P,2048,a.png\n" + office << QByteArray("UTF-8");
    QTest::newRow("header only") << kHeader + "\n" << QByteArray("UTF-8");
    QTest::newRow("header without line end") << kHeader << QByteArray("UTF-8");
    QTest::newRow("empty file") << QByteArray() << QByteArray("UTF-8");
    // The scene name alone takes 393216 bytes, three blocks, so one row has to be put together
    // from several reads.
    QTest::newRow("row longer than a reading block") << kHeader + "\n" + QByteArray(3 * kBlockBytes, 's') + ",H.264,720P,1,a.png\n" + office << QByteArray("UTF-8");
    QTest::newRow("windows line end split between blocks") << splitAtBlockBoundary("\r\n") << QByteArray("UTF-8");
    QTest::newRow("two-byte character split between blocks") << splitAtBlockBoundary("\xc3\xa9") << QByteArray("UTF-8");
    QTest::newRow("many rows over several blocks") << kHeader + "\r\n" + rows("\r\n", 20000) << QByteArray("UTF-8");
}

void TestSceneTableReading::queriesAgreeWithLineByLineReading()
{
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, codec);
    const LocaleCodec localeCodec(codec);
    const DataFolder folder;
    folder.write(QStringLiteral("Scene.csv"), table);
    const DeviceConfigTables tables;
    const LineByLineScenes reference(folder.path(QStringLiteral("Scene.csv")));

    QStringList names;
    QStringList expectedNames;
    QCOMPARE(tables.readSceneNames(names), reference.readSceneNames(expectedNames));
    QCOMPARE(names, expectedNames);

    // The null scene matches rows whose first field is empty, as in the tables made of commas; the
    // unknown scene matches none.
    for (const QString& scene : someOf(expectedNames) + QStringList{QString(), QStringLiteral("No such scene")}) {
        QStringList resolutions;
        QStringList expectedResolutions;
        QCOMPARE(tables.sceneResolutions(scene, resolutions), reference.sceneResolutions(scene, expectedResolutions));
        QCOMPARE(resolutions, expectedResolutions);
        // An unknown scene has no resolutions, and the added name keeps the inner loops running
        // for it. The sampling bounds the work, since the plain reader goes through the file again
        // for each question.
        for (const QString& resolution : someOf(expectedResolutions) + QStringList{QStringLiteral("No such resolution")}) {
            QStringList encodings;
            QStringList expectedEncodings;
            QCOMPARE(tables.sceneEncodingTypes(scene, resolution, encodings),
                     reference.sceneEncodingTypes(scene, resolution, expectedEncodings));
            QCOMPARE(encodings, expectedEncodings);
            for (const QString& encoding : someOf(expectedEncodings) + QStringList{QStringLiteral("No such encoding")}) {
                QCOMPARE(tables.sceneBitrate(scene, encoding, resolution), reference.sceneBitrate(scene, encoding, resolution));
                QCOMPARE(tables.scenePicturePath(scene, encoding, resolution),
                         reference.scenePicturePath(scene, encoding, resolution));
            }
        }
    }
}

// Nothing is written into the folder, so neither reader finds a table. The lists start with an
// entry to show that a query which cannot open the file leaves the caller's list as it was.
void TestSceneTableReading::missingTableAgreesWithLineByLineReading()
{
    const DataFolder folder;
    const DeviceConfigTables tables;
    const LineByLineScenes reference(folder.path(QStringLiteral("Scene.csv")));
    QStringList names{QStringLiteral("kept")};
    QStringList expectedNames{QStringLiteral("kept")};
    QCOMPARE(tables.readSceneNames(names), reference.readSceneNames(expectedNames));
    QCOMPARE(names, expectedNames);
    QCOMPARE(tables.sceneBitrate(QStringLiteral("Office"), QStringLiteral("H.264"), QStringLiteral("1080P")), -1);
    QCOMPARE(tables.scenePicturePath(QStringLiteral("Office"), QStringLiteral("H.264"), QStringLiteral("1080P")), QString());
}

QTEST_GUILESS_MAIN(TestSceneTableReading)
#include "tst_scenetablereading.moc"
