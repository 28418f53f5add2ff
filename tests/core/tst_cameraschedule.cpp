/*
 * Exercises the whole route of a camera schedule in both directions: bytes or clipboard text
 * become a CsvTable, a column mapping and a ScheduleTarget turn its rows into groups and refusals,
 * and numbering fits those groups into a site; the export writes groups back as CSV. The helpers
 * at the top give the tests one common site and set of defaults, so a test states just what
 * differs from them. Most cases are rows of a data slot that Qt Test feeds to the test of the same
 * name. The messages are compared word for word, so a change of wording in the reader or converter
 * has to be made here as well. The last two tests read the documentation and example files from
 * the source tree, which BWC_SOURCE_DIR must point to.
 */
#include "TableFixtures.h"

#include "data/CameraSchedule.h"
#include "data/DeviceConfigTables.h"
#include "data/SiteFile.h"
#include "data/SiteModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

// Qt Test keeps the values of a data column in a QVariant, so a type used with addColumn and
// QFETCH has to be known to the meta-type system.
Q_DECLARE_METATYPE(ScheduleColumn)
Q_DECLARE_METATYPE(ScheduleLanguage)
Q_DECLARE_METATYPE(std::optional<ScheduleLanguage>)
Q_DECLARE_METATYPE(TextEncoding)

namespace {

// The values a new group starts from, used here both as defaults for rows and as the base of
// groups to export. The bit rate of 4096 differs from what the lookups in siteTarget() give, so a
// test can tell a looked-up rate from a default one.
StructDeviceItem editorDefaults()
{
    StructDeviceItem group;
    group.channelName = QStringLiteral("Camera");
    group.channelCount = 4;
    group.streamCount = 2;
    group.encodingType = QStringLiteral("H.264");
    group.resolution = QStringLiteral("1080P(1920x1080)");
    group.frameRate = QStringLiteral("25");
    group.bitRate = 4096;
    return group;
}

// The site that schedules are imported into. Rows may name the switches Core-A and Gate and the
// recorder NVR 1; any other name is refused.
ScheduleTarget siteTarget()
{
    ScheduleTarget target;
    target.defaults = editorDefaults();
    target.switches = {NetworkSwitch {QStringLiteral("Core-A"), 1000, 370}, NetworkSwitch {QStringLiteral("Gate"), 1000, 0}};
    target.recorders = {Recorder {QStringLiteral("NVR 1"), 256, 4, 4.0, RaidLevel::None}};
    // Constant answers let a row without a bit rate convert: 1000 for fixed-rate groups and 500
    // for scene-rated ones. Tests about the lookup itself replace these two functions.
    target.rates.fixedRate = [](const StructDeviceItem&) { return std::optional<double>(1000); };
    target.rates.sceneRate = [](const StructDeviceItem&) { return std::optional<double>(500); };
    return target;
}

// Takes the mapping from the header alone, as an import does before a user changes it. Tests of
// other mappings call CameraSchedule::convert directly.
ScheduleConversion converted(const CsvTable& table, const ScheduleTarget& target = siteTarget())
{
    return CameraSchedule::convert(table, CameraSchedule::automaticMapping(table.header), target);
}

// The error of the table is not looked at here, so tests of unreadable input call CsvText::read
// and compare its error themselves.
ScheduleConversion convertedText(const QByteArray& csv, const ScheduleTarget& target = siteTarget())
{
    return converted(CsvText::read(csv), target);
}

// Keeps the order of the refusals, which the tests rely on when they compare whole lists. The
// conversion's own error, such as an unusable mapping, is not among them.
QStringList refusalMessages(const ScheduleConversion& conversion)
{
    QStringList messages;
    for (const ScheduleRefusal& refusal : conversion.refusals)
        messages << refusal.message;
    return messages;
}

// The one group a one-row schedule gives; fails the test otherwise.
StructDeviceItem onlyGroup(const ScheduleConversion& conversion)
{
    // QVERIFY and QCOMPARE contain a bare return and cannot be used in a function that returns a
    // value. The reason is therefore printed as a warning and a default-constructed group is
    // handed back, which leaves the verdict to the caller's comparisons.
    if (!conversion.error.isEmpty() || !conversion.refusals.isEmpty() || conversion.groups.size() != 1) {
        qWarning() << conversion.error << refusalMessages(conversion) << conversion.groups.size();
        return StructDeviceItem();
    }
    return conversion.groups.first().group;
}

QByteArray repeated(const QByteArray& line, int times)
{
    QByteArray text;
    text.reserve(line.size() * times);
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// The stored channel name is made from the user's name and the number together, so the two have to
// be set as a pair. A group whose number changes needs its channel name built again.
StructDeviceItem group(int number, const QString& name)
{
    StructDeviceItem item = editorDefaults();
    item.channelGroupNumber = number;
    item.channelName = groupChannelName(name, number);
    return item;
}

// Groups with everything a schedule can hold set to something else than the
// defaults somewhere.
QVector<StructDeviceItem> variedGroups()
{
    // The comma in the name forces a quoted field, and 2048.5 checks that a fraction of a kbps
    // survives. The numbers 3, 1, 7, 2 and 12 of these groups are distinct and out of order, so
    // numbering on an empty site must keep both the numbers and the order.
    StructDeviceItem gate = group(3, QStringLiteral("Gate, north"));
    gate.bitRate = 2048.5;
    gate.placement = GroupPlacement {QStringLiteral("Core-A"), QStringLiteral("NVR 1"), 4};
    gate.recording = GroupRecording {RecordingMode::Events, 35, 2, 90};

    StructDeviceItem lobby = group(1, QStringLiteral("Lobby \"main\""));
    lobby.rateMode = RateMode::Scene;
    // A scene-rated group has no frame rate: the converter leaves it empty and the export writes
    // an empty cell. With the default of 25 left in place this group would not come back equal.
    lobby.frameRate.clear();
    lobby.scenceName = QStringLiteral("Corridor");
    lobby.encodingType = QStringLiteral("H.265");
    lobby.resolution = QStringLiteral("4MP(2560x1440)");
    lobby.bitRate = 0.1;
    // Class 0 is a real PoE class and must stay distinct from having no class, which is written as
    // an empty cell.
    lobby.placement.poeClass = 0;

    // The name looks like a formula, so the export has to guard it and the import has to take the
    // guard off. 512 channels and 204800 kbps are the highest values an import accepts.
    StructDeviceItem recorders = group(7, QStringLiteral("=SUM(A1)"));
    recorders.deviceType = DeviceKind::Dvr;
    recorders.channelCount = 512;
    recorders.streamCount = 1;
    recorders.bitRate = 204800;
    recorders.placement.recorderName = QStringLiteral("NVR 1");

    // A name that already begins with an apostrophe has to gain a second one on export, or the
    // import would strip the user's own.
    StructDeviceItem office = group(2, QStringLiteral("'quoted"));
    // One third has no finite decimal form, so the written text needs enough digits to read back
    // as the same value.
    office.bitRate = 1.0 / 3.0;
    // The spaces at both ends belong to the value; the export quotes such a field so that they are
    // not lost.
    office.resolution = QStringLiteral(" padded ");
    office.recording.recordedStreams = 2;
    office.recording.retentionDays = 3650;

    StructDeviceItem chinese = group(12, QStringLiteral("大门摄像机"));
    chinese.placement.switchName = QStringLiteral("Gate");
    return {gate, lobby, recorders, office, chinese};
}

// Gives an empty string when the page cannot be opened, which the caller checks before it looks
// for words in it.
QString docsText()
{
    QFile file(QStringLiteral(BWC_SOURCE_DIR "/docs/CameraScheduleFormat.md"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data runs before the test of the same
// name and supplies its rows, and initTestCase runs once before all of them. A new test has to be
// declared among these slots to be run, and its data slot must match its name exactly.
class TestCameraSchedule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void separator_data();
    void separator();
    void byteOrderMarkIsNotPartOfTheHeader_data();
    void byteOrderMarkIsNotPartOfTheHeader();
    void encodingIsDetected_data();
    void encodingIsDetected();
    void decimalComma_data();
    void decimalComma();
    void quotedFields();
    void quotedLineBreakIsOneRow();
    void limits_data();
    void limits();
    void binaryInputIsRefused_data();
    void binaryInputIsRefused();
    void brokenQuotes_data();
    void brokenQuotes();
    void emptyInputIsRefused_data();
    void emptyInputIsRefused();
    void headersAreRecognised_data();
    void headersAreRecognised();
    void unknownAndRepeatedHeadersAreNotRead();
    void mappingProblem_data();
    void mappingProblem();
    void changedMappingIsConverted();
    void refusals_data();
    void refusals();
    void rowNumbersCountEveryRow();
    void emptyRowsAreSkipped();
    void defaultsFillMissingColumnsAndEmptyCells();
    void emptyPlacementCellsMeanNone();
    void defaultRecordedStreamsFitTheRow();
    void networkNamesMatchRegardlessOfCase();
    void valueWordsOfBothLanguages();
    void rowWithoutBitRateTakesTheLookup_data();
    void rowWithoutBitRateTakesTheLookup();
    void tableRatesAreTheEditors();
    void numbering_data();
    void numbering();
    void numberingManyRowsIsLinear();
    void roomProblem();
    void formulaGuardIsTakenOffOnImport();
    void exportBytes();
    void exportGuardsFormulas();
    void exportQuotesOnlyWhereNeeded();
    void chineseExport();
    void languageFromCode_data();
    void languageFromCode();
    void roundTrip_data();
    void roundTrip();
    void savedFileReadsBack();
    void readFileRefusesWhatIsNoFile();
    void exampleIsTheExampleSitesExport();
    void docsListEveryWord();
};

void TestCameraSchedule::initTestCase()
{
    // Moves the writable standard locations to separate test folders, so that a run neither reads
    // nor changes the settings and data of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCameraSchedule::separator_data()
{
    // The values streamed into a row must follow the order of the addColumn calls, and QFETCH
    // finds them by the column's name. This holds for the other data slots as well.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asClipboard");
    QTest::addColumn<QChar>("separator");

    QTest::newRow("comma") << "Name,Channels\nGate,4\n" << false << QChar(',');
    QTest::newRow("semicolon") << "Name;Channels\nGate;4\n" << false << QChar(';');
    QTest::newRow("tab in a file") << "Name\tChannels\nGate\t4\n" << false << QChar('\t');
    QTest::newRow("clipboard") << "Name\tChannels\r\nGate\t4\r\n" << true << QChar('\t');
    // The header has two commas inside quotes and two semicolons outside them. Counting the quoted
    // commas would give a tie, so this row fails if quotes are ignored in the count.
    QTest::newRow("commas inside quotes do not count") << "\"a,b,c\";Name;Channels\nx;Gate;4\n" << false << QChar(';');
    // The blank rows before the header hold no separator at all; the choice has to come from the
    // first row with content.
    QTest::newRow("first row that holds something") << "\n\nName;Channels\nGate;4\n" << false << QChar(';');
    // With a single column there is no separator to find. A file then falls back to the comma and
    // the clipboard to the tab, which is how spreadsheets put cells on it.
    QTest::newRow("one column of a file") << "Channels\n4\n" << false << QChar(',');
    QTest::newRow("one column of the clipboard") << "Channels\n4\n" << true << QChar('\t');
}

void TestCameraSchedule::separator()
{
    QFETCH(QString, text);
    QFETCH(bool, asClipboard);
    QFETCH(QChar, separator);

    // read() takes the bytes of a file and has to work out their encoding, while readText() takes
    // text that is already decoded, as the clipboard gives it.
    const CsvTable table = asClipboard ? CsvText::readText(text) : CsvText::read(text.toUtf8());
    QVERIFY2(table.isRead(), qPrintable(table.error));
    QCOMPARE(table.separator, separator);
    QCOMPARE(table.rows.size(), 1);
    // The last field of the one data row is 4 in each case. A wrong separator would leave more
    // than that in the field.
    QCOMPARE(table.rows.first().fields.last(), QStringLiteral("4"));
    QCOMPARE(onlyGroup(converted(table)).channelCount, 4);
}

void TestCameraSchedule::byteOrderMarkIsNotPartOfTheHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("without") << QByteArray("Channels,Name\n6,Gate\n");
    // The literal is split after the mark because a hexadecimal escape takes as many hex digits as
    // follow it, and the C of Channels is one.
    QTest::newRow("with") << QByteArray("\xef\xbb\xbf" "Channels,Name\n6,Gate\n");
}

void TestCameraSchedule::byteOrderMarkIsNotPartOfTheHeader()
{
    QFETCH(QByteArray, bytes);

    const CsvTable table = CsvText::read(bytes);
    // A mark left in the text would stick to the first header, which would then not be recognised
    // as Channels.
    QCOMPARE(table.header.first(), QStringLiteral("Channels"));
    QCOMPARE(table.encoding, TextEncoding::Utf8);
    QCOMPARE(onlyGroup(converted(table)).channelCount, 6);
}

void TestCameraSchedule::encodingIsDetected_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");

    // Both rows hold the same text in different bytes. The GB18030 bytes do not form valid UTF-8,
    // so the two can be told apart without a mark at the start.
    const QString text = QStringLiteral("名称,通道数\n大门,8\n");
    QTest::newRow("UTF-8") << text.toUtf8() << TextEncoding::Utf8;
    QTest::newRow("GB18030") << QTextCodec::codecForName("GB18030")->fromUnicode(text) << TextEncoding::Gb18030;
}

void TestCameraSchedule::encodingIsDetected()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);

    const CsvTable table = CsvText::read(bytes);
    QCOMPARE(table.encoding, encoding);
    const ScheduleConversion conversion = converted(table);
    // Reading the right count proves that the Chinese header was decoded well enough to be
    // recognised, and the name below proves the same for the data.
    QCOMPARE(onlyGroup(conversion).channelCount, 8);
    QCOMPARE(conversion.groups.first().name, QStringLiteral("大门"));
}

void TestCameraSchedule::decimalComma_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<double>("rate");

