#pragma once

#include "Pantile/widgets/DialogAbout/DialogAbout.h"

#include <QPointer>

// The about box: the program's name and version, the language of the next start,
// "User Help" and "Update Scence". It also opens the user manual, for its own
// button and for the main window.
class AboutDialog : public aptui::DialogAbout
{
    Q_OBJECT
public:
    explicit AboutDialog(QObject* parent);

    // The build date as the number yyyymmdd, from a date text such as
    // "Jun 21 2016" (the compiler's build date; a day below 10 has a leading blank).
    static unsigned buildNumber(const QString& buildDate);

signals:
    void signalCover();
    void signalDiscover();

public slots:
    // Opens the user manual in the working folder, else the one in the program
    // folder, with the desktop's viewer; false, with a message that says so,
    // when there is no manual. A viewer that cannot be started is reported
    // in a message that gives the manual's path, once its opener has ended.
    bool onGetHelp();

private slots:
    // Keeps the language for the next start in the user's setup file.
    void onLanguageChosen(int language);

private:
    static bool isManual(const QString& path);
    void openWithTheDesktop(const QString& path);
    void closeAboutMenu();
    void showHint(const QString& text);

    // The language that the next start reads.
    int m_savedLanguage = 0;

    // The box moves into the about menu; messages stay parented to its owner.
    QPointer<QWidget> m_owner;
};
