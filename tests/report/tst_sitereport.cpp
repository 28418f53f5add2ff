/*
 * Makes up sites, has them written as PDF and as workbook into temporary folders, and reads the
 * results back with outside tools: pdftotext, pdffonts and a Python script. siteNamed turns the
 * kind given by a data row into a site, and reportOf turns that into a report with a fixed date.
 * Expected figures come partly from the program's own calculation and partly from numbers worked
 * out by hand. Expected words go through the installed translator, so useChinese has to come
 * before the report is made; cleanup brings back English. Further tests cancel or obstruct the
 * writing and compare the folder with what it held before.
 */
#include "data/BitrateCalculator.h"
#include "data/NetworkPlan.h"
#include "data/SiteEstimates.h"
#include "data/SiteModel.h"
#include "data/SiteTotals.h"
#include "report/SiteReport.h"

#include "Pantile/core/TargetPath.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

// The PDF report and the workbook of a site as their readers see them: the
// PDF's text layer and fonts through poppler, the workbook through openpyxl.
class TestSiteReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pdfTextHoldsTheReport_data();
    void pdfTextHoldsTheReport();
    void pdfPagesAreNumberedAndRepeatTheTableHead_data();
    void pdfPagesAreNumberedAndRepeatTheTableHead();
    void pdfEmbedsItsFonts_data();
    void pdfEmbedsItsFonts();
    void chartNamesTheLargestGroupsAndTheRest();
    void pdfProgressCountsUpToItsTotal();
    void cancelledPdfWritesNothing_data();
    void cancelledPdfWritesNothing();
    void pdfThatCannotBeWrittenSaysWhy_data();
    void pdfThatCannotBeWrittenSaysWhy();
    void pdfNetworkSectionGivesEachSwitchAndRecorder_data();
    void pdfNetworkSectionGivesEachSwitchAndRecorder();
    void pdfWithoutANetworkHasNoNetworkSection_data();
    void pdfWithoutANetworkHasNoNetworkSection();
    void groupTableShowsSwitchAndRecorderOnlyWhenUsed_data();
    void groupTableShowsSwitchAndRecorderOnlyWhenUsed();

    void pdfStorageListsTheGroupsRecordingTheirOwnWay_data();
    void pdfStorageListsTheGroupsRecordingTheirOwnWay();
    void workbookHoldsTheGroupsAndFormulas_data();
    void workbookHoldsTheGroupsAndFormulas();
    void workbookDetailsSheet_data();
    void workbookDetailsSheet();
    void workbookNetworkSheetHoldsLiveLoads_data();
    void workbookNetworkSheetHoldsLiveLoads();
    void workbookLoadsFollowChangesToTheSheets_data();
    void workbookLoadsFollowChangesToTheSheets();
    void workbookStorageFollowsEachGroupsRecording_data();
    void workbookStorageFollowsEachGroupsRecording();
    void workbookReplacesAnExistingFile();
    void workbookProgressCountsUpToItsTotal();
    void cancelledWorkbookLeavesTheFolderAsItWas_data();
    void cancelledWorkbookLeavesTheFolderAsItWas();
    void failedWorkbookLeavesTheFolderAsItWas_data();
    void failedWorkbookLeavesTheFolderAsItWas();

private:
    void useChinese(bool chinese);
    // Null while the texts are in English. The application only borrows the installed translator,
    // so it has to live as long as it is in use.
    std::unique_ptr<QTranslator> m_translator;
};