    // The separator decides how a number is read. In a semicolon file the comma is the decimal
    // sign, so 2048,5 is 2048.5, and a point that stands where thousands are grouped is dropped:
    // 2.048 is 2048 and 12.288,5 is 12288.5. The point in 2048.5 does not group thousands and
    // stays a decimal point. In a comma file 2.048 remains 2.048.
    QTest::newRow("semicolons: decimal comma") << QByteArray("Channels;Bit rate\n1;2048,5\n") << 2048.5;
    QTest::newRow("semicolons: decimal point") << QByteArray("Channels;Bit rate\n1;2048.5\n") << 2048.5;
    QTest::newRow("semicolons: a point that groups thousands") << QByteArray("Channels;Bit rate\n1;2.048\n") << 2048.0;
    QTest::newRow("semicolons: grouped, with a decimal comma") << QByteArray("Channels;Bit rate\n1;12.288,5\n") << 12288.5;
    QTest::newRow("commas: a point is always a decimal point") << QByteArray("Channels,Bit rate\n1,2.048\n") << 2.048;
    QTest::newRow("commas: decimal point") << QByteArray("Channels,Bit rate\n1,2048.5\n") << 2048.5;
    QTest::newRow("semicolons: a whole number") << QByteArray("Channels;Bit rate\n1;512\n") << 512.0;
}

void TestCameraSchedule::decimalComma()
{
    QFETCH(QByteArray, csv);
    QFETCH(double, rate);

    // QCOMPARE compares doubles with a small relative tolerance, so these rows check how the
    // number is understood and not its last bit.
    QCOMPARE(onlyGroup(convertedText(csv)).bitRate, rate);
}

void TestCameraSchedule::quotedFields()
{
    // Inside a quoted field two quotes stand for one. The resolution ends in three: the first two
    // are the quote after wide, and the third closes the field.
    const CsvTable table =
        CsvText::read("Name,Channels,Resolution\n\"Gate, north\",2,\"5MP \"\"wide\"\"\"\n\"He said \"\"hi\"\"\",3,720P\n");
    QVERIFY2(table.isRead(), qPrintable(table.error));
    const ScheduleConversion conversion = converted(table);
    QVERIFY(conversion.refusals.isEmpty());
    QCOMPARE(conversion.groups.size(), 2);
    QCOMPARE(conversion.groups.at(0).name, QStringLiteral("Gate, north"));
    QCOMPARE(conversion.groups.at(0).group.resolution, QStringLiteral("5MP \"wide\""));
    QCOMPARE(conversion.groups.at(1).name, QStringLiteral("He said \"hi\""));
}

