/*
 * Checks what the result page's four rich-text labels show: texts, font sizes, colours and the
 * number in the title. Each test builds a page of its own, feeds it through its setters and reads
 * the labels back, as plain lines with shownLines() or, where size and colour count, as formatted
 * runs with shownRuns(). Slots ending in _data supply the rows for the slot of the same name.
 * Tests about sizes resize and show the page first, because the sizes follow its height; the last
 * test leaves the page hidden and watches the warnings instead.
 */
#include "ui/EncodeingPage/EncodeingPage.h"

#include "PagesTestSupport.h"

#include <QLabel>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using PagesTestSupport::shownLines;

namespace {

// How one run of text of a label is drawn.
struct ShownRun
{
    QString text;
    // QFont::pixelSize() gives -1 for a font set in points, so a label's HTML has to state its
    // sizes in pixels to be compared here.
    int pixelSize;
    bool bold;
    // In the form of QColor::name(), a # and six lower-case hex digits; expected colours have to
    // be written the same way.
    QString colour;
};

// Lets QTextDocument parse the label's HTML and collects the fragments in reading order. A
// fragment is a stretch of text with one character format, so a change of size, weight or colour
// starts a new run. The tests address runs by position: in a label without brackets, 0 is the
// figure and 1 the caption below it.
QList<ShownRun> shownRuns(const QLabel* label)
{
    QTextDocument document;
    document.setHtml(label->text());
    QList<ShownRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QString text = fragment.fragment().text().trimmed();
            // A line break within a block is stored as the character U+2028, which can form a
            // fragment of its own. Counting it, or a fragment of mere spaces, would shift the
            // positions the tests use.
            if (text.isEmpty() || text == QString(QChar::LineSeparator))
                continue;
            runs.append({text, format.font().pixelSize(), format.fontWeight() > QFont::Normal,
                         format.foreground().color().name()});
        }
    }
    return runs;
}

// Finds a label by its object name at any depth below the page. The callers use the result
// directly, so the name must match one that the page gives its labels.
QLabel* label(const EncodeingPage& page, const char* name)
{
    return page.findChild<QLabel*>(name);
}

// Collects the warnings of Qt and the program while it lives.
class WarningLog
{
public:
    // The handler in place is kept for the destructor to put back; while the log lives, messages
    // are not passed on to it.
    WarningLog() { m_previous = qInstallMessageHandler(&WarningLog::record); }
    ~WarningLog()
    {
        // The list is shared by all logs and emptied here, so the next log starts clean. Two logs
        // must therefore not live at the same time.
        qInstallMessageHandler(m_previous);
        s_warnings.clear();
    }
    QStringList warnings() const { return s_warnings; }

private:
    // Qt takes a plain function pointer without user data as its handler, which is why this
    // function and the list it fills are static. Messages of other types are dropped.
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            s_warnings.append(message);
    }

    static QStringList s_warnings;
    QtMessageHandler m_previous;
};

QStringList WarningLog::s_warnings;

} // namespace

class TestEncodeingPage : public QObject
{
    Q_OBJECT

private slots:
    void rendersResolution_data();
    void rendersResolution();
    void bracketedSizeSharesTheNameSize();
    void sizesFollowHeightAndEmphasis_data();
    void sizesFollowHeightAndEmphasis();
    void titleNamesTheResult_data();
    void titleNamesTheResult();
    void textsAreShownAsWritten_data();
    void textsAreShownAsWritten();
    void noFontSizeWarningBeforeThePageHasAHeight_data();
    void noFontSizeWarningBeforeThePageHasAHeight();
};

