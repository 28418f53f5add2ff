/*
 * Builds the Excel workbook of a site with libxlsxwriter: a sheet of groups with totals beside
 * them, a sheet of details and, where the site lists switches or recorders, a sheet of the
 * network. The constructor fixes which optional columns exist; write() then makes the formats and
 * sheets and fills them in turn. Figures are written as live formulas together with the result
 * already worked out, and the other sheets refer to cells of the groups' sheet, so row and column
 * numbers must agree throughout. Failed cell writes are gathered by check() and reported once,
 * before the file is saved.
 */
#include "report/SiteWorkbook.h"

#include "data/NetworkPlan.h"
#include "data/Rules.h"
#include "data/SiteEstimates.h"
#include "data/SiteModel.h"
#include "data/SiteTotals.h"
#include "report/ReportTexts.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace {

// Columns of the groups' sheet; the network's columns follow where the site
// has one, and the totals stand beside the groups, right of a blank column,
// so that rows added below the groups meet nothing.
constexpr int kNumberColumn = static_cast<int>(GroupColumn::Number);
// Taken from GroupColumn so that the cells written by writeGroup() and the headings written by
// writeGroupHead() stay in the same columns when the enum changes.
constexpr int kNameColumn = static_cast<int>(GroupColumn::Name);
constexpr int kDeviceTypeColumn = static_cast<int>(GroupColumn::DeviceType);
constexpr int kChannelsColumn = static_cast<int>(GroupColumn::Channels);
constexpr int kStreamsColumn = static_cast<int>(GroupColumn::Streams);
constexpr int kRateModeColumn = static_cast<int>(GroupColumn::RateMode);
constexpr int kResolutionColumn = static_cast<int>(GroupColumn::Resolution);
constexpr int kFrameRateColumn = static_cast<int>(GroupColumn::FrameRate);
constexpr int kEncodingColumn = static_cast<int>(GroupColumn::Encoding);
constexpr int kBitRateColumn = static_cast<int>(GroupColumn::BitRate);
constexpr int kBandwidthColumn = static_cast<int>(GroupColumn::Bandwidth);

// Columns of the network's sheet: the switches' table, and below it the recorders'.
enum SwitchColumn {
    // The order here must be that of the headings writeSwitches() passes to writeNetworkHead(),
    // which places them by position. The name has to stay in column 0, where placedOn() looks for
    // it.
    kSwitchNameColumn,
    kUplinkMbpsColumn,
    kUplinkKbpsColumn,
    kUplinkLoadColumn,
    kUplinkShareColumn,
    kPoeBudgetColumn,
    kPoeColumn,
    kSwitchStatusColumn
};
// Bound to the headings of writeRecorders() in the same way, with the name again in column 0.
enum RecorderColumn {
    kRecorderNameColumn,
    kLimitMbpsColumn,
    kLimitKbpsColumn,
    kIncomingColumn,
    kIncomingShareColumn,
    kUsableColumn,
    kNeededColumn,
    kDaysColumn,
    kRecorderStatusColumn
};
// The recorders' table has nine columns and the switches' eight, so its last column gives the
// count for the widths both tables share.
constexpr int kNetworkColumnCount = kRecorderStatusColumn + 1;

// Rows of the totals beside the groups.
constexpr int kChannelsRow = 1;
// Rows count from 0 as the library does, so this one is row 3 on the sheet. Row 0 holds the
// heading "Totals".
constexpr int kIpcRow = 2;
constexpr int kDvrRow = 3;
constexpr int kGroupsKbpsRow = 4;
constexpr int kRequiredRow = 5;
// Row 6 stays blank above. This row and the next hold plain numbers that the storage formulas
// refer to, so a figure typed over them in Excel changes the storage.
constexpr int kRetentionRow = 7;
constexpr int kHoursRow = 8;
constexpr int kStorageRow = 9;
constexpr int kLoadNoteRow = 11;
constexpr int kStorageNoteRow = 12;

using StorageUnits::kBytesPerTerabyte;
// Excel's limit for the text of a cell.
constexpr int kLongestCellText = 32767;
// Column widths are in characters, the unit of worksheet_set_column(); the row height below is in
// points.
constexpr double kNarrowestColumn = 6.0;
constexpr double kWidestColumn = 60.0;
constexpr double kRowHeight = 15.0;
constexpr lxw_color_t kHeadColour = 0xE6E9ED;
constexpr lxw_color_t kQuietColour = 0x5A646E;
// Paper size 9 is A4.
constexpr uint8_t kA4 = 9;
// What a cell shows when there is nothing to give.
const QChar kNothing(0x2013);

// One letter only, so the column must lie between 0 and 25. Further optional columns push the
// totals to the right, and their value column must not pass Z.
char columnLetter(int column)
{
    return static_cast<char>('A' + column);
}

// Turns the library's zero-based row into the sheet's numbering: row 4, column 3 gives "D5".
QString cellName(int row, int column)
{
    return QLatin1Char(columnLetter(column)) + QString::number(row + 1);
}

// Characters as spreadsheets measure column widths: a Chinese character
// takes two.
int displayWidth(const QString& text)
{
    int width = 0;
    for (const QChar character : text) {
        // Chinese punctuation and full-width forms largely fall outside the Han script, so their
        // code ranges are tested as well. Three Latin letters followed by two Chinese characters
        // measure 3 + 4 = 7.
        const ushort code = character.unicode();
        const bool wide = character.script() == QChar::Script_Han || (code >= 0x3000 && code <= 0x303F)
            || (code >= 0xFF00 && code <= 0xFF60);
        width += wide ? 2 : 1;
    }
    return width;
}

QByteArray cellText(const QString& text)
{
    // The text is cut before it is encoded, because the limit counts characters and a Chinese
    // character takes three bytes in UTF-8. The array must outlive any pointer taken from it; in a
    // call such as check(...) the temporary lasts to the end of the statement.
    return text.left(kLongestCellText).toUtf8();
}

bool isWhole(double value)
{
    return std::floor(value) == value;
}

// A text as a formula writes it: in quotes, its own quotes doubled.
QString formulaText(QString text)
{
    // The text is passed by value, so replace() changes a copy. A word such as 5" becomes "5""" in
    // the formula.
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString statusFormulaText(LoadStatus status)
{
    // The formulas and their stored results both take their words from loadStatusWord(), so
    // recalculating in Excel does not change the wording.
    return formulaText(loadStatusWord(status));
}

} // namespace

