/*
 * Makes a site report into an A4 PDF and hands it to a device. render sets up the writer, lets
 * PdfReportLayout arrange the content and has its pager paint into a memory buffer, asking the
 * progress callback before the first block and after each one. writePdfReport touches the device
 * once the whole PDF exists, and turns each way of ending into a ReportOutcome.
 */
#include "report/PdfGeometry.h"
#include "report/PdfReportLayout.h"
#include "report/ReportTexts.h"
#include "report/SiteReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr qreal kSideMarginMm = 18.0;
constexpr qreal kTopMarginMm = 22.0;
constexpr qreal kBottomMarginMm = 22.0;

qreal pixelsOfMillimetres(qreal millimetres)
{
    // 25.4 mm make an inch, so the side margin of 18 mm is about 850 device pixels at 1200 dpi.
    return millimetres / 25.4 * kReportDpi;
}

QRectF bodyOf(const QSizeF& page)
{
    const qreal side = pixelsOfMillimetres(kSideMarginMm);
    const qreal top = pixelsOfMillimetres(kTopMarginMm);
    const qreal bottom = pixelsOfMillimetres(kBottomMarginMm);
    return QRectF(side, top, page.width() - 2 * side, page.height() - top - bottom);
}

void setUpWriter(QPdfWriter& writer, const SiteReport& report)
{
    writer.setResolution(kReportDpi);
    // The page has no margins of its own, so the writer's width and height are those of the whole
    // sheet and bodyOf alone sets the margins. The running head and the footer are painted in
    // them.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const QString title = ReportTexts::reportTitle();
    writer.setTitle(report.siteName.trimmed().isEmpty() ? title : report.siteName.trimmed() + QStringLiteral(" – ") + title);
    writer.setCreator(ReportTexts::program(report.programName, report.programVersion));
}

enum class Rendering {
    Done,
    Cancelled,
    Failed
};

Rendering render(const SiteReport& report, const ReportProgress& progress, QByteArray& pdf)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpWriter(writer, report);
    const QRectF body = bodyOf(QSizeF(writer.width(), writer.height()));
    const PdfReportLayout layout(report, &writer, body);
    const ReportPager& pager = layout.pager();

    const int steps = pager.blockCount();
    int done = 0;
    // Without a callback the report cannot be cancelled.
    auto goOn = [&progress, &done, steps] { return !progress || progress(done, steps); };
    if (!goOn())
        return Rendering::Cancelled;

    QPainter painter;
    if (!painter.begin(&writer))
        return Rendering::Failed;
    const bool complete = pager.paint(
        painter, body.topLeft(), [&writer] { writer.newPage(); },
        [&layout](QPainter& framePainter, int page, int pageCount) { layout.paintFrame(framePainter, page, pageCount); },
        [&done, &goOn] {
            ++done;
            return goOn();
        });
    // The writer completes the PDF when painting ends, so the buffer must not be read before this.
    painter.end();
    if (!complete)
        return Rendering::Cancelled;
    pdf = buffer.data();
    return pdf.isEmpty() ? Rendering::Failed : Rendering::Done;
}

QString cannotWrite(const QString& reason)
{
    return QCoreApplication::translate("SiteReport", "The report cannot be written: %1").arg(reason);
}

} // namespace

ReportOutcome writePdfReport(const SiteReport& report, QIODevice& device, const ReportProgress& progress)
{
    // The report is made in memory first: a cancelled one reaches the device
    // not at all, and a long one does not hold the device half written.
    QByteArray pdf;
    switch (render(report, progress, pdf)) {
    case Rendering::Cancelled:
        return ReportOutcome::cancelled();
    case Rendering::Failed:
        return ReportOutcome::failed(cannotWrite(QCoreApplication::translate("SiteReport", "the PDF could not be made.")));
    case Rendering::Done:
        break;
    }
    // A device that is already open is used as it is; a closed one is opened here. Either is left
    // open on return.
    if (!device.isOpen() && !device.open(QIODevice::WriteOnly))
        return ReportOutcome::failed(cannotWrite(device.errorString()));
    if (!device.isWritable())
        return ReportOutcome::failed(cannotWrite(QCoreApplication::translate("SiteReport", "it is open for reading only.")));
    // A short write counts as a failure too, not just an error result of -1.
    if (device.write(pdf) != pdf.size())
        return ReportOutcome::failed(cannotWrite(device.errorString()));
    return ReportOutcome::written();
}
