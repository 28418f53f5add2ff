/*
 * Turns the program's arguments into a CommandLine that says what to do: run, print a text,
 * refuse, export a report or check a site. Nothing is printed and the process is not ended here;
 * help, version and error texts travel back in the result. The options are declared first, then
 * parsed, and then tested against each other in an order that matters, because later tests rely on
 * the action set by earlier ones.
 */
#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The command line is read before the shell installs any translation, so its
// texts are English.
QString english(const char* text)
{
    return QString::fromLatin1(text);
}

// The options that QApplication takes from the command line itself.
void letQtOptionsThrough(QCommandLineParser& parser)
{
    // The value must be declared along with the name. Otherwise "-platform offscreen" would leave
    // "offscreen" behind as a positional argument, and it would be taken for the site file.
    const QStringList withValue{"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"};
    for (const QString& name : withValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These are plain switches, so the argument after one of them is left alone.
    for (const QString& name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The parser's help names the program from the application object's arguments.
QString usage(const QCommandLineParser& parser)
{
    // helpText() needs an application object. Without one the help is left empty, and a refusal
    // then carries just its problem line.
    return QCoreApplication::instance() ? parser.helpText() : QString();
}

// Starts from a fresh CommandLine, so a refusal carries none of the file, report or language
// already gathered by the caller.
CommandLine refused(const QString& problem, const QCommandLineParser& parser)
{
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::Refuse;
    commandLine.text = problem + QLatin1Char('\n') + usage(parser);
    return commandLine;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Makes "-platform" mean the same as "--platform"; by default Qt would read it as a row of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(english("Plans the network bandwidth of video-surveillance sites."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), english("A site file (.kbsite) to open."), QStringLiteral("[file]"));
    // One list ties each export option to its report kind. Registering, the test for repeats and
    // the choice of the report all loop over it, so a new kind needs only an entry here.
    const QList<QPair<QCommandLineOption, ReportKind>> reports = {
        {QCommandLineOption(QStringLiteral("export-pdf"), english("Writes the PDF report of the site file to <out> and ends."),
                            QStringLiteral("out")),
         ReportKind::Pdf},
        {QCommandLineOption(QStringLiteral("export-xlsx"), english("Writes the Excel workbook of the site file to <out> and ends."),
                            QStringLiteral("out")),
         ReportKind::Workbook},
        {QCommandLineOption(QStringLiteral("export-png"),
                            english("Writes a picture of the window with the site file open to <out> and ends."),
                            QStringLiteral("out")),
         ReportKind::Picture},
        {QCommandLineOption(QStringLiteral("export-csv"),
                            english("Writes the camera schedule of the site file, every group as a CSV row, to <out> and ends."),
                            QStringLiteral("out")),
         ReportKind::Schedule}};
    for (const auto& report : reports)
        parser.addOption(report.first);
    const QCommandLineOption check(QStringLiteral("check"),
                                   english("Prints every switch and recorder of the site file that is busy or over "
                                           "its limit and ends: 0 when nothing is over, 3 when something is."));
    parser.addOption(check);
    const QCommandLineOption language(QStringLiteral("language"),
                                      english("The language of a report or a check: en or zh."),
                                      QStringLiteral("language"));
    parser.addOption(language);
    letQtOptionsThrough(parser);

    CommandLine commandLine;
    // parse() reports an unknown option or a missing value through its result, where process()
    // would print a message and end the program.
    if (!parser.parse(arguments)) {
        commandLine.action = CommandLine::Action::Refuse;
        commandLine.text = parser.errorText() + QLatin1Char('\n') + usage(parser);
        return commandLine;
    }
    // Qt's own options are let through unlisted, so both helps are the same.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        commandLine.action = CommandLine::Action::Print;
        commandLine.text = usage(parser);
        return commandLine;
    }
    // Help and version are answered before the tests below, so "--version a b" prints the version
    // although two files would be refused.
    if (parser.isSet(version)) {
        commandLine.action = CommandLine::Action::Print;
        commandLine.text = QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return commandLine;
    }
    // Of two values of one option, neither would be a sure choice.
    QList<QCommandLineOption> single {language};
    // Only options with a value are tested; repeating --check changes nothing and is accepted.
    for (const auto& report : reports)
        single << report.first;
    for (const QCommandLineOption& option : single) {
        if (parser.values(option).size() > 1)
            return refused(QStringLiteral("--%1 %2").arg(option.names().constFirst(), english("is given more than once.")),
                           parser);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refused(english("Only one site file can be opened."), parser);
    // Empty when no file was given, which is acceptable for a plain run; a check or a report tests
    // for it further down.
    commandLine.siteFile = files.value(0);

    // The loop counts the exports as it fills in the fields. With two different ones the last
    // would stand, but the count of 2 leads to a refusal before the fields are used.
    int exports = 0;
    for (const auto& report : reports) {
        if (!parser.isSet(report.first))
            continue;
        ++exports;
        commandLine.action = CommandLine::Action::Export;
        commandLine.report = report.second;
        commandLine.reportPath = parser.value(report.first);
    }
    if (exports > 1)
        return refused(english("Only one report can be written at a time."), parser);
    if (parser.isSet(check)) {
        if (exports > 0)
            return refused(english("A check and a report cannot be asked for at once."), parser);
        if (commandLine.siteFile.isEmpty())
            return refused(english("A check needs the site file to check."), parser);
        commandLine.action = CommandLine::Action::Check;
    }
    // Has to come after the exports and the check have set their action, since an action still at
    // Run is what shows that the language has nothing to apply to.
    if (parser.isSet(language)) {
        const QString code = parser.value(language);
        // The comparison is exact, so "EN" or "en_US" is refused.
        if (code != QLatin1String("en") && code != QLatin1String("zh"))
            return refused(english("The language must be en or zh."), parser);
        if (commandLine.action == CommandLine::Action::Run)
            return refused(english("--language is for reports and checks only."), parser);
        // English is 0 and Chinese is 1; without the option the field keeps its initial value.
        commandLine.language = code == QLatin1String("en") ? 0 : 1;
    }
    if (exports == 1 && commandLine.siteFile.isEmpty())
        return refused(english("A report needs the site file to report on."), parser);
    // The parser insists on a value but accepts an empty one, as in "--export-pdf=".
    if (exports == 1 && commandLine.reportPath.isEmpty())
        return refused(english("A report needs the file to write."), parser);
    return commandLine;
}
