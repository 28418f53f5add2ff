// Walks the main window through its states and saves a picture of each:
//   ScreenTour <output folder> [setup file]
//       the review tour: every page and dialog, at the start size and the minimum size;
//   ScreenTour --manual <output folder> [setup file]
//       the pictures of the user manual, showing the example site and link that the
//       manual works through.
// The setup file is a name in the program folder or an absolute path; its
// Translator setting selects the language of the pictures.
#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/TargetPath.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"
#include "ui/DeviceEditor/DeviceEditor.h"
#include "ui/ScenceSelector/ScenceSelector.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {
QString g_output;

struct Arguments
{
    bool manual = false;
    QString output;
    QString setup = QStringLiteral("setup.xml");
};

bool parseArguments(int argc, char** argv, Arguments& arguments)
{
    QStringList words;
    for (int index = 1; index < argc; ++index)
        words << QString::fromLocal8Bit(argv[index]);
    if (!words.isEmpty() && words.first() == QLatin1String("--manual")) {
        arguments.manual = true;
        words.removeFirst();
    }
    if (words.isEmpty() || words.size() > 2)
        return false;
    arguments.output = words.at(0);
    if (words.size() > 1)
        arguments.setup = words.at(1);
    return true;
}

// The shell reads its setup file by a name relative to the program folder.
QString setupNameInProgramFolder(const QString& setup)
{
    if (QFileInfo(setup).isRelative())
        return setup;
    return QDir(QStringLiteral(BWC_STAGE_DIR)).relativeFilePath(setup);
}

// Lets every posted layout, resize and paint request run before a picture is taken.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

void snap(QWidget* widget, const QString& name)
{
    settle();
    const QString path = QDir(g_output).filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path))
        qFatal("cannot write %s", qPrintable(path));
}

template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

void click(QWidget* window, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

// Chooses an entry by its text, so that a changed data file stops the pictures
// instead of silently showing another choice.
void choose(QWidget* window, const char* comboName, const QString& text)
{
    auto* combo = child<QComboBox>(window, comboName);
    const int index = combo->findText(text);
    if (index < 0)
        qFatal("%s offers no %s", comboName, qPrintable(text));
    combo->setCurrentIndex(index);
}

void enterGroupFields(QWidget* window, const QString& name, int kind, int channels, int streams)
{
    child<QLineEdit>(window, "m_lineEditChannelName")->setText(name);
    child<QSpinBox>(window, "channelCountsEdit")->setValue(channels);
    child<QSpinBox>(window, "streamCountsEdit")->setValue(streams);
    child<QComboBox>(window, "m_comboBoxDeviceType")->setCurrentIndex(kind);
}

void addGroup(QWidget* window, const QString& name, int kind, int channels, int streams, int resolution)
{
    enterGroupFields(window, name, kind, channels, streams);
    child<QComboBox>(window, "m_comboBoxResolution")->setCurrentIndex(resolution);
    click(window, "m_btnAddDevice");
}

// Saves the next modal dialog, then answers it.
void snapNextModal(const QString& name, int answer, int delay = 300)
{
    QTimer::singleShot(delay, [name, answer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            snap(dialog, name);
            dialog->done(answer);
        }
    });
}

// The pictures are taken in every build; only what stops the tour is worth a line
// in the build's output.
void reportOnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "ScreenTour: %s\n", qPrintable(message));
}

// A dialog that the tour does not expect would wait for an answer for ever and
// hold up the build; the whole tour takes well under a second.
void stopWhenStuck()
{
    QTimer::singleShot(30000, [] { qFatal("the tour is stuck, most likely at a dialog it does not expect"); });
}

// On the offscreen platform the only screen is 800 x 600, so the shell asks
// whether to start on so small a display; the pictures are taken at the
// window's own size all the same.
void acceptSmallDisplayQuestion()
{
    QTimer::singleShot(0, [] {
        if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            question->accept();
    });
}

