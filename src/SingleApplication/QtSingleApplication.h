#pragma once

#include <QApplication>

#include <memory>

class QLockFile;

// A GUI application object that holds a per-user lock named after its
// identifier for as long as it lives. The lock goes with its process: a copy that
// crashed or was killed never blocks a later start, and of two copies started at
// the same moment exactly one gets the lock.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString& id, int& argc, char** argv);
    ~QtSingleApplication() override;

    // True when another process holds the lock of this identifier.
    bool isRunning() const;
    QString id() const;

    // The lock file used for an identifier.
    static QString lockFilePath(const QString& id);

private:
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    bool m_running = false;
};
