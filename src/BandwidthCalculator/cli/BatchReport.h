#pragma once

#include "cli/CommandLine.h"

// A report of a site file without a window on the screen: it never takes the
// single-instance lock, never hands anything to a running copy and never asks.
// The site is read into a session of its own; only a picture of the window
// builds the window it pictures. Gives the program's exit code: 0 written,
// 1 the site file refused or the report not written (one line on standard
// error).
// A check of the site file's network likewise: one line on standard output
// for each switch or recorder that is busy or over, exit code 0 when nothing
// is over, 3 when something is, 1 for a refused file.
int runBatchReport(int argc, char** argv, const CommandLine& commandLine);

// The check once the application object exists.
int checkSiteFile(const CommandLine& commandLine);

// The same once the application object exists: reads the site file into a
// session of its own and writes the report asked for.
int writeReportOfSiteFile(const CommandLine& commandLine);

// The exit code of a check that found something over its limit.
constexpr int kCheckFoundOverExitCode = 3;
