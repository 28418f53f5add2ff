#pragma once

#include "report/ReportKind.h"

#include <QString>
#include <QStringList>

// What the program was asked to do by its command line. It is read before
// the application object exists: --help and --version are answered without a
// window and without the single-instance lock.
struct CommandLine
{
    enum class Action {
        // Start the window, with the site file when one is given.
        Run,
        // Write a report of the site file without a window and end.
        Export,
        // Check the site file's network without a window: print what is busy
        // or over and end with 0 (nothing over) or 3.
        Check,
        // Print the text to standard output and end with exit code 0.
        Print,
        // Print the text (the error and the usage) to standard error and end
        // with exit code 2.
        Refuse
    };

    Action action = Action::Run;
    QString siteFile;
    QString text;
    // An export: which report, where to, in which language (a language
    // number; -1 for the setup file's).
    ReportKind report = ReportKind::Pdf;
    QString reportPath;
    int language = -1;
};

// The arguments as the process got them, the program's name first. Qt's own
// options (-platform, -display and the like) are let through for Qt. The texts
// of the usage need the application object: without one they stay empty.
CommandLine parseCommandLine(const QStringList& arguments);
