#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// The options that QApplication takes from the command line itself.
void letQtOptionsThrough(QCommandLineParser& parser)
{
    const QStringList withValue{"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"};
    for (const QString& name : withValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The parser's help names the program from the application object's arguments.
QString usage(const QCommandLineParser& parser)
{
    return QCoreApplication::instance() ? parser.helpText() : QString();
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(tr("Plans the network bandwidth of video-surveillance sites."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), tr("A site file (.kbsite) to open."), QStringLiteral("[file]"));
    letQtOptionsThrough(parser);

    CommandLine commandLine;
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
    if (parser.isSet(version)) {
        commandLine.action = CommandLine::Action::Print;
        commandLine.text = QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return commandLine;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        commandLine.action = CommandLine::Action::Refuse;
        commandLine.text = tr("Only one site file can be opened.") + QLatin1Char('\n') + usage(parser);
        return commandLine;
    }
    commandLine.siteFile = files.value(0);
    return commandLine;
}