namespace {

// A fixed time keeps the output independent of the clock. The PDF has to show it as 2024-03-05
// 14:07, the workbook to store it as a date.
const QDateTime kReportDate(QDate(2024, 3, 5), QTime(14, 7));
constexpr int kLargeSite = 1000;

// The scene decides the rest: without one the group has a fixed rate, H.264, 1080P and 25 frames;
// with one it has a scene rate, H.265, 4MP and an empty frame rate. The rate is in kbps for one
// stream of one channel.
StructDeviceItem group(int number, const QString& name, const QString& type, int channels, int streams, double rate,
                       const QString& scene = QString())
{
    StructDeviceItem item;
    // A type word that is not known gives an IPC group.
    item.deviceType = deviceKindFromWord(type).value_or(DeviceKind::Ipc);
    item.rateMode = scene.isEmpty() ? RateMode::Fixed : RateMode::Scene;
    item.channelName = groupChannelName(name, number);
    item.scenceName = scene;
    item.encodingType = scene.isEmpty() ? QStringLiteral("H.264") : QStringLiteral("H.265");
    item.streamCount = streams;
    item.channelCount = channels;
    item.resolution = scene.isEmpty() ? QStringLiteral("1080P(1920x1080)") : QStringLiteral("4MP(2560x1440)");
    item.frameRate = scene.isEmpty() ? QStringLiteral("25") : QString();
    item.bitRate = rate;
    item.channelGroupNumber = number;
    return item;
}

QVector<StructDeviceItem> mixedGroups()
{
    return {group(1, QStringLiteral("Gate"), QStringLiteral("IPC"), 7, 2, 3993),
            group(2, QStringLiteral("Lobby"), QStringLiteral("IPC"), 5, 1, 1856, QStringLiteral("Corridor")),
            group(4, QStringLiteral("Yard"), QStringLiteral("DVR"), 16, 1, 1024),
            group(3, QStringLiteral("Archive"), QStringLiteral("DVR"), 8, 2, 512, QStringLiteral("Office")),
            group(5, QStringLiteral("Dock"), QStringLiteral("IPC"), 3, 1, 2048.5)};
}

// Everything follows from the number, so a group's figures can be worked out by hand. Group 9 is
// "Cam0009": DVR as 9 divides by 3, 1 + 9 % 8 = 2 channels, 2 streams, 521 kbps, and the scene
// Corridor as 9 % 4 is 1.
QVector<StructDeviceItem> numberedGroups(int count)
{
    QVector<StructDeviceItem> groups;
    for (int number = 1; number <= count; ++number) {
        const bool dvr = number % 3 == 0;
        groups.append(group(number, QStringLiteral("Cam%1").arg(number, 4, 10, QLatin1Char('0')),
                            dvr ? QStringLiteral("DVR") : QStringLiteral("IPC"), 1 + number % 8, 1 + number % 2,
                            512 + number, number % 4 == 1 ? QStringLiteral("Corridor") : QString()));
    }
    return groups;
}

// A kind not listed here gives no groups, which is how "empty" works. A new kind has to be added
// here or in siteNamed(), or its test would run on an empty site.
QVector<StructDeviceItem> groupsNamed(const QString& kind)
{
    if (kind == QLatin1String("one group"))
        return {group(1, QStringLiteral("Gate"), QStringLiteral("IPC"), 7, 2, 3993)};
    if (kind == QLatin1String("mixed"))
        return mixedGroups();
    if (kind == QLatin1String("forty groups"))
        return numberedGroups(40);
    if (kind == QLatin1String("large"))
        return numberedGroups(kLargeSite);
    return {};
}

Site siteOf(const QVector<StructDeviceItem>& groups)
{
    Site site;
    site.groups = groups;
    site.details.customer = QStringLiteral("Harbour Logistics Ltd.");
    site.details.address = QStringLiteral("12 Quay Road, Portsmouth");
    site.details.planner = QStringLiteral("J. Miller");
    // Two paragraphs with an empty line between them; notesLines() holds the same two texts and
    // has to change with them.
    site.details.notes = QStringLiteral("Phase 1 covers the gate.\n\nFibre to the main building in 2025.");
    // 14 days of retention and 12 hours of recording a day, on which the storage figures worked
    // out by hand in this file rest.
    site.storage = {14, 12};
    site.encoding.link = QStringLiteral("Ethernet");
    site.encoding.bandwidth = QStringLiteral("10 Mbps");
    site.encoding.encoding = QStringLiteral("H.264");
    return site;
}

// The mixed groups on three switches and three recorders: an uplink busy, a
// PoE budget passed, a recorder over its storage, one over its incoming
// bandwidth and one with nothing on it. The switch names "Office*" holds a
// character that SUMIF would read as a wildcard.
Site networkSite()
{
    Site site = siteOf(mixedGroups());
    // Name, uplink in Mbps and PoE budget in watts; a budget of 0 is one that is not checked.
    site.switches = {{QStringLiteral("Gate switch"), 90, 400},
                     {QStringLiteral("Office*"), 1000, 0},
                     {QStringLiteral("Mast switch"), 1000, 40}};
    // Name, incoming limit in Mbps, number of disks, TB per disk and RAID level. NVR 1 thus has 2
    // TB to use, and NVR 2 has 12 TB, as RAID 5 gives up one of its four disks.
    site.recorders = {{QStringLiteral("NVR 1"), 64, 2, 1.0, RaidLevel::None},
                      {QStringLiteral("NVR 2"), 16, 4, 4.0, RaidLevel::Raid5},
                      {QStringLiteral("Spare NVR"), 100, 1, 4.0, RaidLevel::None}};
    // Gate, Lobby, Yard, Archive, Dock: PoE classes 4 (30 W), 0 (15.4 W), none, none, 3 (15.4 W).
    const QVector<GroupPlacement> placements {{QStringLiteral("Gate switch"), QStringLiteral("NVR 1"), 4},
                                              {QStringLiteral("Gate switch"), QStringLiteral("NVR 1"), 0},
                                              {QStringLiteral("Office*"), QStringLiteral("NVR 2"), std::nullopt},
                                              {QStringLiteral("Office*"), QStringLiteral("NVR 2"), std::nullopt},
                                              {QStringLiteral("Mast switch"), QStringLiteral("NVR 1"), 3}};
    // Placements go by position and not by group number, so they have to keep the order of
    // mixedGroups(), in which Yard comes third. There must not be more of them than groups.
    for (int index = 0; index < placements.size(); ++index)
        site.groups[index].placement = placements.at(index);
    return site;
}

// The network kinds are changed copies of networkSite(), so a change there reaches the expected
// figures of all of them. Other kinds go on to groupsNamed() and have no switches or recorders.
Site siteNamed(const QString& kind)
{
    if (kind == QLatin1String("network"))
        return networkSite();
    if (kind == QLatin1String("network, no switch used")) {
        Site site = networkSite();
        // The recorders and their groups stay, so that the report has a use for one of the two
        // columns but not for the other.
        for (StructDeviceItem& item : site.groups)
            item.placement.switchName.clear();
        return site;
    }
    if (kind == QLatin1String("network, names in other letters")) {
        Site site = networkSite();
        // The groups' sheet still has to show "Gate switch" and "NVR 1" as they are defined,
        // because the formulas compare names letter by letter.
        site.groups[0].placement.switchName = QStringLiteral("GATE SWITCH");
        site.groups[0].placement.recorderName = QStringLiteral("nvr 1");
        return site;
    }
    // Gate: on events 20 % of the time, both its streams; Yard: kept 90 days;
    // Dock: on events half the time, kept 7 days.
    if (kind == QLatin1String("network, groups recording their own way")) {
        Site site = networkSite();
        // An empty retention stands for the site's own, so Gate follows a change of the site's
        // days while Yard and Dock do not.
        site.groups[0].recording = {RecordingMode::Events, 20, 2, std::nullopt};
        site.groups[2].recording.retentionDays = 90;
        site.groups[4].recording = {RecordingMode::Events, 50, 1, 7};
        return site;
    }
    if (kind == QLatin1String("network, no group on it")) {
        Site site = networkSite();
        // Clears switch, recorder and PoE class together. The switches and recorders themselves
        // stay defined, only with nothing on them.
        for (StructDeviceItem& item : site.groups)
            item.placement = {};
        return site;
    }
    return siteOf(groupsNamed(kind));
}

// How a report ended, as the tests check it: true when written, else false
// with the message (empty for a cancelled report).
bool written(const ReportOutcome& outcome, QString& error)
{
    // Overwrites the caller's text on every outcome. The tests of cancelling fill it beforehand to
    // see that it ends up empty.
    error = outcome.error;
    return outcome.isWritten();
}

// Calculates with the language in force at the time of the call. The date is replaced after the
// report is made, so that the expected texts can be fixed.
SiteReport reportOf(const QString& kind)
{
    BitrateCalculator calculator;
    SiteReport report = makeSiteReport(siteNamed(kind), QStringLiteral("Harbour depot"), calculator);
    report.date = kReportDate;
    return report;
}

// Text without a translation comes back unchanged, so figures such as "90 Mbps" can go through
// here together with words.
QString reportText(const char* source)
{
    return QCoreApplication::translate("SiteReport", source);
}

// The words for fits, busy and over are translated in the planner's context and not in the
// report's, so reportText() would not find them.
QString statusText(const char* word)
{
    return QCoreApplication::translate("NetworkPlanner", word);
}

// Output of a tool; an empty text when it failed, with the reason logged.
QString toolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // The wait also fails when the tool is not installed or takes longer than a minute. Callers
    // then get empty lists or objects, and the test fails at its own checks, with the reason in
    // the log.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed (%s): %s", qPrintable(tool), qPrintable(process.errorString()),
                 process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Gives the path of the finished PDF, or an empty text after a failure. The path is good for as
// long as the caller keeps the folder object.
QString writtenPdf(const SiteReport& report, const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QString error;
    // A QSaveFile puts the file in its place only at commit(). A report that failed skips the
    // commit, so no half-written PDF appears.
    if (!written(writePdfReport(report, file, {}), error) || !file.commit()) {
        qWarning("report not written: %s", qPrintable(error));
        return QString();
    }
    return path;
}

// The text of each page, as pdftotext separates them with form feeds.
QStringList pdfPages(const QString& pdf)
{
    QStringList pages = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                                 QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too, and splitting leaves an empty piece after
    // it. If it stayed, "Page 1 of 12" would be looked for as "Page 1 of 13". After a failed tool
    // this leaves an empty list.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The PDF's text with its columns kept apart by blanks: a table row on a line.
QStringList pdfLayoutLines(const QString& pdf)
{
    return toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                    pdf, QStringLiteral("-")})
        .split(QLatin1Char('\n'));
}

// The lines from the heading alone on its line to the next heading given;
// empty when the heading is not there.
QStringList sectionLines(const QStringList& lines, const QString& heading, const QString& nextHeading)
{
    // Makes the test for one heading: the trimmed line has to equal it, so a heading's word within
    // a table row or a sentence does not open or close a section.
    auto isHeading = [](const QString& text) { return [text](const QString& line) { return line.trimmed() == text; }; };
    const auto first = std::find_if(lines.cbegin(), lines.cend(), isHeading(heading));
    // The search goes on from the first heading. When the next one does not follow, the section
    // runs to the end of the document; the heading itself is part of the result.
    const auto last = std::find_if(first, lines.cend(), isHeading(nextHeading));
    return first == lines.cend() ? QStringList() : QStringList(first, last);
}

QStringList notesLines()
{
    return {QStringLiteral("Phase 1 covers the gate."), QStringLiteral("Fibre to the main building in 2025.")};
}

// Kangxi radicals and CJK radicals: look-alikes of ordinary characters that a
// PDF's text layer must not hold in their place.
bool holdsRadicals(const QString& text)
{
    // The range takes in two adjoining Unicode blocks, the CJK radicals supplement from 2E80 and
    // the Kangxi radicals up to 2FDF.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF; });
}

QJsonObject workbookAsRead(const QString& path)
{
    // When the script fails, the text is empty and so is the object; the sheets and cells looked
    // up in it then come out empty too.
    const QString json = toolOutput(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BWC_READ_WORKBOOK), path});
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The workbook with every formula worked out after the changes ("Sheet!A1=5"),
// in each formula cell's "calculated".
QJsonObject workbookCalculated(const QString& path, const QStringList& changes = {})
{
    // The changes follow the option as further arguments. Without any, the formulas are worked out
    // for the workbook as it was written.
    const QString json = toolOutput(QStringLiteral("/usr/bin/python3"),
                                    QStringList {QStringLiteral(BWC_READ_WORKBOOK), path, QStringLiteral("--calculate")} + changes);
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The tolerance grows with the expected figure above 1 and is fixed below it: 169000 may be off by
// 0.000169, 0.32 by 0.000000001. Sums of many products do not come out equal to the last bit.
bool sameFigure(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

// The kind of value has to agree as well: where a number is expected, a cell holding it as text
// does not pass, and neither does a missing cell.
bool sameValue(const QJsonValue& actual, const QJsonValue& expected)
{
    if (expected.isDouble())
        return actual.isDouble() && sameFigure(actual.toDouble(), expected.toDouble());
    return actual == expected;
}

QString quoted(const QJsonValue& value)
{
    // A JSON document holds an array or an object at its top, so a single value is wrapped. 5
    // shows as [5] and the text 5 as ["5"], which keeps the two apart in a message.
    return QString::fromUtf8(QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact));
}

// Sheet 0 holds the groups, 1 the details and 2 the network. An index beyond the last sheet gives
// an empty object.
QJsonObject sheetOf(const QJsonObject& workbook, int index)
{
    return workbook.value(QStringLiteral("sheets")).toArray().at(index).toObject();
}

// A cell the reader does not list gives an empty object, so its value, type and result are
// undefined.
QJsonObject cellOf(const QJsonObject& sheet, const QString& name)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(name).toObject();
}