// A site with switches gets their columns even while no group is on one, so
// that the network's formulas have a column to follow.
SiteWorkbook::SiteWorkbook(const SiteReport& report)
    : m_report(report)
    , m_networkWidths(kNetworkColumnCount, 0)
{
    // Each optional column a site needs takes the next free number, so the order of these tests is
    // the order on the sheet: switch, recorder, PoE per camera, then the recording columns. A
    // column the site lacks keeps a negative number, which the writers test for.
    const Site& site = report.site;
    // A group may name a switch that the site does not list. The column is still shown then,
    // though write() makes a network sheet only for listed ones.
    const bool switches = !site.switches.isEmpty() || anyGroupHasSwitch(site.groups);
    const bool recorders = !site.recorders.isEmpty() || anyGroupHasRecorder(site.groups);
    if (switches)
        m_networkColumns.switchName = m_groupColumnCount++;
    if (recorders)
        m_networkColumns.recorder = m_groupColumnCount++;
    if (switches)
        m_networkColumns.cameraPoe = m_groupColumnCount++;
    // The four recording columns come together or not at all, so one test of shown() covers them.
    if (anyGroupHasOwnRecording(site.groups)) {
        m_recordingColumns.streams = m_groupColumnCount++;
        m_recordingColumns.share = m_groupColumnCount++;
        m_recordingColumns.days = m_groupColumnCount++;
        m_recordingColumns.storage = m_groupColumnCount++;
    }
    // Sized last, when the count is final, because fits() indexes it by column without a check of
    // its own.
    m_columnWidths = QVector<int>(m_groupColumnCount, 0);
}

SiteWorkbook::~SiteWorkbook()
{
    // Reached with a workbook only when write() gave up before closing it. This frees the memory
    // without saving a file.
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

ReportOutcome SiteWorkbook::write(const QString& path, const ReportProgress& progress)
{
    // All options stay zero, which keeps the library's constant-memory mode off. That mode needs
    // rows in ascending order, while writeTotals() goes back to row 0 after the groups.
    lxw_workbook_options options {};
    m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!m_workbook) {
        return ReportOutcome::failed(tr("the workbook could not be made."));
    }
    // The formats belong to the workbook and have to exist before the first cell uses one.
    addFormats();
    // Sheets appear in the order they are added. siteReference() spells this same name in
    // formulas, so the two must change together.
    m_site = workbook_add_worksheet(m_workbook, cellText(ReportTexts::siteName()).constData());
    m_details = workbook_add_worksheet(m_workbook, cellText(tr("Details")).constData());
    const bool network = !m_report.site.switches.isEmpty() || !m_report.site.recorders.isEmpty();
    if (network)
        m_network = workbook_add_worksheet(m_workbook, cellText(ReportTexts::network()).constData());
    if (!m_site || !m_details || (network && !m_network)) {
        return ReportOutcome::failed(tr("the workbook could not be made."));
    }

    const int groups = m_report.site.groups.size();
    // One step for each group and one for saving the file. With 3 groups the progress runs 0, 1,
    // 2, 3 of 4 and reaches 4 of 4 after the file is closed. Without a progress function goOn() is
    // true throughout.
    const int steps = groups + 1;
    auto goOn = [&progress, steps](int done) { return !progress || progress(done, steps); };
    if (!goOn(0))
        return ReportOutcome::cancelled();
    writeGroupHead();
    for (int index = 0; index < groups; ++index) {
        writeGroup(index);
        if (!goOn(index + 1))
            return ReportOutcome::cancelled();
    }
    writeTotals();
    // Has to follow the last group, since the widths grow with each text written.
    sizeGroupColumns();
    writeDetails();
    if (m_network)
        writeNetwork();
    // An error in any cell so far ends the work here, before workbook_close() would write the
    // file; the destructor then frees the workbook.
    if (m_firstError != LXW_NO_ERROR) {
        return ReportOutcome::failed(QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(m_firstError))));
    }

    // Kept in a variable because the properties hold a bare pointer into it until they have been
    // handed over.
    const QByteArray title = cellText(m_report.siteName);
    lxw_doc_properties properties {};
    properties.title = const_cast<char*>(title.constData());
    workbook_set_properties(m_workbook, &properties);
    // Closing writes the file and also frees the workbook, whether or not it succeeds. The pointer
    // is cleared before the result is looked at, so that the destructor does not free it a second
    // time.
    const lxw_error closed = workbook_close(m_workbook);
    m_workbook = nullptr;
    if (closed != LXW_NO_ERROR) {
        return ReportOutcome::failed(QString::fromUtf8(lxw_strerror(closed)));
    }
    // By now the file at the path is complete, so a cancel at this step shows in the outcome alone
    // and the caller has to drop the file.
    if (!goOn(steps))
        return ReportOutcome::cancelled();
    return ReportOutcome::written();
}

// Makes each format once for the whole workbook. The writers share these objects, so a change to
// one shows in every cell that uses it.
void SiteWorkbook::addFormats()
{
    m_formats.head = workbook_add_format(m_workbook);
    format_set_bold(m_formats.head);
    format_set_bg_color(m_formats.head, kHeadColour);
    format_set_bottom(m_formats.head, LXW_BORDER_THIN);
    format_set_text_wrap(m_formats.head);
    format_set_align(m_formats.head, LXW_ALIGN_VERTICAL_BOTTOM);

    m_formats.title = workbook_add_format(m_workbook);
    format_set_bold(m_formats.title);
    format_set_font_size(m_formats.title, 14);

    m_formats.label = workbook_add_format(m_workbook);
    format_set_font_color(m_formats.label, kQuietColour);
    format_set_align(m_formats.label, LXW_ALIGN_VERTICAL_TOP);

    m_formats.text = workbook_add_format(m_workbook);
    format_set_align(m_formats.text, LXW_ALIGN_LEFT);
    // Horizontal and vertical alignment are stored separately, so this call adds to the one before
    // it.
    format_set_align(m_formats.text, LXW_ALIGN_VERTICAL_TOP);

    m_formats.wrapped = workbook_add_format(m_workbook);
    format_set_text_wrap(m_formats.wrapped);
    format_set_align(m_formats.wrapped, LXW_ALIGN_VERTICAL_TOP);

    m_formats.whole = workbook_add_format(m_workbook);
    format_set_num_format(m_formats.whole, "#,##0");

    m_formats.kbps = workbook_add_format(m_workbook);
    format_set_num_format(m_formats.kbps, "#,##0");

    m_formats.fractionalKbps = workbook_add_format(m_workbook);
    // At least one decimal and at most four: 2.5 shows as 2.5 and 1234.5678 as 1,234.5678.
    format_set_num_format(m_formats.fractionalKbps, "#,##0.0###");

    m_formats.terabytes = workbook_add_format(m_workbook);
    format_set_num_format(m_formats.terabytes, "#,##0.00");
    format_set_bold(m_formats.terabytes);

    m_formats.date = workbook_add_format(m_workbook);
    // Excel reads mm as minutes when it follows hh, and as the month elsewhere.
    format_set_num_format(m_formats.date, "yyyy-mm-dd hh:mm");
    format_set_align(m_formats.date, LXW_ALIGN_LEFT);

    m_formats.note = workbook_add_format(m_workbook);
    format_set_font_color(m_formats.note, kQuietColour);
    format_set_italic(m_formats.note);

    m_formats.share = workbook_add_format(m_workbook);
    format_set_num_format(m_formats.share, "0%");

    m_formats.watts = workbook_add_format(m_workbook);
    format_set_num_format(m_formats.watts, "#,##0.0##");

    // A budget of 0 W is not checked, and says so.
    m_formats.poeBudget = workbook_add_format(m_workbook);
    // A double quote in the translated words would end the quoted part of the number format early.
    const QString notChecked = ReportTexts::poeNotChecked().remove(QLatin1Char('"'));
    // The three parts are for positive, negative and zero values. The cell still holds the number
    // 0, so the status formula can test the budget with >0 while the reader sees the words.
    format_set_num_format(m_formats.poeBudget, QStringLiteral("#,##0;-#,##0;\"%1\"").arg(notChecked).toUtf8().constData());

    m_formats.days = workbook_add_format(m_workbook);
    format_set_num_format(m_formats.days, "#,##0.0");
}