// The column "stored" is what resolution() returns afterwards, "lines" what a reader sees, with
// the caption as the last line.
void TestEncodeingPage::rendersResolution_data()
{
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("lower-case x becomes a multiplication sign")
        << "1920x1080" << "1920&times;1080" << QStringList{"1920×1080", "Resolution"};
    // Feeds in what the row above got back from resolution(). A page may be given its own stored
    // text again, so the entity has to survive a second pass unchanged.
    QTest::newRow("stored form rendered again is not replaced twice")
        << "1920&times;1080" << "1920&times;1080" << QStringList{"1920×1080", "Resolution"};
    QTest::newRow("upper-case X only stays as it is")
        << "1920X1080" << "1920X1080" << QStringList{"1920X1080", "Resolution"};
    QTest::newRow("size in brackets goes to a line of its own")
        << "1080P(1920x1080)" << "1080P(1920&times;1080)" << QStringList{"1080P", "(1920×1080)", "Resolution"};
    // Only the label drops (UHD); the stored text keeps it.
    QTest::newRow("parts after a second bracket are dropped")
        << "4K(3840x2160)(UHD)" << "4K(3840&times;2160)(UHD)" << QStringList{"4K", "(3840×2160)", "Resolution"};
    QTest::newRow("no proposal") << "0" << "0" << QStringList{"0", "Resolution"};
}

void TestEncodeingPage::rendersResolution()
{
    QFETCH(QString, resolution);
    QFETCH(QString, stored);
    QFETCH(QStringList, lines);

    EncodeingPage page;
    page.setResolution(resolution);

    QCOMPARE(page.resolution(), stored);
    QCOMPARE(shownLines(label(page, "resolutionLabel")), lines);
    // The tooltip carries the same HTML as the label, so both have to be renewed together.
    QCOMPARE(label(page, "resolutionLabel")->toolTip(), label(page, "resolutionLabel")->text());
}

void TestEncodeingPage::bracketedSizeSharesTheNameSize()
{
    EncodeingPage page(nullptr, FrameRateSection);
    page.setPrefer(FrameRateSection);
    page.resize(663, 453);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Set after the page has its height, so the setter itself has to apply the sizes that belong
    // to 453 pixels.
    page.setResolution(QStringLiteral("1080P(1920x1080)"));

    const QList<ShownRun> runs = shownRuns(label(page, "resolutionLabel"));
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.at(0).text, QStringLiteral("1080P"));
    QCOMPARE(runs.at(1).text, QStringLiteral("(1920×1080)"));
    QCOMPARE(runs.at(2).text, QStringLiteral("Resolution"));
    QVERIFY(runs.at(0).bold);
    QVERIFY(!runs.at(1).bold);
    // Name and size differ in weight only. That difference is also what keeps them apart as two
    // runs should no break lie between them.
    QCOMPARE(runs.at(1).pixelSize, runs.at(0).pixelSize);
    QCOMPARE(runs.at(1).colour, runs.at(0).colour);
    QCOMPARE(runs.at(0).colour, QStringLiteral("#959595"));
}

void TestEncodeingPage::sizesFollowHeightAndEmphasis_data()
{
    QTest::addColumn<int>("prefer");
    QTest::addColumn<QList<int>>("resolutionSizes");
    QTest::addColumn<QList<int>>("frameRateSizes");
    QTest::addColumn<QList<int>>("bitRateSizes");
    // Colours of the first run of the resolution, frame rate and bit rate labels, in this order.
    QTest::addColumn<QStringList>("figureColours");

    // A page 453 pixels high: values 45 over 22, emphasised x1.2 or, for the frame rate, x1.3.
    QTest::newRow("resolution emphasised")
        << int(ResolutionSection) << QList<int>{54, 26} << QList<int>{45, 22} << QList<int>{45, 22}
        << QStringList{"#5e6fec", "#959595", "#959595"};
    // Fractions are cut, not rounded: 45 x 1.3 = 58.5 gives 58 and 22 x 1.3 = 28.6 gives 28. With
    // the factor 1.2 of the other rows, 22 becomes 26.4 and so 26.
    QTest::newRow("frame rate emphasised")
        << int(FrameRateSection) << QList<int>{45, 22} << QList<int>{58, 28} << QList<int>{45, 22}
        << QStringList{"#959595", "#5e6fec", "#959595"};
    QTest::newRow("bit rate emphasised")
        << int(BitRateSection) << QList<int>{45, 22} << QList<int>{45, 22} << QList<int>{54, 26}
        << QStringList{"#959595", "#959595", "#5e6fec"};
}