// Groups begin in row 2, below the heads, so five groups end in row 6. A site without groups
// counts as one row, which keeps the formulas at D2:D2 instead of the reversed D2:D1.
QString lastGroupRow(const SiteReport& report)
{
    return QString::number(std::max(1, static_cast<int>(report.site.groups.size())) + 1);
}

QStringList filesIn(const QTemporaryDir& folder)
{
    // Hidden entries are included so that a temporary file left behind is noticed, and sorting by
    // name makes two lists comparable.
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The sites every report is read back for; each test adds its own large one.
void addSiteKindRows()
{
    // Adds the columns as well as the rows, so a test has to call this before it adds rows of its
    // own.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("chinese");

    QTest::newRow("empty site") << "empty" << false;
    QTest::newRow("one group") << "one group" << false;
    QTest::newRow("IPC and DVR groups, fixed and scene rates") << "mixed" << false;
    QTest::newRow("the same in Chinese") << "mixed" << true;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // Without the prepared file a test would check something else, so a failure here ends the
    // whole run.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A progress that asks to stop once it has been told of the given share of the steps.
ReportProgress stoppingAt(double share)
{
    // With a share of 0 the first call, with 0 done, already stops. 0.5 of 40 steps stops at 20,
    // and 1 stops only when the last step is reported as done.
    return [share](int done, int total) { return done < share * total; };
}

} // namespace

void TestSiteReport::initTestCase()
{
    // The staged folder also holds the translation that useChinese() loads.
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

// QtTest calls this after every data row, also after a failed one. Tests that do not choose a
// language rely on it to start in English.
void TestSiteReport::cleanup()
{
    useChinese(false);
}

// The old translator is taken away first in either case, so two calls for Chinese do not install
// two of them.
void TestSiteReport::useChinese(bool chinese)
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    if (!chinese)
        return;
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QStringLiteral("BandwidthCalculator_zh.qm"), QStringLiteral(BWC_STAGE_DIR "/translations")));
    QCoreApplication::installTranslator(m_translator.get());
}

void TestSiteReport::pdfTextHoldsTheReport_data()
{
    // Has to come first, as it defines the columns that the rows below fill.
    addSiteKindRows();
    QTest::newRow("1,000 groups") << "large" << false;
    QTest::newRow("a site with a network") << "network" << false;
    QTest::newRow("a site with a network, in Chinese") << "network" << true;
}

void TestSiteReport::pdfTextHoldsTheReport()
{
    QFETCH(QString, kind);
    QFETCH(bool, chinese);
    // Comes before the report is made, so that the report and the words looked up below use the
    // same language.
    useChinese(chinese);
    const SiteReport report = reportOf(kind);
    QTemporaryDir folder;
    const QString pdf = writtenPdf(report, folder);
    QVERIFY(!pdf.isEmpty());
    // The pages are joined, so it does not matter here on which page a text stands.
    const QString text = pdfPages(pdf).join(QLatin1Char('\n'));

    // Names, details and figures are taken from the report itself, labels from the translator. A
    // figure is looked for together with its unit and one blank between them, as the report has to
    // print it.
    QStringList expected {report.siteName,
                          report.site.details.customer,
                          report.site.details.address,
                          report.site.details.planner,
                          QStringLiteral("2024-03-05 14:07"),
                          report.programName + QLatin1Char(' ') + report.programVersion,
                          report.bandwidth.value + QLatin1Char(' ') + reportUnitName(report.bandwidth.unit),
                          report.storage.value + QLatin1Char(' ') + report.storage.unit,
                          reportText("Site bandwidth report"),
                          reportText("Totals"),
                          reportText("Storage estimate"),
                          reportText("Required link bandwidth"),
                          reportText("Customer"),
                          reportText("Resolution priority")};
    expected << notesLines();
    // For the large site this looks for 1,000 names, so a row lost at a page break is found.
    for (const StructDeviceItem& item : report.site.groups)
        expected << groupUserName(item);
    for (const QString& words : expected)
        QVERIFY2(text.contains(words), qPrintable(words));
    QVERIFY2(!holdsRadicals(text), "look-alike radicals in the text layer");
}

void TestSiteReport::pdfPagesAreNumberedAndRepeatTheTableHead_data()
{
    QTest::addColumn<bool>("chinese");

    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void TestSiteReport::pdfPagesAreNumberedAndRepeatTheTableHead()
{
    QFETCH(bool, chinese);
    useChinese(chinese);
    const SiteReport report = reportOf(QStringLiteral("large"));
    QTemporaryDir folder;
    const QStringList pages = pdfPages(writtenPdf(report, folder));
    // Also keeps the loop below from passing without a page, as it would after a failed tool.
    QVERIFY2(pages.size() > 10, qPrintable(QString::number(pages.size())));

    // Of the bandwidth head only the first word is looked for, so a line break within the head
    // makes no difference.
    const QStringList headWords {reportText("No."), reportText("Channels"), reportText("Resolution"),
                                 reportText("Encoding"), reportText("Bandwidth (kbps)").split(QLatin1Char(' ')).first()};
    // A group's name as its table row shows it; the chart adds its number.
    static const QRegularExpression groupName(QStringLiteral("Cam\\d{4}(?!\\()"));
    int pagesWithGroups = 0;
    for (int page = 0; page < pages.size(); ++page) {
        // The total is the number of pages pdftotext found, so the printed total is checked
        // against the real one.
        const QString number = reportText("Page %1 of %2").arg(page + 1).arg(pages.size());
        QVERIFY2(pages.at(page).contains(number), qPrintable(number));
        // Pages without a table row need no table head. On the chart a group reads "Cam0999(999)",
        // which the expression refuses because of the bracket.
        if (!pages.at(page).contains(groupName))
            continue;
        ++pagesWithGroups;
        for (const QString& word : headWords)
            QVERIFY2(pages.at(page).contains(word), qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(word)));
    }
    // Shows that the expression did match; otherwise the heads would have gone unchecked.
    QVERIFY(pagesWithGroups > 10);
    QVERIFY2(pages.last().contains(reportText("Encoding proposal")), "the report ends with the encoding proposal");
}

void TestSiteReport::pdfEmbedsItsFonts_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("face");

    QTest::newRow("English: Noto Sans") << false << "NotoSans";
    QTest::newRow("Chinese: WenQuanYi Micro Hei") << true << "WenQuanYiMicroHei";
}

// pdffonts: two heading lines, then one line per font with its name first and
// "emb", "sub" and "uni" fourth, third and second from the end.
void TestSiteReport::pdfEmbedsItsFonts()
{
    QFETCH(bool, chinese);
    QFETCH(QString, face);
    useChinese(chinese);
    QTemporaryDir folder;
    const QString pdf = writtenPdf(reportOf(QStringLiteral("mixed")), folder);
    const QStringList lines = toolOutput(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The two heading lines alone would mean a PDF without fonts.
    QVERIFY(lines.size() > 2);
    QStringList faces;
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // Counted from the end, because a type such as "CID TrueType" takes two columns. The
        // object ID at the end takes two as well, so "emb" is at size - 5 and "uni" at size - 3.
        // In "ABCDEF+NotoSans CID TrueType Identity-H yes yes yes 12 0" these are columns 4 and 6
        // of 9. Without the map behind "uni" the text could not be read back reliably.
        QCOMPARE(columns.value(columns.size() - 5), QStringLiteral("yes"));
        QCOMPARE(columns.value(columns.size() - 3), QStringLiteral("yes"));
        faces << columns.first();
    }
    // The face is searched for within the name, as an embedded subset carries a prefix and the
    // name may end in a style. One match is enough, since a report may use several fonts.
    QVERIFY2(std::any_of(faces.cbegin(), faces.cend(), [&face](const QString& name) { return name.contains(face); }),
             qPrintable(faces.join(QLatin1Char(' '))));
}

void TestSiteReport::chartNamesTheLargestGroupsAndTheRest()
{
    const SiteReport report = reportOf(QStringLiteral("forty groups"));
    QTemporaryDir folder;
    const QStringList pages = pdfPages(writtenPdf(report, folder));
    QString chartPage;
    for (const QString& page : pages) {
        if (page.contains(reportText("Bandwidth by group")))
            chartPage = page;
    }
    // Without the heading on a page there is nothing to look at, and the checks below would blame
    // the names.
    QVERIFY(!chartPage.isEmpty());
    // Cam0039 carries the most: 8 channels, 2 streams, 551 kbps, 8.7 Mbps.
    QVERIFY(chartPage.contains(QStringLiteral("Cam0039(39)")));
    QVERIFY(chartPage.contains(QStringLiteral("8.7 Mbps")));
    // 40 groups less the 28 summed up here leave 12 with a bar of their own.
    QVERIFY(chartPage.contains(reportText("Other groups (%1)").arg(28)));
}