// A line break inside quotes stays in the field, and the record is one row
// of the spreadsheet; a name cannot hold it.
void TestCameraSchedule::quotedLineBreakIsOneRow()
{
    // The name holds the same line break that ends the rows, so the reader must follow the quotes
    // to find where a record ends.
    const CsvTable table = CsvText::read("Name,Channels\r\n\"two\r\nlines\",2\r\nNext,0\r\n");
    QVERIFY2(table.isRead(), qPrintable(table.error));
    QCOMPARE(table.rows.size(), 2);
    QCOMPARE(table.rows.at(0).fields.first(), QStringLiteral("two\r\nlines"));
    QCOMPARE(table.rows.at(0).number, 2);
    // Rows are numbered by record, not by line of text. The first record covers two lines, yet the
    // next one is still row 3.
    QCOMPARE(table.rows.at(1).number, 3);
    // Both rows are refused and both are reported: a refused row does not stop the conversion of
    // the rows after it.
    QCOMPARE(refusalMessages(converted(table)),
             QStringList({QStringLiteral("Row 2, Name: the name holds control characters such as line breaks"),
                          QStringLiteral("Row 3, Channels: 0 is not between 1 and 512")}));
}

void TestCameraSchedule::limits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray header = "Channels,Name\n";
    // Exactly the longest field allowed. The rows below put it in quotes, and those quotes do not
    // count towards the length.
    const QByteArray longest(CsvText::kLongestField, 'x');
    QTest::newRow("a field of 4096 characters")
        << QByteArray(header + "1,\"" + longest + "\"\n") << QString();
    QTest::newRow("a field of 4097 characters")
        << QByteArray(header + "1,\"" + longest + "y\"\n") << QStringLiteral("Row 2 has a field longer than 4096 characters.");
    // The limit counts characters, not bytes: this character takes three bytes in UTF-8, so the
    // field is 12288 bytes long and still accepted.
    QTest::newRow("4096 Chinese characters")
        << QByteArray(header + "1," + QString(CsvText::kLongestField, QChar(0x95e8)).toUtf8() + "\n") << QString();
    QTest::newRow("an unquoted field far too long")
        << QByteArray(header + "1," + QByteArray(1024 * 1024, 'x') + "\n") << QStringLiteral("Row 2 has a field longer than 4096 characters.");

    // 63 commas after the first cell make 64 columns. The row is wider than its two-column header,
    // and that alone is no error.
    QTest::newRow("64 columns") << QByteArray(header + "1" + QByteArray(63, ',') + "\n") << QString();
    // 64 commas make 65 columns. The short row before it puts the offending one at row 3, which
    // checks that the message names the right row.
    QTest::newRow("65 columns")
        << QByteArray(header + "1\n1" + QByteArray(64, ',') + "\n") << QStringLiteral("Row 3 has more than 64 columns.");

    // The header does not count towards the limit, so 100000 rows of groups below it still pass.
    QTest::newRow("100000 rows") << QByteArray(header + repeated("1,a\n", CsvText::kMostRows)) << QString();
    QTest::newRow("100001 rows") << QByteArray(header + repeated("1,a\n", CsvText::kMostRows + 1))
                                 << QStringLiteral("The schedule has more than 100000 rows of groups; a site holds at most 100000 groups.");
    // The text has 200000 rows below the header, half of them empty. Counting those would refuse a
    // schedule that holds just as many groups as a site may have.
    QTest::newRow("empty rows do not count")
        << QByteArray(header + repeated("1,a\n\n", CsvText::kMostRows)) << QString();

    // Builds an input of exactly the largest size. The header takes 14 bytes and the start of the
    // row 3, so with one byte kept for the closing quote 16777198 letters are filled in, which
    // gives 16777216 bytes.
    QByteArray largest = header + "1,\"";
    largest += QByteArray(static_cast<int>(CsvText::kLargestBytes) - largest.size() - 1, 'x');
    largest += '"';
    // At exactly the limit the size check lets the input through, and the complaint is about the
    // long field. With one byte more the size is what gets refused, before the field is looked at.
    QTest::newRow("16 MiB") << largest << QStringLiteral("Row 2 has a field longer than 4096 characters.");
    QTest::newRow("16 MiB and a byte") << QByteArray(largest + "\n") << QStringLiteral("The schedule is larger than 16 MiB.");
}

void TestCameraSchedule::limits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    const CsvTable table = CsvText::read(bytes);
    QCOMPARE(table.error, error);
    // A refused input leaves neither header nor rows, so a caller cannot carry on with the part
    // that was read before the error.
    if (error.isEmpty())
        QVERIFY(!table.rows.isEmpty());
    else
        QVERIFY(table.rows.isEmpty() && table.header.isEmpty());
}

void TestCameraSchedule::binaryInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The length is given because the constructor that takes just a string stops at the first NUL.
    // It counts the bytes of the literal without its own terminator, and has to be changed
    // together with the literal.
    QTest::newRow("NUL in a field") << QByteArray("Channels\n4\0\n", 12);
    QTest::newRow("NUL inside quotes") << QByteArray("Channels\n\"4\0\"\n", 14);
    QTest::newRow("NUL first") << QByteArray("Channels\n4\n").prepend('\0');
    QTest::newRow("an image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
}

void TestCameraSchedule::binaryInputIsRefused()
{
    QFETCH(QByteArray, bytes);

    const QString message = QStringLiteral("The schedule is not text: it holds NUL characters.");
    QCOMPARE(CsvText::read(bytes).error, message);
    // Latin-1 turns each byte into one character, and the explicit size keeps the NULs. The
    // clipboard route must refuse them with the same message as the file route.
    QCOMPARE(CsvText::readText(QString::fromLatin1(bytes.constData(), bytes.size())).error, message);
}

void TestCameraSchedule::brokenQuotes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // The quote swallows everything up to the end of the input. The message names row 3, where it
    // was opened, since that is the place to mend.
    QTest::newRow("quote never closed")
        << QByteArray("Name,Channels\nGate,4\n\"Lobby,4\nYard,2\n")
        << QStringLiteral("Row 3 opens a quote that is not closed before the end of the schedule.");
    // The input ends without a line break; the last row still counts as complete once its quotes
    // are closed.
    QTest::newRow("quote closed at the very end")
        << QByteArray("Name,Channels\n\"Lobby\",4") << QString();
    QTest::newRow("quote inside an unquoted field")
        << QByteArray("Name,Channels\nGate,4\nLo\"bby,4\n")
        << QStringLiteral("Row 3 has a quote inside a field that does not begin with one, or text after the closing quote of a field.");
    QTest::newRow("text after the closing quote")
        << QByteArray("Name,Channels\n\"Lobby\"x,4\n")
        << QStringLiteral("Row 2 has a quote inside a field that does not begin with one, or text after the closing quote of a field.");
}

void TestCameraSchedule::brokenQuotes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QCOMPARE(CsvText::read(bytes).error, error);
}

void TestCameraSchedule::emptyInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("a byte order mark") << QByteArray("\xef\xbb\xbf");
    // Rows of nothing but spaces or separators are as empty as blank ones, so no row is left to
    // serve as the header.
    QTest::newRow("empty rows") << QByteArray("\r\n\r\n  \n,,,\n");
}

void TestCameraSchedule::emptyInputIsRefused()
{
    QFETCH(QByteArray, bytes);

    QCOMPARE(CsvText::read(bytes).error, QStringLiteral("The schedule is empty."));
}

// A header is matched regardless of case, of extra spaces and of a unit in brackets, and in either
// language. The brackets may be the full-width ones that Chinese input produces. An unknown or
// empty header gives None, which leaves the column unread.
void TestCameraSchedule::headersAreRecognised_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<ScheduleColumn>("column");

    QTest::newRow("English") << "Channels" << ScheduleColumn::Channels;
    QTest::newRow("case and spaces") << "  CHANNEL   count " << ScheduleColumn::Channels;
    QTest::newRow("Chinese") << "通道数" << ScheduleColumn::Channels;
    QTest::newRow("unit in brackets") << "bit rate (KBPS)" << ScheduleColumn::BitRate;
    QTest::newRow("full-width brackets") << "码率（kbps）" << ScheduleColumn::BitRate;
    QTest::newRow("PoE without space") << "poeclass" << ScheduleColumn::PoeClass;
    QTest::newRow("Chinese PoE") << "PoE 等级" << ScheduleColumn::PoeClass;
    QTest::newRow("event share with unit") << "事件占比(%)" << ScheduleColumn::EventShare;
    QTest::newRow("retention") << "Retention (days)" << ScheduleColumn::Retention;
    QTest::newRow("unknown") << "Cameras" << ScheduleColumn::None;
    QTest::newRow("empty") << "" << ScheduleColumn::None;
}