lxw_format* SiteWorkbook::kbpsFormat(double kbps) const
{
    // 4096 shows as 4,096 and 2.5 as 2.5, so whole rates carry no empty decimals. The choice is
    // made from the value at writing time; a figure that Excel recalculates later keeps the format
    // chosen here.
    return isWhole(kbps) ? m_formats.kbps : m_formats.fractionalKbps;
}

void SiteWorkbook::writeGroupHead()
{
    // Lists every possible column, including those the site lacks. Their negative numbers are
    // skipped in the loop, which keeps the choice of columns in the constructor alone.
    QVector<QPair<int, QString>> headings;
    for (int column = 0; column < kGroupColumnCount; ++column)
        headings.append({column, ReportTexts::groupColumnHeading(static_cast<GroupColumn>(column))});
    headings.append({m_networkColumns.switchName, ReportTexts::networkSwitch()});
    headings.append({m_networkColumns.recorder, ReportTexts::recorder()});
    headings.append({m_networkColumns.cameraPoe, ReportTexts::cameraPoe()});
    headings.append({m_recordingColumns.streams, ReportTexts::recordedStreams()});
    headings.append({m_recordingColumns.share, ReportTexts::storedShare()});
    headings.append({m_recordingColumns.days, ReportTexts::retentionDays()});
    headings.append({m_recordingColumns.storage, ReportTexts::inTerabytes(ReportTexts::storageNeeded())});
    for (const auto& [column, heading] : headings) {
        if (column < 0)
            continue;
        writeText(m_site, 0, column, heading, m_formats.head);
        // Bold headings take a little more room than plain text.
        m_columnWidths[column] = std::max(m_columnWidths[column], displayWidth(heading) + 1);
    }
    // Keeps the head in view while scrolling; the next call repeats it on every printed page.
    worksheet_freeze_panes(m_site, 1, 0);
    worksheet_repeat_rows(m_site, 0, 0);
    worksheet_set_landscape(m_site);
    worksheet_set_paper(m_site, kA4);
    // One page wide and as many pages tall as needed, which is what the 0 stands for.
    worksheet_fit_to_pages(m_site, 1, 0);
}

void SiteWorkbook::writeGroup(int index)
{
    const StructDeviceItem& group = m_report.site.groups.at(index);
    // Row 0 is the head, so the first group stands in row 1, which is row 2 in cell names.
    const int row = index + 1;
    writeNumber(m_site, row, kNumberColumn, group.channelGroupNumber, nullptr);
    writeText(m_site, row, kNameColumn, groupUserName(group), nullptr);
    writeText(m_site, row, kDeviceTypeColumn, deviceKindWord(group.deviceType), nullptr);
    writeNumber(m_site, row, kChannelsColumn, group.channelCount, nullptr);
    writeNumber(m_site, row, kStreamsColumn, group.streamCount, nullptr);
    writeText(m_site, row, kRateModeColumn, ReportTexts::rateMode(group), nullptr);
    writeText(m_site, row, kResolutionColumn, group.resolution, nullptr);
    // The frame rate is kept as text. One that reads as a number is written as a number, so "25"
    // can be calculated with; other text is written as it stands, and an empty one leaves the cell
    // out.
    bool frameRateIsNumber = false;
    const double frameRate = group.frameRate.toDouble(&frameRateIsNumber);
    if (frameRateIsNumber)
        writeNumber(m_site, row, kFrameRateColumn, frameRate, nullptr);
    else if (!group.frameRate.isEmpty())
        writeText(m_site, row, kFrameRateColumn, group.frameRate, nullptr);
    writeText(m_site, row, kEncodingColumn, group.encodingType, nullptr);
    writeNumber(m_site, row, kBitRateColumn, group.bitRate, kbpsFormat(group.bitRate));
    // writeNumber() measures 4096 as four characters, but the format shows "4,096", which takes
    // five.
    fits(kBitRateColumn, ReportTexts::kbps(group.bitRate));

    const double bandwidth = groupBandwidth(group);
    // For the first group this gives =D2*E2*J2: 4 channels with 1 stream at 4096 kbps come to
    // 16384.
    const QString formula = QStringLiteral("=%1*%2*%3")
                                .arg(cellName(row, kChannelsColumn), cellName(row, kStreamsColumn),
                                     cellName(row, kBitRateColumn));
    writeFormula(m_site, row, kBandwidthColumn, formula, bandwidth, kbpsFormat(bandwidth));
    // writeFormula() does not measure its result, so the width is noted here.
    fits(kBandwidthColumn, ReportTexts::kbps(bandwidth));
    writeGroupPlacement(row, group);
    writeGroupRecording(row, group);
}

