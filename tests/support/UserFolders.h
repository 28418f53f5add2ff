#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// The per-user folders of the program (setup file, scene table, settings) in a
// folder of the test's own, named as the program names them. Made before the
// application object and before any use of QStandardPaths, and kept for the
// whole run.
class UserFolders
{
public:
    UserFolders()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        QCoreApplication::setOrganizationName(QStringLiteral("Kestrow"));
        QCoreApplication::setApplicationName(QStringLiteral("BandwidthCalculator"));
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    QString configHome() const { return m_home.filePath(QStringLiteral("config")); }
    QString dataHome() const { return m_home.filePath(QStringLiteral("data")); }

    // The program's own folders below them.
    static QString configFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }
    static QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

    // Empties both for the next case.
    static void clear()
    {
        QDir(configFolder()).removeRecursively();
        QDir(dataFolder()).removeRecursively();
    }

private:
    QTemporaryDir m_home;
};

// QTEST_MAIN (QApplication) or QTEST_GUILESS_MAIN (QCoreApplication) with the
// per-user folders of the test's own.
#define BWC_TEST_MAIN_WITH_USER_FOLDERS(TestObject, Application)                                                       \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        UserFolders userFolders;                                                                                       \
        Application application(argc, argv);                                                                           \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