void TestCameraSchedule::headersAreRecognised()
{
    QFETCH(QString, header);
    QFETCH(ScheduleColumn, column);

    QCOMPARE(CameraSchedule::columnOfHeader(header), column);
}

void TestCameraSchedule::unknownAndRepeatedHeadersAreNotRead()
{
    // Channels and its Chinese word mean the same column. The first one wins and the second
    // becomes None, so the row has 4 channels, not 9. Without this rule the automatic mapping
    // would itself be refused for reading a column twice.
    const CsvTable table = CsvText::read("Notes,Channels,通道数,Name\nroof,4,9,Gate\n");
    const ScheduleMapping mapping = CameraSchedule::automaticMapping(table.header);
    QCOMPARE(mapping, ScheduleMapping({ScheduleColumn::None, ScheduleColumn::Channels, ScheduleColumn::None,
                                       ScheduleColumn::Name}));
    QCOMPARE(onlyGroup(converted(table)).channelCount, 4);
}

void TestCameraSchedule::mappingProblem_data()
{
    QTest::addColumn<ScheduleMapping>("mapping");
    QTest::addColumn<QString>("problem");

    using C = ScheduleColumn;
    QTest::newRow("channels") << ScheduleMapping({C::Name, C::Channels}) << QString();
    QTest::newRow("no channels") << ScheduleMapping({C::Name, C::None})
                                 << QStringLiteral("No column is read as Channels: every group needs its number of channels.");
    QTest::newRow("nothing") << ScheduleMapping()
                             << QStringLiteral("No column is read as Channels: every group needs its number of channels.");
    // The message counts columns from 1, as a user does: the mapping has Channels at positions 0
    // and 3, which are named as columns 1 and 4.
    QTest::newRow("a column twice") << ScheduleMapping({C::Channels, C::None, C::Name, C::Channels})
                                    << QStringLiteral("Columns 1 and 4 are both read as Channels; read one of them as "
                                                      "another column or not at all.");
}

void TestCameraSchedule::mappingProblem()
{
    QFETCH(ScheduleMapping, mapping);
    QFETCH(QString, problem);

    QCOMPARE(CameraSchedule::mappingProblem(mapping), problem);
    // The table has four columns while some of the mappings have fewer entries or none. Columns
    // beyond the end of the mapping are not read.
    const CsvTable table = CsvText::read("a,b,c,d\n1,2,3,4\n");
    const ScheduleConversion conversion = CameraSchedule::convert(table, mapping, siteTarget());
    // convert() checks the mapping itself and reports the same text as mappingProblem(). No row is
    // converted then, so a caller that skips the check still gets an error and no groups.
    QCOMPARE(conversion.error, problem);
    QCOMPARE(conversion.groups.size(), problem.isEmpty() ? 1 : 0);
}

void TestCameraSchedule::changedMappingIsConverted()
{
    const CsvTable table = CsvText::read("Cams,Channels,Label\n6,99,Yard\n");
    const ScheduleConversion automatic =
        CameraSchedule::convert(table, CameraSchedule::automaticMapping(table.header), siteTarget());
    // Cams and Label are not known headers. The automatic mapping therefore takes the 99 under
    // Channels, and the name comes from the defaults.
    QCOMPARE(onlyGroup(automatic).channelCount, 99);
    QCOMPARE(automatic.groups.first().name, QStringLiteral("Camera"));

    // The mapping goes by position, and the header text no longer matters: the first column is
    // read as Channels, and the one actually headed Channels is left out.
    const ScheduleMapping chosen {ScheduleColumn::Channels, ScheduleColumn::None, ScheduleColumn::Name};
    const ScheduleConversion conversion = CameraSchedule::convert(table, chosen, siteTarget());
    QCOMPARE(onlyGroup(conversion).channelCount, 6);
    QCOMPARE(conversion.groups.first().name, QStringLiteral("Yard"));
}

// Each row has a single fault, so that exactly one refusal is expected. Many of the values sit
// just outside a limit, such as 0 and 513 channels or 0 and 3651 days, and so pin down both ends
// of the range.
void TestCameraSchedule::refusals_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<ScheduleColumn>("column");
    QTest::addColumn<QString>("message");

    using C = ScheduleColumn;
    // Puts a valid Channels column of 4 in front, because a row without channels could not be
    // converted whatever else it holds. Header and cells may each name several columns, separated
    // by commas.
    const auto row = [](const QByteArray& header, const QByteArray& cells) {
        return QByteArray("Channels," + header + "\n4," + cells + "\n");
    };
    QTest::newRow("channels 0") << QByteArray("Name,Channels\nGate,0\n") << C::Channels
                                << "Row 2, Channels: 0 is not between 1 and 512";
    QTest::newRow("channels 513") << QByteArray("Channels\n513\n") << C::Channels
                                  << "Row 2, Channels: 513 is not between 1 and 512";
    QTest::newRow("channels not whole") << QByteArray("Channels\n2.5\n") << C::Channels
                                        << "Row 2, Channels: \"2.5\" is not a whole number";
    QTest::newRow("streams") << row("Streams", "0") << C::Streams << "Row 2, Streams: 0 is not between 1 and 512";
    QTest::newRow("number 0") << row("Number", "0") << C::Number
                              << "Row 2, Number: \"0\" is not a whole number from 1 to 1000000000";
    QTest::newRow("number text") << row("Number", "A1") << C::Number
                                 << "Row 2, Number: \"A1\" is not a whole number from 1 to 1000000000";
    // A site file reads no larger number: the site would not open again.
    QTest::newRow("number above the site file's") << row("Number", "1500000000") << C::Number
                                                  << "Row 2, Number: \"1500000000\" is not a whole number from 1 to 1000000000";
    // The name has 21 letters, one more than a name may have.
    QTest::newRow("name too long") << row("Name", "abcdefghijklmnopqrstu") << C::Name
                                   << "Row 2, Name: \"abcdefghijklmnopqrstu\" is longer than 20 characters";
    QTest::newRow("device type") << row("Device type", "NVR") << C::DeviceType
                                 << "Row 2, Device type: \"NVR\" is not IPC or DVR";
    QTest::newRow("rate mode") << row("Rate mode", "variable") << C::RateMode
                               << "Row 2, Rate mode: \"variable\" is not fixed or scene";
    QTest::newRow("resolution too long") << row("Resolution", QByteArray(65, 'r')) << C::Resolution
                                         << "Row 2, Resolution: the text is longer than 64 characters";
    QTest::newRow("bit rate negative") << row("Bit rate", "-1") << C::BitRate
                                       << "Row 2, Bit rate: \"-1\" is not a number of kbps from 0 to 204800";
    QTest::newRow("bit rate too high") << row("Bit rate", "204800.5") << C::BitRate
                                       << "Row 2, Bit rate: \"204800.5\" is not a number of kbps from 0 to 204800";
    QTest::newRow("bit rate not a number") << row("Bit rate", "fast") << C::BitRate
                                           << "Row 2, Bit rate: \"fast\" is not a number of kbps from 0 to 204800";
    // The cell is quoted, so its comma does not split it. The file is separated by commas, though,
    // and there a comma is not accepted as the decimal sign.
    QTest::newRow("bit rate with a decimal comma in a comma file")
        << row("Bit rate", "\"2048,5\"") << C::BitRate
        << "Row 2, Bit rate: \"2048,5\" is not a number of kbps from 0 to 204800";
    // Qt's conversion to double accepts the word inf, so checking that the text converts is not
    // enough; the upper limit has to catch it.
    QTest::newRow("bit rate infinite") << row("Bit rate", "inf") << C::BitRate
                                       << "Row 2, Bit rate: \"inf\" is not a number of kbps from 0 to 204800";
    // The bit rate is given so that the row needs no lookup and the unnamed scene is the one thing
    // wrong with it.
    QTest::newRow("scene without its scene") << row("Rate mode,Bit rate", "scene,1000") << C::Scene
                                             << "Row 2, Scene: a scene-rated group must name its scene";
    QTest::newRow("unknown switch") << row("Switch", "Core-B") << C::Switch
                                    << "Row 2, Switch: the site has no switch \"Core-B\"";
    QTest::newRow("unknown recorder") << row("Recorder", "NVR 2") << C::Recorder
                                      << "Row 2, Recorder: the site has no recorder \"NVR 2\"";
    QTest::newRow("PoE class 9") << row("PoE class", "9") << C::PoeClass
                                 << "Row 2, PoE class: \"9\" is not a whole number from 0 to 8";
    QTest::newRow("PoE class of a DVR") << row("Device type,PoE class", "DVR,3") << C::PoeClass
                                        << "Row 2, PoE class: only a group of IP cameras has a PoE class";
    QTest::newRow("recording mode") << row("Recording mode", "motion") << C::RecordingMode
                                    << "Row 2, Recording mode: \"motion\" is not continuous or events";
    QTest::newRow("event share 0") << row("Event share", "0") << C::EventShare
                                   << "Row 2, Event share: 0 is not between 1 and 100";
    // The percent sign is taken off before the range check, so the message shows the bare number
    // 101.
    QTest::newRow("event share 101 %") << row("Event share", "101%") << C::EventShare
                                       << "Row 2, Event share: 101 is not between 1 and 100";
    QTest::newRow("recorded streams above the streams") << row("Streams,Recorded streams", "2,3") << C::RecordedStreams
                                                        << "Row 2, Recorded streams: 3 is not between 1 and the group's 2 streams";
    // The row gives no number of streams; the 2 in the message comes from the defaults.
    QTest::newRow("recorded streams 0") << row("Recorded streams", "0") << C::RecordedStreams
                                        << "Row 2, Recorded streams: 0 is not between 1 and the group's 2 streams";
    QTest::newRow("retention 0") << row("Retention", "0") << C::Retention
                                 << "Row 2, Retention: \"0\" is not site or a whole number of days from 1 to 3650";
    QTest::newRow("retention 3651") << row("Retention", "3651") << C::Retention
                                    << "Row 2, Retention: \"3651\" is not site or a whole number of days from 1 to 3650";
    QTest::newRow("retention word") << row("Retention", "forever") << C::Retention
                                    << "Row 2, Retention: \"forever\" is not site or a whole number of days from 1 to 3650";
}

