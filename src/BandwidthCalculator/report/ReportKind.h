#pragma once

#include <QString>

// The reports of a site, whether asked for from the export menu or the
// command line.
enum class ReportKind {
    Picture,
    Pdf,
    Workbook,
    // The camera schedule: every group as a CSV row.
    Schedule
};

// How writing a report ended: written, cancelled by the user (nothing said),
// or failed with a message that says why.
struct ReportOutcome
{
    enum class Status {
        Written,
        Cancelled,
        Failed
    };

    Status status = Status::Written;
    QString error;

    static ReportOutcome written() { return {}; }
    static ReportOutcome cancelled() { return {Status::Cancelled, QString()}; }
    static ReportOutcome failed(const QString& error) { return {Status::Failed, error}; }
    bool isWritten() const { return status == Status::Written; }
};
