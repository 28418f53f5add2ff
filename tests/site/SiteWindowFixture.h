/*
 * Helpers for tests that run the real main window in their own process. The environment and the
 * application names come first, since the per-user folders are derived from both; then a site can
 * be written to disk, or a SiteWindow shown and worked through its model, its document and its add
 * button. A QuestionWatch has to exist before the call that opens a dialog, because a modal dialog
 * can hold that call until it is answered. A step that fails in these helpers ends the test
 * program through qFatal.
 */
#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "data/SiteFile.h"
#include "site/SiteDocument.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"
#include "site/SiteSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The per-user folders of the program (settings, unsaved work) in a folder of
// the test's own, named as the program names them.
inline void useFoldersOf(const QTemporaryDir& home)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    // AppDataLocation ends in these two names: a home of /tmp/t gives
    // /tmp/t/data/Kestrow/BandwidthCalculator.
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QCoreApplication::setApplicationName(QStringLiteral("BandwidthCalculator"));
}

inline QString recoveryCopy()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/unsaved-site.kbsite");
}

inline StructDeviceItem siteGroup(int number, const QString& name, const QString& kind, int channels, double rate,
                                  const QString& frameRate = QStringLiteral("25"))
{
    StructDeviceItem item;
    // A word that names no device kind falls back to Ipc.
    item.deviceType = deviceKindFromWord(kind).value_or(DeviceKind::Ipc);
    item.channelName = groupChannelName(name, number);
    item.encodingType = QStringLiteral("H.264");
    item.channelCount = channels;
    item.streamCount = 1;
    item.resolution = QStringLiteral("1080P(1920x1080)");
    item.frameRate = frameRate;
    item.bitRate = rate;
    item.channelGroupNumber = number;
    return item;
}

inline void writeSiteFile(const QString& path, const Site& site)
{
    QString error;
    // QVERIFY would only leave this helper and let the test run on without its file.
    if (!SiteFile::save(path, site, error))
        qFatal("%s", qPrintable(error));
}

// Answers every toolkit question that opens while it lives with the answer
// given and keeps the texts it showed.
class QuestionWatch : public QObject
{
public:
    explicit QuestionWatch(int answer)
        : m_answer(answer)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<aptui::BaseDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_texts.append(dialog->defaultText());
            dialog->done(m_answer);
        });
        // An interval of 0 fires whenever the event loop is idle, also in the nested loop of a
        // modal dialog, so the question is answered while its caller is still blocked.
        m_poll.start(0);
    }

    const QStringList& texts() const { return m_texts; }

private:
    int m_answer;
    QTimer m_poll;
    QStringList m_texts;
};

// The real main window on the staged data, with what the tests ask of it.
class SiteWindow
{
public:
    SiteWindow()
    {
        m_window.applyStartSize(QRect(0, 0, 1920, 1080));
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            qFatal("the main window was never shown");
    }

    BandwidthCalculator& window() { return m_window; }
    SiteModel& site() { return m_window.siteSession().site(); }
    SiteDocument& document() { return *m_window.siteDocument(); }
    // The qualified call takes QWidget's title even if a derived class declares a windowTitle() of
    // its own.
    QString title() const { return m_window.QWidget::windowTitle(); }

    void addGroup()
    {
        QTest::mouseClick(m_window.findChild<QAbstractButton*>(QStringLiteral("m_btnAddDevice")), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    QStringList channelNames()
    {
        QStringList names;
        for (const StructDeviceItem& group : site().groups())
            names.append(group.channelName);
        return names;
    }

private:
    BandwidthCalculator m_window;
};