void TestCameraSchedule::refusals()
{
    QFETCH(QByteArray, csv);
    QFETCH(ScheduleColumn, column);
    QFETCH(QString, message);

    const ScheduleConversion conversion = convertedText(csv);
    // A refused row gives no group at all, not one with the offending value replaced by a default.
    QVERIFY(conversion.groups.isEmpty());
    QCOMPARE(conversion.refusals.size(), 1);
    const ScheduleRefusal& refusal = conversion.refusals.first();
    QCOMPARE(refusal.message, message);
    QCOMPARE(refusal.rowNumber, 2);
    QCOMPARE(refusal.column, column);
    // The message is the row and column followed by the bare problem, so a view that shows those
    // two in columns of their own can use the problem alone.
    QVERIFY(message.endsWith(refusal.problem));
}

// Rows are counted as the spreadsheet counts them: from the input's first row,
// empty ones included, and a quoted line break inside one.
void TestCameraSchedule::rowNumbersCountEveryRow()
{
    // Row 1 is blank, row 2 the header, row 3 holds A, rows 4 and 5 are empty, row 6 is the name
    // with a line break and row 7 holds C. The six D rows are 8 to 13, and E is row 14.
    QByteArray csv = "\r\nName,Channels\r\nA,1\r\n\r\n,\r\n\"B\nb\",2\r\nC,0\r\n";
    csv += repeated("D,1\r\n", 6);
    csv += "E,513\r\n";
    const ScheduleConversion conversion = convertedText(csv);
    // The first refusal is that of the name with the line break. Its text is checked in another
    // test, so it is left out here and just its row number is compared below.
    QCOMPARE(refusalMessages(conversion).mid(1),
             QStringList({QStringLiteral("Row 7, Channels: 0 is not between 1 and 512"),
                          QStringLiteral("Row 14, Channels: 513 is not between 1 and 512")}));
    QCOMPARE(conversion.refusals.first().rowNumber, 6);
    // A and the six D rows are converted; B, C and E are refused.
    QCOMPARE(conversion.groups.size(), 7);
    QCOMPARE(conversion.groups.first().rowNumber, 3);
    QCOMPARE(conversion.groups.last().rowNumber, 13);
}

void TestCameraSchedule::emptyRowsAreSkipped()
{
    // Rows 2 to 4 hold separators, spaces or nothing, and the last row holds two quoted empty
    // cells. All of these count as empty and are passed over without a refusal, which leaves the
    // group in row 5.
    const ScheduleConversion conversion = convertedText("Name;Channels\n;\n  ;  \n\nGate;2\n\"\";\"\"\n");
    QVERIFY(conversion.refusals.isEmpty());
    QCOMPARE(conversion.groups.size(), 1);
    QCOMPARE(conversion.groups.first().rowNumber, 5);
}

void TestCameraSchedule::defaultsFillMissingColumnsAndEmptyCells()
{
    // These defaults differ from the usual ones in many fields, so that a value that comes from
    // anywhere else shows up in the comparison.
    ScheduleTarget target = siteTarget();
    target.defaults.deviceType = DeviceKind::Dvr;
    target.defaults.channelName = groupChannelName(QStringLiteral("Lobby"), 9);
    target.defaults.channelGroupNumber = 9;
    target.defaults.recording = GroupRecording {RecordingMode::Events, 40, 1, 14};
    target.defaults.placement.recorderName = QStringLiteral("NVR 1");
    target.rates.fixedRate = [](const StructDeviceItem&) { return std::optional<double>(1234); };

    const ScheduleConversion conversion =
        convertedText("Channels,Name,Streams,Resolution,Device type\n3,,,,\n5,Yard,1,720P,IPC\n", target);
    QCOMPARE(conversion.groups.size(), 2);
    const ScheduleGroup& filled = conversion.groups.at(0);
    // The default channel name was built with the number 9; the user's name is taken out of it
    // again, without that number.
    QCOMPARE(filled.name, QStringLiteral("Lobby"));
    // 0 means that the row asks for no number. The defaults' own number 9 is not taken over as a
    // request.
    QCOMPARE(filled.requestedNumber, 0);
    StructDeviceItem expected = target.defaults;
    expected.channelCount = 3;
    // The bit rate is the exception among the defaults: a row without one takes the lookup's 1234,
    // not the 4096 the defaults hold.
    expected.bitRate = 1234;
    // The converter leaves the channel name and the number unset, because the final number is not
    // known until numbered() has seen the site and the earlier rows. The name and requested number
    // travel beside the group until then.
    expected.channelName.clear();
    expected.channelGroupNumber = 0;
    QCOMPARE(filled.group, expected);

    const StructDeviceItem& given = conversion.groups.at(1).group;
    QCOMPARE(given.deviceType, DeviceKind::Ipc);
    QCOMPARE(given.streamCount, 1);
    QCOMPARE(given.resolution, QStringLiteral("720P"));
    QCOMPARE(given.frameRate, target.defaults.frameRate);
    QCOMPARE(given.recording, target.defaults.recording);
    QCOMPARE(given.placement.recorderName, QStringLiteral("NVR 1"));
}

// An export writes an empty cell for no switch, recorder, PoE class or
// retention of its own: such a cell is that, not the defaults'.
void TestCameraSchedule::emptyPlacementCellsMeanNone()
{
    // The defaults set every one of these fields, so the test can tell an empty cell from a column
    // that is not there: the first clears the field, the second keeps the default.
    ScheduleTarget target = siteTarget();
    target.defaults.placement = GroupPlacement {QStringLiteral("Gate"), QStringLiteral("NVR 1"), 2};
    target.defaults.recording.retentionDays = 7;

    const StructDeviceItem empty =
        onlyGroup(convertedText("Channels,Switch,Recorder,PoE class,Retention\n1,,,,\n", target));
    QVERIFY(empty.placement.isEmpty());
    QCOMPARE(empty.recording.retentionDays, std::nullopt);

    // The word Site says outright that the group has no retention of its own. The schedule has no
    // placement columns, so the default placement stays whole.
    const StructDeviceItem site = onlyGroup(convertedText("Channels,Retention\n1,Site\n", target));
    QCOMPARE(site.recording.retentionDays, std::nullopt);
    QCOMPARE(site.placement, target.defaults.placement);

    // A group of DVRs cannot have a PoE class, so the default class is dropped for this row while
    // the default switch stays. Taking it over would give the group a value that the same import
    // refuses when a cell states it.
    const StructDeviceItem dvr = onlyGroup(convertedText("Channels,Device type\n1,DVR\n", target));
    QCOMPARE(dvr.placement.poeClass, std::nullopt);
    QCOMPARE(dvr.placement.switchName, QStringLiteral("Gate"));
}

