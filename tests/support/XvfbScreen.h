#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// An Xvfb screen of a test's own for the staged program, which asks before it
// starts on a screen smaller than 1024 x 768 (as the offscreen one is). The
// screen goes with the object.
class XvfbScreen
{
public:
    XvfbScreen() = default;
    XvfbScreen(const XvfbScreen&) = delete;
    XvfbScreen& operator=(const XvfbScreen&) = delete;

    ~XvfbScreen()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        m_server.waitForFinished();
    }

    static bool isInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

    // False when the server did not start or did not say which display it took.
    bool start()
    {
        m_server.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted())
            return false;
        while (!m_server.canReadLine() && m_server.waitForReadyRead(10000)) {
        }
        if (!m_server.canReadLine())
            return false;
        m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        return true;
    }

    // The environment for a program on this screen: DISPLAY set, and Qt's
    // platform left to the display.
    QProcessEnvironment environment(QProcessEnvironment environment) const
    {
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("XAUTHORITY"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        return environment;
    }

private:
    QProcess m_server;
    QString m_display;
};