// The progress has to start at 0, rise by exactly 1 and end at a total that stays the same, so
// that a progress bar neither jumps nor stops short. Answering true lets the writing go on.
void TestSiteReport::pdfProgressCountsUpToItsTotal()
{
    QVector<QPair<int, int>> calls;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    QVERIFY(written(writePdfReport(reportOf(QStringLiteral("forty groups")), buffer,
                                   [&calls](int done, int total) {
                                       calls.append({done, total});
                                       return true;
                                   }),
                    error));
    QVERIFY(error.isEmpty());
    // More calls than groups means that every group can have a step of its own.
    QVERIFY(calls.size() > 40);
    QCOMPARE(calls.first().first, 0);
    QCOMPARE(calls.last().first, calls.last().second);
    for (int index = 1; index < calls.size(); ++index) {
        QCOMPARE(calls.at(index).second, calls.first().second);
        QCOMPARE(calls.at(index).first, calls.at(index - 1).first + 1);
    }
    // Every PDF begins with these bytes, so the report has reached the device by the end.
    QVERIFY(buffer.data().startsWith("%PDF-"));
}

void TestSiteReport::cancelledPdfWritesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("share");

    QTest::newRow("before the first page") << "large" << 0.0;
    QTest::newRow("halfway through the table") << "large" << 0.5;
    // The refusal comes when all steps are done, the last moment at which the report can still be
    // given up.
    QTest::newRow("at the last step") << "mixed" << 1.0;
}

void TestSiteReport::cancelledPdfWritesNothing()
{
    QFETCH(QString, kind);
    QFETCH(double, share);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Filled beforehand, so that the check for an empty message cannot pass on a text nobody
    // touched.
    QString error = QStringLiteral("left over");
    QVERIFY(!written(writePdfReport(reportOf(kind), file, stoppingAt(share)), error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // No byte may have reached the device even when the last step was refused, so writing to it
    // has to begin after the last question to the progress.
    QCOMPARE(file.pos(), 0);
    // After cancelWriting() the commit has to fail and the temporary file of the QSaveFile goes
    // away, which leaves the folder empty.
    file.cancelWriting();
    QVERIFY(!file.commit());
    QCOMPARE(filesIn(folder), QStringList());
}

void TestSiteReport::pdfThatCannotBeWrittenSaysWhy_data()
{
    QTest::addColumn<bool>("belowAFile");

    QTest::newRow("a device that cannot be opened: its folder is a file") << true;
    QTest::newRow("a device open for reading only") << false;
}

void TestSiteReport::pdfThatCannotBeWrittenSaysWhy()
{
    QFETCH(bool, belowAFile);
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("plain")), "plain");
    // A path below a regular file cannot be opened. The device is handed over closed, so the
    // attempt to open it falls to the report.
    QFile belowFile(folder.filePath(QStringLiteral("plain/report.pdf")));
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // The cast gives both branches one type; a QFile and a QBuffer have only the base class in
    // common.
    QIODevice& device = belowAFile ? static_cast<QIODevice&>(belowFile) : readOnly;
    QString error;
    QVERIFY(!written(writePdfReport(reportOf(QStringLiteral("one group")), device, {}), error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(filesIn(folder), QStringList {QStringLiteral("plain")});
    QCOMPARE(contentOf(folder.filePath(QStringLiteral("plain"))), QByteArray("plain"));
}

void TestSiteReport::pdfNetworkSectionGivesEachSwitchAndRecorder_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("name");
    // The cells after the name, each translated where the report has a
    // translation for it ("not checked"), and the status word.
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("status");

    // An uplink carries all streams of a group, a recorder takes one for each channel. Gate puts 7
    // x 2 x 3993 = 55902 kbps on its switch but only 7 x 3993 = 27951 kbps into NVR 1. The figures
    // are the same in both languages; only words change.
    for (const bool chinese : {false, true}) {
        const char* language = chinese ? "Chinese" : "English";
        // 7 x 2 x 3993 + 5 x 1856 kbps on 90 Mbps: 72 %, above 70 %. PoE 7 x 30 + 5 x 15.4 W.
        QTest::addRow("%s: a busy uplink, PoE within its budget", language)
            << chinese << "Gate switch" << QStringList {"90 Mbps", "65.2 Mbps", "72%", "287 / 400"} << "busy";
        // Yard and Archive make 16384 + 8192 = 24576 kbps, 2.46 % of 1 Gbps. The budget of 0 is
        // not checked and leaves the status to the uplink.
        QTest::addRow("%s: a PoE budget not checked", language)
            << chinese << "Office*" << QStringList {"1 Gbps", "24.6 Mbps", "2%", "not checked"} << "fits";
        // 3 x 15.4 W on a budget of 40 W; the uplink alone would fit.
        QTest::addRow("%s: a PoE budget passed", language)
            << chinese << "Mast switch" << QStringList {"1 Gbps", "6.15 Mbps", "1%", "46.2 / 40"} << "over";
        // 7 x 3993 + 5 x 1856 + 3 x 2048.5 kbps in, 3.28 TB for 14 days of 12 hours on 2 TB.
        QTest::addRow("%s: a recorder over its storage", language)
            << chinese << "NVR 1" << QStringList {"64 Mbps", "43.4 Mbps", "68%", "2.00", "3.28", "8.5"} << "over";
        // 16 x 1024 + 8 x 512 kbps on 16 Mbps; RAID 5 keeps 3 of 4 disks of 4 TB.
        QTest::addRow("%s: a recorder over its incoming limit", language)
            << chinese << "NVR 2" << QStringList {"16 Mbps", "20.5 Mbps", "128%", "12.00", "1.55", "108.5"} << "over";
        // Without anything coming in, its 4 TB last for ever, which the report shows as a dash
        // instead of a number of days.
        QTest::addRow("%s: a recorder with nothing on it", language)
            << chinese << "Spare NVR" << QStringList {"100 Mbps", "0 kbps", "0%", "4.00", "0.00", "\u2013"} << "fits";
    }
}

void TestSiteReport::pdfNetworkSectionGivesEachSwitchAndRecorder()
{
    QFETCH(bool, chinese);
    QFETCH(QString, name);
    QFETCH(QStringList, cells);
    QFETCH(QString, status);
    useChinese(chinese);
    QTemporaryDir folder;
    // Only the section between the two headings is searched, as the names of switches and
    // recorders stand in the groups' table too.
    const QStringList network = sectionLines(pdfLayoutLines(writtenPdf(reportOf(QStringLiteral("network")), folder)),
                                             reportText("Network"), reportText("Bandwidth by group"));
    QVERIFY2(!network.isEmpty(), "no network section");

    QStringList expected {name};
    for (const QString& cell : cells)
        expected << reportText(cell.toUtf8().constData());
    expected << statusText(status.toUtf8().constData());
    // The blank after the name keeps a longer name with the same beginning from matching.
    const auto row = std::find_if(network.cbegin(), network.cend(), [&name](const QString& line) {
        return line.simplified().startsWith(name + QLatin1Char(' '));
    });
    QVERIFY2(row != network.cend(), qPrintable(name));
    // Runs of blanks between columns shrink to one, so the whole row is compared at once, cells in
    // order: "NVR 1 64 Mbps 43.4 Mbps 68% 2.00 3.28 8.5 over".
    QCOMPARE(row->simplified(), expected.join(QLatin1Char(' ')));

    const QString text = network.join(QLatin1Char(' ')).simplified();
    for (const char* heading : {"Switch", "Uplink", "% of uplink", "Recorder", "Incoming limit", "Days that fit", "Status"})
        QVERIFY2(text.contains(reportText(heading)), heading);
    QVERIFY(text.contains(reportText("Link speeds are decimal: 1 Mbps is 1000 kbps.")));
}

void TestSiteReport::pdfWithoutANetworkHasNoNetworkSection_data()
{
    QTest::addColumn<bool>("chinese");

    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void TestSiteReport::pdfWithoutANetworkHasNoNetworkSection()
{
    QFETCH(bool, chinese);
    useChinese(chinese);
    QTemporaryDir folder;
    const QStringList lines = pdfLayoutLines(writtenPdf(reportOf(QStringLiteral("mixed")), folder));
    // Shows first that the text was read and that headings are found in it; otherwise the missing
    // network section would prove nothing.
    QVERIFY(!sectionLines(lines, reportText("Storage estimate"), reportText("Bandwidth by group")).isEmpty());
    QVERIFY(sectionLines(lines, reportText("Network"), reportText("Bandwidth by group")).isEmpty());
    const QString text = lines.join(QLatin1Char(' ')).simplified();
    QVERIFY(!text.contains(reportText("Link speeds are decimal: 1 Mbps is 1000 kbps.")));
    QVERIFY(!text.contains(reportText("% of uplink")));
}

void TestSiteReport::groupTableShowsSwitchAndRecorderOnlyWhenUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("switchColumn");
    QTest::addColumn<bool>("recorderColumn");

    QTest::newRow("a site without a network") << "mixed" << false << false << false;
    QTest::newRow("groups on switches and recorders") << "network" << false << true << true;
    QTest::newRow("the same in Chinese") << "network" << true << true << true;
    // The two columns come and go independently of each other.
    QTest::newRow("groups on recorders alone") << "network, no switch used" << false << false << true;
    // Switches and recorders are defined here, but a column appears only when a group names one.
    QTest::newRow("a network that no group is on") << "network, no group on it" << false << false << false;
}

void TestSiteReport::groupTableShowsSwitchAndRecorderOnlyWhenUsed()
{
    QFETCH(QString, kind);
    QFETCH(bool, chinese);
    QFETCH(bool, switchColumn);
    QFETCH(bool, recorderColumn);
    useChinese(chinese);
    const SiteReport report = reportOf(kind);
    QTemporaryDir folder;
    // Ends at the totals, so that the heads "Switch" and "Recorder" of the network section are not
    // taken for columns of this table.
    const QStringList groups =
        sectionLines(pdfLayoutLines(writtenPdf(report, folder)), reportText("Device groups"), reportText("Totals"));
    QVERIFY(!groups.isEmpty());
    const QString table = groups.join(QLatin1Char(' ')).simplified();

    QVERIFY2(table.contains(reportText("Encoding")), "the table's own columns are kept");
    // Compares with the expected answer in both directions, so a column that appears without need
    // fails as well as one that is missing.
    QCOMPARE(table.contains(reportText("Switch")), switchColumn);
    QCOMPARE(table.contains(reportText("Recorder")), recorderColumn);
    // The names of the switch and recorder of the Yard group (16 DVR channels).
    QCOMPARE(table.contains(QStringLiteral("Office*")), switchColumn);
    QCOMPARE(table.contains(QStringLiteral("NVR 2")), recorderColumn);
}

void TestSiteReport::pdfStorageListsTheGroupsRecordingTheirOwnWay_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("chinese");

    QTest::newRow("every group as the site records") << "network" << false;
    QTest::newRow("groups recording their own way") << "network, groups recording their own way" << false;
    QTest::newRow("the same in Chinese") << "network, groups recording their own way" << true;
}

