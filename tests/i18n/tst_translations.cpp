/*
 * Checks the translation catalogues in two forms: the compiled .qm files in the staged program
 * folder and the .ts sources in the source tree. QTest runs a slot once per row of the _data slot
 * named after it, and QFETCH reads the row. The .qm tests load a catalogue and, beyond the plain
 * loading test, install it and compare what translate or a built widget gives back. The .ts tests
 * parse the XML with readTs and look for unfinished messages or changed placeholders and HTML
 * tags. The last test feeds damaged pairs to that markup comparison to show that it can fail.
 */
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "Pantile/widgets/WindowTitle/WindowTitle.h"
#include "ui/AboutDialog/AboutDialog.h"
#include "ui/BandWidthPage/BandWidthPage.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"
#include "ui/CapacityCalculation/CapacityCalculation.h"
#include "ui/DeviceEditor/DeviceEditor.h"
#include "ui/DeviceItemWidget/DeviceItemWidget.h"
#include "ui/SectionBar/SectionBar.h"
#include "ui/UpdateDialog/UpdateDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

// BWC_STAGE_DIR has to expand to a string literal, because it is joined to the folder name by
// placing two literals side by side.
const QString kTranslationFolder = QStringLiteral(BWC_STAGE_DIR "/translations");
// The context in which the shell's hidden application class translates its
// start-up notices.
const char* const kShellContext = "apt::ToolApplicationHull::ToolApplicationPrivate";

// One message element of a .ts file with the context it stands in. finished starts as false, so a
// message without a translation element counts as unfinished.
struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The library name is used twice, as folder and as file prefix: BandwidthCalculator with zh gives
// src/BandwidthCalculator/translations/BandwidthCalculator_zh.ts under the source folder.
QString tsFile(const QString& library, const QString& language)
{
    return QStringLiteral(BWC_SOURCE_DIR "/src/%1/translations/%1_%2.ts").arg(library, language);
}

// Expects the reader on the start of a message element and leaves it on the matching end, so the
// loop in readTs can go on with the next sibling. The context is passed in because the file names
// it once for a whole group of messages.
TsMessage readMessage(QXmlStreamReader& reader, const QString& context)
{
    TsMessage message;
    message.context = context;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            // An unfinished, vanished or obsolete message carries a type attribute; a finished one
            // has none. It is read before the text, because readElementText moves the reader on to
            // the end tag, where the attributes are gone.
            message.finished = reader.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = reader.readElementText();
        } else {
            // Other children must be consumed whole. Otherwise the next readNextStartElement would
            // step into them, or stop at their end tag and finish the loop too early.
            reader.skipCurrentElement();
        }
    }
    return message;
}

// Returns the messages in file order. A file that cannot be opened gives an empty list rather than
// an error, so a caller that depends on the file has to test for that, as chineseFileIsComplete
// does.
QVector<TsMessage> readTs(const QString& path)
{
    QVector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    // Enters the root element, so that the loop below steps through its children.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("context")) {
            reader.skipCurrentElement();
            continue;
        }
        QString context;
        // The name element has to come before the messages of its context, because a message takes
        // the context value read so far.
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("name"))
                context = reader.readElementText();
            else if (reader.name() == QLatin1String("message"))
                messages.append(readMessage(reader, context));
            else
                reader.skipCurrentElement();
        }
    }
    return messages;
}

// Collects the whole matches and sorts them, so two texts with the same matches in a different
// order compare equal. A translation may therefore move an argument or a tag to suit its word
// order.
QStringList sortedMatches(const QString& text, const QRegularExpression& pattern)
{
    QStringList matches;
    QRegularExpressionMatchIterator found = pattern.globalMatch(text);
    while (found.hasNext())
        matches.append(found.next().captured());
    matches.sort();
    return matches;
}

// The numbered arguments that QString::arg fills; each counts once.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    // The text "%2 of %1, %2" is sorted to %1, %2, %2 and reduced to %1, %2, so a translation may
    // repeat an argument as long as it uses the same set.
    QStringList found = sortedMatches(text, argument);
    found.removeDuplicates();
    return found;
}

