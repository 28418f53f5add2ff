/*
 * Lays a site report out as a row of blocks for a pager. The constructor adds the sections in
 * reading order and then paginates; each block states its height, measured beforehand for the
 * target device, and carries a function that paints it later at the place the pager gives it. The
 * height and the painting must therefore use the same fonts and widths. Paint functions run after
 * the method that made them has returned, so they hold copies or shared pointers, not references
 * to locals. paintFrame draws the running head and the footer outside the body, page by page.
 */
#include "report/PdfReportLayout.h"

#include "data/NetworkPlan.h"
#include "data/SiteEstimates.h"
#include "data/SiteTotals.h"
#include "report/BandwidthChart.h"
#include "report/PdfGeometry.h"
#include "report/ReportTexts.h"
#include "report/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr qreal kOverlinePt = 10.0;
constexpr qreal kTitlePt = 20.0;
constexpr qreal kHeadingPt = 12.5;
constexpr qreal kBodyPt = 9.0;
constexpr qreal kStrongPt = 10.0;
constexpr qreal kNotePt = 8.0;
constexpr qreal kTablePt = 7.5;
constexpr qreal kFramePt = 7.5;

constexpr qreal kSectionSpacePt = 20.0;
constexpr qreal kHeadingRuleGapPt = 3.0;
constexpr qreal kAfterHeadingPt = 7.0;
constexpr qreal kFactSpacePt = 2.5;
constexpr qreal kFactGapPt = 14.0;
constexpr qreal kLabelShareOfWidth = 0.4;
constexpr qreal kThinRulePt = 0.4;
constexpr qreal kTitleRulePt = 1.2;
constexpr qreal kCellPaddingPt = 3.0;
constexpr qreal kTableSpacePt = 10.0;
// From the body to the running head above it and to the footer below it.
constexpr qreal kFrameGapPt = 16.0;
// Bounds the chart's height as well: at most 13 bars come out of it, since a single leftover group
// gets a bar of its own.
constexpr int kLargestGroupsCharted = 12;

const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kHeadingInk(0x1f, 0x3a, 0x5f);
const QColor kQuietInk(0x5a, 0x64, 0x6e);
const QColor kRuleColour(0x9a, 0xa5, 0xb1);
const QColor kHeadColour(0xe6, 0xe9, 0xed);
// What a cell shows when there is nothing to give.
const QChar kNothing(0x2013);

void paintWrapped(QPainter& painter, const QRectF& room, const QFont& font, const QColor& colour, const QString& text,
                  Qt::Alignment alignment = Qt::AlignLeft)
{
    painter.setPen(colour);
    // Top alignment is added for every caller: addParagraph and addFacts pass rooms of zero height
    // and count on the text running down from the upper edge.
    paintWrappedText(painter, room, font, text, alignment | Qt::AlignTop);
}

