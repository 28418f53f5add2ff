// Prints the one table of make bench from bwc_bench's JSON results: every
// figure beside the reference measured in the same run, with its goal.
// Usage: bwc_bench_table <results.json>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

namespace {

// The median over the repetitions where there are several, else the single run.
QMap<QString, QJsonObject> resultsByName(const QJsonArray& benchmarks)
{
    QMap<QString, QJsonObject> results;
    for (const QJsonValue& value : benchmarks) {
        const QJsonObject result = value.toObject();
        const bool median = result.value(QStringLiteral("aggregate_name")).toString() == QLatin1String("median");
        const bool single = result.value(QStringLiteral("run_type")).toString() == QLatin1String("iteration");
        // With repetitions the JSON holds an entry for each repetition and further aggregates such
        // as the mean and the standard deviation; an aggregate other than the median fails both
        // tests and is dropped here.
        if (!median && !single)
            continue;
        QString name = result.value(QStringLiteral("run_name")).toString();
        // Run settings are cut out of the name so that look-ups stay the same when a benchmark's
        // repetitions or iterations change: "large_site/add/1000/iterations:5/manual_time" becomes
        // "large_site/add/1000".
        name.remove(QRegularExpression(QStringLiteral("/(iterations|repeats):[0-9]+|/manual_time")));
        // A median replaces whatever is stored, while a single run only fills an empty place. With
        // three repetitions the first run goes in, the next two are passed over and the median
        // then takes its place; the result is the same if the median comes first.
        if (median || !results.contains(name))
            results.insert(name, result);
    }
    return results;
}

// Looks figures up by benchmark name and prints the rows. It borrows the result map, which must
// outlive it. A name or counter that is not in the results reads as 0, so only has() tells a
// missing benchmark from a zero figure.
class Table
{
public:
    explicit Table(const QMap<QString, QJsonObject>& results)
        : m_results(results)
    {
    }

    // Milliseconds of the benchmark's manual time.
    double ms(const QString& name) const
    {
        const QJsonObject result = find(name);
        const double time = result.value(QStringLiteral("real_time")).toDouble();
        const QString unit = result.value(QStringLiteral("time_unit")).toString();
        // The JSON gives each time in the unit its benchmark was registered with, so the figures
        // are brought to one scale before they are compared: 2500 us gives 2.5 and 0.8 s gives
        // 800.
        if (unit == QLatin1String("us"))
            return time / 1e3;
        if (unit == QLatin1String("ns"))
            return time / 1e6;
        if (unit == QLatin1String("s"))
            return time * 1e3;
        // Milliseconds need no scaling; a result that was not found also ends here, with an empty
        // unit and a time of 0.
        return time;
    }

    // Google Benchmark writes user counters as plain fields beside the times, so the value comes
    // back in whatever unit the benchmark stored, without the scaling that ms() does.
    double counter(const QString& name, const QString& counterName) const
    {
        return find(name).value(counterName).toDouble();
    }

    bool has(const QString& name) const { return m_results.contains(name); }

    // Pads the first four cells to their column widths. A longer text is not cut but pushes the
    // rest of its row to the right, so a new label should fit its width, 44 characters for a
    // figure. The verdict comes last and needs no padding.
    void row(const QString& figure, const QString& measured, const QString& reference, const QString& goal,
             const QString& verdict)
    {
        m_out << figure.leftJustified(FigureWidth) << measured.leftJustified(MeasuredWidth)
              << reference.leftJustified(ReferenceWidth) << goal.leftJustified(GoalWidth) << verdict << '\n';
    }

    void rule()
    {
        const int width = FigureWidth + MeasuredWidth + ReferenceWidth + GoalWidth + VerdictWidth;
        m_out << QString(width, QLatin1Char('-')) << '\n';
    }

    // Keeps a figure visible in the table when its benchmark was filtered out or did not run,
    // instead of dropping the row silently.
    void missing(const QString& figure) { row(figure, QStringLiteral("not measured"), QString(), QString(), QString()); }

private:
    static constexpr int FigureWidth = 44;
    static constexpr int MeasuredWidth = 14;
    static constexpr int ReferenceWidth = 40;
    static constexpr int GoalWidth = 22;
    // Only rule() uses this width; with it the line is 44 + 14 + 40 + 22 + 20 = 140 dashes long.
    static constexpr int VerdictWidth = 20;