// Every tag with its attributes, so a translation keeps the styling too.
QStringList htmlTags(const QString& text)
{
    // Duplicates stay in the list, unlike in placeholders, so a translation must also keep the
    // number of tags.
    static const QRegularExpression tag(QStringLiteral("<[^<>]+>"));
    return sortedMatches(text, tag);
}

// Loads a catalogue and installs it for the whole application; gives null when the file cannot be
// loaded. The caller must hold the pointer for as long as it needs the translation, because the
// destructor of QTranslator takes it out of the application again. That also keeps one row's
// language out of the next.
std::unique_ptr<QTranslator> installedTranslator(const QString& qmFile)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmFile, kTranslationFolder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

// The compiled translations as the shell installs them from the program
// folder, and the .ts sources they are compiled from.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueLoads_data();
    void catalogueLoads();
    void textTranslates_data();
    void textTranslates();
    void comparedTextStaysUntranslated_data();
    void comparedTextStaysUntranslated();
    void resultPageTitle_data();
    void resultPageTitle();
    void chineseFileIsComplete_data();
    void chineseFileIsComplete();
    void translationKeepsMarkup_data();
    void translationKeepsMarkup();
    void markupCheckNoticesDamage_data();
    void markupCheckNoticesDamage();
};

// QTest runs this once before the test slots, so the target path is set before resultPageTitle
// builds a widget.
void TestTranslations::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestTranslations::catalogueLoads_data()
{
    QTest::addColumn<QString>("qmFile");
    // Tells a catalogue with entries from one that loads but holds none. Pantile_en.qm is expected
    // to be empty, which leaves the toolkit's source texts as they are.
    QTest::addColumn<bool>("translatesAnything");

    QTest::newRow("program English corrects the shown texts") << "BandwidthCalculator_en.qm" << true;
    QTest::newRow("toolkit English") << "Pantile_en.qm" << false;
    QTest::newRow("shell English corrects its question") << "Brindle_en.qm" << true;
    QTest::newRow("program Chinese") << "BandwidthCalculator_zh.qm" << true;
    QTest::newRow("Qt Chinese with the catalogues it names") << "qt_zh_CN.qm" << true;
    QTest::newRow("toolkit Chinese") << "Pantile_zh.qm" << true;
    QTest::newRow("shell Chinese") << "Brindle_zh.qm" << true;
}

void TestTranslations::catalogueLoads()
{
    QFETCH(QString, qmFile);
    QFETCH(bool, translatesAnything);

    QTranslator translator;
    QVERIFY2(translator.load(qmFile, kTranslationFolder), qPrintable(kTranslationFolder + "/" + qmFile));
    // Loading succeeds for a catalogue without messages too, hence the separate look at isEmpty.
    QCOMPARE(!translator.isEmpty(), translatesAnything);
}