// Names as the site spells its switches and recorders: the network's sheet
// matches them exactly.
void SiteWorkbook::writeGroupPlacement(int row, const StructDeviceItem& group)
{
    if (m_networkColumns.switchName >= 0)
        writeText(m_site, row, m_networkColumns.switchName, ReportTexts::switchOf(m_report.site, group), nullptr);
    if (m_networkColumns.recorder >= 0)
        writeText(m_site, row, m_networkColumns.recorder, ReportTexts::recorderOf(m_report.site, group), nullptr);
    // A group without a known wattage leaves its cell empty, which SUMPRODUCT counts as 0 on the
    // network's sheet.
    const std::optional<double> watts = cameraPoeWatts(group);
    if (m_networkColumns.cameraPoe >= 0 && watts)
        writeNumber(m_site, row, m_networkColumns.cameraPoe, *watts, m_formats.watts);
}

// A group's storage: channels x bit rate x recorded streams x the share of the
// time stored, for the site's hours a day and the group's days; the days of a
// group that keeps the site's retention follow the site's cell.
void SiteWorkbook::writeGroupRecording(int row, const StructDeviceItem& group)
{
    if (!m_recordingColumns.shown())
        return;
    const StorageSettings& storage = m_report.site.storage;
    // The site's days stand among the totals. Their column depends on how many optional columns
    // there are, so it is asked for rather than fixed.
    const QString siteDays = cellName(kRetentionRow, totalsValueColumn());
    writeNumber(m_site, row, m_recordingColumns.streams, group.recording.recordedStreams, m_formats.whole);
    writeNumber(m_site, row, m_recordingColumns.share, group.recording.storedShare(), m_formats.share);
    // Days of the group's own are a plain number. Otherwise the cell is a formula such as =U8,
    // where U is the totals' value column, and follows a change of the site's retention.
    if (group.recording.retentionDays)
        writeNumber(m_site, row, m_recordingColumns.days, *group.recording.retentionDays, m_formats.whole);
    else
        writeFormula(m_site, row, m_recordingColumns.days, QLatin1Char('=') + siteDays, storage.retentionDays,
                     m_formats.whole);
    // kbps × 1000 ÷ 8 gives bytes a second, 3600 × hours gives the seconds of a day, and 10^12
    // turns bytes into TB. Four channels at 4096 kbps with one stream, a share of 1, 24 hours and
    // 30 days need about 5.31 TB.
    const QString formula = QStringLiteral("=%1*%2*%3*%4*1000/8*3600*%5*%6/10^12")
                                .arg(cellName(row, kChannelsColumn), cellName(row, kBitRateColumn),
                                     cellName(row, m_recordingColumns.streams), cellName(row, m_recordingColumns.share),
                                     cellName(kHoursRow, totalsValueColumn()), cellName(row, m_recordingColumns.days));
    const double terabytes = groupStorageBytes(group, storage) / kBytesPerTerabyte;
    writeFormula(m_site, row, m_recordingColumns.storage, formula, terabytes, m_formats.terabytes);
    fits(m_recordingColumns.storage, QString::number(terabytes, 'f', 2));
}

// The site's storage: the sum of the groups' own where they record their own
// way, else the channels' bit rates for the site's hours and days.
QString SiteWorkbook::storageFormula() const
{
    // The groups' cells already hold hours, days, streams and share, so adding them up is enough.
    if (m_recordingColumns.shown())
        return QStringLiteral("=SUM(%1)").arg(groupRange(columnLetter(m_recordingColumns.storage)));
    // Multiplies channels by bit rate row by row before adding, with one stream for each channel.
    // The column of streams is left out on purpose, in line with the text of storageExplanation().
    return QStringLiteral("=SUMPRODUCT(%1,%2)*1000/8*3600*%3*%4/10^12")
        .arg(groupRange(columnLetter(kChannelsColumn)), groupRange(columnLetter(kBitRateColumn)),
             cellName(kHoursRow, totalsValueColumn()), cellName(kRetentionRow, totalsValueColumn()));
}

int SiteWorkbook::totalsLabelColumn() const
{
    // The group columns end at m_groupColumnCount - 1, so the extra 1 leaves the blank column
    // between the groups and the totals.
    return m_groupColumnCount + 1;
}

int SiteWorkbook::totalsValueColumn() const
{
    return totalsLabelColumn() + 1;
}

// The rows of the groups; an empty site still gets a range, of one empty row,
// so that its totals are formulas that follow rows added there.
QString SiteWorkbook::groupRange(char column) const
{
    // Three groups give rows 2 to 4, as in D2:D4, and an empty site gives D2:D2. Every range is
    // built here, so the ranges passed to one SUMPRODUCT have equal length, which Excel requires.
    const int lastRow = std::max(1, static_cast<int>(m_report.site.groups.size())) + 1;
    return QStringLiteral("%1%2:%1%3").arg(QLatin1Char(column)).arg(2).arg(lastRow);
}