// A default is lowered to the row's streams: the default 2 becomes 1 for a row with one stream,
// and stays 2 for a row with three. A number stated in the row is treated differently and refused
// when it is too high.
void TestCameraSchedule::defaultRecordedStreamsFitTheRow()
{
    ScheduleTarget target = siteTarget();
    target.defaults.recording.recordedStreams = 2;
    QCOMPARE(onlyGroup(convertedText("Channels,Streams\n1,1\n", target)).recording.recordedStreams, 1);
    QCOMPARE(onlyGroup(convertedText("Channels,Streams\n1,3\n", target)).recording.recordedStreams, 2);
}

void TestCameraSchedule::networkNamesMatchRegardlessOfCase()
{
    const StructDeviceItem placed =
        onlyGroup(convertedText("Channels,Switch,Recorder,PoE class\n1,core-a,nvr 1,4\n"));
    // The group carries the site's own spelling of the names, not the one typed in the schedule.
    QCOMPARE(placed.placement, (GroupPlacement {QStringLiteral("Core-A"), QStringLiteral("NVR 1"), 4}));
}

void TestCameraSchedule::valueWordsOfBothLanguages()
{
    // The words of a cell are recognised whatever the language of the header: the second row has
    // English words under Chinese headers. The event share reads the same with and without a
    // percent sign, and the empty scene is no fault in a fixed-rate row.
    const ScheduleConversion conversion = convertedText(
        "通道数,设备类型,码率模式,场景,码率,录像方式,事件占比,保存天数\n"
        "1,dvr,场景,走廊,100,事件,30%,站点\n"
        "1,Ipc,FIXED,,100,Continuous,30,12\n");
    QVERIFY2(conversion.refusals.isEmpty(), qPrintable(refusalMessages(conversion).join('\n')));
    const StructDeviceItem chinese = conversion.groups.at(0).group;
    QCOMPARE(chinese.deviceType, DeviceKind::Dvr);
    QCOMPARE(chinese.rateMode, RateMode::Scene);
    QCOMPARE(chinese.scenceName, QStringLiteral("走廊"));
    // The defaults have a frame rate of 25, which a scene-rated row does not take over.
    QCOMPARE(chinese.frameRate, QString());
    // The recorded streams have no column here and come from the defaults. The word for site in
    // the last column means no retention of its own.
    QCOMPARE(chinese.recording, (GroupRecording {RecordingMode::Events, 30, 1, std::nullopt}));
    const StructDeviceItem english = conversion.groups.at(1).group;
    QCOMPARE(english.deviceType, DeviceKind::Ipc);
    QCOMPARE(english.rateMode, RateMode::Fixed);
    QCOMPARE(english.recording.mode, RecordingMode::Continuous);
    QCOMPARE(english.recording.retentionDays, 12);
}

void TestCameraSchedule::rowWithoutBitRateTakesTheLookup_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("withLookups");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("fixed") << QByteArray("Channels,Resolution\n1,720P\n") << true << 720.0 << QString();
    // No resolution is given, so the default 1080P(1920x1080) goes into the lookup, which answers
    // 1080. An empty cell is treated like a column that is not there.
    QTest::newRow("fixed, empty cell") << QByteArray("Channels,Bit rate\n1,\n") << true << 1080.0 << QString();
    QTest::newRow("scene") << QByteArray("Channels,Rate mode,Scene\n1,scene,Office\n") << true << 7.0 << QString();
    QTest::newRow("a given rate wins") << QByteArray("Channels,Bit rate\n1,99\n") << true << 99.0 << QString();
    // The rate of 0 in the rows with a refusal is a filler; the test does not compare it.
    QTest::newRow("the tables have no rate")
        << QByteArray("Channels,Resolution\n1,8K\n") << true << 0.0
        << "Row 2, Bit rate: the bit-rate tables give no rate for this device type, resolution, encoding and frame rate; "
           "give a bit rate";
    QTest::newRow("the scene table has no rate")
        << QByteArray("Channels,Rate mode,Scene\n1,scene,Street\n") << true << 0.0
        << "Row 2, Bit rate: the scene table recommends no rate for this scene, encoding and resolution; give a bit rate";
    QTest::newRow("no lookups") << QByteArray("Channels\n1\n") << false << 0.0
                                << "Row 2, Bit rate: the bit-rate tables give no rate for this device type, "
                                   "resolution, encoding and frame rate; give a bit rate";
}

void TestCameraSchedule::rowWithoutBitRateTakesTheLookup()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, withLookups);
    QFETCH(double, rate);
    QFETCH(QString, refusal);

    ScheduleTarget target = siteTarget();
    // A default-constructed ScheduleRates has no lookups set. The converter must cope with that
    // and refuse the row as it does when the tables have no rate.
    target.rates = ScheduleRates();
    if (withLookups) {
        target.rates.fixedRate = [](const StructDeviceItem& group) -> std::optional<double> {
            if (group.resolution == QLatin1String("8K"))
                return std::nullopt;
            // Reads the rate from the text before the P, so 720P(anything) gives 720. The answer
            // depends on the resolution, which proves that the lookup is handed the row's values
            // and not just the defaults.
            return group.resolution.left(group.resolution.indexOf('P')).toDouble();
        };
        target.rates.sceneRate = [](const StructDeviceItem& group) -> std::optional<double> {
            if (group.scenceName != QLatin1String("Office"))
                return std::nullopt;
            return 7;
        };
    }
    const ScheduleConversion conversion = convertedText(csv, target);
    // An expected refusal that is empty means none at all, since joining no messages gives an
    // empty string too.
    QCOMPARE(refusalMessages(conversion).join('\n'), refusal);
    if (refusal.isEmpty())
        QCOMPARE(onlyGroup(conversion).bitRate, rate);
}

void TestCameraSchedule::tableRatesAreTheEditors()
{
    DataFolder folder;
    // The files have to be in the folder before the DeviceConfigTables are made further down. The
    // IPC and DVR files give different rates for the same resolution, so a mix-up of the two
    // shows.
    fixture::writeXmlFiles(folder);
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "1080P(1920x1080),4096\n");
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), "1080P(1920x1080),1024\n");
    folder.write(QStringLiteral("Scene.csv"), fixture::sceneCsv("Office,H.265,1080P(1920x1080),1856,a.png\n"));
    const ScheduleRates rates = CameraSchedule::tableRates(std::make_shared<const DeviceConfigTables>(), PAL);

    StructDeviceItem group = editorDefaults();
    group.frameRate = QStringLiteral("15");
    // The table's 4096 is scaled to the frame rate: 4096 times 15 / 25 is 2457.6, and the rate is
    // its whole part.
    QCOMPARE(rates.fixedRate(group), std::optional<double>(2457));
    group.deviceType = DeviceKind::Dvr;
    // DVR rates do not shrink in proportion: 1024 times 15 / 25 would be 614.4, but 696 is
    // expected. The two device types must not share one formula.
    QCOMPARE(rates.fixedRate(group), std::optional<double>(696));
    group.frameRate = QStringLiteral("60");
    // With PAL a frame rate of 60 has no rate, and neither has a resolution that the table does
    // not list. Both give no value instead of a rate of 0.
    QCOMPARE(rates.fixedRate(group), std::nullopt);
    group.frameRate = QStringLiteral("25");
    group.resolution = QStringLiteral("720P");
    QCOMPARE(rates.fixedRate(group), std::nullopt);

    group.rateMode = RateMode::Scene;
    group.scenceName = QStringLiteral("Office");
    group.encodingType = QStringLiteral("H.265");
    group.resolution = QStringLiteral("1080P(1920x1080)");
    // A scene's rate is found by scene, encoding and resolution together. The file has this scene
    // for H.265 alone, so changing the encoding to H.264 below leaves no match.
    QCOMPARE(rates.sceneRate(group), std::optional<double>(1856));
    group.encodingType = QStringLiteral("H.264");
    QCOMPARE(rates.sceneRate(group), std::nullopt);
}

