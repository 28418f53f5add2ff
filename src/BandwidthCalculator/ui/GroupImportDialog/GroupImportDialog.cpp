#include "ui/GroupImportDialog/GroupImportDialog.h"

#include "data/SiteTotals.h"
#include "ui_GroupImportDialog.h"

#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>

#include <algorithm>

namespace {
const QColor kRefusedColour(0xd0, 0x34, 0x3f);
} // namespace

// Every row of the schedule with what it gives, in the order of the rows.
class ImportRowsModel : public QAbstractTableModel
{
public:
    struct Outcome
    {
        int rowNumber = 0;
        QString text;
        bool refused = false;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setOutcomes(QVector<Outcome> outcomes)
    {
        beginResetModel();
        m_outcomes = std::move(outcomes);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_outcomes.size();
    }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Outcome& outcome = m_outcomes.at(index.row());
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return index.column() == 0 ? QVariant(outcome.rowNumber) : QVariant(outcome.text);
        if (role == Qt::ForegroundRole && outcome.refused)
            return kRefusedColour;
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        return section == 0 ? GroupImportDialog::tr("Row") : GroupImportDialog::tr("Outcome");
    }

private:
    QVector<Outcome> m_outcomes;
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
    const QVector<ScheduleColumn> columns = CameraSchedule::columns();
    for (int index = 0; index < m_table.header.size(); ++index) {
        auto* choice = new aptui::ComboBox(ui->m_columnMappingWidget);
        choice->setObjectName(QStringLiteral("columnChoice%1").arg(index + 1));
        choice->addItem(CameraSchedule::columnTitle(ScheduleColumn::None), static_cast<int>(ScheduleColumn::None));
        for (ScheduleColumn column : columns)
            choice->addItem(CameraSchedule::columnTitle(column), static_cast<int>(column));
        choice->setCurrentIndex(choice->findData(static_cast<int>(mapping.value(index, ScheduleColumn::None))));
        const QString header = m_table.header.at(index).trimmed();
        auto* label = new aptui::Label(ui->m_columnMappingWidget);
        label->setTextFormat(Qt::PlainText);
        label->setText(header.isEmpty() ? tr("Column %1").arg(index + 1) : header.left(SiteLimits::kLongestGroupText));
        label->setBuddy(choice);
        choice->setAccessibleName(tr("Column %1, %2, read as").arg(index + 1).arg(label->text()));
        ui->m_columnMappingLayout->addRow(label, choice);
        connect(choice, qOverload<int>(&QComboBox::currentIndexChanged), this, &GroupImportDialog::convert);
        m_columnChoices.append(choice);
    }
}

void GroupImportDialog::convert()
{
    ScheduleMapping mapping;
    for (const QComboBox* choice : qAsConst(m_columnChoices))
        mapping.append(static_cast<ScheduleColumn>(choice->currentData().toInt()));
    QString problem = CameraSchedule::mappingProblem(mapping);
    ScheduleConversion conversion;
    if (problem.isEmpty())
        conversion = CameraSchedule::convert(m_table, mapping, m_target);
    if (problem.isEmpty())
        problem = conversion.error;
    m_groups = CameraSchedule::numbered(m_siteGroups, conversion.groups);
    m_leftOut = conversion.refusals.size();
    if (problem.isEmpty())
        problem = CameraSchedule::roomProblem(m_siteGroups.size(), m_groups.size());

    QVector<ImportRowsModel::Outcome> outcomes;
    outcomes.reserve(m_groups.size() + conversion.refusals.size());
    for (int index = 0; index < m_groups.size(); ++index) {
        const StructDeviceItem& group = m_groups.at(index);
        outcomes.append({conversion.groups.at(index).rowNumber,
                         tr("adds %1: %2, %3 × %4, %5 kbps")
                             .arg(group.channelName, deviceKindWord(group.deviceType))
                             .arg(group.channelCount)
                             .arg(group.streamCount)
                             .arg(rateText(group.bitRate)),
                         false});
    }
    for (const ScheduleRefusal& refusal : conversion.refusals)
        outcomes.append({refusal.rowNumber, refusal.message, true});
    std::stable_sort(outcomes.begin(), outcomes.end(),
                     [](const ImportRowsModel::Outcome& left, const ImportRowsModel::Outcome& right) {
                         return left.rowNumber < right.rowNumber;
                     });
    m_rows->setOutcomes(outcomes);
    ui->importRowsView->resizeColumnToContents(0);
    showOutcome(problem);
}

void GroupImportDialog::showOutcome(const QString& problem)
{
    ui->m_labelImportProblem->setText(problem);
    ui->m_labelImportProblem->setVisible(!problem.isEmpty());
    if (!problem.isEmpty())
        m_groups.clear();
    QString summary = tr("%n group(s) will be added", "", m_groups.size());
    if (m_leftOut > 0)
        summary += tr("; %n row(s) left out", "", m_leftOut);
    ui->m_labelImportSummary->setText(summary + QLatin1Char('.'));
    setOkEnabled(!m_groups.isEmpty());
}
