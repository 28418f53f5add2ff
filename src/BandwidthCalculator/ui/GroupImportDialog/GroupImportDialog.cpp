/*
 * Previews what a schedule would add to the site and lets the user correct how its columns are
 * read. The constructor builds one choice per column, preset by the automatic mapping, and then
 * converts once; each later change of a choice converts the whole table again. A conversion
 * refills the row model, the problem line, the summary and the state of the OK button. The dialog
 * changes no site data: the caller fetches the groups after the dialog is accepted.
 */
#include "ui/GroupImportDialog/GroupImportDialog.h"

#include "data/SiteTotals.h"
#include "ui_GroupImportDialog.h"

#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QStandardItemModel>


namespace {
// The problem label's style sheet spells out the same colour as #d0343f; change both together.
const QColor kRefusedColour(0xd0, 0x34, 0x3f);
} // namespace

// Every row of the schedule with what it gives, in the order of the rows. The
// texts are made when a row is shown: a schedule may have 100,000 rows.
class ImportRowsModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The groups in row order with the rows they come from, and the refusals
    // in row order.
    void setOutcomes(const QVector<StructDeviceItem>& groups, const QVector<int>& groupRows,
                     const QVector<ScheduleRefusal>& refusals)
    {
        // The reset brackets all the changes, because the row count and the meaning of every row
        // change with m_order.
        beginResetModel();
        m_groups = groups;
        m_groupRows = groupRows;
        m_refusals = refusals;
        m_order.clear();
        m_order.reserve(groups.size() + refusals.size());
        int group = 0;
        int refusal = 0;
        // Merges two lists that are each sorted by row number. With groups from rows 2 and 5 and a
        // refusal of row 3, m_order becomes 0, -1, 1. The loop relies on groups and groupRows
        // having the same length, since a group's index is used for both.
        while (group < groupRows.size() || refusal < refusals.size()) {
            const bool groupFirst = refusal == refusals.size()
                || (group < groupRows.size() && groupRows.at(group) < refusals.at(refusal).rowNumber);
            // The -1 offset keeps refusal 0 apart from group 0: refusals 0, 1, 2 are stored as -1,
            // -2, -3, and -1 - entry gives the index back.
            m_order.append(groupFirst ? group++ : -1 - refusal++);
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_order.size();
    }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int entry = m_order.at(index.row());
        const bool refused = entry < 0;
        if (role == Qt::ForegroundRole && refused)
            return kRefusedColour;
        // The tool tip repeats the cell's text, so an outcome cut off at the column's edge can
        // still be read in full.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return QVariant();
        if (index.column() == 0)
            return refused ? m_refusals.at(-1 - entry).rowNumber : m_groupRows.at(entry);
        return refused ? m_refusals.at(-1 - entry).message : addedText(m_groups.at(entry));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        return section == 0 ? GroupImportDialog::tr("Row") : GroupImportDialog::tr("Outcome");
    }

private:
    static QString addedText(const StructDeviceItem& group)
    {
        return GroupImportDialog::tr("adds %1: %2, %3 × %4, %5 kbps")
            .arg(group.channelName, deviceKindWord(group.deviceType))
            .arg(group.channelCount)
            .arg(group.streamCount)
            .arg(rateText(group.bitRate));
    }

    QVector<StructDeviceItem> m_groups;
    QVector<int> m_groupRows;
    QVector<ScheduleRefusal> m_refusals;
    // Each row's group (its index) or refusal (-1 - its index).
    QVector<int> m_order;
};

