#pragma once

#include "BrindleExport.h"

#include <QString>

#include <functional>

class QApplication;
class QEvent;
class QObject;

namespace apt {

// The process-wide application shell: creates the application object, reads the
// setup file, installs the translators, gives the program its look, refuses a
// second copy and asks before starting on a small display.
class BRINDLE_EXPORT ToolApplicationHull
{
public:
    // The language number of the setup file's "Translator" setting. English and
    // Chinese load translations; Batang and Tahoma only change the font. Any other
    // number is passed through, so the type holds every number the setting can.
    enum Language : unsigned int {
        English = 0,
        Chinese = 1,
        Batang = 9,
        Tahoma = 10,
    };

    class ToolApplicationPrivate;

    static ToolApplicationHull* instance();

    ToolApplicationHull(const ToolApplicationHull& other);
    ToolApplicationHull& operator=(const ToolApplicationHull& other);

    // Creates the application object and reads the settings and translations:
    // the user's own setup file when there is one that reads, else the one
    // beside the program.
    // Only the first call does anything.
    void initialize(int argc, char** argv, const QString& configFileName, const QString& appKey);
    // For a batch job that shows no window (a report from the command line):
    // as initialize, but on the offscreen platform, without the single-instance
    // lock and in the language given (a language number; -1 takes the setup
    // file's). startBatch then gives the program its look and never asks.
    void initializeForBatch(int argc, char** argv, const QString& configFileName, const QString& appKey, int language);
    void startBatch();
    void setAppName(const QString& name);
    // Gives the program its look and runs the single-instance and display checks.
    // false: the program must end at once.
    bool startApp();
    QApplication* application() const;
    // Shut-down after the event loop.
    void distory();

    QString appName() const;
    QString configFileName() const;
    Language language() const;
    // The user's own setup file, read in place of the one beside the program.
    QString userConfigFilePath() const;
    // Why the user's own setup file was passed over at the start, in the
    // program's language; empty when it was read or there is none.
    QString setupNotice() const;
    // Writes the user's setup file: the setup in effect with the language
    // changed, which the next start reads. false when it could not be written,
    // with the system's reason when there is one.
    bool saveLanguage(Language language, QString* reason = nullptr);
    int versionType() const;
    bool notify(QObject* receiver, QEvent* event);
    void release();

    // For a start that brings something for the copy that runs already (a file
    // to open): whether such a copy runs, and handing the message over to it.
    // true once that copy confirmed it.
    bool isAnotherCopyRunning() const;
    bool handOver(const QString& message) const;
    // The copy that runs calls the handler with each message handed over,
    // those that waited for it first.
    void setMessageHandler(const std::function<void(const QString&)>& handler);

private:
    ToolApplicationHull();
    void createApplication(int argc, char** argv, const QString& configFileName, const QString& appKey, bool holdsLock,
                           int language);
    virtual ~ToolApplicationHull();

    ToolApplicationPrivate* m_application = nullptr;
};

} // namespace apt