// The storage section lists each group that records its own way, with its
// days and storage; the site's figure is their sum with the others'.
void TestSiteReport::pdfStorageListsTheGroupsRecordingTheirOwnWay()
{
    QFETCH(QString, kind);
    QFETCH(bool, chinese);
    useChinese(chinese);
    const SiteReport report = reportOf(kind);
    QTemporaryDir folder;
    // The network section follows the storage estimate and shows storage figures too, so the text
    // is cut off before it.
    const QString section = sectionLines(pdfLayoutLines(writtenPdf(report, folder)), reportText("Storage estimate"),
                                         reportText("Network"))
                                .join(QLatin1Char(' '))
                                .simplified();
    QVERIFY(!section.isEmpty());

    QVERIFY2(section.contains(report.storage.value + QLatin1Char(' ') + report.storage.unit), qPrintable(section));
    for (const StructDeviceItem& group : report.site.groups) {
        // In TB of 10^12 bytes with two decimals, as printed. Yard's 16 x 1024 kbps for 12 hours a
        // day over its 90 days make 7.96 TB, against 1.24 TB in the site's 14 days.
        const QString storage = QString::number(groupStorageBytes(group, report.site.storage) / 1e12, 'f', 2);
        // Number, name and the short text of the recording have to stand side by side. The name
        // alone would not do, as it could stand elsewhere in the section.
        const bool listed = section.contains(QStringLiteral("%1 %2 %3").arg(group.channelGroupNumber).arg(
            groupUserName(group), RecordingTexts::shortText(group.recording)));
        // A group that records as the site does must not be listed, and one that differs must be.
        QVERIFY2(listed == !group.recording.isDefault(), qPrintable(group.channelName + QLatin1Char(' ') + section));
        if (listed)
            QVERIFY2(section.contains(storage), qPrintable(storage + QLatin1Char(' ') + section));
    }
}

void TestSiteReport::workbookHoldsTheGroupsAndFormulas_data()
{
    addSiteKindRows();
    QTest::newRow("forty groups") << "forty groups" << false;
}