// Each context is the class's own meta-object name, the one tr() uses at run
// time; the shell's class is hidden in its library, so its name is written out.
void TestTranslations::textTranslates_data()
{
    QTest::addColumn<QString>("qmFile");
    // QTest stores a bare string literal as a QString, so the two QByteArray columns need a real
    // QByteArray value in each row.
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");

    const QByteArray window = BandwidthCalculator::staticMetaObject.className();
    const QByteArray sectionBar = SectionBar::staticMetaObject.className();
    const QByteArray card = DeviceItemWidget::staticMetaObject.className();
    const QByteArray summary = BandWidthPage::staticMetaObject.className();
    const QByteArray editor = DeviceEditor::staticMetaObject.className();
    const QByteArray about = AboutDialog::staticMetaObject.className();
    const QByteArray dialogFrame = aptui::BaseDialog::staticMetaObject.className();
    const QByteArray titleBar = aptui::WindowTitle::staticMetaObject.className();

    QTest::newRow("shell notice title") << "Brindle_zh.qm" << QByteArray(kShellContext) << QByteArray("Hint")
                                        << QStringLiteral("提示");
    // The leading space belongs to the key; without it the lookup would miss and return the
    // English text.
    QTest::newRow("shell second-copy notice after the display name")
        << "Brindle_zh.qm" << QByteArray(kShellContext) << QByteArray(" is already running.")
        << QStringLiteral("已在运行。");
    QTest::newRow("shell small-display question")
        << "Brindle_zh.qm" << QByteArray(kShellContext)
        << QByteArray("Display resolution less than 1024*768,are you sure to start the program?")
        << QStringLiteral("显示器分辨率低于1024*768，确定要启动程序吗？");
    QTest::newRow("dialog frame OK button") << "Pantile_zh.qm" << dialogFrame << QByteArray("OK")
                                            << QStringLiteral("确定");
    QTest::newRow("dialog frame Cancel button") << "Pantile_zh.qm" << dialogFrame << QByteArray("Cancel")
                                                << QStringLiteral("取消");
    QTest::newRow("title bar about button") << "Pantile_zh.qm" << titleBar << QByteArray("About")
                                            << QStringLiteral("关于");
    QTest::newRow("display name") << "BandwidthCalculator_zh.qm" << window << QByteArray("BandwidthCalculator")
                                  << QStringLiteral("带宽计算器");
    QTest::newRow("main window title") << "BandwidthCalculator_zh.qm" << window << QByteArray("Bandwidth Calculator")
                                       << QStringLiteral("带宽计算器");
    QTest::newRow("bandwidth tab") << "BandwidthCalculator_zh.qm" << sectionBar << QByteArray("Bandwidth")
                                   << QStringLiteral("带宽");
    // The source text is the lookup key and must match the catalogue letter for letter, odd
    // spelling included. The English catalogue, tested further down, turns this same key into
    // "Encoding".
    QTest::newRow("encoding tab") << "BandwidthCalculator_zh.qm" << sectionBar << QByteArray("Encoidng")
                                  << QStringLiteral("编码");
    QTest::newRow("fixed-rate card line") << "BandwidthCalculator_zh.qm" << card << QByteArray("Fixted Rate : %1 kbps")
                                          << QStringLiteral("固定码率：%1 kbps");
    QTest::newRow("total bandwidth caption") << "BandwidthCalculator_zh.qm" << summary
                                             << QByteArray("Total Band Width(%1)") << QStringLiteral("总带宽（%1）");
    QTest::newRow("main stream choice") << "BandwidthCalculator_zh.qm" << editor << QByteArray("Main stream")
                                        << QStringLiteral("主码流");
    // The text is a file path, so the catalogue decides which manual is named: the Chinese entry
    // ends in _zh.pdf.
    QTest::newRow("Chinese user manual")
        << "BandwidthCalculator_zh.qm" << about
        << QByteArray("/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf")
        << QStringLiteral("/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120_zh.pdf");
    QTest::newRow("Qt's file dialog") << "qt_zh_CN.qm" << QByteArray(QFileDialog::staticMetaObject.className())
                                      << QByteArray("Look in:") << QStringLiteral("查找范围：");
    QTest::newRow("English encoding tab") << "BandwidthCalculator_en.qm" << sectionBar << QByteArray("Encoidng")
                                          << QStringLiteral("Encoding");
    QTest::newRow("English fixed-rate card line") << "BandwidthCalculator_en.qm" << card
                                                  << QByteArray("Fixted Rate : %1 kbps")
                                                  << QStringLiteral("Fixed rate: %1 kbps");
    QTest::newRow("English total bandwidth caption") << "BandwidthCalculator_en.qm" << summary
                                                     << QByteArray("Total Band Width(%1)")
                                                     << QStringLiteral("Total bandwidth (%1)");
    // The catalogue has no entry to offer here, so translate returns the source text, which is
    // what the row expects.
    QTest::newRow("English toolkit keeps OK") << "Pantile_en.qm" << dialogFrame << QByteArray("OK")
                                              << QStringLiteral("OK");
    QTest::newRow("English shell keeps Hint") << "Brindle_en.qm" << QByteArray(kShellContext) << QByteArray("Hint")
                                              << QStringLiteral("Hint");
}