QStringList nonEmptyLines(const QString& text)
{
    // Blank lines are dropped and the rest trimmed: "North gate", an empty line and " Hall 2 "
    // give two entries. A text of blanks alone gives an empty list, which addTitle uses to leave a
    // field out.
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

bool wrapsWhenNarrow(GroupColumn column)
{
    // Columns of free text may break onto more lines. Any column not listed, a newly added one
    // included, keeps its text on one line.
    switch (column) {
    case GroupColumn::Name:
    case GroupColumn::RateMode:
    case GroupColumn::Resolution:
    case GroupColumn::Encoding:
    case GroupColumn::Switch:
    case GroupColumn::Recorder:
        return true;
    default:
        return false;
    }
}

// The switch and the recorder columns join the table only when a group sits
// on one, so that a site without a network keeps the table it always had.
QVector<GroupColumn> shownGroupColumns(const QVector<StructDeviceItem>& groups)
{
    QVector<GroupColumn> columns = ReportTexts::groupColumns();
    if (anyGroupHasSwitch(groups))
        columns.append(GroupColumn::Switch);
    if (anyGroupHasRecorder(groups))
        columns.append(GroupColumn::Recorder);
    return columns;
}

QString groupCell(const Site& site, const StructDeviceItem& group, GroupColumn column)
{
    // There is no default case, so a compiler can warn when a new column has no text here.
    // Recorder leaves the switch for the return at the end, which gives every path a value.
    switch (column) {
    case GroupColumn::Number:
        return QString::number(group.channelGroupNumber);
    case GroupColumn::Name:
        return groupUserName(group);
    case GroupColumn::DeviceType:
        return deviceKindWord(group.deviceType);
    case GroupColumn::Channels:
        return ReportTexts::count(group.channelCount);
    case GroupColumn::Streams:
        return ReportTexts::count(group.streamCount);
    case GroupColumn::RateMode:
        return ReportTexts::rateMode(group);
    case GroupColumn::Resolution:
        return group.resolution;
    case GroupColumn::FrameRate:
        // A group may have no frame rate; the dash tells that from a cell left out by mistake.
        return group.frameRate.isEmpty() ? QString(kNothing) : group.frameRate;
    case GroupColumn::Encoding:
        return group.encodingType;
    case GroupColumn::BitRate:
        return ReportTexts::bitRate(group.bitRate);
    case GroupColumn::Bandwidth:
        // The bandwidth of the whole group, over all its channels and streams, where the bit rate
        // column gives a single rate.
        return ReportTexts::kbps(groupBandwidth(group));
    case GroupColumn::Switch:
        return ReportTexts::switchOf(site, group);
    case GroupColumn::Recorder:
        break;
    }
    return ReportTexts::recorderOf(site, group);
}

QVector<TableColumn> groupTableColumns(const QVector<GroupColumn>& columns)
{
    QVector<TableColumn> table;
    for (GroupColumn column : columns)
        table.append({ReportTexts::groupColumnHeading(column), ReportTexts::isNumberColumn(column), wrapsWhenNarrow(column)});
    return table;
}

QVector<QStringList> groupRows(const Site& site, const QVector<GroupColumn>& columns)
{
    // The cells follow the same column list that groupTableColumns turns into headings. addGroups
    // passes one list to both, and a different one here would put figures under the wrong heading.
    QVector<QStringList> rows;
    rows.reserve(site.groups.size());
    for (const StructDeviceItem& group : site.groups) {
        QStringList cells;
        cells.reserve(columns.size());
        for (GroupColumn column : columns)
            cells << groupCell(site, group, column);
        rows.append(cells);
    }
    return rows;
}

QVector<TableColumn> switchColumns()
{
    // Six columns, in the order in which switchRows fills its cells; a change to one needs the
    // same change in the other. The two flags mean a column of numbers and a column that may wrap.
    return {{ReportTexts::networkSwitch(), false, true},
            {ReportTexts::uplink(), true, false},
            {ReportTexts::load(), true, false},
            {ReportTexts::shareOfUplink(), true, false},
            {ReportTexts::inWatts(ReportTexts::poe()), true, false},
            {ReportTexts::status(), false, false}};
}

QString poeCell(const NetworkSwitch& networkSwitch, const SwitchFigures& figures)
{
    // A budget of zero or less means that there is nothing to compare the load with, so the cell
    // says so and shows no "used / budget" pair.
    if (networkSwitch.poeBudgetW <= 0)
        return ReportTexts::poeNotChecked();
    return ReportTexts::watts(figures.poeWatts) + QStringLiteral(" / ") + ReportTexts::count(networkSwitch.poeBudgetW);
}

QVector<QStringList> switchRows(const Site& site, const NetworkFigures& figures)
{
    QVector<QStringList> rows;
    for (int index = 0; index < site.switches.size(); ++index) {
        // The figures are matched to the switches by position, so both lists must have the same
        // order and length.
        const SwitchFigures& uplink = figures.switches.at(index);
        rows.append({site.switches.at(index).name, networkRateText(uplink.capacityKbps), networkRateText(uplink.loadKbps),
                     ReportTexts::percent(uplink.loadShare()), poeCell(site.switches.at(index), uplink),
                     loadStatusWord(ReportTexts::switchStatus(uplink))});
    }
    return rows;
}

QVector<TableColumn> recorderColumns()
{
    // Eight columns, in the order of the cells in recorderRows.
    return {{ReportTexts::recorder(), false, true},
            {ReportTexts::incomingLimit(), true, false},
            {ReportTexts::incoming(), true, false},
            {ReportTexts::shareOfLimit(), true, false},
            {ReportTexts::inTerabytes(ReportTexts::usable()), true, false},
            {ReportTexts::inTerabytes(ReportTexts::needed()), true, false},
            {ReportTexts::daysThatFit(), true, false},
            {ReportTexts::status(), false, false}};
}

QString daysCell(double days)
{
    // An infinite number of days has no figure to print, so it becomes a dash; any other value is
    // shown with one decimal.
    return std::isinf(days) ? QString(kNothing) : QString::number(days, 'f', 1);
}

QVector<QStringList> recorderRows(const Site& site, const NetworkFigures& figures)
{
    QVector<QStringList> rows;
    for (int index = 0; index < site.recorders.size(); ++index) {
        // Matched by position, as in switchRows.
        const RecorderFigures& recorder = figures.recorders.at(index);
        rows.append({site.recorders.at(index).name, networkRateText(recorder.limitKbps),
                     networkRateText(recorder.incomingKbps), ReportTexts::percent(recorder.loadShare()),
                     ReportTexts::terabytes(recorder.usableBytes), ReportTexts::terabytes(recorder.storageBytes),
                     daysCell(recorder.daysThatFit), loadStatusWord(ReportTexts::recorderStatus(recorder))});
    }
    return rows;
}

QVector<TableColumn> recordingColumns()
{
    // Number and Name reuse the headings of the group table, so a reader finds the same group
    // under the same words in both.
    return {{ReportTexts::groupColumnHeading(GroupColumn::Number), true, false},
            {ReportTexts::groupColumnHeading(GroupColumn::Name), false, true},
            {ReportTexts::recording(), false, true},
            {ReportTexts::retentionDays(), true, false},
            {ReportTexts::inTerabytes(ReportTexts::storageNeeded()), true, false}};
}

// The groups that record otherwise than one stream all day for the site's
// retention, each with its storage.
QVector<QStringList> recordingRows(const Site& site)
{
    QVector<QStringList> rows;
    for (const StructDeviceItem& group : site.groups) {
        if (group.recording.isDefault())
            continue;
        // The days come from groupRetentionDays, given the site's settings as well, because a
        // group listed here may keep its recordings for a time of its own.
        rows.append({QString::number(group.channelGroupNumber), groupUserName(group), RecordingTexts::shortText(group.recording),
                     ReportTexts::count(groupRetentionDays(group, site.storage)),
                     ReportTexts::terabytes(groupStorageBytes(group, site.storage))});
    }
    return rows;
}

} // namespace