void TestEncodeingPage::sizesFollowHeightAndEmphasis()
{
    QFETCH(int, prefer);
    QFETCH(QList<int>, resolutionSizes);
    QFETCH(QList<int>, frameRateSizes);
    QFETCH(QList<int>, bitRateSizes);
    QFETCH(QStringList, figureColours);

    EncodeingPage page(nullptr, prefer);
    // The constructor accepts the section as a number while setPrefer() wants the enum, hence the
    // cast of the column's int.
    page.setPrefer(static_cast<ValuePreferSection>(prefer));
    page.setTitle(QStringLiteral("Resolution"));
    page.setAllInformation(QStringLiteral("720P"), QStringLiteral("25"), QStringLiteral("2048"));
    page.resize(663, 453);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QList<ShownRun> title = shownRuns(label(page, "titleLabel"));
    // The same two sizes are expected whichever section is emphasised, so the emphasis must not
    // reach the title.
    QCOMPARE(title.at(0).pixelSize, 27);
    QCOMPARE(title.at(1).pixelSize, 21);
    const QList<ShownRun> resolution = shownRuns(label(page, "resolutionLabel"));
    const QList<ShownRun> frameRate = shownRuns(label(page, "frameRateLabel"));
    const QList<ShownRun> bitRate = shownRuns(label(page, "bitRateLabel"));
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    QCOMPARE((QList<int>{resolution.at(0).pixelSize, resolution.at(1).pixelSize}), resolutionSizes);
    QCOMPARE((QList<int>{frameRate.at(0).pixelSize, frameRate.at(1).pixelSize}), frameRateSizes);
    QCOMPARE((QList<int>{bitRate.at(0).pixelSize, bitRate.at(1).pixelSize}), bitRateSizes);
    QCOMPARE((QStringList{resolution.at(0).colour, frameRate.at(0).colour, bitRate.at(0).colour}), figureColours);
    QCOMPARE((QStringList{resolution.at(1).text, frameRate.at(1).text, bitRate.at(1).text}),
             (QStringList{"Resolution", "Frame Rate", "Bit Rate (kbps)"}));
}

void TestEncodeingPage::titleNamesTheResult_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("prefer");
    QTest::addColumn<QString>("shown");

    QTest::newRow("frame rate page is result 1")
        << "Frame Rate" << int(FrameRateSection) << "Frame Rate Priority Calculate Result 1";
    QTest::newRow("resolution page is result 2")
        << "Resolution" << int(ResolutionSection) << "Resolution Priority Calculate Result 2";
    QTest::newRow("bit rate page is result 2") << "Bit Rate" << int(BitRateSection)
                                               << "Bit Rate Priority Calculate Result 2";
    // The title is spelt with a small r here, so a page that compared it with "Frame Rate" to
    // choose the number would fail.
    QTest::newRow("the number follows the emphasis, not the title's text")
        << "Frame rate" << int(FrameRateSection) << "Frame rate Priority Calculate Result 1";
}

void TestEncodeingPage::titleNamesTheResult()
{
    QFETCH(QString, title);
    QFETCH(int, prefer);
    QFETCH(QString, shown);

    EncodeingPage page;
    page.setTitle(title);
    // Comes after setTitle() on purpose: a page built without arguments counts as result 2, so the
    // frame rate rows pass only if changing the emphasis renews the title label.
    page.setPrefer(ValuePreferSection(prefer));

    QCOMPARE(page.title(), title);
    QCOMPARE(shownLines(label(page, "titleLabel")), QStringList{shown});
}

