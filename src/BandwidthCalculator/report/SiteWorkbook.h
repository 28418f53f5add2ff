#pragma once

#include "report/SiteReport.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The workbook of a site report, written with libxlsxwriter: a sheet of the
// groups, one row each, with the totals beside them as formulas over the rows,
// and a sheet of the site's details, totals and encoding proposal. Every
// formula carries its result, for viewers that do not calculate.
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
    };

    void addFormats();
    void writeGroupHead();
    void writeGroup(int index);
    void writeTotals();
    void writeDetails();
    int writeDetailsFacts(int row);
    int writeDetailsTotals(int row);
    int writeEncoding(int row);
    int writeProposals(int row);
    void sizeGroupColumns();

    QString groupRange(char column) const;
    QString siteCell(int totalsRow) const;
    lxw_format* kbpsFormat(double kbps) const;

    void writeText(lxw_worksheet* sheet, int row, int column, const QString& text, lxw_format* format);
    void writeNumber(lxw_worksheet* sheet, int row, int column, double value, lxw_format* format);
    void writeFormula(lxw_worksheet* sheet, int row, int column, const QString& formula, double value,
                      lxw_format* format);
    void fits(int column, const QString& text);
    void check(int result);

    const SiteReport& m_report;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_site = nullptr;
    lxw_worksheet* m_details = nullptr;
    Formats m_formats;
    QVector<int> m_columnWidths;
    int m_firstError = 0;
};