PdfReportLayout::PdfReportLayout(const SiteReport& report, QPaintDevice* device, const QRectF& body)
    : m_report(report)
    , m_device(device)
    , m_body(body)
    , m_pager(body.size())
{
    // The order of these calls is the order of the sections on paper. Pagination comes last
    // because it needs every block; a block added after it would have no page.
    addTitle();
    addGroups();
    addTotals();
    addStorage();
    addNetwork();
    addChart();
    addEncoding();
    m_pager.paginate();
}

const ReportPager& PdfReportLayout::pager() const
{
    return m_pager;
}

qreal PdfReportLayout::advance(const QString& text, const QFont& font) const
{
    // Measured for the target device, because the metrics for a screen would not match the
    // writer's resolution.
    return QFontMetricsF(font, m_device).horizontalAdvance(text);
}

qreal PdfReportLayout::wrappedHeight(const QString& text, const QFont& font, qreal width) const
{
    return wrappedTextHeight(text, font, width, m_device);
}

void PdfReportLayout::addTitle()
{
    addParagraph(ReportTexts::reportTitle(), m_fonts.font(kOverlinePt), kQuietInk, 0.0);
    // A site without a name gets no title line; the name of the report above stands alone.
    if (!m_report.siteName.trimmed().isEmpty())
        addParagraph(m_report.siteName.trimmed(), m_fonts.font(kTitlePt, true), kInk, reportPoints(2.0));

    const SiteDetails& details = m_report.site.details;
    QVector<Fact> facts;
    const QVector<QPair<QString, QString>> fields {{ReportTexts::customer(), details.customer},
                                                   {ReportTexts::address(), details.address},
                                                   {ReportTexts::planner(), details.planner}};
    for (const auto& field : fields) {
        // An address of several lines becomes one line with commas, and a field with nothing in it
        // gets no row.
        const QString value = nonEmptyLines(field.second).join(QStringLiteral(", "));
        if (!value.isEmpty())
            facts.append({field.first, value});
    }
    // Each line of the notes becomes a fact of its own, with the label on the first alone, so
    // three lines read as one entry and long notes can still go on to the next page.
    const QStringList notes = nonEmptyLines(details.notes);
    for (int line = 0; line < notes.size(); ++line)
        facts.append({line == 0 ? ReportTexts::notes() : QString(), notes.at(line)});
    // Date and program are added without a check, so the list of facts is never empty.
    facts.append({ReportTexts::date(), ReportTexts::dateTime(m_report.date)});
    facts.append({ReportTexts::preparedWith(), ReportTexts::program(m_report.programName, m_report.programVersion)});
    addRule(reportPoints(8.0));
    addFacts(facts, false);
}