void TestSiteReport::workbookHoldsTheGroupsAndFormulas()
{
    QFETCH(QString, kind);
    QFETCH(bool, chinese);
    useChinese(chinese);
    const SiteReport report = reportOf(kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    QString error;
    QVERIFY2(written(writeWorkbook(report, path, {}), error), qPrintable(error));
    QVERIFY(error.isEmpty());
    // The workbook is the only entry, so no temporary file has stayed behind.
    QCOMPARE(filesIn(folder), QStringList {QStringLiteral("site.xlsx")});

    const QJsonObject sheet = sheetOf(workbookAsRead(path), 0);
    QCOMPARE(sheet.value(QStringLiteral("title")).toString(), reportText("Site"));
    // The pane is frozen at A2, so the row of heads stays in view while the groups scroll.
    QCOMPARE(sheet.value(QStringLiteral("freeze")).toString(), QStringLiteral("A2"));
    QCOMPARE(cellOf(sheet, QStringLiteral("B1")).value(QStringLiteral("value")).toString(), reportText("Name"));
    QCOMPARE(cellOf(sheet, QStringLiteral("K1")).value(QStringLiteral("value")).toString(), reportText("Bandwidth (kbps)"));

    int longestName = 0;
    for (int index = 0; index < report.site.groups.size(); ++index) {
        const StructDeviceItem& item = report.site.groups.at(index);
        // The first group is in row 2, below the heads.
        const QString row = QString::number(index + 2);
        auto cell = [&sheet, &row](const char* column) { return cellOf(sheet, QLatin1String(column) + row); };
        QCOMPARE(cell("A").value(QStringLiteral("value")).toInt(), item.channelGroupNumber);
        // Stored as a number and not as text, since a spreadsheet's SUM passes over numbers
        // written as text.
        QCOMPARE(cell("A").value(QStringLiteral("type")).toString(), QStringLiteral("n"));
        QCOMPARE(cell("B").value(QStringLiteral("value")).toString(), groupUserName(item));
        QCOMPARE(cell("C").value(QStringLiteral("value")).toString(), deviceKindWord(item.deviceType));
        QCOMPARE(cell("D").value(QStringLiteral("value")).toInt(), item.channelCount);
        QCOMPARE(cell("D").value(QStringLiteral("type")).toString(), QStringLiteral("n"));
        QCOMPARE(cell("E").value(QStringLiteral("value")).toInt(), item.streamCount);
        QCOMPARE(cell("F").value(QStringLiteral("value")).toString(),
                 item.scenceName.isEmpty() ? reportText("Fixed") : item.scenceName);
        QCOMPARE(cell("G").value(QStringLiteral("value")).toString(), item.resolution);
        // A group with a scene rate has no frame rate, and its cell has to be empty instead of
        // holding a 0.
        QCOMPARE(cell("H").value(QStringLiteral("value")).toVariant(),
                 item.frameRate.isEmpty() ? QVariant() : QVariant(item.frameRate.toInt()));
        QCOMPARE(cell("I").value(QStringLiteral("value")).toString(), item.encodingType);
        QCOMPARE(cell("J").value(QStringLiteral("value")).toDouble(), item.bitRate);
        QCOMPARE(cell("J").value(QStringLiteral("type")).toString(), QStringLiteral("n"));
        QVERIFY(cell("J").value(QStringLiteral("format")).toString().startsWith(QLatin1String("#,##0")));
        QCOMPARE(cell("K").value(QStringLiteral("value")).toString(), QStringLiteral("=D%1*E%1*J%1").arg(row));
        // The stored result beside the formula is what a viewer shows that does not calculate. For
        // Gate it is 7 x 2 x 3993 = 55902.
        QCOMPARE(cell("K").value(QStringLiteral("result")).toDouble(), groupBandwidth(item));
        QVERIFY(cell("K").value(QStringLiteral("format")).toString().startsWith(QLatin1String("#,##0")));
        longestName = std::max(longestName, static_cast<int>(groupUserName(item).size()));
    }
    // The width counts characters, so the longest name fits with room to spare.
    QVERIFY(sheet.value(QStringLiteral("widths")).toObject().value(QStringLiteral("B")).toDouble() > longestName);

    const QString last = lastGroupRow(report);
    // Cell, formula and stored result. For the mixed groups N5 is 95903.5, and N6 adds the
    // reserve: 95903.5 x 10 / 7 = 137005. N10 leaves out the streams in column E, as one stream of
    // each channel is recorded: 63856.5 kbps for 12 hours on 14 days make 4.83 TB.
    const QVector<std::tuple<QString, QString, double>> totals {
        {QStringLiteral("N2"), QStringLiteral("=SUM(D2:D%1)").arg(last), double(report.totals.channels)},
        {QStringLiteral("N3"), QStringLiteral("=SUMIF(C2:C%1,\"IPC\",D2:D%1)").arg(last), double(report.totals.ipcChannels)},
        {QStringLiteral("N4"), QStringLiteral("=SUMIF(C2:C%1,\"DVR\",D2:D%1)").arg(last), double(report.totals.dvrChannels)},
        {QStringLiteral("N5"), QStringLiteral("=SUM(K2:K%1)").arg(last), report.totals.groupsKbps},
        {QStringLiteral("N6"), QStringLiteral("=ROUNDUP(N5*10/7,0)"), report.totals.requiredKbps},
        {QStringLiteral("N10"), QStringLiteral("=SUMPRODUCT(D2:D%1,J2:J%1)*1000/8*3600*N9*N8/10^12").arg(last),
         report.storage.bytes / 1e12}};
    for (const auto& [name, formula, result] : totals) {
        const QJsonObject cell = cellOf(sheet, name);
        QCOMPARE(cell.value(QStringLiteral("value")).toString(), formula);
        QCOMPARE(cell.value(QStringLiteral("type")).toString(), QStringLiteral("f"));
        QVERIFY2(std::abs(cell.value(QStringLiteral("result")).toDouble() - result) < 1e-9, qPrintable(name));
    }
    // Days and hours are plain cells that the formula in N10 refers to, so a reader can change
    // them and the storage follows.
    QCOMPARE(cellOf(sheet, QStringLiteral("N8")).value(QStringLiteral("value")).toInt(), report.site.storage.retentionDays);
    QCOMPARE(cellOf(sheet, QStringLiteral("N9")).value(QStringLiteral("value")).toInt(),
             report.site.storage.recordingHoursPerDay);
    QCOMPARE(cellOf(sheet, QStringLiteral("N10")).value(QStringLiteral("format")).toString(), QStringLiteral("#,##0.00"));
    QCOMPARE(cellOf(sheet, QStringLiteral("M6")).value(QStringLiteral("value")).toString(),
             reportText("%1 (kbps)").arg(reportText("Required link bandwidth")));
}

void TestSiteReport::workbookDetailsSheet_data()
{
    QTest::addColumn<bool>("chinese");

    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void TestSiteReport::workbookDetailsSheet()
{
    QFETCH(bool, chinese);
    useChinese(chinese);
    const SiteReport report = reportOf(QStringLiteral("mixed"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    QString error;
    QVERIFY2(written(writeWorkbook(report, path, {}), error), qPrintable(error));
    const QJsonObject sheet = sheetOf(workbookAsRead(path), 1);
    QCOMPARE(sheet.value(QStringLiteral("title")).toString(), reportText("Details"));

    // Label in column A, value in column B.
    QHash<QString, QJsonObject> values;
    // Collects the rows by their label, so the test does not depend on their order or on empty
    // rows between them.
    const QJsonObject cells = sheet.value(QStringLiteral("cells")).toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (!it.key().startsWith(QLatin1Char('A')))
            continue;
        // Column B of the same row: "A7" leads to "B7".
        const QString valueCell = QLatin1Char('B') + it.key().mid(1);
        values.insert(it.value().toObject().value(QStringLiteral("value")).toString(), cells.value(valueCell).toObject());
    }
    auto valueOf = [&values](const QString& label) { return values.value(label).value(QStringLiteral("value")); };
    QCOMPARE(valueOf(reportText("Site")).toString(), report.siteName);
    QCOMPARE(valueOf(reportText("Customer")).toString(), report.site.details.customer);
    QCOMPARE(valueOf(reportText("Address")).toString(), report.site.details.address);
    QCOMPARE(valueOf(reportText("Planner")).toString(), report.site.details.planner);
    QCOMPARE(valueOf(reportText("Notes")).toString(), report.site.details.notes);
    // Has to be a real date and not a text that looks like one, so that a spreadsheet can format
    // and sort it.
    QVERIFY(values.value(reportText("Date")).value(QStringLiteral("isDate")).toBool());
    QCOMPARE(valueOf(reportText("Date")).toObject().value(QStringLiteral("datetime")).toString(),
             QStringLiteral("2024-03-05T14:07:00"));
    QCOMPARE(valueOf(reportText("Prepared with")).toString(), report.programName + QLatin1Char(' ') + report.programVersion);

    // The sheet's name is translated and therefore put in quotes, which a formula needs for names
    // beyond plain letters. In English the reference to the channels is ='Site'!N2.
    const QString siteSheet = QStringLiteral("='%1'!").arg(reportText("Site"));
    const QJsonObject channels = values.value(reportText("Channels"));
    QCOMPARE(channels.value(QStringLiteral("value")).toString(), siteSheet + QStringLiteral("N2"));
    QCOMPARE(channels.value(QStringLiteral("result")).toInt(), report.totals.channels);
    const QJsonObject required = values.value(reportText("%1 (kbps)").arg(reportText("Required link bandwidth")));
    QCOMPARE(required.value(QStringLiteral("value")).toString(), siteSheet + QStringLiteral("N6"));
    QCOMPARE(required.value(QStringLiteral("result")).toDouble(), report.totals.requiredKbps);

    const QJsonObject proposal = values.value(reportText("Resolution priority"));
    // Whether a setting fits depends on the calculation, so the test accepts either outcome as
    // long as the sheet shows the same one as the report.
    if (report.proposals.resolutionPriority.found)
        QCOMPARE(proposal.value(QStringLiteral("value")).toString(), report.proposals.resolutionPriority.resolution);
    else
        QCOMPARE(proposal.value(QStringLiteral("value")).toString(), reportText("No setting fits the link."));
}

void TestSiteReport::workbookNetworkSheetHoldsLiveLoads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("chinese");

    QTest::newRow("English") << "network" << false;
    QTest::newRow("Chinese") << "network" << true;
    QTest::newRow("a group naming its switch and recorder in other letters") << "network, names in other letters" << false;
}

// The groups' sheet gains the switch (L), recorder (M) and PoE per camera (N)
// of each group, and the totals move right to P and Q; the network's sheet has
// the switches in rows 2-4 and the recorders in rows 7-9, under their heads.
void TestSiteReport::workbookNetworkSheetHoldsLiveLoads()
{
    QFETCH(QString, kind);
    QFETCH(bool, chinese);
    useChinese(chinese);
    const SiteReport report = reportOf(kind);
    const Site& site = report.site;
    // The program's own figures for the site are the measure; the formulas have to arrive at the
    // same by themselves.
    const NetworkFigures figures = networkFigures(site);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    QString error;
    QVERIFY2(written(writeWorkbook(report, path, {}), error), qPrintable(error));
    const QJsonObject workbook = workbookCalculated(path);

    const QJsonObject groups = sheetOf(workbook, 0);
    auto text = [](const QJsonObject& sheet, const QString& cell) {
        return cellOf(sheet, cell).value(QStringLiteral("value")).toString();
    };
    QCOMPARE(text(groups, QStringLiteral("L1")), reportText("Switch"));
    QCOMPARE(text(groups, QStringLiteral("M1")), reportText("Recorder"));
    QCOMPARE(text(groups, QStringLiteral("N1")), reportText("PoE per camera (W)"));
    // Holds for the kind with other letters too: Gate names "GATE SWITCH" there, but the sheet has
    // to show the name as the switch defines it.
    const QStringList switchNames {"Gate switch", "Gate switch", "Office*", "Office*", "Mast switch"};
    const QStringList recorderNames {"NVR 1", "NVR 1", "NVR 2", "NVR 2", "NVR 1"};
    // An invalid value stands for an empty cell: Yard and Archive draw no PoE, which is not the
    // same as a class with 0 W.
    const QVector<QVariant> watts {30.0, 15.4, QVariant(), QVariant(), 15.4};
    for (int index = 0; index < site.groups.size(); ++index) {
        const QString row = QString::number(index + 2);
        QCOMPARE(text(groups, QLatin1Char('L') + row), switchNames.at(index));
        QCOMPARE(text(groups, QLatin1Char('M') + row), recorderNames.at(index));
        QCOMPARE(cellOf(groups, QLatin1Char('N') + row).value(QStringLiteral("value")).toVariant(), watts.at(index));
    }
    // Five groups take rows 2 to 6, on which the fixed ranges in this test rest.
    QCOMPARE(text(groups, QStringLiteral("Q2")), QStringLiteral("=SUM(D2:D6)"));
    QCOMPARE(cellOf(groups, QStringLiteral("Q2")).value(QStringLiteral("result")).toInt(), report.totals.channels);
    QCOMPARE(text(groups, QStringLiteral("P6")), reportText("%1 (kbps)").arg(reportText("Required link bandwidth")));

    const QJsonObject network = sheetOf(workbook, 2);
    QCOMPARE(network.value(QStringLiteral("title")).toString(), reportText("Network"));
    const QString sheet = QStringLiteral("'%1'!").arg(reportText("Site"));
    // Column D gives 'Site'!D2:D6, so the formulas on the network's sheet reach over to the
    // groups.
    auto range = [&sheet](char column) {
        return sheet + QLatin1Char(column) + QStringLiteral("2:") + QLatin1Char(column) + QLatin1Char('6');
    };
    // The two minus signs turn true and false into 1 and 0, which SUMPRODUCT can multiply. EXACT
    // takes the star in "Office*" as a plain character, and it tells capitals from small letters.
    auto onThe = [&range](char column, const QString& row) {
        return QStringLiteral("--EXACT(") + range(column) + QStringLiteral(",A") + row + QLatin1Char(')');
    };
    auto status = [](LoadStatus value) {
        return QJsonValue(statusText(value == LoadStatus::Over ? "over" : value == LoadStatus::Busy ? "busy" : "fits"));
    };
    // Cell, formula and value. An empty formula means that only the value is compared.
    QVector<std::tuple<QString, QString, QJsonValue>> expected;
    for (int index = 0; index < site.switches.size(); ++index) {
        const QString row = QString::number(index + 2);
        const SwitchFigures& uplink = figures.switches.at(index);
        expected.append({QLatin1Char('A') + row, QString(), site.switches.at(index).name});
        // Column B holds the uplink in Mbps, column C the same in kbps, so that load and capacity
        // share a unit.
        expected.append({QLatin1Char('C') + row, QStringLiteral("=B%1*1000").arg(row), uplink.capacityKbps});
        expected.append({QLatin1Char('D') + row,
                         QStringLiteral("=SUMPRODUCT(%1,%2,%3,%4)").arg(onThe('L', row), range('D'), range('E'), range('J')),
                         uplink.loadKbps});
        expected.append({QLatin1Char('E') + row, QStringLiteral("=D%1/C%1").arg(row), uplink.loadShare()});
        expected.append({QLatin1Char('G') + row, QStringLiteral("=SUMPRODUCT(%1,%2,%3)").arg(onThe('L', row), range('D'), range('N')),
                         uplink.poeWatts});
        // A passed PoE budget outweighs the uplink: Mast switch is over although its uplink is
        // loaded by less than 1 %.
        expected.append({QLatin1Char('H') + row, QString(), status(uplink.poeOver ? LoadStatus::Over : uplink.status)});
    }
    for (int index = 0; index < site.recorders.size(); ++index) {
        // Three switches end in row 4 and the recorders' heads stand in row 6. Another number of
        // switches in the site would move these rows.
        const QString row = QString::number(index + 7);
        const RecorderFigures& recorder = figures.recorders.at(index);
        expected.append({QLatin1Char('A') + row, QString(), site.recorders.at(index).name});
        // Unlike for a switch, the streams in column E are left out, since a recorder takes one
        // stream from each channel.
        expected.append({QLatin1Char('D') + row, QStringLiteral("=SUMPRODUCT(%1,%2,%3)").arg(onThe('M', row), range('D'), range('J')),
                         recorder.incomingKbps});
        expected.append({QLatin1Char('E') + row, QStringLiteral("=D%1/C%1").arg(row), recorder.loadShare()});
        expected.append({QLatin1Char('F') + row, QString(), recorder.usableBytes / 1e12});
        expected.append({QLatin1Char('G') + row,
                         QStringLiteral("=SUMPRODUCT(%1,%2,%3)*1000/8*3600*%4Q9*%4Q8/10^12")
                             .arg(onThe('M', row), range('D'), range('J'), sheet),
                         recorder.storageBytes / 1e12});
        // JSON has no number for infinity, so a recorder with nothing coming in has to show the
        // dash.
        expected.append({QLatin1Char('H') + row, QString(),
                         std::isinf(recorder.daysThatFit) ? QJsonValue(QStringLiteral("\u2013")) : QJsonValue(recorder.daysThatFit)});
        // A recorder is either over or fits here; the word busy is kept for uplinks.
        expected.append({QLatin1Char('I') + row, QString(), status(recorder.isOver() ? LoadStatus::Over : LoadStatus::Fits)});
    }
    for (const auto& [cell, formula, result] : expected) {
        const QJsonObject read = cellOf(network, cell);
        if (!formula.isEmpty())
            QCOMPARE(read.value(QStringLiteral("value")).toString(), formula);
        // A formula cell holds its formula as value and its figure as result; a plain cell has the
        // figure as value.
        const QJsonValue stored = read.value(read.contains(QStringLiteral("calculated")) ? "result" : "value");
        QVERIFY2(sameValue(stored, result), qPrintable(cell + QLatin1Char(' ') + quoted(stored) + QLatin1Char(' ') + quoted(result)));
    }

    // Every formula of the workbook gives what it stores, as a spreadsheet works it out.
    for (const QJsonValue& each : workbook.value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject cells = each.toObject().value(QStringLiteral("cells")).toObject();
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            const QJsonObject read = cell.value().toObject();
            if (!read.contains(QStringLiteral("calculated")))
                continue;
            const QJsonValue calculated = read.value(QStringLiteral("calculated"));
            const QJsonValue stored = read.value(QStringLiteral("result"));
            QVERIFY2(sameValue(calculated, stored),
                     qPrintable(cell.key() + QLatin1Char(' ') + quoted(calculated) + QLatin1Char(' ') + quoted(stored)));
        }
    }
}

void TestSiteReport::workbookLoadsFollowChangesToTheSheets_data()
{
    // The changes name the sheet by its English title, so this test runs in English only.
    QTest::addColumn<QStringList>("changes");
    // "Network!cell=value": what the network's sheet then shows.
    QTest::addColumn<QStringList>("expected");

    // The Gate group (row 2): 20 channels x 2 streams x 3993 kbps, with the
    // Lobby's 5 x 1856 kbps, passes the Gate switch's 90 Mbps; NVR 1 takes
    // 20 x 3993 + 5 x 1856 + 3 x 2048.5 kbps.
    QTest::newRow("more channels on a group")
        << QStringList {"Site!D2=20"}
        << QStringList {"Network!D2=169000", "Network!H2=over", "Network!D7=95285.5", "Network!I7=over"};
    // The Yard group (row 4): 1 x 1024 kbps with the Archive's 8 x 2 x 512
    // on Office*, 1 x 1024 + 8 x 512 kbps into NVR 2, under its 16 Mbps.
    QTest::newRow("fewer channels on a group")
        << QStringList {"Site!D4=1"}
        << QStringList {"Network!D3=9216", "Network!D8=5120", "Network!E8=0.32", "Network!I8=fits"};
    // 65182 of 100000 kbps is 65 %, below the 70 % from which an uplink counts as busy.
    QTest::newRow("a faster uplink") << QStringList {"Network!B2=100"}
                                     << QStringList {"Network!C2=100000", "Network!E2=0.65182", "Network!H2=fits"};
    // Row 4 is Mast switch, which draws 46.2 W: over with 40, within 50. With 0 in the next case
    // the budget is not checked at all.
    QTest::newRow("a larger PoE budget") << QStringList {"Network!F4=50"} << QStringList {"Network!H4=fits"};
    QTest::newRow("no PoE budget") << QStringList {"Network!F4=0"} << QStringList {"Network!H4=fits"};
    // Twice the days: twice the storage, and as many days fit as before.
    QTest::newRow("a longer retention")
        << QStringList {"Site!Q8=28"}
        << QStringList {"Network!G7=6.5585268", "Network!H7=8.5", "Network!G8=3.096576", "Network!H8=108.5"};
    // Rows 4 and 5 are Yard and Archive, the groups on NVR 2. With nothing coming in the days must
    // become a dash and not a division by zero.
    QTest::newRow("a bit rate of 0") << QStringList {"Site!J5=0", "Site!J4=0"}
                                     << QStringList {"Network!D8=0", "Network!H8=\u2013", "Network!I8=fits"};
}

void TestSiteReport::workbookLoadsFollowChangesToTheSheets()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    QString error;
    QVERIFY2(written(writeWorkbook(reportOf(QStringLiteral("network")), path, {}), error), qPrintable(error));
    // Only the network's sheet is looked at, so the sheet name in an expectation is for the
    // reader.
    const QJsonObject network = sheetOf(workbookCalculated(path, changes), 2);
    for (const QString& each : expected) {
        // "Network!D2=169000" is cut at the exclamation mark and then at the equals sign, which
        // leaves "D2" as the cell and "169000" as the value.
        const QString cell = each.section(QLatin1Char('!'), 1).section(QLatin1Char('='), 0, 0);
        const QString value = each.section(QLatin1Char('='), 1);
        bool isNumber = false;
        // An expectation that reads as a number is compared as a number within the tolerance, any
        // other, such as "over" or the dash, as text.
        const double figure = value.toDouble(&isNumber);
        const QJsonValue calculated = cellOf(network, cell).value(QStringLiteral("calculated"));
        QVERIFY2(sameValue(calculated, isNumber ? QJsonValue(figure) : QJsonValue(value)),
                 qPrintable(each + QLatin1Char(' ') + quoted(calculated)));
    }
}