void TestTranslations::textTranslates()
{
    QFETCH(QString, qmFile);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);

    const std::unique_ptr<QTranslator> translator = installedTranslator(qmFile);
    QVERIFY2(translator, qPrintable(qmFile));
    // translate gives back the source when it finds no entry, so a missing translation shows up
    // here as the source text in place of the expected one.
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), expected);
}

// The editor's choices are compared with these words, and the template lines
// are a file format; neither translation may change them.
void TestTranslations::comparedTextStaysUntranslated_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");

    const QByteArray editor = DeviceEditor::staticMetaObject.className();
    const QByteArray update = UpdateDialog::staticMetaObject.className();
    QTest::newRow("IPC device type") << editor << QByteArray("IPC");
    QTest::newRow("DVR device type") << editor << QByteArray("DVR");
    QTest::newRow("PAL video standard") << editor << QByteArray("PAL");
    QTest::newRow("NTSC video standard") << editor << QByteArray("NTSC");
    // The trailing newline is part of the key. The doubled backslashes in the next two rows stand
    // for single ones in the text.
    QTest::newRow("template header line")
        << update << QByteArray("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n");
    QTest::newRow("template H.265 example") << update << QByteArray("Hospital,H.265,720P,1204,D:\\scene\\hospital1.png\n");
    QTest::newRow("template H.264 example") << update << QByteArray("Hospital,H.264,1080P,2048,D:\\scene\\hospital2.png\n");
}

void TestTranslations::comparedTextStaysUntranslated()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);

    // The translator is destroyed at the end of each pass, so the Chinese catalogue is gone before
    // the English one is tested.
    for (const QString& qmFile : {QStringLiteral("BandwidthCalculator_zh.qm"), QStringLiteral("BandwidthCalculator_en.qm")}) {
        const std::unique_ptr<QTranslator> translator = installedTranslator(qmFile);
        QVERIFY2(translator, qPrintable(qmFile));
        // Passes when the catalogue has no entry and also when the entry repeats the source, since
        // translate returns the same words in both cases.
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), QString::fromUtf8(source));
    }
}

// A result page numbers its title by the value it puts first.
void TestTranslations::resultPageTitle_data()
{
    QTest::addColumn<QString>("qmFile");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expectedTitle");

    QTest::newRow("frame-rate page is result 1") << "BandwidthCalculator_zh.qm" << "frameRatePage"
                                                 << QStringLiteral("帧率 优先计算结果 1");
    QTest::newRow("resolution page is result 2") << "BandwidthCalculator_zh.qm" << "resolutionPage"
                                                 << QStringLiteral("分辨率 优先计算结果 2");
    QTest::newRow("English frame-rate page is proposal 1") << "BandwidthCalculator_en.qm" << "frameRatePage"
                                                           << QStringLiteral("Frame rate priority: proposal 1");
    QTest::newRow("English resolution page is proposal 2") << "BandwidthCalculator_en.qm" << "resolutionPage"
                                                           << QStringLiteral("Resolution priority: proposal 2");
}

void TestTranslations::resultPageTitle()
{
    QFETCH(QString, qmFile);
    QFETCH(QString, page);
    QFETCH(QString, expectedTitle);

    // Installed before the view is built, so that texts translated in its constructor come from
    // this catalogue. The view is declared later and is therefore destroyed first.
    const std::unique_ptr<QTranslator> translator = installedTranslator(qmFile);
    QVERIFY(translator);
    CapacityCalculation view;
    QWidget* resultPage = view.findChild<QWidget*>(page);
    QVERIFY(resultPage);
    // Searched below the page and not in the whole view, because both pages have a label of this
    // name.
    auto* title = resultPage->findChild<QLabel*>(QStringLiteral("titleLabel"));
    QVERIFY(title);

    // The document strips the label's HTML, and simplified() turns line breaks and runs of spaces
    // into single spaces, so a row can hold the title as it reads.
    QTextDocument shown;
    shown.setHtml(title->text());
    QCOMPARE(shown.toPlainText().simplified(), expectedTitle);
}