void SiteWorkbook::writeTotals()
{
    const SiteTotals& totals = m_report.totals;
    const StorageSettings& storage = m_report.site.storage;
    const QString channels = groupRange(columnLetter(kChannelsColumn));
    const QString types = groupRange(columnLetter(kDeviceTypeColumn));
    auto valueCell = [this](int row) { return cellName(row, totalsValueColumn()); };

    writeText(m_site, 0, totalsLabelColumn(), tr("Totals"), m_formats.head);
    // An empty text with a format is written as a blank cell, which carries the head's shading
    // over the value column.
    writeText(m_site, 0, totalsValueColumn(), QString(), m_formats.head);

    // Each entry holds a row, a label, a formula, its result and a format. The result is stored
    // for programs that show a file without recalculating. The SUMIF formulas look for the words
    // IPC and DVR in the device type cells, so these must match what writeGroup() puts there. With
    // 7 usable tenths, 16384 kbps needs 16384 × 10 ÷ 7, rounded up to 23406.
    const QVector<std::tuple<int, QString, QString, double, lxw_format*>> rows {
        {kChannelsRow, ReportTexts::channels(), QStringLiteral("=SUM(%1)").arg(channels), double(totals.channels),
         m_formats.whole},
        {kIpcRow, ReportTexts::ipcChannels(), QStringLiteral("=SUMIF(%1,\"IPC\",%2)").arg(types, channels),
         double(totals.ipcChannels), m_formats.whole},
        {kDvrRow, ReportTexts::dvrChannels(), QStringLiteral("=SUMIF(%1,\"DVR\",%2)").arg(types, channels),
         double(totals.dvrChannels), m_formats.whole},
        {kGroupsKbpsRow, tr("%1 (kbps)").arg(ReportTexts::groupsBandwidth()),
         QStringLiteral("=SUM(%1)").arg(groupRange(columnLetter(kBandwidthColumn))), totals.groupsKbps,
         kbpsFormat(totals.groupsKbps)},
        {kRequiredRow, tr("%1 (kbps)").arg(ReportTexts::requiredBandwidth()),
         QStringLiteral("=ROUNDUP(%1*10/%2,0)").arg(valueCell(kGroupsKbpsRow)).arg(LinkRules::kUsableTenths), totals.requiredKbps, m_formats.kbps},
        {kStorageRow, tr("%1 (TB)").arg(ReportTexts::storageNeeded()), storageFormula(),
         m_report.storage.bytes / kBytesPerTerabyte, m_formats.terabytes},
    };
    // The totals lie outside the columns that writeText() measures, so their label width is
    // gathered here.
    int labelWidth = 0;
    for (const auto& [row, label, formula, result, format] : rows) {
        writeText(m_site, row, totalsLabelColumn(), label, m_formats.label);
        writeFormula(m_site, row, totalsValueColumn(), formula, result, format);
        labelWidth = std::max(labelWidth, displayWidth(label));
    }
    // Plain numbers rather than formulas: they are the inputs that the storage formulas read.
    for (const auto& [row, label, amount] : {std::make_tuple(kRetentionRow, ReportTexts::retentionDays(), storage.retentionDays),
                                             std::make_tuple(kHoursRow, ReportTexts::recordingHours(),
                                                             storage.recordingHoursPerDay)}) {
        writeText(m_site, row, totalsLabelColumn(), label, m_formats.label);
        writeNumber(m_site, row, totalsValueColumn(), amount, m_formats.whole);
        labelWidth = std::max(labelWidth, displayWidth(label));
    }
    // The notes are left out of the label width, or a long sentence would stretch the column to
    // its limit. Their format does not wrap, so the text runs on over the empty cells to the
    // right.
    writeText(m_site, kLoadNoteRow, totalsLabelColumn(), ReportTexts::loadExplanation(), m_formats.note);
    writeText(m_site, kStorageNoteRow, totalsLabelColumn(), ReportTexts::storageExplanation(m_recordingColumns.shown()),
              m_formats.note);
    worksheet_set_column(m_site, totalsLabelColumn(), totalsLabelColumn(), std::min(kWidestColumn, labelWidth + 2.0), nullptr);
    worksheet_set_column(m_site, totalsValueColumn(), totalsValueColumn(), 16.0, nullptr);
}

void SiteWorkbook::sizeGroupColumns()
{
    for (int column = 0; column < m_groupColumnCount; ++column) {
        // The 2 added leaves a margin beside the text. A column with nothing in it comes to 2 and
        // is raised to 6, and a very long name stops at 60.
        const double width = std::clamp(m_columnWidths[column] + 2.0, kNarrowestColumn, kWidestColumn);
        worksheet_set_column(m_site, column, column, width, nullptr);
    }
}

QString SiteWorkbook::siteReference(const QString& cells) const
{
    QString sheet = ReportTexts::siteName();
    // Inside a quoted sheet name an apostrophe is written twice, or it would end the name.
    sheet.replace(QLatin1Char('\''), QStringLiteral("''"));
    // Gives for example 'Site'!D2:D4. Both parts are filled in by one arg() call, so a percent
    // sign in the sheet's name is not taken for a placeholder.
    return QStringLiteral("'%1'!%2").arg(sheet, cells);
}

QString SiteWorkbook::siteCell(int totalsRow) const
{
    // Links to a figure of the totals instead of working it out again, so the sheets agree after a
    // change to the groups.
    return QLatin1Char('=') + siteReference(cellName(totalsRow, totalsValueColumn()));
}

void SiteWorkbook::writeDetails()
{
    writeText(m_details, 0, 0, ReportTexts::reportTitle(), m_formats.title);
    // Each part starts at the row it is given and returns the next free one; the 1 added leaves a
    // blank row between parts.
    int row = writeDetailsFacts(2);
    row = writeDetailsTotals(row + 1);
    row = writeEncoding(row + 1);
    writeProposals(row + 1);
    worksheet_set_paper(m_details, kA4);
}

int SiteWorkbook::writeDetailsFacts(int row)
{
    const SiteDetails& details = m_report.site.details;
    const QVector<QPair<QString, QString>> facts {{ReportTexts::siteName(), m_report.siteName},
                                                  {ReportTexts::customer(), details.customer},
                                                  {ReportTexts::address(), details.address},
                                                  {ReportTexts::planner(), details.planner},
                                                  {ReportTexts::notes(), details.notes}};
    int valueWidth = 0;
    for (const auto& fact : facts) {
        writeText(m_details, row, 0, fact.first, m_formats.label);
        writeText(m_details, row, 1, fact.second, m_formats.wrapped);
        // A text with line breaks is measured by its widest line, not by its whole length.
        const QStringList lines = fact.second.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            valueWidth = std::max(valueWidth, displayWidth(line));
        // The height is set by hand for texts of several lines: three lines get 3 × 15 = 45
        // points.
        if (lines.size() > 1)
            worksheet_set_row(m_details, row, kRowHeight * std::min(lines.size(), 40), nullptr);
        ++row;
    }
    writeText(m_details, row, 0, ReportTexts::date(), m_formats.label);
    const QDate date = m_report.date.date();
    const QTime time = m_report.date.time();
    lxw_datetime when {date.year(), date.month(), date.day(), time.hour(), time.minute(), double(time.second())};
    // An invalid date leaves the cell empty while its label stays. A valid one is stored as a real
    // date, which the format then displays.
    if (m_report.date.isValid())
        check(worksheet_write_datetime(m_details, row, 1, &when, m_formats.date));
    ++row;
    writeText(m_details, row, 0, ReportTexts::preparedWith(), m_formats.label);
    writeText(m_details, row, 1, ReportTexts::program(m_report.programName, m_report.programVersion), m_formats.text);
    // Long values wrap at 60 characters; the lower bound leaves room for the encoding facts and
    // proposals, which share this column but are not measured.
    worksheet_set_column(m_details, 1, 1, std::clamp(valueWidth + 2.0, 30.0, kWidestColumn), nullptr);
    return row + 1;
}