void TestSiteReport::workbookStorageFollowsEachGroupsRecording_data()
{
    QTest::addColumn<QStringList>("changes");
    // The two day columns repeat the changes in numbers, so that the test can make them in its
    // copy of the site. They have to be kept in step with the cells.
    QTest::addColumn<int>("yardDays");
    QTest::addColumn<int>("siteDays");

    QTest::newRow("as written") << QStringList() << 90 << 14;
    // Q4 is the retention of Yard, the group in row 4; U8 in the next row is the site's.
    QTest::newRow("the Yard kept longer") << QStringList {"Site!Q4=180"} << 180 << 14;
    QTest::newRow("a longer site retention: only the groups keeping it follow")
        << QStringList {"Site!U8=60"} << 90 << 60;
}

// Beside the network's columns the groups' sheet gains the recorded streams
// (O), the share of the time recorded (P), the days (Q) and the storage (R) of
// each group; the totals move right to T and U. The window's figures for the
// same site, changed as the sheet is, are what the formulas work out.
void TestSiteReport::workbookStorageFollowsEachGroupsRecording()
{
    QFETCH(QStringList, changes);
    QFETCH(int, yardDays);
    QFETCH(int, siteDays);
    const SiteReport report = reportOf(QStringLiteral("network, groups recording their own way"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    QString error;
    QVERIFY2(written(writeWorkbook(report, path, {}), error), qPrintable(error));
    const QJsonObject workbook = workbookCalculated(path, changes);
    const QJsonObject groups = sheetOf(workbook, 0);
    const QJsonObject network = sheetOf(workbook, 2);

    // The same change is made twice, in the sheet's cells and in this copy of the site, and both
    // ways have to lead to the same figures.
    Site changed = report.site;
    // Index 2 is Yard, which stands in row 4 of the sheet.
    changed.groups[2].recording.retentionDays = yardDays;
    changed.storage.retentionDays = siteDays;
    const NetworkFigures figures = networkFigures(changed);
    auto calculated = [](const QJsonObject& sheet, const QString& cell) {
        return cellOf(sheet, cell).value(QStringLiteral("calculated"));
    };
    QCOMPARE(cellOf(groups, QStringLiteral("O1")).value(QStringLiteral("value")).toString(), reportText("Recorded streams"));
    for (int index = 0; index < changed.groups.size(); ++index) {
        // Rows 2 to 6. With the site at 60 days Gate, Lobby and Archive have to grow, while Yard
        // stays at 90 days and Dock at 7.
        const QString storage = QStringLiteral("R%1").arg(index + 2);
        const double expected = groupStorageBytes(changed.groups.at(index), changed.storage) / 1e12;
        QVERIFY2(sameValue(calculated(groups, storage), expected), qPrintable(storage + quoted(calculated(groups, storage))));
    }
    // The site's total has to be the one the program gives for the changed site, not only the sum
    // stored when the workbook was written.
    QVERIFY2(sameValue(calculated(groups, QStringLiteral("U10")), storageFigure(changed.groups, changed.storage).bytes / 1e12),
             qPrintable(quoted(calculated(groups, QStringLiteral("U10")))));
    // The recorders have to follow their groups' own recording too, in load, storage and days that
    // fit.
    for (int index = 0; index < changed.recorders.size(); ++index) {
        const QString row = QString::number(index + 7);
        const RecorderFigures& recorder = figures.recorders.at(index);
        const QJsonValue days = std::isinf(recorder.daysThatFit) ? QJsonValue(QStringLiteral("\u2013"))
                                                                 : QJsonValue(recorder.daysThatFit);
        for (const auto& [cell, expected] : {std::make_pair(QLatin1Char('D') + row, QJsonValue(recorder.incomingKbps)),
                                             std::make_pair(QLatin1Char('G') + row, QJsonValue(recorder.storageBytes / 1e12)),
                                             std::make_pair(QLatin1Char('H') + row, days)}) {
            QVERIFY2(sameValue(calculated(network, cell), expected),
                     qPrintable(cell + QLatin1Char(' ') + quoted(calculated(network, cell)) + QLatin1Char(' ') + quoted(expected)));
        }
    }
}

void TestSiteReport::workbookReplacesAnExistingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    writeFile(path, "the old workbook");
    QString error;
    QVERIFY2(written(writeWorkbook(reportOf(QStringLiteral("one group")), path, {}), error), qPrintable(error));
    // An xlsx file is a ZIP archive and those begin with PK, so the old text has been replaced.
    QVERIFY(contentOf(path).startsWith("PK"));
    // Neither a temporary file nor a copy of the old workbook remains.
    QCOMPARE(filesIn(folder), QStringList {QStringLiteral("site.xlsx")});
}

// Unlike the PDF's progress this one may skip steps; it has to rise with every call, keep its
// total and end there.
void TestSiteReport::workbookProgressCountsUpToItsTotal()
{
    QVector<QPair<int, int>> calls;
    QTemporaryDir folder;
    QString error;
    QVERIFY(written(writeWorkbook(reportOf(QStringLiteral("forty groups")), folder.filePath(QStringLiteral("site.xlsx")),
                                  [&calls](int done, int total) {
                                      calls.append({done, total});
                                      return true;
                                  }),
                    error));
    QVERIFY(calls.size() > 40);
    QCOMPARE(calls.first().first, 0);
    QCOMPARE(calls.last().first, calls.last().second);
    for (int index = 1; index < calls.size(); ++index) {
        QCOMPARE(calls.at(index).second, calls.first().second);
        QVERIFY(calls.at(index).first > calls.at(index - 1).first);
    }
}

void TestSiteReport::cancelledWorkbookLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("existing");

    QTest::newRow("before the first row") << 0.0 << false;
    QTest::newRow("halfway through the rows") << 0.5 << false;
    // At this point the new workbook is complete, and the refusal still has to keep it from taking
    // the place of the old one.
    QTest::newRow("after the workbook is closed, over an existing file") << 1.0 << true;
    QTest::newRow("halfway, over an existing file") << 0.5 << true;
}