// The site commands: a group being changed, the site and export menus, the
// site details and the questions before unsaved work goes.
void siteTour(BandwidthCalculator& window)
{
    QWidget* card = window.findChild<QWidget*>(QStringLiteral("DeviceItemWidget"));
    QTest::mouseDClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(card->width() / 2, card->height() - 4));
    QTest::qWait(100);
    snap(&window, QStringLiteral("11-editing"));
    click(&window, "m_btnCancelEdit");

    auto* siteMenu = child<QToolButton>(&window, "m_btnSiteMenu")->menu();
    siteMenu->popup(window.mapToGlobal(QPoint(window.width() - 320, 40)));
    QTest::qWait(200);
    snap(siteMenu, QStringLiteral("12-site-menu"));
    siteMenu->close();

    click(&window, "btnExport");
    QTest::qWait(200);
    auto* exportMenu = child<QWidget>(&window, "SectionBar")->findChild<QMenu*>();
    snap(exportMenu, QStringLiteral("13-export-menu"));
    exportMenu->close();

    snapNextModal(QStringLiteral("14-site-details"), 0);
    window.editSiteDetails();
    snapNextModal(QStringLiteral("15-unsaved-question"), 3);
    window.newSite();
}

void reviewTour(BandwidthCalculator& window)
{
    window.resize(1200, 750);
    QTest::qWait(200);
    snap(&window, QStringLiteral("01-start"));

    addGroup(&window, QStringLiteral("Gate"), 0, 16, 2, 10);
    addGroup(&window, QStringLiteral("Store"), 1, 8, 1, 5);
    click(&window, "m_radioButtonVarRate");
    QTest::qWait(100);
    snap(&window, QStringLiteral("02-varrate"));
    click(&window, "m_btnAddDevice");
    click(&window, "m_radioButtonFixedRate");
    snap(&window, QStringLiteral("03-bandwidth"));
    auto* rate = child<QLineEdit>(&window, "m_lineEditScenceRecommandRate");
    const QString tableRate = rate->text();
    rate->setText(QStringLiteral("300000"));
    click(&window, "m_btnAddDevice");
    snap(&window, QStringLiteral("03-rate-hint"));
    rate->setText(tableRate);

    window.resize(1024, 720);
    QTest::qWait(100);
    snap(&window, QStringLiteral("04-bandwidth-minimum-size"));
    window.resize(1200, 750);

    click(&window, "encodingBtn");
    QTest::qWait(100);
    snap(&window, QStringLiteral("05-encoding"));
    window.resize(1024, 720);
    QTest::qWait(100);
    snap(&window, QStringLiteral("06-encoding-minimum-size"));
    window.resize(1200, 750);
    click(&window, "bandwidthBtn");

    QMenu* about = window.aboutMenu();
    about->popup(window.mapToGlobal(QPoint(window.width() - 320, 40)));
    QTest::qWait(200);
    snap(about, QStringLiteral("07-about"));
    about->close();

    snapNextModal(QStringLiteral("08-clear-question"), 0);
    click(&window, "m_btnClear");
    snapNextModal(QStringLiteral("09-update-dialog"), 0);
    window.onMenuUpdateClicked();
    siteTour(window);
    snapNextModal(QStringLiteral("10-exit-question"), 0);
    window.close();
}

struct FixedRateGroup
{
    QString name;
    int kind;
    int channels;
    int streams;
    QString resolution;
    QString encoding;
    QString frameRate;
};

void enterFixedRateGroup(QWidget* window, const FixedRateGroup& group)
{
    enterGroupFields(window, group.name, group.kind, group.channels, group.streams);
    choose(window, "m_comboBoxResolution", group.resolution);
    choose(window, "m_comboxEncodingType", group.encoding);
    choose(window, "m_comboxFrameRate", group.frameRate);
}

void clickScene(QWidget* window, const QString& scene)
{
    const auto buttons = child<ScenceSelector>(window, "m_scenceSelector")->findChildren<ScenceSelector::ScenceRaidoButton*>();
    for (ScenceSelector::ScenceRaidoButton* button : buttons) {
        if (button->text() == scene) {
            button->click();
            return;
        }
    }
    qFatal("no scene %s", qPrintable(scene));
}

// The settings stay on the screen, so that the picture shows the editor as the
// group is about to be added.
void enterSceneGroup(QWidget* window)
{
    click(window, "m_radioButtonVarRate");
    enterGroupFields(window, QStringLiteral("Car park"), 0, 2, 1);
    clickScene(window, QStringLiteral("Parking"));
    choose(window, "m_comboBoxResolution", QStringLiteral("1080P(1920x1080)"));
    choose(window, "m_comboxEncodingType", QStringLiteral("H.265"));
}