int SiteWorkbook::writeDetailsTotals(int row)
{
    const SiteTotals& totals = m_report.totals;
    // The number in each entry is the row of the totals that the cell links to, not the row on
    // this sheet. The result is stored beside the link, as on the groups' sheet.
    const QVector<std::tuple<QString, int, double, lxw_format*>> figures {
        {ReportTexts::channels(), kChannelsRow, double(totals.channels), m_formats.whole},
        {ReportTexts::ipcChannels(), kIpcRow, double(totals.ipcChannels), m_formats.whole},
        {ReportTexts::dvrChannels(), kDvrRow, double(totals.dvrChannels), m_formats.whole},
        {tr("%1 (kbps)").arg(ReportTexts::requiredBandwidth()), kRequiredRow, totals.requiredKbps, m_formats.kbps},
        {tr("%1 (TB)").arg(ReportTexts::storageNeeded()), kStorageRow, m_report.storage.bytes / kBytesPerTerabyte,
         m_formats.terabytes}};
    int labelWidth = 0;
    for (const auto& [label, totalsRow, result, format] : figures) {
        writeText(m_details, row, 0, label, m_formats.label);
        writeFormula(m_details, row, 1, siteCell(totalsRow), result, format);
        labelWidth = std::max(labelWidth, displayWidth(label));
        ++row;
    }
    // Sets the label column for the whole sheet, from the widths of these labels with at least 22
    // characters for the other parts.
    worksheet_set_column(m_details, 0, 0, std::clamp(labelWidth + 2.0, 22.0, kWidestColumn), nullptr);
    return row;
}

int SiteWorkbook::writeEncoding(int row)
{
    const EncodingSettings& settings = m_report.site.encoding;
    writeText(m_details, row++, 0, tr("Encoding proposal"), m_formats.title);
    // With a custom bandwidth the link's name is left empty, since the bandwidth was not taken
    // from a link of the list.
    const QVector<QPair<QString, QString>> facts {
        {ReportTexts::deviceType(), deviceKindWord(settings.deviceType)},
        {ReportTexts::link(), settings.customMbps ? QString() : settings.link},
        {ReportTexts::linkBandwidth(), ReportTexts::linkBandwidthOf(settings)},
        {ReportTexts::videoStandard(), ReportTexts::videoStandardName(settings.videoStandard)},
        {ReportTexts::encoding(), settings.encoding},
        {ReportTexts::streamType(), ReportTexts::streamTypeName(settings.streamType)}};
    for (const auto& fact : facts) {
        writeText(m_details, row, 0, fact.first, m_formats.label);
        writeText(m_details, row, 1, fact.second, m_formats.text);
        ++row;
    }
    writeText(m_details, row, 0, ReportTexts::streamCount(), m_formats.label);
    writeNumber(m_details, row, 1, settings.streamCount, m_formats.whole);
    return row + 1;
}

int SiteWorkbook::writeProposals(int row)
{
    const QStringList headings {ReportTexts::proposal(), ReportTexts::resolution(), ReportTexts::frameRate(),
                                ReportTexts::bitRateKbps()};
    for (int column = 0; column < headings.size(); ++column)
        writeText(m_details, row, column, headings.at(column), m_formats.head);
    ++row;
    const QVector<QPair<QString, EncodingProposal>> proposals {
        {ReportTexts::resolutionPriority(), m_report.proposals.resolutionPriority},
        {ReportTexts::frameRatePriority(), m_report.proposals.frameRatePriority}};
    for (const auto& [name, proposal] : proposals) {
        writeText(m_details, row, 0, name, m_formats.text);
        // Without a fitting setting the note takes the place of the resolution, and the frame rate
        // and bit rate cells stay unwritten.
        if (proposal.found) {
            writeText(m_details, row, 1, proposal.resolution, m_formats.text);
            bool frameRateIsNumber = false;
            const double frameRate = proposal.frameRate.toDouble(&frameRateIsNumber);
            if (frameRateIsNumber)
                writeNumber(m_details, row, 2, frameRate, nullptr);
            else
                writeText(m_details, row, 2, proposal.frameRate, m_formats.text);
            // The proposal keeps its bit rate as text; it is written as a number so that Excel can
            // calculate with it.
            writeNumber(m_details, row, 3, proposal.bitRate.toDouble(), m_formats.kbps);
        } else {
            writeText(m_details, row, 1, ReportTexts::noSettingFits(), m_formats.note);
        }
        ++row;
    }
    // These two columns are used by the proposals alone on this sheet, so a fixed width does for
    // them.
    worksheet_set_column(m_details, 2, 3, 16.0, nullptr);
    return row;
}

void SiteWorkbook::writeNetwork()
{
    // Worked out once for both tables. The figures are read by the same index as the site's
    // switches and recorders, so the two lists must keep the same order.
    const NetworkFigures figures = networkFigures(m_report.site);
    int row = 0;
    // The 1 added leaves a blank row before the next table or the notes.
    if (!m_report.site.switches.isEmpty())
        row = writeSwitches(row, figures) + 1;
    if (!m_report.site.recorders.isEmpty())
        row = writeRecorders(row, figures) + 1;
    writeText(m_network, row, 0, ReportTexts::decimalLinks(), m_formats.note);
    writeText(m_network, row + 1, 0, ReportTexts::statusExplanation(), m_formats.note);
    // Both tables stand in the same columns, so the widths are set after both have noted theirs.
    // Column 0 holds the names and may grow wider than the columns of figures.
    worksheet_set_column(m_network, 0, 0, std::clamp(m_networkWidths[0] + 2.0, 16.0, kWidestColumn), nullptr);
    for (int column = 1; column < kNetworkColumnCount; ++column)
        worksheet_set_column(m_network, column, column, std::clamp(m_networkWidths[column] + 2.0, 12.0, 24.0), nullptr);
    worksheet_set_landscape(m_network);
    worksheet_set_paper(m_network, kA4);
}

void SiteWorkbook::writeNetworkHead(int row, const QStringList& headings)
{
    for (int column = 0; column < headings.size(); ++column) {
        writeText(m_network, row, column, headings.at(column), m_formats.head);
        // Headings of figures wrap onto two lines.
        const int width = displayWidth(headings.at(column)) + 1;
        // "Uplink (Mbps)" measures 13, with 1 more for bold type 14, and half of that is 7. The
        // names' column counts its heading in full.
        m_networkWidths[column] = std::max(m_networkWidths[column], column == 0 ? width : (width + 1) / 2);
    }
}