void PdfReportLayout::addGroups()
{
    addHeading(tr("Device groups"));
    // An empty site keeps its heading with a sentence below it, where a table would show nothing
    // but its head.
    if (m_report.site.groups.isEmpty()) {
        addParagraph(tr("The site has no groups."), m_fonts.font(kBodyPt), kInk, 0.0);
        return;
    }
    const QVector<GroupColumn> columns = shownGroupColumns(m_report.site.groups);
    addTable(groupTableColumns(columns), groupRows(m_report.site, columns), 0.0);
}

void PdfReportLayout::addTotals()
{
    const SiteTotals& totals = m_report.totals;
    addHeading(tr("Totals"));
    // True as the last argument aligns the values right as figures; the required bandwidth is
    // marked strong and comes out larger and bold.
    addFacts({{tr("Groups"), ReportTexts::count(m_report.site.groups.size())},
              {ReportTexts::channels(), ReportTexts::count(totals.channels)},
              {ReportTexts::ipcChannels(), ReportTexts::count(totals.ipcChannels)},
              {ReportTexts::dvrChannels(), ReportTexts::count(totals.dvrChannels)},
              {ReportTexts::groupsBandwidth(), ReportTexts::kbps(totals.groupsKbps) + QStringLiteral(" kbps")},
              {ReportTexts::requiredBandwidth(),
               m_report.bandwidth.value + QLatin1Char(' ') + reportUnitName(m_report.bandwidth.unit), true}},
             true);
    addParagraph(ReportTexts::loadExplanation(), m_fonts.font(kNotePt), kQuietInk, reportPoints(6.0));
}

void PdfReportLayout::addStorage()
{
    const StorageSettings& storage = m_report.site.storage;
    addHeading(tr("Storage estimate"));
    addFacts({{ReportTexts::retentionDays(), ReportTexts::count(storage.retentionDays)},
              {ReportTexts::recordingHours(), ReportTexts::count(storage.recordingHoursPerDay)},
              {ReportTexts::storageNeeded(), m_report.storage.value + QLatin1Char(' ') + m_report.storage.unit, true}},
             true);
    // Decides both the extra table and the wording of the explanation, so the text never speaks of
    // a table that is not there.
    const bool ownRecording = anyGroupHasOwnRecording(m_report.site.groups);
    if (ownRecording)
        addTable(recordingColumns(), recordingRows(m_report.site), reportPoints(kTableSpacePt));
    addParagraph(ReportTexts::storageExplanation(ownRecording), m_fonts.font(kNotePt), kQuietInk, reportPoints(6.0));
}

