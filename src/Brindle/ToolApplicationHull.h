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
    // Writes the user's setup file: the setup in effect with the language
    // changed, which the next start reads. false when it could not be written.
    bool saveLanguage(Language language);
    int versionType() const;
    bool notify(QObject* receiver, QEvent* event);
    void release();

    // For a start that brings something for the copy that runs already (a file
    // to open): whether such a copy runs, and handing the message over to it.
    // true once that copy confirmed it.
    bool isAnotherCopyRunning() const;
    bool handOver(const QString& message) const;
    // The copy that runs calls the handler with each message handed over.
    void setMessageHandler(const std::function<void(const QString&)>& handler);

private:
    ToolApplicationHull();
    virtual ~ToolApplicationHull();

    ToolApplicationPrivate* m_application = nullptr;
};

} // namespace apt
