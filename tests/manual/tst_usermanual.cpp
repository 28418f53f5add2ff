/*
 * Checks the finished English and Chinese PDF manuals by running poppler's command-line tools on
 * them and searching their output; the picture and bookmark tests also read Markdown, image and
 * PDF files directly. Most data functions supply a language code, which the path helpers turn into
 * a PDF or source path. A failed tool or unreadable source yields an empty result instead of
 * stopping the test, so many tests first demand a minimum of text, pages or entries before they
 * compare anything. The tests share no state and can run in any order, but the PDFs and pictures
 * must already be built.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

// The staged user manuals: what a reader who searches or copies the text gets,
// the quick start at the front, and the pictures the build takes of the program.
class TestUserManual : public QObject
{
    Q_OBJECT

private slots:
    void textLayerHoldsTheWords_data();
    void textLayerHoldsTheWords();
    void textLayerHasNoRadicalLookAlikes_data();
    void textLayerHasNoRadicalLookAlikes();
    void quickStartHasThePageAfterTheContents_data();
    void quickStartHasThePageAfterTheContents();
    void everyPictureOfTheSourceIsEmbedded_data();
    void everyPictureOfTheSourceIsEmbedded();
    void picturesShowTheManualsLanguage_data();
    void picturesShowTheManualsLanguage();
    void chaptersStartWhereTheContentsSay_data();
    void chaptersStartWhereTheContentsSay();
    void noLineIsInTheTextLayerTwice_data();
    void noLineIsInTheTextLayerTwice();
    void chaptersAreBookmarks_data();
    void chaptersAreBookmarks();
};

namespace {
// File name without the language suffix and the extension, both of which stagedManual adds.
const QString kManualName = QStringLiteral("User Manual of Kestrow Bandwidth Calculator_V2.0_20160120");

// Only "zh" gets a suffix; another code yields the path of the English PDF. BWC_STAGE_DIR has to
// be defined as a string literal, because it is joined with "/" at compile time.
QString stagedManual(const QString& language)
{
    const QString suffix = language == QLatin1String("zh") ? QStringLiteral("_zh") : QString();
    return QStringLiteral(BWC_STAGE_DIR "/") + kManualName + suffix + QStringLiteral(".pdf");
}

// Unlike the PDFs, both sources carry their language code, so "en" gives UserManual_en.md.
QString manualSource(const QString& language)
{
    return QStringLiteral(BWC_SOURCE_DIR "/resources/manual/UserManual_%1.md").arg(language);
}

// Output of a poppler tool; an empty text when the tool failed, with the reason logged.
QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot start, runs longer than 60 seconds, crashes or returns a nonzero code
    // takes the same path. The order matters: the exit status and code mean something only once
    // the process has finished.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed (%s); it comes with poppler-utils: %s", qPrintable(tool), qPrintable(process.errorString()),
                 process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages count from 1. With firstPage left at 0 the whole document is read and lastPage is ignored,
// so a caller who wants one page passes its number twice.
QString pdfText(const QString& pdf, int firstPage = 0, int lastPage = 0)
{
    QStringList arguments { QStringLiteral("-enc"), QStringLiteral("UTF-8") };
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage) << QStringLiteral("-l") << QString::number(lastPage);
    // The closing "-" makes pdftotext write to standard output, where popplerOutput picks the text
    // up, instead of into a file beside the PDF.
    return popplerOutput(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
}

// pdfimages -list: two heading lines, then one line per use of an image or soft
// mask on a page, with the image's PDF object number in the eleventh column.
int embeddedImages(const QString& pdf)
{
    const QStringList lines = popplerOutput(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf })
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Collecting object numbers in a set counts an image once however many pages use it: rows with
    // the objects 12, 12 and 15 give 2. Soft mask rows are passed over, since a transparent
    // picture brings one along. Empty output leaves no rows after mid(2) and gives 0.
    QSet<QString> images;
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.value(2) == QLatin1String("image"))
            images.insert(columns.value(10));
    }
    return images.size();
}

// Gives the picture targets in source order. A picture named twice is listed twice, and an
// unreadable file gives an empty list.
QStringList picturesNamedIn(const QString& markdownPath)
{
    QFile file(markdownPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString markdown = QString::fromUtf8(file.readAll());
    QStringList names;
    // From ![Main window](main.png) this captures main.png. The leading exclamation mark keeps
    // ordinary links out, and a target that contains a blank does not match.
    QRegularExpressionMatchIterator match = QRegularExpression(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))")).globalMatch(markdown);
    while (match.hasNext())
        names << match.next().captured(1);
    return names;
}

// Words may be broken across lines, and Chinese lines break anywhere.
QString withoutBlanks(const QString& text)
{
    // Both sides of a comparison have to go through here, as a phrase that keeps its blanks is not
    // found in compacted text. The pattern also removes the form feeds that pdftotext puts between
    // pages.
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    return compact;
}

// These characters look like ordinary ideographs but have other codes: U+2F64 is drawn like
// U+7528, the first character of the Chinese manual's title, yet a search for one need not find
// the other. All three blocks lie outside the surrogate range, so testing one QChar at a time is
// enough.
bool isRadicalLookAlike(QChar c)
{
    const ushort code = c.unicode();
    const bool kangxiRadical = code >= 0x2F00 && code <= 0x2FDF;
    const bool radicalSupplement = code >= 0x2E80 && code <= 0x2EFF;
    const bool compatibilityIdeograph = code >= 0xF900 && code <= 0xFAFF;
    return kangxiRadical || radicalSupplement || compatibilityIdeograph;
}

// Gives 0 when pdfinfo fails or prints no page line.
int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(popplerOutput(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// Lines come back in their order, trimmed and without the blank ones. Trimming also takes off a
// form feed, which would otherwise stick to a line and spoil an exact comparison.
QStringList linesOf(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

// The cells of the heading rows of the manual's tables: a table that runs on
// to the next page repeats its heading row there, to be read there too.
QSet<QString> tableHeadings(const QString& markdownPath)
{
    QFile file(markdownPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QSet<QString> cells;
    for (int index = 0; index + 1 < lines.size(); ++index) {
        if (!lines.at(index).startsWith(QLatin1Char('|')) || !lines.at(index + 1).startsWith(QStringLiteral("|---")))
            continue;
        for (QString cell : lines.at(index).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            cells << cell.remove(QStringLiteral("**")).trimmed();
    }
    return cells;
}

void addLanguageRows()
{
    // The column name has to equal the variable name in QFETCH, which looks the value up by it.
    QTest::addColumn<QString>("language");
    QTest::newRow("English manual") << "en";
    QTest::newRow("Chinese manual") << "zh";
}
} // namespace

void TestUserManual::textLayerHoldsTheWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");

    // Digits, words with fi (a ligature in the fonts) and common Chinese words.
    QTest::newRow("English manual") << "en"
                                    << QStringList { "User Manual", "Quick start", "No setting fits this link.", "version 3.0.0.1",
                                                     "204800", "90.3", "find the encoding settings" };
    QTest::newRow("Chinese manual") << "zh" << QStringList { "用户手册", "快速入门", "带宽", "通道", "码率", "编码", "场景",
                                                             "添加设备", "204800", "90.3" };
}

void TestUserManual::textLayerHoldsTheWords()
{
    QFETCH(QString, language);
    QFETCH(QStringList, words);

    // "find the encoding settings" is searched as "findtheencodingsettings", so a line break
    // within the phrase does no harm. In return, this test does not notice blanks that are missing
    // from the text layer.
    const QString text = withoutBlanks(pdfText(stagedManual(language)));
    QVERIFY2(!text.isEmpty(), qPrintable(stagedManual(language)));
    for (const QString& word : qAsConst(words))
        QVERIFY2(text.contains(withoutBlanks(word)), qPrintable(QStringLiteral("no \"%1\" in the text layer").arg(word)));
}

void TestUserManual::textLayerHasNoRadicalLookAlikes_data()
{
    addLanguageRows();
}

void TestUserManual::textLayerHasNoRadicalLookAlikes()
{
    QFETCH(QString, language);

    const QString text = pdfText(stagedManual(language));
    QVERIFY(!text.isEmpty());
    const auto lookAlike = std::find_if(text.cbegin(), text.cend(), isRadicalLookAlike);
    if (lookAlike != text.cend()) {
        // The position serves the message, which shows up to twenty characters starting ten before
        // the find: a find at 35 is shown from 25. Near the start of the text, qMax keeps the
        // first position at 0.
        const int at = int(lookAlike - text.cbegin());
        QFAIL(qPrintable(QStringLiteral("U+%1 in \"%2\"").arg(lookAlike->unicode(), 4, 16, QLatin1Char('0')).arg(text.mid(qMax(0, at - 10), 20))));
    }
}

void TestUserManual::quickStartHasThePageAfterTheContents_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("quickStart");
    QTest::addColumn<QString>("firstChapter");

    QTest::newRow("English manual") << "en" << "Quick start" << "1 What the program is for";
    QTest::newRow("Chinese manual") << "zh" << "快速入门" << "1 程序用途";
}

// The contents on page 1 list both headings; page 2 holds the quick start alone.
void TestUserManual::quickStartHasThePageAfterTheContents()
{
    QFETCH(QString, language);
    QFETCH(QString, quickStart);
    QFETCH(QString, firstChapter);

    const QString pdf = stagedManual(language);
    // QFETCH makes local copies, so stripping them here leaves the data table unchanged.
    quickStart = withoutBlanks(quickStart);
    firstChapter = withoutBlanks(firstChapter);
    const QString contents = withoutBlanks(pdfText(pdf, 1, 1));
    QVERIFY(contents.contains(quickStart));
    QVERIFY(contents.contains(firstChapter));
    const QString secondPage = withoutBlanks(pdfText(pdf, 2, 2));
    QVERIFY2(secondPage.contains(quickStart), qPrintable(secondPage.left(200)));
    QVERIFY2(!secondPage.contains(firstChapter), "the first chapter starts on the quick start's page");
    // Together with the check before, this pins the chapter to page 3: a quick start that grew and
    // pushed it to page 4 fails here.
    QVERIFY(withoutBlanks(pdfText(pdf, 3, 3)).contains(firstChapter));
}

void TestUserManual::everyPictureOfTheSourceIsEmbedded_data()
{
    addLanguageRows();
}

void TestUserManual::everyPictureOfTheSourceIsEmbedded()
{
    QFETCH(QString, language);

    const QStringList pictures = picturesNamedIn(manualSource(language));
    // The minimum also stops a false match: an unreadable source names no pictures and a failed
    // pdfimages counts none, and 0 would equal 0.
    QVERIFY2(pictures.size() >= 4, qPrintable(pictures.join(QLatin1String(", "))));
    QCOMPARE(embeddedImages(stagedManual(language)), pictures.size());
}

void TestUserManual::picturesShowTheManualsLanguage_data()
{
    QTest::addColumn<QString>("picture");

    // The names come from the English source alone, so the Chinese pictures must have the same
    // file names in their own folder.
    for (const QString& picture : picturesNamedIn(manualSource(QStringLiteral("en"))))
        QTest::newRow(qPrintable(picture)) << picture;
}

// Every picture holds translated texts, so the two languages' pictures differ;
// equal pictures mean that the tour ignored the language of its setup file.
void TestUserManual::picturesShowTheManualsLanguage()
{
    QFETCH(QString, picture);

    const QDir pictures(QStringLiteral(BWC_MANUAL_PICTURES_DIR));
    const QImage english(pictures.filePath(QStringLiteral("en/") + picture));
    const QImage chinese(pictures.filePath(QStringLiteral("zh/") + picture));
    // Both pictures have to load before they are compared. A missing file gives a null image,
    // which differs from a loaded one and would let the next check pass.
    QVERIFY2(!english.isNull() && !chinese.isNull(), qPrintable(pictures.absolutePath()));
    QVERIFY(english != chinese);
}

void TestUserManual::chaptersStartWhereTheContentsSay_data()
{
    addLanguageRows();
}

// A heading is never left at the foot of a page without its text, and the
// contents give the page it is printed on.
void TestUserManual::chaptersStartWhereTheContentsSay()
{
    QFETCH(QString, language);

    const QString pdf = stagedManual(language);
    const int pages = pageCount(pdf);
    QVERIFY(pages > 2);
    // The entry at page - 1 holds that page's lines. Reading all pages once spares a run of
    // pdftotext for each heading and page.
    QStringList pageLines;
    for (int page = 1; page <= pages; ++page)
        pageLines << linesOf(pdfText(pdf, page, page)).join(QLatin1Char('\n'));
    // Splits a contents line at the last gap of two or more blanks before the number. "1 What the
    // program is for      3" gives the heading "1 What the program is for" and page 3; the single
    // blanks stay in the heading.
    const QRegularExpression entry(QStringLiteral("^(\\S.*?)\\s{2,}(\\d+)$"));
    int entries = 0;
    // The -layout option keeps the wide gap between heading and page number, on which the pattern
    // depends.
    for (const QString& line : linesOf(popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                                                 QStringLiteral("1"), QStringLiteral("-l"),
                                                                                 QStringLiteral("1"), pdf, QStringLiteral("-")}))) {
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch())
            continue;
        ++entries;
        const QString heading = match.captured(1);
        int printedOn = 0;
        // The search begins on page 2 because page 1 holds the contents, where every heading would
        // be found at once. It stops at the first page with a line equal to the heading, so a
        // sentence that merely mentions it does not count. A heading found nowhere leaves 0.
        for (int page = 2; page <= pages && printedOn == 0; ++page) {
            if (pageLines.at(page - 1).split(QLatin1Char('\n')).contains(heading))
                printedOn = page;
        }
        QVERIFY2(printedOn == match.captured(2).toInt(),
                 qPrintable(QStringLiteral("%1: listed on %2, printed on %3").arg(heading, match.captured(2)).arg(printedOn)));
    }
    // Without a minimum, a contents page whose lines no longer match the pattern would pass with
    // nothing checked.
    QVERIFY(entries > 10);
}

void TestUserManual::noLineIsInTheTextLayerTwice_data()
{
    addLanguageRows();
}

// A line that a page break cuts is in the text layer of one page only, so
// that a search or a copy finds it once: no text of a page lies outside its
// body, hidden by the clip, but the running title above and the page number
// below. The body lies between 75 pt (the 18 mm margin and 24 pt for the
// title) and 767 pt of the A4 page's 842 pt.
void TestUserManual::noLineIsInTheTextLayerTwice()
{
    QFETCH(QString, language);

    // The limits are one point wider than the body on each side, so a box that starts at 74.5 pt
    // still passes.
    constexpr double kBodyTop = 74.0;
    constexpr double kBodyBottom = 768.0;
    const QString pdf = stagedManual(language);
    // A line element spreads its words over several lines of output, so the dot has to match line
    // breaks too. The lazy group ends at the first closing tag and keeps neighbouring lines apart.
    const QRegularExpression lineBox(QStringLiteral("<line xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" "
                                                    "yMax=\"([^\"]*)\">(.*?)</line>"),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression word(QStringLiteral(">([^<]*)</word>"));
    const QRegularExpression pageNumber(QStringLiteral("^\\d+ / \\d+$"));
    for (int page = 2; page <= pageCount(pdf); ++page) {
        const QString boxes = popplerOutput(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-bbox-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
        QVector<QPair<QRectF, QString>> lines;
        QRegularExpressionMatchIterator match = lineBox.globalMatch(boxes);
        while (match.hasNext()) {
            const QRegularExpressionMatch line = match.next();
            QStringList words;
            QRegularExpressionMatchIterator each = word.globalMatch(line.captured(3));
            while (each.hasNext())
                words << each.next().captured(1);
            const double top = line.captured(1).toDouble();
            // Only the vertical extent counts; left edge and width are fillers. With yMin 80 and
            // yMax 92 the height is 12 and bottom() gives 92 again.
            lines.append({QRectF(0, top, 1, line.captured(2).toDouble() - top), words.join(QLatin1Char(' '))});
        }
        // Title, page number and at least one line of body. This also guarantees that min_element
        // finds an element that can be dereferenced below.
        QVERIFY(lines.size() > 2);
        // The running title stands highest on the page.
        const auto title = std::min_element(lines.cbegin(), lines.cend(), [](const auto& one, const auto& other) {
            return one.first.top() < other.first.top();
        });
        for (const auto& line : lines) {
            // The title is recognised by its address, not its text, so a second copy of the same
            // words elsewhere on the page is still checked. That needs the loop to run over
            // references; copies would have other addresses.
            if (&line == &*title || pageNumber.match(line.second).hasMatch())
                continue;
            // Both edges must lie within the limits: a line from 760 to 772 pt starts in the body
            // but fails at its bottom.
            QVERIFY2(line.first.top() >= kBodyTop && line.first.bottom() <= kBodyBottom,
                     qPrintable(QStringLiteral("page %1 hides \"%2\" at %3 pt").arg(page).arg(line.second).arg(line.first.top())));
        }
    }
}

void TestUserManual::chaptersAreBookmarks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstChapter");
    QTest::addColumn<QString>("lastChapter");

    QTest::newRow("English manual") << "en" << "Quick start" << "Appendix A: the shipped bit-rate tables";
    QTest::newRow("Chinese manual") << "zh" << "快速入门" << "附录 A：随程序提供的码率表";
}

// The PDF's outline lists the chapters of the contents, in order.
void TestUserManual::chaptersAreBookmarks()
{
    QFETCH(QString, language);
    QFETCH(QString, firstChapter);
    QFETCH(QString, lastChapter);

    QFile pdf(stagedManual(language));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.contains("/Type /Outlines"));
    QStringList titles;
    // Matches titles written as hexadecimal UTF-16 strings. FEFF is the byte order mark for high
    // byte first; as part of the key it is skipped and does not reach the decoded title.
    const QByteArray key = "/Title <FEFF";
    for (int at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
        const int start = at + key.size();
        // Takes the digits up to the closing bracket and turns each pair into one byte.
        const QByteArray utf16 = QByteArray::fromHex(bytes.mid(start, bytes.indexOf('>', start) - start));
        QString text;
        // Joins two bytes into one character, high byte first: 00 51 gives "Q", 5F EB the first
        // character of the Chinese quick start's heading. The uchar casts matter where char is
        // signed, because a byte such as EB would turn negative and set all the upper bits. An odd
        // last byte is dropped.
        for (int index = 0; index + 1 < utf16.size(); index += 2)
            text += QChar(ushort((uchar(utf16.at(index)) << 8) | uchar(utf16.at(index + 1))));
        titles << text;
    }
    // The list must not be empty when constFirst and constLast are called.
    QVERIFY2(titles.size() > 10, qPrintable(titles.join(QLatin1Char('|'))));
    QCOMPARE(titles.constFirst(), firstChapter);
    QCOMPARE(titles.constLast(), lastChapter);
    const QString contents = withoutBlanks(pdfText(stagedManual(language), 1, 1));
    for (const QString& chapter : qAsConst(titles))
        QVERIFY2(contents.contains(withoutBlanks(chapter)), qPrintable(chapter));
}

// A core application is enough, since QProcess, QFile and QImage need no window system.
QTEST_GUILESS_MAIN(TestUserManual)
#include "tst_usermanual.moc"