void PdfReportLayout::addNetwork()
{
    const Site& site = m_report.site;
    // A site with neither switches nor recorders has no network section at all, not even a
    // heading.
    if (site.switches.isEmpty() && site.recorders.isEmpty())
        return;
    // Worked out once for both tables, so that they show the same state of the site.
    const NetworkFigures figures = networkFigures(site);
    addHeading(ReportTexts::network());
    if (!site.switches.isEmpty())
        addTable(switchColumns(), switchRows(site, figures), 0.0);
    // Extra space is needed only below the table of switches; directly under the heading there is
    // none.
    if (!site.recorders.isEmpty())
        addTable(recorderColumns(), recorderRows(site, figures), site.switches.isEmpty() ? 0.0 : reportPoints(kTableSpacePt));
    addParagraph(ReportTexts::decimalLinks() + QLatin1Char('\n') + ReportTexts::statusExplanation(), m_fonts.font(kNotePt),
                 kQuietInk, reportPoints(6.0));
}

void PdfReportLayout::addChart()
{
    addHeading(tr("Bandwidth by group"));
    // This return also guards bars.last() below, which needs at least one bar; a site with one
    // group or more yields one.
    if (m_report.site.groups.isEmpty()) {
        addParagraph(tr("The site has no groups."), m_fonts.font(kBodyPt), kInk, 0.0);
        return;
    }
    const QVector<ChartBar> bars = BandwidthChart::barsOf(m_report.site.groups, kLargestGroupsCharted);
    // The paint function shares the chart, which lives on after this method as long as a copy of
    // the block does.
    auto chart = std::make_shared<BandwidthChart>(bars, m_fonts.font(kTablePt), m_device, m_body.width());
    ReportBlock block;
    // The chart is one block and cannot break across pages. Its 13 bars at most take 13 x 15 + 5 =
    // 200 points plus the axis labels, well within the body of an A4 page.
    block.height = chart->height();
    block.paint = [chart](QPainter& painter, const QPointF& topLeft) { chart->paint(painter, topLeft); };
    // Keeps the note on the hatched bar on the page of the chart; without that bar no note
    // follows.
    block.keepWithNext = bars.last().others;
    m_pager.add(std::move(block));
    // The count in the note leaves out the hatched bar: 13 bars with one of them hatched are "the
    // 12 groups".
    if (bars.last().others) {
        addParagraph(tr("The %1 groups of the largest bandwidth, and the other groups together in the hatched bar.")
                         .arg(bars.size() - 1),
                     m_fonts.font(kNotePt), kQuietInk, reportPoints(6.0));
    }
}

void PdfReportLayout::addEncoding()
{
    const EncodingSettings& settings = m_report.site.encoding;
    addHeading(tr("Encoding proposal"));
    // A bandwidth entered by hand belongs to no named link, so the link shows a dash and the next
    // row gives the bandwidth.
    addFacts({{ReportTexts::deviceType(), deviceKindWord(settings.deviceType)},
              {ReportTexts::link(), settings.customMbps ? QString(QChar(0x2013)) : settings.link},
              {ReportTexts::linkBandwidth(), ReportTexts::linkBandwidthOf(settings)},
              {ReportTexts::videoStandard(), ReportTexts::videoStandardName(settings.videoStandard)},
              {ReportTexts::encoding(), settings.encoding},
              {ReportTexts::streamType(), ReportTexts::streamTypeName(settings.streamType)},
              {ReportTexts::streamCount(), ReportTexts::count(settings.streamCount)}},
             false);
    addProposals();
}

