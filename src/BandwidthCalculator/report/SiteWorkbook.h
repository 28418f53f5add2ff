#pragma once

#include "report/ReportTexts.h"
#include "report/SiteReport.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

struct NetworkFigures;
struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The workbook of a site report, written with libxlsxwriter: a sheet of the
// groups, one row each, with the totals beside them as formulas over the rows,
// a sheet of the site's details, totals and encoding proposal, and where the
// site has a network a sheet of its switches and recorders whose loads are
// formulas over the groups' rows. Every formula carries its result, for
// viewers that do not calculate.
class SiteWorkbook
{
    Q_DECLARE_TR_FUNCTIONS(SiteReport)

public:
    explicit SiteWorkbook(const SiteReport& report);
    ~SiteWorkbook();
    SiteWorkbook(const SiteWorkbook&) = delete;
    SiteWorkbook& operator=(const SiteWorkbook&) = delete;

    // Writes the workbook to the file at the path; a failure gives the
    // library's reason alone.
    ReportOutcome write(const QString& path, const ReportProgress& progress);

private:
    struct Formats
    {
        lxw_format* head = nullptr;
        lxw_format* title = nullptr;
        lxw_format* label = nullptr;
        lxw_format* text = nullptr;
        lxw_format* wrapped = nullptr;
        lxw_format* whole = nullptr;
        lxw_format* kbps = nullptr;
        lxw_format* fractionalKbps = nullptr;
        lxw_format* terabytes = nullptr;
        lxw_format* date = nullptr;
        lxw_format* note = nullptr;
        lxw_format* share = nullptr;
        lxw_format* watts = nullptr;
        lxw_format* poeBudget = nullptr;
        lxw_format* days = nullptr;
    };

    // The columns of the groups' sheet after those every group table has,
    // present while the site has switches or recorders (-1 while not).
    struct NetworkColumns
    {
        int switchName = -1;
        int recorder = -1;
        int cameraPoe = -1;
    };

    // The columns of how each group records, present while some group records
    // otherwise than one stream all day for the site's retention (-1 while not).
    struct RecordingColumns
    {
        int streams = -1;
        int share = -1;
        int days = -1;
        int storage = -1;

        bool shown() const { return storage >= 0; }
    };

    void addFormats();
    void writeGroupHead();
    void writeGroup(int index);
    void writeGroupPlacement(int row, const StructDeviceItem& group);
    void writeGroupRecording(int row, const StructDeviceItem& group);
    QString storageFormula() const;
    void writeTotals();
    void writeDetails();
    int writeDetailsFacts(int row);
    int writeDetailsTotals(int row);
    int writeEncoding(int row);
    int writeProposals(int row);
    void sizeGroupColumns();
    void writeNetwork();
    int writeSwitches(int row, const NetworkFigures& figures);
    int writeRecorders(int row, const NetworkFigures& figures);
    void writeNetworkHead(int row, const QStringList& headings);
    void sizeNetworkColumns(int nameWidth, int columnCount);

    int totalsLabelColumn() const;
    int totalsValueColumn() const;
    QString groupRange(char column) const;
    // A range or cell of the groups' sheet as another sheet names it.
    QString siteReference(const QString& cells) const;
    QString siteCell(int totalsRow) const;
    QString placedOn(int column, int nameRow) const;
    lxw_format* kbpsFormat(double kbps) const;

    void writeText(lxw_worksheet* sheet, int row, int column, const QString& text, lxw_format* format);
    void writeNumber(lxw_worksheet* sheet, int row, int column, double value, lxw_format* format);
    void writeFormula(lxw_worksheet* sheet, int row, int column, const QString& formula, double value,
                      lxw_format* format);
    void writeFormula(lxw_worksheet* sheet, int row, int column, const QString& formula, const QString& value,
                      lxw_format* format);
    void fits(int column, const QString& text);
    void check(int result);

    const SiteReport& m_report;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_site = nullptr;
    lxw_worksheet* m_details = nullptr;
    lxw_worksheet* m_network = nullptr;
    Formats m_formats;
    NetworkColumns m_networkColumns;
    RecordingColumns m_recordingColumns;
    QVector<int> m_networkWidths;
    int m_groupColumnCount = kGroupColumnCount;
    QVector<int> m_columnWidths;
    int m_firstError = 0;
};