GroupImportDialog::GroupImportDialog(const CsvTable& table, const QString& source, const ScheduleTarget& target,
                                     const QVector<StructDeviceItem>& siteGroups, QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , ui(new Ui::GroupImportDialog)
    , m_borderWidget(new QWidget(this))
    , m_table(table)
    , m_target(target)
    , m_siteGroups(siteGroups)
    , m_rows(new ImportRowsModel(this))
{
    setTitle(tr("Import Groups"));
    m_borderWidget->setObjectName(QStringLiteral("GroupImportDialog_m_borderWidget"));
    ui->setupUi(m_borderWidget);
    // These labels show texts that can come from outside, such as a file name; as plain text,
    // markup in them is shown and not interpreted.
    for (QLabel* label : {ui->m_labelImportSource, ui->m_labelImportProblem, ui->m_labelImportSummary})
        label->setTextFormat(Qt::PlainText);
    ui->m_labelImportProblem->setStyleSheet(QStringLiteral("color: #d0343f;"));
    ui->importRowsView->setModel(m_rows);
    ui->importRowsView->setAccessibleName(tr("Rows and what they give"));
    ui->importRowsView->verticalHeader()->hide();
    ui->importRowsView->horizontalHeader()->setStretchLastSection(true);
    ui->importRowsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->importRowsView->setWordWrap(false);
    ui->m_scrollAreaColumns->setAccessibleName(tr("Columns read as"));
    ui->m_scrollAreaColumns->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showSource(source);
    // The choices must exist before convert() runs below, as it reads the mapping from them.
    addColumnChoices();
    setCenterWidget(m_borderWidget);
    SetFixedSize(760, 560);
    convert();
}

GroupImportDialog::~GroupImportDialog()
{
    delete ui;
}

QVector<StructDeviceItem> GroupImportDialog::groups() const
{
    return m_groups;
}

int GroupImportDialog::leftOut() const
{
    // Counts refused rows only. It keeps its value when a problem empties the list of groups.
    return m_leftOut;
}

void GroupImportDialog::showSource(const QString& source)
{
    QString text = tr("%1: %n row(s) after the header.", "", m_table.rows.size()).arg(source);
    if (m_table.encoding == TextEncoding::Gb18030)
        text += QLatin1Char(' ') + tr("The file is not UTF-8; it was read as GB18030, as Chinese spreadsheets write it.");
    ui->m_labelImportSource->setText(text);
}

// One choice for each column of the schedule, under the header it has.
void GroupImportDialog::addColumnChoices()
{
    const ScheduleMapping mapping = CameraSchedule::automaticMapping(m_table.header);
    // One list of the columns serves every choice: a schedule may have 64.
    auto* columns = new QStandardItemModel(this);
    auto addColumn = [columns](ScheduleColumn column) {
        auto* item = new QStandardItem(CameraSchedule::columnTitle(column));
        // The column's value travels as user data, the role findData() and currentData() use by
        // default, so the translated title and the position in the list don't matter.
        item->setData(static_cast<int>(column), Qt::UserRole);
        columns->appendRow(item);
    };
    // None comes first, so a column can be left unread.
    addColumn(ScheduleColumn::None);
    for (ScheduleColumn column : CameraSchedule::columns())
        addColumn(column);
    for (int index = 0; index < m_table.header.size(); ++index) {
        auto* choice = new aptui::ComboBox(ui->m_columnMappingWidget);
        choice->setObjectName(QStringLiteral("columnChoice%1").arg(index + 1));
        choice->setModel(columns);
        // A column the automatic mapping doesn't cover falls back to None.
        choice->setCurrentIndex(choice->findData(static_cast<int>(mapping.value(index, ScheduleColumn::None))));
        const QString header = m_table.header.at(index).trimmed();
        auto* label = new aptui::Label(ui->m_columnMappingWidget);
        label->setTextFormat(Qt::PlainText);
        // A blank header gets its number, counted from 1, and a long one is cut so that it can't
        // stretch the form.
        label->setText(header.isEmpty() ? tr("Column %1").arg(index + 1) : header.left(SiteLimits::kLongestGroupText));
        label->setBuddy(choice);
        choice->setAccessibleName(tr("Column %1, %2, read as").arg(index + 1).arg(label->text()));
        ui->m_columnMappingLayout->addRow(label, choice);
        // Connected only after the preset is in place; otherwise each preset could start a
        // conversion while later columns still have no choice.
        connect(choice, qOverload<int>(&QComboBox::currentIndexChanged), this, &GroupImportDialog::convert);
        // Appended in header order: convert() takes the position in this list as the column's
        // index in the table.
        m_columnChoices.append(choice);
    }
}

// Works out everything shown from the current choices, keeping nothing from the run before.
// Problems are looked for in order (the mapping, the conversion, the room left in the site) and
// the first one found is the one shown.
void GroupImportDialog::convert()
{
    ScheduleMapping mapping;
    for (const QComboBox* choice : qAsConst(m_columnChoices))
        mapping.append(static_cast<ScheduleColumn>(choice->currentData().toInt()));
    QString problem = CameraSchedule::mappingProblem(mapping);
    // Stays empty if the mapping has a problem, so the steps below then work on no groups and no
    // refusals.
    ScheduleConversion conversion;
    if (problem.isEmpty())
        conversion = CameraSchedule::convert(m_table, mapping, m_target);
    if (problem.isEmpty())
        problem = conversion.error;
    // Numbered against the site's present groups. The result is paired with conversion.groups by
    // position, as the row numbers are taken from there.
    m_groups = CameraSchedule::numbered(m_siteGroups, conversion.groups);
    m_leftOut = conversion.refusals.size();
    if (problem.isEmpty())
        problem = CameraSchedule::roomProblem(m_siteGroups.size(), m_groups.size());
    // With a problem no row adds anything, and none is listed as if it did.
    if (!problem.isEmpty()) {
        // Both lists are cleared together, or the model would get row numbers without groups. The
        // refusals stay, so the rows at fault can still be seen.
        m_groups.clear();
        conversion.groups.clear();
    }

    QVector<int> groupRows;
    groupRows.reserve(conversion.groups.size());
    for (const ScheduleGroup& group : qAsConst(conversion.groups))
        groupRows.append(group.rowNumber);
    m_rows->setOutcomes(m_groups, groupRows, conversion.refusals);
    ui->importRowsView->resizeColumnToContents(0);
    showOutcome(problem);
}

void GroupImportDialog::showOutcome(const QString& problem)
{
    ui->m_labelImportProblem->setText(problem);
    ui->m_labelImportProblem->setVisible(!problem.isEmpty());
    QString summary = tr("%n group(s) will be added", "", m_groups.size());
    if (m_leftOut > 0)
        summary += tr("; %n row(s) left out", "", m_leftOut);
    ui->m_labelImportSummary->setText(tr("%1.", "the end of a sentence").arg(summary));
    // OK needs at least one group to add, so a schedule whose rows are all refused, or one with a
    // problem, can't be confirmed.
    setOkEnabled(!m_groups.isEmpty());
}