void TestEncodeingPage::textsAreShownAsWritten_data()
{
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("heading tag in a resolution")
        << "resolutionLabel" << "<h1>4K</h1>x2160" << QStringList{"<h1>4K</h1>×2160", "Resolution"};
    QTest::newRow("bold tag before a size in brackets")
        << "resolutionLabel" << "<b>1080P</b>(1920x1080)" << QStringList{"<b>1080P</b>", "(1920×1080)", "Resolution"};
    // The bracketed part stays on the line of the name here, whereas (1920x1080) in the row above
    // moves to its own.
    QTest::newRow("line break tag before a bracket")
        << "resolutionLabel" << "720P<br/>(HD)" << QStringList{"720P<br/>(HD)", "Resolution"};
    // The x is still replaced, but the entity is shown letter by letter, unlike the stored
    // &times;, which reads as a sign.
    QTest::newRow("entity in a resolution") << "resolutionLabel" << "A&amp;Bx2" << QStringList{"A&amp;B×2", "Resolution"};
    QTest::newRow("picture tag in a frame rate")
        << "frameRateLabel" << "<img src=\"/etc/hostname\">25" << QStringList{"<img src=\"/etc/hostname\">25", "Frame Rate"};
    // A value that looks like a placeholder must not be replaced by the caption when the template
    // is filled.
    QTest::newRow("placeholder of the template in a bit rate")
        << "bitRateLabel" << "%section%" << QStringList{"%section%", "Bit Rate (kbps)"};
    // The emphasis is not set in this test, so the number is that of a page built without
    // arguments.
    QTest::newRow("italic tag in a title")
        << "titleLabel" << "<i>Resolution</i>" << QStringList{"<i>Resolution</i> Priority Calculate Result 2"};
}

// Texts of the tables and of the search are put into the page's rich-text
// templates; they read exactly as written, whatever they hold.
void TestEncodeingPage::textsAreShownAsWritten()
{
    QFETCH(QString, labelName);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    EncodeingPage page;
    if (labelName == QLatin1String("titleLabel"))
        page.setTitle(text);
    else if (labelName == QLatin1String("resolutionLabel"))
        page.setResolution(text);
    else if (labelName == QLatin1String("frameRateLabel"))
        page.setFrameRate(text);
    else
        page.setBitRate(text);

    QCOMPARE(shownLines(label(page, qPrintable(labelName))), lines);
}

void TestEncodeingPage::noFontSizeWarningBeforeThePageHasAHeight_data()
{
    QTest::addColumn<int>("prefer");
    QTest::addColumn<QString>("resolution");
    // 0 stands for no resize event at all. For 18, the proportions of the 453 pixel page give 45 x
    // 18 / 453 = 1.8, cut to 1, and 22 x 18 / 453 = 0.9, cut to 0.
    QTest::addColumn<int>("height");

    QTest::newRow("resolution page, never resized") << int(ResolutionSection) << "720P" << 0;
    QTest::newRow("frame-rate page, never resized") << int(FrameRateSection) << "720P" << 0;
    QTest::newRow("size in brackets, never resized") << int(ResolutionSection) << "1080P(1920x1080)" << 0;
    // 18 pixels give the large sizes 1 and the small ones 0.
    QTest::newRow("too low for the small sizes") << int(BitRateSection) << "1080P(1920x1080)" << 18;
}

// The capacity view builds and fills its pages before they have a height. Their
// labels are laid out all the same, and no font may be asked for 0 pixels.
void TestEncodeingPage::noFontSizeWarningBeforeThePageHasAHeight()
{
    QFETCH(int, prefer);
    QFETCH(QString, resolution);
    QFETCH(int, height);

    // Created before the page, so that warnings from its constructor are caught as well.
    WarningLog log;
    EncodeingPage page(nullptr, prefer);
    page.setTitle(QStringLiteral("Resolution"));
    page.setPrefer(static_cast<ValuePreferSection>(prefer));
    page.setAllInformation(resolution, QStringLiteral("25"), QStringLiteral("2048"));
    if (height > 0) {
        // Sent directly because Qt holds back the resize event of a hidden widget until it is
        // shown. This way the page handles the height at once, without a window.
        QResizeEvent resize(QSize(663, height), page.size());
        QCoreApplication::sendEvent(&page, &resize);
    }
    // Asking for the size hint makes each label lay out its rich text, the moment when a font of 0
    // pixels would bring a warning.
    for (const char* name : {"titleLabel", "resolutionLabel", "frameRateLabel", "bitRateLabel"})
        label(page, name)->sizeHint();

    QCOMPARE(log.warnings(), QStringList());
    // Makes sure the silence is not bought by leaving the label empty.
    QCOMPARE(shownLines(label(page, "frameRateLabel")), (QStringList{"25", "Frame Rate"}));
}

// The test class is declared in this source file, so moc's output for it has to be included at the
// end.
QTEST_MAIN(TestEncodeingPage)
#include "tst_encodeingpage.moc"