void TestTranslations::chineseFileIsComplete_data()
{
    QTest::addColumn<QString>("tsPath");

    QTest::newRow("program") << tsFile(QStringLiteral("BandwidthCalculator"), QStringLiteral("zh"));
    QTest::newRow("toolkit") << tsFile(QStringLiteral("Pantile"), QStringLiteral("zh"));
    QTest::newRow("shell") << tsFile(QStringLiteral("Brindle"), QStringLiteral("zh"));
}

void TestTranslations::chineseFileIsComplete()
{
    QFETCH(QString, tsPath);

    const QVector<TsMessage> messages = readTs(tsPath);
    // Without this check an unreadable file would give an empty list, and the loop would pass
    // without testing anything.
    QVERIFY2(!messages.isEmpty(), qPrintable(tsPath));
    for (const TsMessage& message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        // A failed QVERIFY2 leaves the function, so the first bad message ends the row; context
        // and source in the output tell which one it was.
        QVERIFY2(message.finished, qPrintable(QStringLiteral("unfinished: ") + where));
        QVERIFY2(!message.translation.isEmpty(), qPrintable(QStringLiteral("untranslated: ") + where));
    }
}

// One row per translated message of every .ts file.
void TestTranslations::translationKeepsMarkup_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");

    for (const QString& library : {QStringLiteral("BandwidthCalculator"), QStringLiteral("Pantile"), QStringLiteral("Brindle")}) {
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("zh")}) {
            const QString path = tsFile(library, language);
            for (const TsMessage& message : readTs(path)) {
                // An empty translation has no markup to compare. In the Chinese files
                // chineseFileIsComplete reports it.
                if (message.translation.isEmpty())
                    continue;
                // simplified() flattens line breaks in the source, so the row name stays on one
                // line and still leads to the entry.
                const QString row =
                    library + "_" + language + ": " + message.context + ": " + message.source.simplified();
                QTest::newRow(qPrintable(row)) << message.source << message.translation;
            }
        }
    }
}

void TestTranslations::translationKeepsMarkup()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);

    // A missing argument would lose a value, and an additional one would stay unfilled in the
    // shown text.
    QCOMPARE(placeholders(translation), placeholders(source));
    QCOMPARE(htmlTags(translation), htmlTags(source));
}

void TestTranslations::markupCheckNoticesDamage_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");

    QTest::newRow("placeholder dropped") << "Frame Rate : %1" << QStringLiteral("帧率：");
    // The source gives %1, %2 and the translation %1, %3. Both lists have two entries, so
    // comparing their lengths would not notice it.
    QTest::newRow("placeholder renumbered") << "Stream Counts : %1 x %2" << QStringLiteral("码流数量：%1 x %3");
    // Four tags in the source stand against three in the translation.
    QTest::newRow("closing tag dropped") << "<p><span>NO DEVICE</span></p>" << QStringLiteral("<p><span>暂无设备</p>");
    // Both texts have two tags; the opening ones differ in their style attribute, which htmlTags
    // keeps as part of the match.
    QTest::newRow("style changed") << "<span style=\" font-weight:600;\">Get Picture Failure</span>"
                                   << QStringLiteral("<span style=\"font-weight:400;\">获取图片失败</span>");
}

void TestTranslations::markupCheckNoticesDamage()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);

    // One differing list is enough: the first two rows are caught by placeholders, the last two by
    // htmlTags.
    QVERIFY(placeholders(translation) != placeholders(source) || htmlTags(translation) != htmlTags(source));
}

// Creates the application object that installTranslator and the widget in resultPageTitle need.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