void TestSiteReport::cancelledWorkbookLeavesTheFolderAsItWas()
{
    QFETCH(double, share);
    QFETCH(bool, existing);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    if (existing)
        writeFile(path, "the old workbook");
    // Taken after the old workbook is written, so the list holds either that file or nothing.
    const QStringList before = filesIn(folder);
    QString error = QStringLiteral("left over");
    QVERIFY(!written(writeWorkbook(reportOf(QStringLiteral("forty groups")), path, stoppingAt(share)), error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(filesIn(folder), before);
    // An unchanged list of names is not enough, as the old file could have been overwritten in
    // place.
    if (existing)
        QCOMPARE(contentOf(path), QByteArray("the old workbook"));
}

void TestSiteReport::failedWorkbookLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QString>("target");

    // Three ways to fail: the parent is a file, the parent does not exist, and the target itself
    // is a folder.
    QTest::newRow("below a regular file") << "plain/site.xlsx";
    QTest::newRow("in a folder that is missing") << "missing/site.xlsx";
    QTest::newRow("where a folder stands") << "folder";
}

void TestSiteReport::failedWorkbookLeavesTheFolderAsItWas()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    // Both the file and the folder exist in every case, so the listing is the same whichever
    // target is tried; "missing" is left out on purpose.
    writeFile(folder.filePath(QStringLiteral("plain")), "plain");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    const QStringList before = filesIn(folder);
    QString error;
    QVERIFY(!written(writeWorkbook(reportOf(QStringLiteral("mixed")), folder.filePath(target), {}), error));
    QVERIFY(!error.isEmpty());
    // The message has to name the full path in the platform's own notation, so that the user can
    // see which file it was about.
    QVERIFY2(error.contains(QDir::toNativeSeparators(folder.filePath(target))), qPrintable(error));
    QCOMPARE(filesIn(folder), before);
    QCOMPARE(contentOf(folder.filePath(QStringLiteral("plain"))), QByteArray("plain"));
    // The listing covers the top level only, so the folder standing in the way is checked for
    // leftovers separately.
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder"))).isEmpty());
}

QTEST_MAIN(TestSiteReport)
#include "tst_sitereport.moc"
