#pragma once

#include "data/Rules.h"

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// Delimited text as spreadsheets write it: CSV files separated by commas or
// semicolons, and the tab-separated text a spreadsheet puts on the clipboard.
// Parsing and quoting are libcsv's; this adds the encodings, the choice of the
// separator and the limits that keep a hostile input from costing more than a
// moment.

enum class TextEncoding {
    Utf8,
    // Taken for any input that is not valid UTF-8: what spreadsheets write in
    // simplified-Chinese locales.
    Gb18030
};

// One row of the input that holds at least one field that is not empty.
struct CsvRow
{
    // The spreadsheet's row number: the input's first row is row 1, and every
    // row counts, empty ones included.
    int number = 0;
    QStringList fields;
};

struct CsvTable
{
    // The first row that is not empty.
    QStringList header;
    int headerRowNumber = 0;
    // The rows after the header that are not empty.
    QVector<CsvRow> rows;
    QChar separator = QLatin1Char(',');
    TextEncoding encoding = TextEncoding::Utf8;
    // Why the whole input was refused; empty when it was read.
    QString error;

    bool isRead() const { return error.isEmpty(); }
};

class CsvText
{
    Q_DECLARE_TR_FUNCTIONS(CsvText)

public:
    static constexpr qint64 kLargestBytes = 16 * 1024 * 1024;
    // Rows after the header that hold something: no site holds more groups.
    static constexpr int kMostRows = SiteLimits::kMostGroups;
    static constexpr int kMostColumns = 64;
    static constexpr int kLongestField = 4096;

    // A file's bytes: UTF-8 with or without a byte order mark, else GB18030.
    // The separator is the comma, semicolon or tab found most often outside
    // quotes in the header; a comma when there is none.
    static CsvTable read(const QByteArray& bytes);
    // Text from the clipboard: separated as a file is, but by a tab when the
    // header holds no separator.
    static CsvTable readText(const QString& text);

    // Why an input larger than kLargestBytes is refused.
    static QString tooLargeProblem();

    // The fields separated and ended by CRLF; a field is quoted when a reader
    // would otherwise take it apart or trim it.
    static QByteArray line(const QStringList& fields, char separator = ',');
};