void TestCameraSchedule::numbering_data()
{
    QTest::addColumn<QList<int>>("siteNumbers");
    QTest::addColumn<QList<int>>("requested");
    QTest::addColumn<QList<int>>("numbers");

    // Rows are numbered in order. A free number is kept as asked; 0 or a taken number gets the
    // lowest free one. With 1, 2 and 4 on the site, a row asking for 2 gets 3, and the next one
    // asking for 4 gets 5.
    QTest::newRow("free numbers are kept") << QList<int>({1, 2}) << QList<int>({5, 3}) << QList<int>({5, 3});
    QTest::newRow("no number: lowest free") << QList<int>({1, 3}) << QList<int>({0, 0, 0}) << QList<int>({2, 4, 5});
    QTest::newRow("taken by the site") << QList<int>({1, 2, 4}) << QList<int>({2, 4}) << QList<int>({3, 5});
    // The first row gets the 7 it asks for. The others find it taken and get 1 and 2, the lowest
    // free numbers, not 8 and 9.
    QTest::newRow("taken by an earlier row") << QList<int>() << QList<int>({7, 7, 7}) << QList<int>({7, 1, 2});
    // The first row asks for nothing and gets 1. The second asks for that same 1, finds it taken
    // and gets 2: numbers are given without looking ahead.
    QTest::newRow("a later row's number is not kept free")
        << QList<int>() << QList<int>({0, 1}) << QList<int>({1, 2});
    QTest::newRow("empty site") << QList<int>() << QList<int>({0, 100000}) << QList<int>({1, 100000});
}

void TestCameraSchedule::numbering()
{
    QFETCH(QList<int>, siteNumbers);
    QFETCH(QList<int>, requested);
    QFETCH(QList<int>, numbers);

    QVector<StructDeviceItem> site;
    for (int number : siteNumbers)
        site << group(number, QStringLiteral("Old"));
    QVector<ScheduleGroup> imported;
    // The 2 is the row number, which has no influence on the numbering; the second value is the
    // number the row asks for.
    for (int number : requested)
        imported << ScheduleGroup {2, number, QStringLiteral("New"), editorDefaults()};
    const QVector<StructDeviceItem> groups = CameraSchedule::numbered(site, imported);
    QList<int> given;
    for (const StructDeviceItem& each : groups) {
        given << each.channelGroupNumber;
        // The channel name must be built with the number the group finally gets, not the one its
        // row asked for.
        QCOMPARE(each.channelName, groupChannelName(QStringLiteral("New"), each.channelGroupNumber));
        QCOMPARE(groupUserName(each), QStringLiteral("New"));
    }
    QCOMPARE(given, numbers);
}

// 100000 rows that all ask for a taken number, on a site whose numbers fill
// the start: quadratic work would take minutes.
void TestCameraSchedule::numberingManyRowsIsLinear()
{
    QVector<StructDeviceItem> site;
    for (int number = 1; number <= 50000; ++number)
        site << group(number, QStringLiteral("Old"));
    // The site already has 50000 groups, so this makes the 50000 rows that fill it up to the
    // limit. They all ask for number 1 and so have to be given 50001 to 100000.
    const QVector<ScheduleGroup> imported(SiteLimits::kMostGroups - site.size(),
                                          ScheduleGroup {2, 1, QStringLiteral("New"), editorDefaults()});
    QElapsedTimer timer;
    timer.start();
    const QVector<StructDeviceItem> groups = CameraSchedule::numbered(site, imported);
    // The limit of five seconds is generous, so that a slow machine does not fail. Searching from
    // 1 again for each row would take more than 2.5 billion steps.
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(groups.first().channelGroupNumber, 50001);
    QCOMPARE(groups.last().channelGroupNumber, SiteLimits::kMostGroups);
}

void TestCameraSchedule::roomProblem()
{
    // 99990 and 10 make exactly the limit of 100000, which is still allowed.
    QCOMPARE(CameraSchedule::roomProblem(99990, 10), QString());
    QCOMPARE(CameraSchedule::roomProblem(99990, 11),
             QStringLiteral("The site holds 99990 groups and the schedule adds 11; a site holds at most 100000 groups."));
}

void TestCameraSchedule::formulaGuardIsTakenOffOnImport()
{
    // One leading apostrophe is taken off before a cell is read, in any column: '4 is read as 4
    // channels. Just one goes, so ''twice becomes 'twice, which is what lets a name with an
    // apostrophe of its own survive an export.
    const ScheduleConversion conversion =
        convertedText("Name,Channels,Encoding\n'=SUM(A1),'4,'+H.264\n''twice,1,'@x\n");
    QCOMPARE(conversion.groups.size(), 2);
    QCOMPARE(conversion.groups.at(0).name, QStringLiteral("=SUM(A1)"));
    QCOMPARE(conversion.groups.at(0).group.channelCount, 4);
    QCOMPARE(conversion.groups.at(0).group.encodingType, QStringLiteral("+H.264"));
    QCOMPARE(conversion.groups.at(1).name, QStringLiteral("'twice"));
    QCOMPARE(conversion.groups.at(1).group.encodingType, QStringLiteral("@x"));
}

void TestCameraSchedule::exportBytes()
{
    StructDeviceItem gate = group(3, QStringLiteral("Gate"));
    gate.bitRate = 2048.5;
    gate.placement = GroupPlacement {QStringLiteral("Core-A"), QStringLiteral("NVR 1"), 4};
    gate.recording = GroupRecording {RecordingMode::Events, 35, 2, 90};
    StructDeviceItem lobby = group(1, QStringLiteral("Lobby"));
    lobby.rateMode = RateMode::Scene;
    lobby.scenceName = QStringLiteral("Corridor");
    lobby.frameRate.clear();
    lobby.bitRate = 0.1;

    // The groups are written in the order given, not sorted by number. The name goes out without
    // the number that the channel name carries, and fields that are not set give empty cells. The
    // event share is written even for continuous recording.
    const QByteArray written = CameraSchedule::write({gate, lobby}, ScheduleLanguage::English);
    QCOMPARE(written,
             QByteArray("\xef\xbb\xbf"
                        "Number,Name,Device type,Channels,Streams,Rate mode,Resolution,Frame rate,Encoding,"
                        "Bit rate (kbps),Scene,Switch,Recorder,PoE class,Recording mode,Event share (%),"
                        "Recorded streams,Retention (days)\r\n"
                        "3,Gate,IPC,4,2,fixed,1080P(1920x1080),25,H.264,2048.5,,Core-A,NVR 1,4,events,35,2,90\r\n"
                        "1,Lobby,IPC,4,2,scene,1080P(1920x1080),,H.264,0.1,Corridor,,,,continuous,20,1,\r\n"));
    // An export without groups still has its header row, so it can serve as an empty form.
    QCOMPARE(CameraSchedule::write({}, ScheduleLanguage::English).count("\r\n"), 1);
    // Every line feed has to be part of a CR LF pair, or the line ends would be mixed.
    QVERIFY(!written.contains("\n\n") && written.count('\n') == written.count("\r\n"));
}

void TestCameraSchedule::exportGuardsFormulas()
{
    QVector<StructDeviceItem> groups;
    for (const QString& name : {"=1+1", "+1", "-1", "@cmd", "'a", "a=b"})
        groups << group(groups.size() + 1, name);
    // The split leaves the header at index 0, so the groups start at 1. Cutting at commas finds
    // the name because none of these names holds a comma or a quote.
    const QList<QByteArray> lines = CameraSchedule::write(groups, ScheduleLanguage::English).split('\n');
    QStringList names;
    for (int line = 1; line <= groups.size(); ++line)
        names << QString::fromUtf8(lines.at(line).split(',').at(1));
    // Just the first character matters: a=b stays as it is. A leading apostrophe is doubled
    // because the import takes one off.
    QCOMPARE(names, QStringList({"'=1+1", "'+1", "'-1", "'@cmd", "''a", "a=b"}));
}

void TestCameraSchedule::exportQuotesOnlyWhereNeeded()
{
    // Separators, quotes, line breaks and spaces at the edge need quotes; Chinese text and empty
    // fields do not.
    QCOMPARE(CsvText::line({"plain", "a,b", "say \"hi\"", "two\nlines", " edge", "中文", ""}),
             QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" edge\",中文,\r\n"));
    // It is the separator in use that counts: with semicolons the field a,b stays bare and a;b is
    // quoted.
    QCOMPARE(CsvText::line({"a;b", "a,b"}, ';'), QByteArray("\"a;b\";a,b\r\n"));
}