// A switch's uplink load is the bandwidth of the groups whose switch cell
// holds its name: channels x streams x bit rate, as for the site. Its PoE is
// the channels x the watts of a camera of those groups.
int SiteWorkbook::writeSwitches(int row, const NetworkFigures& figures)
{
    writeNetworkHead(row, {ReportTexts::networkSwitch(), ReportTexts::inMbps(ReportTexts::uplink()),
                           ReportTexts::inKbps(ReportTexts::uplink()), ReportTexts::inKbps(ReportTexts::load()),
                           ReportTexts::shareOfUplink(), ReportTexts::inWatts(ReportTexts::poeBudget()),
                           ReportTexts::inWatts(ReportTexts::poe()), ReportTexts::status()});
    // The formulas stand on another sheet than the groups, so every range carries the sheet's
    // name.
    const QString channels = siteReference(groupRange(columnLetter(kChannelsColumn)));
    const QString streams = siteReference(groupRange(columnLetter(kStreamsColumn)));
    const QString rates = siteReference(groupRange(columnLetter(kBitRateColumn)));
    // This column exists whenever the table is written: a site that lists a switch gets it in the
    // constructor.
    const QString watts = siteReference(groupRange(columnLetter(m_networkColumns.cameraPoe)));
    const QVector<NetworkSwitch>& switches = m_report.site.switches;
    for (int index = 0; index < switches.size(); ++index) {
        // The table's head takes the first row, so the first switch stands one below it.
        const int at = row + 1 + index;
        auto cell = [at](int column) { return cellName(at, column); };
        const SwitchFigures& uplink = figures.switches.at(index);
        const QString onSwitch = placedOn(m_networkColumns.switchName, at);
        writeText(m_network, at, kSwitchNameColumn, switches.at(index).name, m_formats.text);
        m_networkWidths[kSwitchNameColumn] = std::max(m_networkWidths[kSwitchNameColumn], displayWidth(switches.at(index).name));
        writeNumber(m_network, at, kUplinkMbpsColumn, switches.at(index).uplinkMbps, m_formats.whole);
        writeFormula(m_network, at, kUplinkKbpsColumn,
                     QStringLiteral("=%1*%2").arg(cell(kUplinkMbpsColumn)).arg(NetworkRules::kKbpsPerMbps),
                     uplink.capacityKbps, m_formats.kbps);
        // placedOn() gives 1 or 0 for each group, and the product drops the groups on other
        // switches. With 4 × 1 × 4096 on this switch and 8 × 1 × 2048 on another, the load is
        // 16384 kbps.
        writeFormula(m_network, at, kUplinkLoadColumn,
                     QStringLiteral("=SUMPRODUCT(%1,%2,%3,%4)").arg(onSwitch, channels, streams, rates), uplink.loadKbps,
                     kbpsFormat(uplink.loadKbps));
        writeFormula(m_network, at, kUplinkShareColumn,
                     QStringLiteral("=%1/%2").arg(cell(kUplinkLoadColumn), cell(kUplinkKbpsColumn)), uplink.loadShare(),
                     m_formats.share);
        writeNumber(m_network, at, kPoeBudgetColumn, switches.at(index).poeBudgetW, m_formats.poeBudget);
        writeFormula(m_network, at, kPoeColumn, QStringLiteral("=SUMPRODUCT(%1,%2,%3)").arg(onSwitch, channels, watts),
                     uplink.poeWatts, m_formats.watts);
        // Over is tested first, so it wins over busy. A load equal to its limit is not over, and a
        // budget of 0 W is left out by the >0 test. With 7 usable tenths and an uplink of
        // 1,000,000 kbps, a load of 750,000 is busy, as 7,500,000 exceeds 7,000,000. The chained
        // arg() calls fill the lowest placeholders still open, so their order matters.
        const QString status = QStringLiteral("=IF(OR(%1>%2,AND(%3>0,%4>%3)),%5,IF(%1*10>%2*%6,%7,%8))")
                                   .arg(cell(kUplinkLoadColumn), cell(kUplinkKbpsColumn), cell(kPoeBudgetColumn),
                                        cell(kPoeColumn), statusFormulaText(LoadStatus::Over))
                                   .arg(LinkRules::kUsableTenths)
                                   .arg(statusFormulaText(LoadStatus::Busy), statusFormulaText(LoadStatus::Fits));
        // The stored word comes from switchStatus(), which must follow the same rules as the
        // formula, or the cell would change when Excel recalculates.
        writeFormula(m_network, at, kSwitchStatusColumn, status, loadStatusWord(ReportTexts::switchStatus(uplink)),
                     m_formats.text);
    }
    return row + 1 + switches.size();
}