// The two proposals as a small table under a shaded head, like the groups.
void PdfReportLayout::addProposals()
{
    const QFont font = m_fonts.font(kBodyPt);
    const QFont headFont = m_fonts.font(kBodyPt, true);
    const QStringList headings {ReportTexts::proposal(), ReportTexts::resolution(), ReportTexts::frameRate(),
                                ReportTexts::bitRateKbps()};
    // One share per heading. They add up to 1, so the columns fill the width exactly.
    const QVector<qreal> shares {0.34, 0.26, 0.18, 0.22};
    const qreal padding = reportPoints(kCellPaddingPt);
    const qreal width = m_body.width();
    const qreal lineHeight = QFontMetricsF(font, m_device).height();

    // The inner room of a cell that runs from column first to column last, both included. With a
    // width of 1000 and a padding of 10, columns 1 to 3 start at 340 and span 660, which leaves a
    // room 640 wide at 350.
    auto cellRect = [shares, width, padding](const QPointF& topLeft, int first, int last, qreal height) {
        qreal left = 0.0;
        for (int column = 0; column < first; ++column)
            left += shares.at(column) * width;
        qreal span = 0.0;
        for (int column = first; column <= last; ++column)
            span += shares.at(column) * width;
        return QRectF(topLeft.x() + left + padding, topLeft.y() + padding, span - 2 * padding, height - 2 * padding);
    };
    // Frame rate and bit rate are figures and align right; the name and the resolution align left.
    auto alignmentOf = [](int column) { return column >= 2 ? Qt::AlignRight : Qt::AlignLeft; };

    // Every row has room for one line of text, since nothing here is measured for wrapping as in
    // addTable.
    const qreal rowHeight = lineHeight + 2 * padding;
    ReportBlock head;
    head.spaceAbove = reportPoints(kTableSpacePt);
    head.height = rowHeight;
    // The head holds to the first row, and that row to the next, so the whole table stays on one
    // page.
    head.keepWithNext = true;
    head.paint = [=](QPainter& painter, const QPointF& topLeft) {
        painter.fillRect(QRectF(topLeft, QSizeF(width, rowHeight)), kHeadColour);
        for (int column = 0; column < headings.size(); ++column)
            paintWrapped(painter, cellRect(topLeft, column, column, rowHeight), headFont, kInk, headings.at(column),
                         alignmentOf(column));
        // The pen is set after the texts because paintWrapped changes it to the colour of the ink.
        painter.setPen(QPen(kRuleColour, reportPoints(kThinRulePt)));
        painter.drawLine(topLeft + QPointF(0.0, rowHeight), topLeft + QPointF(width, rowHeight));
    };
    m_pager.add(head);

    const QVector<QPair<QString, EncodingProposal>> proposals {
        {ReportTexts::resolutionPriority(), m_report.proposals.resolutionPriority},
        {ReportTexts::frameRatePriority(), m_report.proposals.frameRatePriority}};
    for (int index = 0; index < proposals.size(); ++index) {
        const QString name = proposals.at(index).first;
        const EncodingProposal proposal = proposals.at(index).second;
        const bool keepTogether = index + 1 < proposals.size();
        ReportBlock row;
        row.height = rowHeight;
        row.keepWithNext = keepTogether;
        row.paint = [=](QPainter& painter, const QPointF& topLeft) {
            paintWrapped(painter, cellRect(topLeft, 0, 0, rowHeight), font, kInk, name);
            // Without a setting that fits, one sentence takes the room of the three value columns.
            if (proposal.found) {
                const QStringList values {proposal.resolution, proposal.frameRate, proposal.bitRate};
                // Column 0 holds the name, so the values start at column 1 and each is read one
                // place lower.
                for (int column = 1; column <= values.size(); ++column)
                    paintWrapped(painter, cellRect(topLeft, column, column, rowHeight), font, kInk,
                                 values.at(column - 1), alignmentOf(column));
            } else {
                paintWrapped(painter, cellRect(topLeft, 1, 3, rowHeight), font, kQuietInk, ReportTexts::noSettingFits());
            }
            painter.setPen(QPen(kRuleColour, reportPoints(kThinRulePt)));
            painter.drawLine(topLeft + QPointF(0.0, rowHeight), topLeft + QPointF(width, rowHeight));
        };
        m_pager.add(row);
    }
}

// A table under its head, which stays with the first row and comes again on
// every page the rows go on to.
void PdfReportLayout::addTable(const QVector<TableColumn>& columns, const QVector<QStringList>& rows, qreal spaceAbove)
{
    // One table serves the head and every row block, and each paint function keeps it alive.
    auto table = std::make_shared<ReportTable>(columns, rows, m_fonts.font(kTablePt), m_fonts.font(kTablePt, true),
                                               m_device, m_body.width());
    ReportBlock head;
    head.spaceAbove = spaceAbove;
    head.height = table->headHeight();
    head.keepWithNext = true;
    head.paint = [table](QPainter& painter, const QPointF& topLeft) { table->paintHead(painter, topLeft); };
    // Added as a copy, because the row blocks below still take the head's paint function and
    // height; a move could leave them empty.
    m_pager.add(head);
    // One block per row lets a page end between two rows but not inside one.
    for (int row = 0; row < table->rowCount(); ++row) {
        ReportBlock block;
        block.height = table->rowHeight(row);
        block.paint = [table, row](QPainter& painter, const QPointF& topLeft) { table->paintRow(painter, row, topLeft); };
        // Each row carries the head along, since any row may turn out to be the first on a new
        // page.
        block.repeatedHead = head.paint;
        block.repeatedHeadHeight = head.height;
        m_pager.add(std::move(block));
    }
}