void TestCameraSchedule::chineseExport()
{
    StructDeviceItem scene = group(2, QStringLiteral("大门"));
    scene.rateMode = RateMode::Scene;
    scene.scenceName = QStringLiteral("走廊");
    scene.recording.mode = RecordingMode::Events;
    const QByteArray written = CameraSchedule::write({scene}, ScheduleLanguage::Chinese);
    QVERIFY(written.startsWith("\xef\xbb\xbf"));
    // The mark at the start is three bytes long and has to be cut off before decoding, or the
    // first header would not compare equal.
    const QStringList lines = QString::fromUtf8(written.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), QStringLiteral("编号,名称,设备类型,通道数,码流数,码率模式,分辨率,帧率,编码,码率(kbps),场景,"
                                           "交换机,录像机,PoE等级,录像方式,事件占比(%),录像码流数,保存天数"));
    // This group still has the default frame rate of 25, but its cell is empty, because a
    // scene-rated group is written without one.
    QCOMPARE(lines.at(1), QStringLiteral("2,大门,IPC,4,2,场景,1080P(1920x1080),,H.264,4096,走廊,,,,事件,20,1,"));
    QCOMPARE(onlyGroup(convertedText(written)).scenceName, QStringLiteral("走廊"));
}

void TestCameraSchedule::languageFromCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::optional<ScheduleLanguage>>("language");

    // The part before the underscore or hyphen decides, regardless of case. Any other language
    // gives no value, so the caller has to choose what to use then.
    QTest::newRow("en") << "en" << std::optional<ScheduleLanguage>(ScheduleLanguage::English);
    QTest::newRow("zh") << "zh" << std::optional<ScheduleLanguage>(ScheduleLanguage::Chinese);
    QTest::newRow("zh_CN") << "zh_CN" << std::optional<ScheduleLanguage>(ScheduleLanguage::Chinese);
    QTest::newRow("EN-gb") << "EN-gb" << std::optional<ScheduleLanguage>(ScheduleLanguage::English);
    QTest::newRow("de") << "de" << std::optional<ScheduleLanguage>();
    QTest::newRow("empty") << "" << std::optional<ScheduleLanguage>();
}

void TestCameraSchedule::languageFromCode()
{
    QFETCH(QString, code);
    QFETCH(std::optional<ScheduleLanguage>, language);

    QCOMPARE(CameraSchedule::languageFromCode(code), language);
}

void TestCameraSchedule::roundTrip_data()
{
    QTest::addColumn<ScheduleLanguage>("language");

    QTest::newRow("English") << ScheduleLanguage::English;
    QTest::newRow("Chinese") << ScheduleLanguage::Chinese;
}

void TestCameraSchedule::roundTrip()
{
    QFETCH(ScheduleLanguage, language);

    const QVector<StructDeviceItem> groups = variedGroups();
    // The defaults are set to values that differ from many of the groups. An empty cell that was
    // wrongly filled from the defaults, such as a switch or a retention, would then make the
    // comparison fail.
    ScheduleTarget target = siteTarget();
    target.defaults.placement = GroupPlacement {QStringLiteral("Gate"), QStringLiteral("NVR 1"), 1};
    target.defaults.recording = GroupRecording {RecordingMode::Events, 50, 2, 5};
    target.defaults.deviceType = DeviceKind::Dvr;
    const ScheduleConversion conversion = convertedText(CameraSchedule::write(groups, language), target);
    QVERIFY2(conversion.refusals.isEmpty(), qPrintable(refusalMessages(conversion).join('\n')));
    // The groups have distinct numbers and the site is empty, so each gets the number it asks for,
    // and numbered() builds the channel names again. That makes whole groups comparable.
    QCOMPARE(CameraSchedule::numbered({}, conversion.groups), groups);
}

void TestCameraSchedule::savedFileReadsBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("schedule.csv"));
    QString error;
    QVERIFY(CameraSchedule::save(path, variedGroups(), ScheduleLanguage::English, error));
    const CsvTable table = CameraSchedule::readFile(path);
    QVERIFY2(table.isRead(), qPrintable(table.error));
    QCOMPARE(CameraSchedule::numbered({}, converted(table).groups), variedGroups());

    // The folder of this path does not exist. save() must then return false and fill in the error,
    // not create the folder.
    QVERIFY(!CameraSchedule::save(folder.filePath(QStringLiteral("missing/schedule.csv")), {}, ScheduleLanguage::English,
                                  error));
    QVERIFY(error.startsWith(QStringLiteral("The camera schedule could not be saved to ")));
}

void TestCameraSchedule::readFileRefusesWhatIsNoFile()
{
    QTemporaryDir folder;
    // The path of a folder and that of a file that does not exist both have to give an error on
    // the table, with the same opening words.
    QVERIFY(CameraSchedule::readFile(folder.path()).error.startsWith(QStringLiteral("The schedule cannot be read: ")));
    QVERIFY(CameraSchedule::readFile(folder.filePath(QStringLiteral("none.csv")))
                .error.startsWith(QStringLiteral("The schedule cannot be read: ")));
    QFile large(folder.filePath(QStringLiteral("large.csv")));
    // Setting the size makes a file one byte over the limit without writing its content. It is
    // closed before the read, so that nothing is held back by this handle.
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(CsvText::kLargestBytes + 1));
    large.close();
    QCOMPARE(CameraSchedule::readFile(large.fileName()).error, QStringLiteral("The schedule is larger than 16 MiB."));
}

// The example beside the site files is their network example exported, and it
// imports into that site's network as the same groups.
void TestCameraSchedule::exampleIsTheExampleSitesExport()
{
    const QString examples = QStringLiteral(BWC_SOURCE_DIR "/docs/examples/");
    QFile siteFile(examples + QStringLiteral("Harbour depot network.kbsite"));
    QVERIFY(siteFile.open(QIODevice::ReadOnly));
    const SiteFile::Reading reading = SiteFile::read(siteFile.readAll(), EncodingSettings());
    QVERIFY2(reading.isRead(), qPrintable(reading.error));
    const Site& site = *reading.site;
    QFile schedule(examples + QStringLiteral("Harbour depot network.csv"));
    QVERIFY(schedule.open(QIODevice::ReadOnly));
    const QByteArray bytes = schedule.readAll();
    // The comparison is byte for byte, so the example has to keep its mark and its CR LF line ends
    // in the source tree. A change of the export format or of the example site means that this
    // file must be exported again.
    QCOMPARE(bytes, CameraSchedule::write(site.groups, ScheduleLanguage::English));

    // No lookups are set. A row without a bit rate would be refused, so this also proves that the
    // export gives one for each group.
    ScheduleTarget target;
    target.defaults = editorDefaults();
    target.switches = site.switches;
    target.recorders = site.recorders;
    const ScheduleConversion conversion = convertedText(bytes, target);
    QVERIFY2(conversion.refusals.isEmpty(), qPrintable(refusalMessages(conversion).join('\n')));
    QCOMPARE(CameraSchedule::numbered({}, conversion.groups), site.groups);
}

// The format's page lists, in its tables, every header and word a reader
// takes and exactly the headers an export writes.
void TestCameraSchedule::docsListEveryWord()
{
    const QString docs = docsText();
    QVERIFY(!docs.isEmpty());
    QSet<QString> cells;
    // Captures the text between two backticks, which is how the page marks the words that can be
    // typed.
    const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    for (const QString& line : docs.split('\n')) {
        // Just the lines of tables count; a word that is mentioned in the running text alone would
        // not satisfy the test.
        if (!line.startsWith('|'))
            continue;
        for (auto match = code.globalMatch(line); match.hasNext();)
            cells.insert(match.next().captured(1));
    }
    // The check goes one way: a word that the code knows must be on the page, while a word on the
    // page that the code does not know goes unnoticed.
    for (ScheduleColumn column : CameraSchedule::columns()) {
        for (const QString& word : CameraSchedule::headerWords(column) + CameraSchedule::valueWords(column))
            QVERIFY2(cells.contains(word), qPrintable(word));
    }
    // An export without groups is the mark, the header and a line end. Cutting off three bytes and
    // trimming leaves the header line, which the page has to show in one piece.
    const QString header = QString::fromUtf8(CameraSchedule::write({}, ScheduleLanguage::English).mid(3)).trimmed();
    QVERIFY2(docs.contains(header), qPrintable(header));
}

// Starts the tests with a QCoreApplication, so they run without a display. The include below is
// needed because the class with Q_OBJECT is defined in a source file, and its generated code has
// to be compiled together with it.
QTEST_GUILESS_MAIN(TestCameraSchedule)

#include "tst_cameraschedule.moc"