// A recorder takes in the recorded streams of its groups and stores them for
// the hours a day and the days of the groups' sheet: the site's, or, where
// groups record their own way, each group's storage of the groups' sheet.
int SiteWorkbook::writeRecorders(int row, const NetworkFigures& figures)
{
    writeNetworkHead(row, {ReportTexts::recorder(), ReportTexts::inMbps(ReportTexts::incomingLimit()),
                           ReportTexts::inKbps(ReportTexts::incomingLimit()), ReportTexts::inKbps(ReportTexts::incoming()),
                           ReportTexts::shareOfLimit(), ReportTexts::inTerabytes(ReportTexts::usable()),
                           ReportTexts::inTerabytes(ReportTexts::needed()), ReportTexts::daysThatFit(),
                           ReportTexts::status()});
    const QString channels = siteReference(groupRange(columnLetter(kChannelsColumn)));
    const QString rates = siteReference(groupRange(columnLetter(kBitRateColumn)));
    const QString hours = siteReference(cellName(kHoursRow, totalsValueColumn()));
    const QString days = siteReference(cellName(kRetentionRow, totalsValueColumn()));
    // Where no group records its own way, this range and the two below name no real column. They
    // may be used only in the branches where shown() holds.
    const QString recordedStreams = siteReference(groupRange(columnLetter(m_recordingColumns.streams)));
    const QString groupStorage = siteReference(groupRange(columnLetter(m_recordingColumns.storage)));
    const QString groupDays = siteReference(groupRange(columnLetter(m_recordingColumns.days)));
    const QVector<Recorder>& recorders = m_report.site.recorders;
    for (int index = 0; index < recorders.size(); ++index) {
        const int at = row + 1 + index;
        auto cell = [at](int column) { return cellName(at, column); };
        const RecorderFigures& recorder = figures.recorders.at(index);
        const QString onRecorder = placedOn(m_networkColumns.recorder, at);
        writeText(m_network, at, kRecorderNameColumn, recorders.at(index).name, m_formats.text);
        m_networkWidths[kRecorderNameColumn] =
            std::max(m_networkWidths[kRecorderNameColumn], displayWidth(recorders.at(index).name));
        writeNumber(m_network, at, kLimitMbpsColumn, recorders.at(index).incomingMbps, m_formats.whole);
        writeFormula(m_network, at, kLimitKbpsColumn,
                     QStringLiteral("=%1*%2").arg(cell(kLimitMbpsColumn)).arg(NetworkRules::kKbpsPerMbps),
                     recorder.limitKbps, m_formats.kbps);
        // Without recording columns each channel sends one stream to the recorder, so the formula
        // has no factor for streams.
        const QString incoming = m_recordingColumns.shown()
            ? QStringLiteral("=SUMPRODUCT(%1,%2,%3,%4)").arg(onRecorder, channels, rates, recordedStreams)
            : QStringLiteral("=SUMPRODUCT(%1,%2,%3)").arg(onRecorder, channels, rates);
        writeFormula(m_network, at, kIncomingColumn, incoming, recorder.incomingKbps, kbpsFormat(recorder.incomingKbps));
        writeFormula(m_network, at, kIncomingShareColumn,
                     QStringLiteral("=%1/%2").arg(cell(kIncomingColumn), cell(kLimitKbpsColumn)), recorder.loadShare(),
                     m_formats.share);
        writeNumber(m_network, at, kUsableColumn, recorder.usableBytes / kBytesPerTerabyte, m_formats.terabytes);
        // The groups' storage cells already include their own days and shares. Otherwise the
        // storage is worked out from the rates with the site's hours and days, as in
        // storageFormula().
        const QString needed = m_recordingColumns.shown()
            ? QStringLiteral("=SUMPRODUCT(%1,%2)").arg(onRecorder, groupStorage)
            : QStringLiteral("=SUMPRODUCT(%1,%2,%3)*1000/8*3600*%4*%5/10^12").arg(onRecorder, channels, rates, hours, days);
        writeFormula(m_network, at, kNeededColumn, needed, recorder.storageBytes / kBytesPerTerabyte, m_formats.terabytes);
        // Usable over a day of the recorder's groups.
        const QString daily = m_recordingColumns.shown()
            ? QStringLiteral("SUMPRODUCT(%1,%2/%3)").arg(onRecorder, groupStorage, groupDays)
            : QStringLiteral("%1/%2").arg(cell(kNeededColumn), days);
        // The brackets around the daily amount matter, since it may itself be a quotient: 12 TB
        // for 30 days is 0.4 TB a day, and 10 ÷ (12 ÷ 30) gives 25 days. Rounding down keeps the
        // figure from promising more than fits. A recorder that needs nothing shows a dash, which
        // also avoids dividing by zero.
        const QString daysThatFit = QStringLiteral("=IF(%1>0,ROUNDDOWN(%2/(%3),1),%4)")
                                        .arg(cell(kNeededColumn), cell(kUsableColumn), daily, formulaText(QString(kNothing)));
        // An infinite number of days matches the formula's dash, so the stored result is a text
        // here and a number otherwise.
        if (std::isinf(recorder.daysThatFit))
            writeFormula(m_network, at, kDaysColumn, daysThatFit, QString(kNothing), m_formats.days);
        else
            writeFormula(m_network, at, kDaysColumn, daysThatFit, recorder.daysThatFit, m_formats.days);
        // Only over or fits, as in recorderStatus(); reaching a limit exactly still fits.
        const QString status = QStringLiteral("=IF(OR(%1>%2,%3>%4),%5,%6)")
                                   .arg(cell(kIncomingColumn), cell(kLimitKbpsColumn), cell(kNeededColumn), cell(kUsableColumn),
                                        statusFormulaText(LoadStatus::Over), statusFormulaText(LoadStatus::Fits));
        writeFormula(m_network, at, kRecorderStatusColumn, status, loadStatusWord(ReportTexts::recorderStatus(recorder)),
                     m_formats.text);
    }
    return row + 1 + recorders.size();
}

// 1 for each group whose name cell in the column holds the name in the row's
// first cell, exactly: SUMIF would ignore case and read * ? ~ as wildcards.
QString SiteWorkbook::placedOn(int column, int nameRow) const
{
    // EXACT gives TRUE or FALSE, which SUMPRODUCT would count as 0; the two minus signs turn them
    // into 1 and 0. The name cell is on the network's sheet itself and so needs no sheet name.
    return QStringLiteral("--EXACT(%1,%2)").arg(siteReference(groupRange(columnLetter(column))), cellName(nameRow, 0));
}

void SiteWorkbook::writeText(lxw_worksheet* sheet, int row, int column, const QString& text, lxw_format* format)
{
    // Widths are noted for the group columns alone. The second test also keeps the totals, which
    // lie further right on the same sheet, from indexing past the end of m_columnWidths.
    if (sheet == m_site && column < m_groupColumnCount)
        fits(column, text);
    if (text.isEmpty()) {
        // A blank cell keeps its format; with a null format the library writes nothing at all.
        check(worksheet_write_blank(sheet, row, column, format));
        return;
    }
    check(worksheet_write_string(sheet, row, column, cellText(text).constData(), format));
}

void SiteWorkbook::writeNumber(lxw_worksheet* sheet, int row, int column, double value, lxw_format* format)
{
    if (sheet == m_site && column < m_groupColumnCount)
        fits(column, QString::number(value, 'g', 10));
    check(worksheet_write_number(sheet, row, column, value, format));
}

void SiteWorkbook::writeFormula(lxw_worksheet* sheet, int row, int column, const QString& formula, double value,
                                lxw_format* format)
{
    // The value is what a program shows before it recalculates. Passing a number or a QString
    // picks between this overload and the next.
    check(worksheet_write_formula_num(sheet, row, column, formula.toUtf8().constData(), format, value));
}

void SiteWorkbook::writeFormula(lxw_worksheet* sheet, int row, int column, const QString& formula,
                                const QString& value, lxw_format* format)
{
    check(worksheet_write_formula_str(sheet, row, column, formula.toUtf8().constData(), format,
                                      cellText(value).constData()));
}

void SiteWorkbook::fits(int column, const QString& text)
{
    // Widths only grow, so cells may be written in any order. The column must be below
    // m_groupColumnCount.
    m_columnWidths[column] = std::max(m_columnWidths[column], displayWidth(text));
}

void SiteWorkbook::check(int result)
{
    // Keeps the first error, which names the cause, and lets the remaining writes go on; write()
    // looks at it once, before saving.
    if (m_firstError == LXW_NO_ERROR && result != LXW_NO_ERROR)
        m_firstError = result;
}