void PdfReportLayout::addHeading(const QString& text)
{
    const QFont font = m_fonts.font(kHeadingPt, true);
    const qreal width = m_body.width();
    const qreal textHeight = wrappedHeight(text, font, width);
    ReportBlock block;
    block.spaceAbove = reportPoints(kSectionSpacePt);
    // The height covers the text, 3 points down to the rule and 7 points below it, so the content
    // that follows needs no space of its own.
    block.height = textHeight + reportPoints(kHeadingRuleGapPt + kAfterHeadingPt);
    // A heading must not be left alone at the foot of a page.
    block.keepWithNext = true;
    block.paint = [=](QPainter& painter, const QPointF& topLeft) {
        paintWrapped(painter, QRectF(topLeft, QSizeF(width, textHeight)), font, kHeadingInk, text);
        const qreal ruleY = topLeft.y() + textHeight + reportPoints(kHeadingRuleGapPt);
        painter.setPen(QPen(kRuleColour, reportPoints(kThinRulePt)));
        painter.drawLine(QPointF(topLeft.x(), ruleY), QPointF(topLeft.x() + width, ruleY));
    };
    m_pager.add(std::move(block));
}

void PdfReportLayout::addParagraph(const QString& text, const QFont& font, const QColor& colour, qreal spaceAbove)
{
    const qreal width = m_body.width();
    ReportBlock block;
    block.spaceAbove = spaceAbove;
    // Measured at the full width of the body, the width it is painted with. The paragraph is a
    // single block, so it moves to the next page as a whole.
    block.height = wrappedHeight(text, font, width);
    block.paint = [=](QPainter& painter, const QPointF& topLeft) {
        paintWrapped(painter, QRectF(topLeft, QSizeF(width, 0.0)), font, colour, text);
    };
    m_pager.add(std::move(block));
}

void PdfReportLayout::addRule(qreal spaceAbove)
{
    const qreal width = m_body.width();
    const qreal thickness = reportPoints(kTitleRulePt);
    ReportBlock block;
    block.spaceAbove = spaceAbove;
    block.height = thickness + reportPoints(kAfterHeadingPt);
    block.keepWithNext = true;
    block.paint = [=](QPainter& painter, const QPointF& topLeft) {
        painter.setPen(QPen(kHeadingInk, thickness));
        // A line is drawn centred on its coordinates, so it goes half its thickness down to stay
        // inside the block.
        painter.drawLine(topLeft + QPointF(0.0, thickness / 2), topLeft + QPointF(width, thickness / 2));
    };
    m_pager.add(std::move(block));
}