    QJsonObject find(const QString& name) const { return m_results.value(name); }

    const QMap<QString, QJsonObject>& m_results;
    // Buffered by the stream and written out at the latest when the table is destroyed at the end
    // of main.
    QTextStream m_out{stdout};
};

// Two decimals below 10 ms and one from there on, so short times keep their detail: 9.876 gives
// "9.88 ms" and 16 gives "16.0 ms".
QString msText(double ms)
{
    return ms < 10 ? QString::number(ms, 'f', 2) + QStringLiteral(" ms") : QString::number(ms, 'f', 1) + QStringLiteral(" ms");
}

// Counts in units of 1024 x 1024 bytes, so 52428800 bytes give "50.0 MB".
QString mbText(double bytes)
{
    return QString::number(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

QString kbText(double bytes)
{
    return QString::number(bytes / 1024.0, 'f', 1) + QStringLiteral(" KB");
}

// The limit itself still meets the goal. The unrounded ratio is compared and only the text is
// rounded, so 1.504 against 1.5 prints "MISSED (1.50x)".
QString ratioVerdict(double ratio, double limit)
{
    return QStringLiteral("%1 (%2x)").arg(ratio <= limit ? QStringLiteral("met") : QStringLiteral("MISSED")).arg(ratio, 0, 'f', 2);
}

// Strict, unlike ratioVerdict, to agree with the "<" in the goals it serves: exactly 16 ms against
// a limit of 16 is missed.
QString limitVerdict(double ms, double limitMs)
{
    return ms < limitMs ? QStringLiteral("met") : QStringLiteral("MISSED");
}

void startup(Table& table)
{
    if (!table.has(QStringLiteral("startup"))) {
        table.missing(QStringLiteral("1 Start-up"));
        return;
    }
    // Both start-ups are counters of one "startup" benchmark and are held in seconds; the factor
    // brings them to the milliseconds that msText and the report rows below work in.
    const double programMs = table.counter(QStringLiteral("startup"), QStringLiteral("program_s")) * 1e3;
    const double minimalMs = table.counter(QStringLiteral("startup"), QStringLiteral("minimal_s")) * 1e3;
    const double programRss = table.counter(QStringLiteral("startup"), QStringLiteral("program_peak_rss"));
    const double minimalRss = table.counter(QStringLiteral("startup"), QStringLiteral("minimal_peak_rss"));
    table.row(QStringLiteral("1 Start-up to shown and idle, wall time"), msText(programMs),
              msText(minimalMs) + QStringLiteral(" minimal window"), QStringLiteral("<= 1.5 x reference"),
              ratioVerdict(programMs / minimalMs, 1.5));
    table.row(QStringLiteral("1 Start-up, peak resident memory"), mbText(programRss),
              mbText(minimalRss) + QStringLiteral(" minimal window"), QStringLiteral("<= 2 x reference"),
              ratioVerdict(programRss / minimalRss, 2.0));
    // Each report is paired with its largest allowed multiple of the program's own start-up time.
    // With a start-up of 800 ms, a PDF taking 2000 ms is at 2.50x and meets its 3, while a
    // workbook must stay within 800 ms.
    const QList<QPair<QString, double>> reports = {{QStringLiteral("pdf"), 3.0}, {QStringLiteral("xlsx"), 1.0}};
    for (const auto& report : reports) {
        const QString name = QStringLiteral("large_site/") + report.first;
        // Reports are optional one by one: a missing one loses its row and the other is still
        // printed.
        if (!table.has(name))
            continue;
        const double ms = table.ms(name);
        table.row(report.first == QLatin1String("pdf") ? QStringLiteral("1 PDF report of 1,000 groups")
                                                       : QStringLiteral("1 Excel workbook of 1,000 groups"),
                  msText(ms), msText(programMs) + QStringLiteral(" start-up"),
                  QStringLiteral("<= %1 x reference").arg(report.second), ratioVerdict(ms / programMs, report.second));
    }
}

void largeSite(Table& table)
{
    const QString add = QStringLiteral("large_site/add/");
    // The 10th add stands for the whole group, since the later adds, the clear and the fill rows
    // are all set against it.
    if (!table.has(add + QStringLiteral("10"))) {
        table.missing(QStringLiteral("2 Large site"));
        return;
    }
    const double tenth = table.ms(add + QStringLiteral("10"));
    table.row(QStringLiteral("2 Add, 10th group"), msText(tenth), QStringLiteral("(the reference)"), QString(), QString());
    // An add should cost about the same however long the list is; a cost growing with the list
    // would show here as a ratio far above 2.
    for (const char* group : {"100", "1000"}) {
        const double ms = table.ms(add + QString::fromLatin1(group));
        table.row(QStringLiteral("2 Add, %1th group").arg(QString::fromLatin1(group)), msText(ms),
                  msText(tenth) + QStringLiteral(" 10th add"), QStringLiteral("<= 2 x reference"),
                  ratioVerdict(ms / tenth, 2.0));
    }
    const double switchSmall = table.ms(QStringLiteral("large_site/switch/10"));
    const double switchLarge = table.ms(QStringLiteral("large_site/switch/1000"));
    // The large site has 100 times the groups, so the ratio is divided by 100 and a limit of 1
    // asks for no worse than linear growth. With 2 ms at 10 groups and 150 ms at 1,000, 75 / 100
    // gives "met (0.75x)", and the reference column shows 200.0 ms as the scaled figure.
    table.row(QStringLiteral("2 PAL/NTSC switch, 1,000 groups"), msText(switchLarge),
              msText(switchSmall) + QStringLiteral(" 10 groups (x100: ") + msText(switchSmall * 100) + ')',
              QStringLiteral("<= 100 x reference"), ratioVerdict(switchLarge / switchSmall / 100.0, 1.0));
    const double clear = table.ms(QStringLiteral("large_site/clear/1000"));
    table.row(QStringLiteral("2 Clear (answered), 1,000 groups"), msText(clear), msText(tenth) + QStringLiteral(" 10th add"),
              QStringLiteral("<= 5 x reference"), ratioVerdict(clear / tenth, 5.0));
    const QString fill = QStringLiteral("large_site/fill");
    if (table.has(fill)) {
        // The two memory figures and the total of the adds are printed for information, without
        // goal or verdict.
        table.row(QStringLiteral("2 Memory per group, heap (resident)"),
                  kbText(table.counter(fill, QStringLiteral("heap_per_card"))),
                  QStringLiteral("(") + kbText(table.counter(fill, QStringLiteral("rss_per_card"))) + QStringLiteral(" resident)"),
                  QString(), QString());
        // One run of this benchmark covers all 1,000 adds, so its time is the reference for
        // opening, saving and undoing a site of the same size below.
        const double adds = table.ms(fill);
        table.row(QStringLiteral("2 All 1,000 adds from an empty list"), msText(adds),
                  msText(tenth * 1000) + QStringLiteral(" 1,000 x 10th add"), QString(), QString());
        // The multiples are of the time of all the adds: if these take 3000 ms, opening the site
        // must stay within 1500 ms and saving it within 3000 ms.
        const QList<QPair<QString, double>> againstAdds = {{QStringLiteral("open"), 0.5},
                                                           {QStringLiteral("save"), 1.0},
                                                           {QStringLiteral("undo_clear"), 1.0}};
        for (const auto& figure : againstAdds) {
            const QString name = QStringLiteral("large_site/") + figure.first;
            if (!table.has(name))
                continue;
            const double ms = table.ms(name);
            const QString what = figure.first == QLatin1String("open")   ? QStringLiteral("2 Open a 1,000-group site")
                               : figure.first == QLatin1String("save") ? QStringLiteral("2 Save a 1,000-group site")
                                                                       : QStringLiteral("2 Undo a Clear of 1,000 groups");
            table.row(what, msText(ms), msText(adds) + QStringLiteral(" 1,000 adds"),
                      QStringLiteral("<= %1 x reference").arg(figure.second), ratioVerdict(ms / adds, figure.second));
        }
    }
}

// Placing 10,000 groups against opening them, and a change of one group with
// the Network section showing 1,000 groups against the same at 20.
void network(Table& table)
{
    const QString open = QStringLiteral("network/open/10000");
    const QString place = QStringLiteral("network/place/10000");
    // Both are needed, as the first row is a ratio of the two.
    if (!table.has(open) || !table.has(place)) {
        table.missing(QStringLiteral("5 Network"));
        return;
    }
    const double opening = table.ms(open);
    const double placing = table.ms(place);
    table.row(QStringLiteral("5 Place 10,000 groups on recorders"), msText(placing),
              msText(opening) + QStringLiteral(" open them"), QStringLiteral("<= 1 x reference"),
              ratioVerdict(placing / opening, 1.0));
    const QString change = QStringLiteral("network/change/");
    if (!table.has(change + QStringLiteral("1000")))
        return;
    const double large = table.ms(change + QStringLiteral("1000"));
    // The time at 20 groups is only shown for comparison; the verdict depends on the fixed limit
    // of 16 ms alone.
    table.row(QStringLiteral("5 Network section, a change at 1,000 groups"), msText(large),
              msText(table.ms(change + QStringLiteral("20"))) + QStringLiteral(" at 20 groups"),
              QStringLiteral("< 16 ms (one frame)"), limitVerdict(large, 16.0));
}

// Importing a camera schedule of 10,000 groups through its preview, against
// opening a site file of as many groups.
void schedule(Table& table)
{
    // The same result that network() uses as its reference, so this section also needs that
    // benchmark to have run.
    const QString open = QStringLiteral("network/open/10000");
    const QString import = QStringLiteral("schedule/import/10000");
    if (!table.has(open) || !table.has(import)) {
        table.missing(QStringLiteral("6 Camera schedule"));
        return;
    }
    const double opening = table.ms(open);
    const double importing = table.ms(import);
    table.row(QStringLiteral("6 Import a 10,000-row camera schedule"), msText(importing),
              msText(opening) + QStringLiteral(" open the site"), QStringLiteral("<= 2 x reference"),
              ratioVerdict(importing / opening, 2.0));
}

// Prints one figure whose benchmark ran on a large table and on the shipped one. The name ends in
// a slash and takes the size as its suffix, with "0" for the shipped table:
// "scene_table/scene_change/" is read at "20000" and at "0". The shipped time is shown but does
// not enter the verdict.
void timedAgainstShipped(Table& table, const QString& figure, const QString& name, const QString& large,
                         const QString& shippedText)
{
    if (!table.has(name + large)) {
        table.missing(figure);
        return;
    }
    const double measured = table.ms(name + large);
    table.row(figure, msText(measured), msText(table.ms(name + QStringLiteral("0"))) + shippedText,
              QStringLiteral("< 16 ms (one frame)"), limitVerdict(measured, 16.0));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: bwc_bench_table <results.json>\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << file.fileName() << '\n';
        return 1;
    }
    // Input that is not JSON gives an empty object and so an empty result map; each section then
    // prints its "not measured" row.
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    const QMap<QString, QJsonObject> results = resultsByName(document.value(QStringLiteral("benchmarks")).toArray());

    Table table(results);
    table.rule();
    table.row(QStringLiteral("Figure (medians)"), QStringLiteral("Measured"), QStringLiteral("Reference, same run"),
              QStringLiteral("Goal"), QStringLiteral("Verdict"));
    table.rule();
    startup(table);
    largeSite(table);
    timedAgainstShipped(table, QStringLiteral("3 Scene change, 20,000-row Scene.csv"),
                        QStringLiteral("scene_table/scene_change/"), QStringLiteral("20000"),
                        QStringLiteral(" shipped Scene.csv"));
    timedAgainstShipped(table, QStringLiteral("3 Resolution change, 20,000 rows"),
                        QStringLiteral("scene_table/resolution_change/"), QStringLiteral("20000"),
                        QStringLiteral(" shipped Scene.csv"));
    timedAgainstShipped(table, QStringLiteral("4 Settings change, 200 rows x 30 frames"),
                        QStringLiteral("net_search/settings_change/"), QStringLiteral("200"),
                        QStringLiteral(" shipped tables"));
    network(table);
    schedule(table);
    table.rule();
    // The exit code tells only that the table was printed; a missed goal shows in the verdict
    // column and does not change it.
    return 0;
}
