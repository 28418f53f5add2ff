#pragma once

#include "report/ReportFonts.h"
#include "report/ReportPager.h"
#include "report/ReportTable.h"
#include "report/SiteReport.h"

#include <QCoreApplication>
#include <QRectF>
#include <QVector>

class QPaintDevice;

// The blocks of a site's PDF report in their order: the title with the site's
// details, the table of groups, the totals, the storage estimate, the site's
// network where it has one, the chart of the groups' bandwidth and the
// encoding proposal; and the frame of each page.
class PdfReportLayout
{
    Q_DECLARE_TR_FUNCTIONS(SiteReport)

public:
    PdfReportLayout(const SiteReport& report, QPaintDevice* device, const QRectF& body);

    const ReportPager& pager() const;
    // The running head of every page after the first, and every page's footer
    // with its number.
    void paintFrame(QPainter& painter, int pageIndex, int pageCount) const;

private:
    struct Fact
    {
        QString label;
        QString value;
        bool strong = false;
    };

    void addTitle();
    void addGroups();
    void addTotals();
    void addStorage();
    void addNetwork();
    void addChart();
    void addEncoding();
    void addProposals();

    void addTable(const QVector<TableColumn>& columns, const QVector<QStringList>& rows, qreal spaceAbove);
    void addHeading(const QString& text);
    void addParagraph(const QString& text, const QFont& font, const QColor& colour, qreal spaceAbove);
    void addFacts(const QVector<Fact>& facts, bool figures);
    void addRule(qreal spaceAbove);
    qreal wrappedHeight(const QString& text, const QFont& font, qreal width) const;
    qreal advance(const QString& text, const QFont& font) const;

    const SiteReport& m_report;
    QPaintDevice* m_device = nullptr;
    QRectF m_body;
    ReportFonts m_fonts;
    ReportPager m_pager;
};