// Labels in a column of their own, each value beside its label; figures are
// aligned right in a column as wide as the widest of them.
void PdfReportLayout::addFacts(const QVector<Fact>& facts, bool figures)
{
    const QFont labelFont = m_fonts.font(kBodyPt);
    const QFont valueFont = m_fonts.font(kBodyPt);
    const QFont strongFont = m_fonts.font(kStrongPt, true);
    // Both widths are taken over all the facts before any block is made, since each row is painted
    // on its own and would otherwise not line up with the others.
    qreal labelWidth = 0.0;
    qreal figureWidth = 0.0;
    for (const Fact& fact : facts) {
        labelWidth = std::max(labelWidth, advance(fact.label, labelFont));
        figureWidth = std::max(figureWidth, advance(fact.value, fact.strong ? strongFont : valueFont));
    }
    // Longer labels wrap. On A4 the body is about 493 points wide, so labels get at most 197 of
    // them, and with the gap of 14 at least 282 are left for the values.
    labelWidth = std::min(labelWidth, m_body.width() * kLabelShareOfWidth);
    const qreal valueLeft = labelWidth + reportPoints(kFactGapPt);
    // Right alignment works within the widest figure, which keeps the numbers near their labels
    // and not at the far edge of the page.
    const qreal valueWidth = figures ? std::min(figureWidth, m_body.width() - valueLeft) : m_body.width() - valueLeft;
    const Qt::Alignment valueAlignment = figures ? Qt::AlignRight : Qt::AlignLeft;

    for (const Fact& fact : facts) {
        const QFont font = fact.strong ? strongFont : valueFont;
        ReportBlock block;
        block.spaceAbove = reportPoints(kFactSpacePt);
        // Label and value may both wrap; the taller one sets the height of the row.
        block.height = std::max(wrappedHeight(fact.label, labelFont, labelWidth), wrappedHeight(fact.value, font, valueWidth));
        block.paint = [=](QPainter& painter, const QPointF& topLeft) {
            // The label sits on the value's baseline when the value is set larger.
            const qreal drop = QFontMetricsF(font, painter.device()).ascent()
                - QFontMetricsF(labelFont, painter.device()).ascent();
            // A value set smaller than its label would give a negative drop, which would lift the
            // label out of its block; zero is the least.
            paintWrapped(painter, QRectF(topLeft + QPointF(0.0, std::max(0.0, drop)), QSizeF(labelWidth, 0.0)), labelFont,
                         kQuietInk, fact.label);
            paintWrapped(painter, QRectF(topLeft + QPointF(valueLeft, 0.0), QSizeF(valueWidth, 0.0)), font, kInk,
                         fact.value, valueAlignment);
        };
        m_pager.add(std::move(block));
    }
}

// Needs the number of pages, so it can be called only after pagination. It paints in the page
// margins, above and below the body.
void PdfReportLayout::paintFrame(QPainter& painter, int pageIndex, int pageCount) const
{
    const QFont font = m_fonts.font(kFramePt);
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    const qreal gap = reportPoints(kFrameGapPt);
    const qreal left = m_body.left();
    const qreal right = m_body.right();

    // The rule stands 8 points below the body, half the gap, and the text 4 points further down,
    // measured from the top of its letters.
    const qreal footerRule = m_body.bottom() + gap / 2;
    const qreal footerBaseline = footerRule + reportPoints(4.0) + metrics.ascent();
    painter.setPen(QPen(kRuleColour, reportPoints(kThinRulePt)));
    painter.drawLine(QPointF(left, footerRule), QPointF(right, footerRule));
    // The pen of the rule must be replaced, as it would colour the text too.
    painter.setPen(kQuietInk);
    const QString program = ReportTexts::program(m_report.programName, m_report.programVersion) + QStringLiteral("  ·  ")
        + ReportTexts::dateTime(m_report.date);
    // Cut at half the width, so that it does not run into the page number on the right.
    painter.drawText(QPointF(left, footerBaseline), metrics.elidedText(program, Qt::ElideRight, m_body.width() / 2));
    // Pages are counted from 0 inside and from 1 on paper.
    const QString number = tr("Page %1 of %2").arg(pageIndex + 1).arg(pageCount);
    painter.drawText(QPointF(right - metrics.horizontalAdvance(number), footerBaseline), number);

    // The first page opens with the title and the name of the site, so it gets no running head.
    if (pageIndex == 0)
        return;
    const qreal headRule = m_body.top() - gap / 2;
    // Mirrors the footer: the descent is taken off so that letters reaching below the baseline
    // still clear the rule by 4 points.
    const qreal headBaseline = headRule - reportPoints(4.0) - metrics.descent();
    const QString title = ReportTexts::reportTitle();
    const qreal titleWidth = metrics.horizontalAdvance(title);
    // The name gives way to the title: it is cut to what the title and one gap leave. simplified()
    // turns line breaks in it into blanks, as the head has one line.
    painter.drawText(QPointF(left, headBaseline),
                     metrics.elidedText(m_report.siteName.simplified(), Qt::ElideRight, m_body.width() - titleWidth - gap));
    painter.drawText(QPointF(right - titleWidth, headBaseline), title);
    painter.setPen(QPen(kRuleColour, reportPoints(kThinRulePt)));
    painter.drawLine(QPointF(left, headRule), QPointF(right, headRule));
}
