/*
 * Turns delimited text into a header and numbered rows, and fields back into a quoted line. Both
 * ways in refuse oversized input and NUL characters, bring the rest to UTF-8 and meet in readUtf8,
 * which picks the separator before parse runs libcsv over the bytes. libcsv calls back into
 * RowCollector, which fills the table directly; the table's error is the failure flag they share.
 * A refused input comes back with no rows, so isRead must be checked first.
 */
#include "data/CsvText.h"

#include <QTextCodec>

#include <csv.h>

#include <algorithm>
#include <array>

namespace {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xef\xbb\xbf");
// libcsv is fed a piece at a time, so that an input refused early is not
// parsed to its end.
constexpr int kPieceBytes = 64 * 1024;

struct Decoded
{
    QByteArray utf8;
    TextEncoding encoding = TextEncoding::Utf8;
};

bool isValidUtf8(const QByteArray& bytes)
{
    // Most schedules are plain ASCII, which needs no decoding to know.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return true;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // remainingChars is above zero when the input stops inside a character, as one ending in E4 B8
    // does; invalidChars alone would miss that.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

Decoded decoded(const QByteArray& bytes)
{
    const QByteArray content = bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
    if (isValidUtf8(content))
        return {content, TextEncoding::Utf8};
    // The parsing works byte by byte. In UTF-8 no byte of a non-ASCII character is below 0x80, so
    // none can pass for a separator, quote or line end.
    return {QTextCodec::codecForName("GB18030")->toUnicode(content).toUtf8(), TextEncoding::Gb18030};
}

// The separator found most often outside quotes in the first row that holds
// anything; ties and rows without one go to the preferred separator.
char detectedSeparator(const QByteArray& utf8, char preferred)
{
    // The preferred separator stands first because max_element returns the first of equal counts.
    // Its second entry stays at 0, as find stops at the first. With a tab preferred,
    // "Name;Type;Rate,Scene" counts 0, 1, 0, 2 and yields the semicolon.
    std::array<char, 4> candidates {preferred, ',', '\t', ';'};
    std::array<int, 4> counts {};
    bool quoted = false;
    bool content = false;
    for (const char character : utf8) {
        if (character == '"') {
            // A doubled quote inside a quoted field flips this twice and so changes nothing.
            quoted = !quoted;
            content = true;
        } else if (!quoted && (character == '\r' || character == '\n')) {
            if (content)
                break;
        } else if (!quoted) {
            const auto found = std::find(candidates.begin(), candidates.end(), character);
            if (found != candidates.end())
                ++counts[static_cast<std::size_t>(found - candidates.begin())];
            content = content || character != ' ';
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return candidates[static_cast<std::size_t>(most - counts.begin())];
}

// libcsv trims spaces around unquoted fields; a tab is trimmed too unless it
// separates them.
int isPlainSpace(unsigned char character)
{
    return character == ' ';
}

int isSpaceOrTab(unsigned char character)
{
    return character == ' ' || character == '\t';
}

bool isBlank(const QStringList& fields)
{
    // A row without fields is blank too, and so is one whose quoted fields hold only spaces.
    return std::all_of(fields.cbegin(), fields.cend(), [](const QString& field) { return field.trimmed().isEmpty(); });
}

// Gathers libcsv's fields into rows, counting the spreadsheet's rows, and
// stops taking anything once a limit is passed.
class RowCollector
{
public:
    explicit RowCollector(CsvTable& table)
        : m_table(table)
    {
    }

    // libcsv hands back the pointer given to csv_parse as the last argument. The text lies in the
    // parser's own buffer, so addField must copy it before returning.
    static void onField(void* text, std::size_t length, void* collector)
    {
        static_cast<RowCollector*>(collector)->addField(static_cast<const char*>(text), length);
    }

    static void onRowEnd(int terminator, void* collector)
    {
        static_cast<RowCollector*>(collector)->endRow(terminator);
    }

    bool hasFailed() const { return !m_table.error.isEmpty(); }
    int currentRowNumber() const { return m_rowsEnded + 1; }

    void fail(const QString& error)
    {
        // The first failure is kept: after a limit is passed, libcsv still runs to the end of the
        // piece and may meet a quoting error there.
        if (!hasFailed())
            m_table.error = error;
    }

private:
    void addField(const char* text, std::size_t length)
    {
        if (hasFailed())
            return;
        if (m_fields.size() >= CsvText::kMostColumns) {
            fail(CsvText::tr("Row %1 has more than %2 columns.").arg(currentRowNumber()).arg(CsvText::kMostColumns));
            return;
        }
        // A QString unit comes from at most three UTF-8 bytes, so a field of more than 4 * 4096 =
        // 16384 bytes is bound to exceed the limit and need not be decoded.
        const bool surelyTooLong = length > static_cast<std::size_t>(CsvText::kLongestField) * 4;
        const QString field = surelyTooLong ? QString() : QString::fromUtf8(text, static_cast<int>(length));
        if (surelyTooLong || field.size() > CsvText::kLongestField) {
            fail(CsvText::tr("Row %1 has a field longer than %2 characters.")
                     .arg(currentRowNumber())
                     .arg(CsvText::kLongestField));
            return;
        }
        m_fields.append(field);
    }

    // With every line end reported, a CRLF ends a row at its CR and reports
    // an empty row at its LF: that row is not one.
    void endRow(int terminator)
    {
        const bool secondHalfOfCrLf = m_fields.isEmpty() && terminator == '\n' && m_previousTerminator == '\r';
        // Updated even for the skipped LF: in CR LF LF the second LF then follows an LF and counts
        // as an empty row.
        m_previousTerminator = terminator;
        if (secondHalfOfCrLf || hasFailed())
            return;
        // Counted before the blank test: an empty line, a header, an empty line and a group give
        // headerRowNumber 2 and a group numbered 4.
        ++m_rowsEnded;
        QStringList fields;
        fields.swap(m_fields);
        m_fields.reserve(fields.size());
        if (isBlank(fields))
            return;
        if (m_table.headerRowNumber == 0) {
            m_table.header = fields;
            m_table.headerRowNumber = m_rowsEnded;
            return;
        }
        if (m_table.rows.size() >= CsvText::kMostRows) {
            fail(CsvText::tr("The schedule has more than %1 rows of groups; a site holds at most %1 groups.")
                     .arg(CsvText::kMostRows));
            return;
        }
        m_table.rows.append(CsvRow {m_rowsEnded, fields});
    }

    CsvTable& m_table;
    QStringList m_fields;
    int m_rowsEnded = 0;
    int m_previousTerminator = -1;
};

void parse(const QByteArray& utf8, CsvTable& table)
{
    csv_parser parser;
    // CSV_STRICT stops at a misplaced quote, CSV_STRICT_FINI makes csv_fini report an unclosed
    // one, and CSV_REPALL_NL reports empty lines, without which row numbers would fall behind the
    // spreadsheet's.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0) {
        table.error = CsvText::tr("There is not enough memory to read the schedule.");
        return;
    }
    const char separator = table.separator.toLatin1();
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, separator == '\t' ? &isPlainSpace : &isSpaceOrTab);
    RowCollector collector(table);
    // A piece may end inside a field or a character, since libcsv keeps its state between calls
    // and passes on complete fields.
    for (int offset = 0; offset < utf8.size() && !collector.hasFailed(); offset += kPieceBytes) {
        const std::size_t length = static_cast<std::size_t>(std::min(kPieceBytes, utf8.size() - offset));
        if (csv_parse(&parser, utf8.constData() + offset, length, &RowCollector::onField, &RowCollector::onRowEnd,
                      &collector)
            != length) {
            collector.fail(CsvText::tr("Row %1 has a quote inside a field that does not begin with one, or text "
                                       "after the closing quote of a field.")
                               .arg(collector.currentRowNumber()));
        }
    }
    // csv_fini delivers a last row that has no line end. An unclosed quote swallows the line ends
    // after it, so the row named is the one where it opens.
    if (!collector.hasFailed()
        && csv_fini(&parser, &RowCollector::onField, &RowCollector::onRowEnd, &collector) != 0) {
        collector.fail(CsvText::tr("Row %1 opens a quote that is not closed before the end of the schedule.")
                           .arg(collector.currentRowNumber()));
    }
    csv_free(&parser);
}

CsvTable readUtf8(const QByteArray& utf8, TextEncoding encoding, char preferredSeparator)
{
    CsvTable table;
    table.encoding = encoding;
    table.separator = QLatin1Char(detectedSeparator(utf8, preferredSeparator));
    parse(utf8, table);
    if (table.isRead() && table.headerRowNumber == 0)
        table.error = CsvText::tr("The schedule is empty.");
    // A failure can come after many rows were stored; dropping them keeps part of a schedule from
    // being taken for the whole.
    if (!table.isRead()) {
        table.header.clear();
        table.rows.clear();
    }
    return table;
}

QString binaryError()
{
    return CsvText::tr("The schedule is not text: it holds NUL characters.");
}

bool needsQuotes(const QByteArray& field, char separator)
{
    const auto isEdgeSpace = [](char character) { return character == ' ' || character == '\t'; };
    // Edge spaces and tabs need quotes because parse has libcsv trim them from unquoted fields.
    return field.contains(separator) || field.contains('"') || field.contains('\r') || field.contains('\n')
        || (!field.isEmpty() && (isEdgeSpace(field.front()) || isEdgeSpace(field.back())));
}

QByteArray written(const QString& field, char separator)
{
    const QByteArray utf8 = field.toUtf8();
    if (!needsQuotes(utf8, separator))
        return utf8;
    // Room for the worst case, every byte a quote to double, plus the enclosing two. For a"b that
    // is 8 bytes, of which csv_write fills 6.
    QByteArray quoted(utf8.size() * 2 + 2, Qt::Uninitialized);
    const std::size_t length = csv_write(quoted.data(), static_cast<std::size_t>(quoted.size()), utf8.constData(),
                                         static_cast<std::size_t>(utf8.size()));
    quoted.truncate(static_cast<int>(length));
    return quoted;
}

} // namespace

QString CsvText::tooLargeProblem()
{
    return tr("The schedule is larger than %1 MiB.").arg(kLargestBytes / (1024 * 1024));
}

CsvTable CsvText::read(const QByteArray& bytes)
{
    CsvTable refused;
    if (bytes.size() > kLargestBytes)
        refused.error = tooLargeProblem();
    else if (bytes.contains('\0'))
        refused.error = binaryError();
    if (!refused.isRead())
        return refused;
    const Decoded text = decoded(bytes);
    return readUtf8(text.utf8, text.encoding, ',');
}

CsvTable CsvText::readText(const QString& text)
{
    CsvTable refused;
    if (text.size() > kLargestBytes)
        refused.error = tooLargeProblem();
    else if (text.contains(QChar::Null))
        refused.error = binaryError();
    if (!refused.isRead())
        return refused;
    QString content = text;
    if (content.startsWith(QChar::ByteOrderMark))
        content.remove(0, 1);
    const QByteArray utf8 = content.toUtf8();
    // The first test counted UTF-16 units, which can take up to three bytes each: 6 million
    // Chinese characters pass it but need about 18 million bytes.
    if (utf8.size() > kLargestBytes) {
        refused.error = tooLargeProblem();
        return refused;
    }
    return readUtf8(utf8, TextEncoding::Utf8, '\t');
}

QByteArray CsvText::line(const QStringList& fields, char separator)
{
    QByteArray line;
    for (int index = 0; index < fields.size(); ++index) {
        if (index > 0)
            line += separator;
        line += written(fields.at(index), separator);
    }
    line += "\r\n";
    return line;
}