void enterFibreLink(QWidget* window)
{
    choose(window, "netLinkCombox_2", QStringLiteral("Fiber"));
    choose(window, "selectBandCombox_2", QStringLiteral("50 Mbps"));
    choose(window, "encodingTypeCombox_2", QStringLiteral("H.265"));
    child<QSpinBox>(window, "streamCountSpinBox_2")->setValue(4);
}

// The example site on two switches, the lobby's one busy, and one recorder.
void planTheNetwork(SiteHistory& history)
{
    history.addSwitch({QStringLiteral("Lobby switch"), 40, 370});
    history.addSwitch({QStringLiteral("Yard switch"), 1000, 740});
    history.addRecorder({QStringLiteral("NVR 1"), 256, 8, 4.0, RaidLevel::Raid6});
    history.assignSwitch({0}, QStringLiteral("Lobby switch"));
    history.assignSwitch({1, 2, 3}, QStringLiteral("Yard switch"));
    history.assignRecorder({0, 1, 2, 3}, QStringLiteral("NVR 1"));
    history.assignPoeClass({0}, 2);
    history.assignPoeClass({1, 3}, 4);
}

// The example site of the manual's chapter on the bandwidth computation, and the
// fibre line of its chapter on the encoding proposals.
void manualPictures(BandwidthCalculator& window)
{
    window.resize(1200, 750);
    const FixedRateGroup lobby {QStringLiteral("Lobby"), 0, 8, 1, QStringLiteral("1080P(1920x1080)"), QStringLiteral("H.264"), QStringLiteral("25")};
    const FixedRateGroup gate {QStringLiteral("Gate"), 0, 4, 2, QStringLiteral("4MP(2688x1520)"), QStringLiteral("H.265"), QStringLiteral("15")};
    const FixedRateGroup archive {QStringLiteral("Archive"), 1, 16, 1, QStringLiteral("D1(704x576)"), QStringLiteral("H.264"), QStringLiteral("12")};
    for (const FixedRateGroup& group : {lobby, gate, archive}) {
        enterFixedRateGroup(&window, group);
        click(&window, "m_btnAddDevice");
    }
    enterSceneGroup(&window);
    snap(window.findChild<DeviceEditor*>(), QStringLiteral("editor-varrate"));
    click(&window, "m_btnAddDevice");
    // Back to the narrower fixed-rate editor, which leaves the summary room at
    // this size, showing the settings of the first group.
    click(&window, "m_radioButtonFixedRate");
    enterFixedRateGroup(&window, lobby);
    snap(&window, QStringLiteral("bandwidth-tab"));

    click(&window, "encodingBtn");
    enterFibreLink(&window);
    snap(&window, QStringLiteral("encoding-tab"));

    planTheNetwork(window.siteSession().history());
    click(&window, "networkPlanBtn");
    snap(&window, QStringLiteral("network-tab"));

    snapNextModal(QStringLiteral("update-dialog"), 0, 0);
    window.onMenuUpdateClicked();
}
} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!parseArguments(argc, argv, arguments)) {
        qWarning("usage: ScreenTour [--manual] <output folder> [setup file]");
        return 2;
    }
    g_output = arguments.output;
    QDir().mkpath(g_output);
    if (arguments.manual)
        qInstallMessageHandler(reportOnlyFailures);

    // A single-instance lock of its own, so that the tour runs beside a running
    // program and the build takes the pictures of both languages at once; and
    // per-user folders of its own, so that the pictures show the setup file given
    // and the shipped scenes, whatever the user keeps.
    QTemporaryDir lockFolder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(lockFolder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(lockFolder.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(lockFolder.filePath(QStringLiteral("data"))));

    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(argc, argv, setupNameInProgramFolder(arguments.setup), QStringLiteral("BandwidthCalculator"));
    QCoreApplication::addLibraryPath(QStringLiteral(BWC_STAGE_DIR "/plugins"));
    hull->setAppName(BandwidthCalculator::tr("BandwidthCalculator"));
    if (arguments.manual)
        stopWhenStuck();
    acceptSmallDisplayQuestion();
    if (!hull->startApp())
        return 1;

    {
        BandwidthCalculator window;
        window.show();
        if (arguments.manual)
            manualPictures(window);
        else
            reviewTour(window);
    }
    hull->distory();
    return 0;
}
