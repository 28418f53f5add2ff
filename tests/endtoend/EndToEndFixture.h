#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "Pantile/widgets/CellListWidget/CellListWidget.h"
#include "Pantile/widgets/WindowTitle/WindowTitle.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"
#include "ui/DeviceItemWidget/DeviceItemWidget.h"
#include "ui/WidgetDeviceListBorder/WidgetDeviceListBorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>
#include <QTimer>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

// One fixed-rate group as the user enters it on the add-device page. Empty
// texts leave that control as it is.
struct FixedRateGroup
{
    QString kind;
    QString resolution;
    QString frameRate;
    int channels = 1;
    int streams = 1;
    QString typedRate;
};
Q_DECLARE_METATYPE(FixedRateGroup)

// The site bandwidth as the summary page shows it.
struct SiteBandwidth
{
    QString value;
    QString unit;
};

// The figures the program has to show, worked out from the data files staged
// beside the program without any of the program's own classes: the bit-rate
// tables, the frame-rate choices and the scene table are read here directly.
namespace ShippedData {

inline QString stagedFile(const QString& name)
{
    return QStringLiteral(BWC_STAGE_DIR "/") + name;
}

inline QList<QStringList> csvRows(const QString& name)
{
    QList<QStringList> rows;
    QFile file(stagedFile(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read the staged %s; build the target stage_data first", qPrintable(name));
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (!line.isEmpty())
            rows.append(line.split(QLatin1Char(',')));
    }
    return rows;
}

struct TableRow
{
    QString resolution;
    double kbps = 0.0;
};

inline QVector<TableRow> bitrateTable(bool dvr, const QString& encoding)
{
    QVector<TableRow> table;
    const QString folder = dvr ? QStringLiteral("DVRBitrate/") : QStringLiteral("IPCBitrate/");
    for (const QStringList& fields : csvRows(folder + encoding + QStringLiteral(".csv")))
        table.append({fields.at(0), fields.value(1).toDouble()});
    return table;
}

inline double tableRate(bool dvr, const QString& encoding, const QString& resolution)
{
    for (const TableRow& row : bitrateTable(dvr, encoding)) {
        if (row.resolution == resolution)
            return row.kbps;
    }
    qFatal("no %s row for %s", qPrintable(encoding), qPrintable(resolution));
    return 0.0;
}

// A table rate holds at 25 frames per second. IPC rates follow the frame rate
// down to 10 fps and lose a tenth per frame below; DVR rates keep a fifth of
// the table rate at 0 fps and rise linearly from there.
inline double streamRate(bool dvr, double tableKbps, double fps)
{
    constexpr double reference = 25.0;
    if (dvr)
        return tableKbps / 5 + 4 * tableKbps * fps / (5 * reference);
    if (fps >= 10)
        return tableKbps * fps / reference;
    return 10 * tableKbps / reference * std::pow(0.9, 10 - std::max(fps, 1.0));
}

struct FrameChoice
{
    QString show;
    double value = 0.0;
};

inline QVector<FrameChoice> frameChoices(const QString& standard)
{
    QFile file(stagedFile(QStringLiteral("Frame.xml")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the staged Frame.xml");
    QXmlStreamReader xml(&file);
    QVector<FrameChoice> choices;
    bool inStandard = false;
    FrameChoice choice;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == standard) {
            inStandard = true;
        } else if (xml.isEndElement() && xml.name() == standard) {
            inStandard = false;
        } else if (inStandard && xml.isStartElement() && xml.name() == QLatin1String("Show")) {
            choice.show = xml.readElementText();
        } else if (inStandard && xml.isStartElement() && xml.name() == QLatin1String("Value")) {
            choice.value = xml.readElementText().toDouble();
            choices.append(choice);
        }
    }
    return choices;
}

inline double sceneRate(const QString& scene, const QString& encoding, const QString& resolution)
{
    for (const QStringList& fields : csvRows(QStringLiteral("Scene.csv"))) {
        if (fields.value(0) == scene && fields.value(1) == encoding && fields.value(2) == resolution)
            return fields.value(3).toDouble();
    }
    qFatal("no scene row %s, %s, %s", qPrintable(scene), qPrintable(encoding), qPrintable(resolution));
    return 0.0;
}

// The site needs the groups' sum divided by 0.7, in whole kbps; larger figures
// are shown in tenths of Mbps or Gbps (1024 steps), rounded up.
inline SiteBandwidth siteBandwidth(double groupsKbps)
{
    const double totalKbps = std::ceil(groupsKbps * 10 / 7);
    const auto tenthsUp = [](double units) { return QString::number(std::ceil(units * 10) / 10, 'f', 1); };
    constexpr double kbpsPerMbps = 1024.0;
    constexpr double kbpsPerGbps = 1024.0 * 1024.0;
    if (totalKbps > kbpsPerGbps) {
        const double gbps = totalKbps / kbpsPerGbps;
        return {gbps > 999.9 ? QStringLiteral("999.9") : tenthsUp(gbps), QStringLiteral("Gpbs")};
    }
    if (totalKbps > kbpsPerMbps)
        return {tenthsUp(totalKbps / kbpsPerMbps), QStringLiteral("Mpbs")};
    return {QString::number(totalKbps, 'f', 1), QStringLiteral("Kpbs")};
}

// A network link and the streams that share it, as set on the encoding tab.
struct Link
{
    double mbps = 0.0;
    int streams = 1;
    bool dvr = false;
    bool subStream = false;
    QString encoding;
    QString standard;
};

struct Proposal
{
    QString resolution = QStringLiteral("0");
    QString frameRate = QStringLiteral("0");
    QString bitRate = QStringLiteral("0");
};

enum class Priority { Resolution, FrameRate };

// The first (row, frame choice) pair whose stream fits into 70 % of a stream's
// share of the link; the priority decides which of the two loops is the outer one.
inline Proposal propose(Priority priority, const Link& link)
{
    Proposal proposal;
    if (link.streams < 1)
        return proposal;
    const double usableKbps = link.mbps * 1024 / link.streams * 0.7;
    const QVector<TableRow> rows = bitrateTable(link.dvr, link.encoding);
    const QVector<FrameChoice> frames = frameChoices(link.standard);
    int firstRow = 0;
    if (link.subStream && link.dvr)
        firstRow = 6;
    else if (link.subStream)
        firstRow = priority == Priority::Resolution ? 18 : 8;

    const auto fits = [&](int row, int frame) {
        const double kbps = streamRate(link.dvr, rows.at(row).kbps, frames.at(frame).value);
        if (usableKbps - kbps < 0)
            return false;
        proposal = {rows.at(row).resolution, frames.at(frame).show, QString::number(static_cast<qint64>(kbps))};
        return true;
    };
    if (priority == Priority::Resolution) {
        for (int row = firstRow; row < rows.size(); ++row)
            for (int frame = 0; frame < frames.size(); ++frame)
                if (fits(row, frame))
                    return proposal;
    } else {
        for (int frame = 0; frame < frames.size(); ++frame)
            for (int row = firstRow; row < rows.size(); ++row)
                if (fits(row, frame))
                    return proposal;
    }
    return Proposal();
}

} // namespace ShippedData

// The lines a rich-text label shows, blanks simplified and empty lines dropped.
inline QStringList shownLines(const QLabel* label)
{
    QTextDocument document;
    document.setHtml(label->text());
    QString text = document.toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

// The named child; a missing one ends the run, since every later step would
// only repeat that the window is not built as it should be.
template <typename T>
T* namedChild(const QObject* parent, const QString& objectName)
{
    T* found = parent->findChild<T*>(objectName);
    if (!found)
        qFatal("no child %s", qPrintable(objectName));
    return found;
}

// What a modal dialog showed while it was open.
struct SeenDialog
{
    QString className;
    QString title;
    QString text;
    bool windowCovered = false;
    bool aboutMenuOpen = false;
};

// Answers every modal dialog that opens while it lives with done(answer) and
// keeps what each one showed. The dialogs open inside the code a click runs,
// so a timer looks for them from the dialog's own event loop.
class ModalWatch : public QObject
{
public:
    ModalWatch(const BandwidthCalculator& window, int answer)
        : m_window(window)
        , m_answer(answer)
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalWatch::answerOpenDialog);
        m_poll.start(0);
    }

    const QList<SeenDialog>& seen() const { return m_seen; }

private:
    void answerOpenDialog()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        SeenDialog seen;
        seen.className = QString::fromLatin1(dialog->metaObject()->className());
        if (auto* frame = qobject_cast<aptui::BaseDialog*>(dialog)) {
            seen.title = frame->title();
            seen.text = frame->defaultText();
        }
        seen.windowCovered = m_window.isCovered();
        seen.aboutMenuOpen = m_window.aboutMenu()->isVisible();
        m_seen.append(seen);
        dialog->done(m_answer);
    }

    const BandwidthCalculator& m_window;
    const int m_answer;
    QTimer m_poll;
    QList<SeenDialog> m_seen;
};

// Drives the real main window the way a user does: mouse clicks on buttons,
// keys in combo boxes, spin boxes and edits, all found by their object names.
class MainWindowUser
{
public:
    explicit MainWindowUser(BandwidthCalculator& window)
        : m_window(window)
    {
        m_window.applyStartSize(QRect(0, 0, 1920, 1080));
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            qFatal("the main window was never shown");
    }

    template <typename T = QWidget>
    T* find(const QString& objectName) const
    {
        return namedChild<T>(&m_window, objectName);
    }

    void click(const QString& buttonName) { clickButton(find<QAbstractButton>(buttonName)); }

    static void clickButton(QAbstractButton* button)
    {
        pressAt(button);
        settle();
    }

    // Between two actions of a user the event loop runs: layouts are redone and
    // the widgets get their resize events.
    static void settle() { QCoreApplication::processEvents(); }

    bool choose(const QString& comboName, const QString& text)
    {
        const bool chosen = chooseWithKeys(find<QComboBox>(comboName), text);
        settle();
        return chosen;
    }

    bool setCount(const QString& spinBoxName, int value)
    {
        auto* spinBox = find<QSpinBox>(spinBoxName);
        QTest::keyClick(spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spinBox, QString::number(value));
        settle();
        return spinBox->value() == value;
    }

    bool type(const QString& editName, const QString& text)
    {
        auto* edit = find<QLineEdit>(editName);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        settle();
        return edit->text() == text;
    }

    QString text(const QString& widgetName) const
    {
        if (auto* edit = m_window.findChild<QLineEdit*>(widgetName))
            return edit->text();
        if (auto* combo = m_window.findChild<QComboBox*>(widgetName))
            return combo->currentText();
        return find<QLabel>(widgetName)->text();
    }

    double editorRate() const { return text(QStringLiteral("m_lineEditScenceRecommandRate")).toDouble(); }

    // Enters the group, adds it and gives the bandwidth it adds to the site as
    // the editor showed its rate: rate x channels x streams.
    bool addFixedRateGroup(const FixedRateGroup& group, double* groupKbps = nullptr)
    {
        if (!group.kind.isEmpty() && !choose(QStringLiteral("m_comboBoxDeviceType"), group.kind))
            return false;
        if (!group.resolution.isEmpty() && !choose(QStringLiteral("m_comboBoxResolution"), group.resolution))
            return false;
        if (!group.frameRate.isEmpty() && !choose(QStringLiteral("m_comboxFrameRate"), group.frameRate))
            return false;
        if (!setCount(QStringLiteral("channelCountsEdit"), group.channels)
            || !setCount(QStringLiteral("streamCountsEdit"), group.streams))
            return false;
        if (!group.typedRate.isEmpty() && !type(QStringLiteral("m_lineEditScenceRecommandRate"), group.typedRate))
            return false;
        if (groupKbps)
            *groupKbps = editorRate() * group.channels * group.streams;
        click(QStringLiteral("m_btnAddDevice"));
        return true;
    }

    bool clickScene(const QString& scene)
    {
        for (QPushButton* button : find<QListWidget>(QStringLiteral("m_listWidgetScences"))->findChildren<QPushButton*>()) {
            if (button->text() == scene) {
                clickButton(button);
                return true;
            }
        }
        qWarning("no scene button %s", qPrintable(scene));
        return false;
    }

    QList<DeviceItemWidget*> cards() const
    {
        QList<DeviceItemWidget*> result;
        for (QWidget* cell : find<aptui::CellListWidget>(QStringLiteral("deviceListWidget"))->cellList())
            result.append(qobject_cast<DeviceItemWidget*>(cell));
        return result;
    }

    QStringList channelNames() const
    {
        QStringList names;
        for (const DeviceItemWidget* card : cards())
            names.append(cardText(card, "m_labelChannelGroupName"));
        return names;
    }

    static QString cardText(const DeviceItemWidget* card, const char* labelName)
    {
        return namedChild<QLabel>(card, QString::fromLatin1(labelName))->text();
    }

    // The removed card goes at the next turn of the event loop; it is gone here.
    void deleteCard(int position)
    {
        clickButton(namedChild<QAbstractButton>(cards().at(position), QStringLiteral("m_btnDelete")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList summary(const char* labelName) const { return shownLines(find<QLabel>(QString::fromLatin1(labelName))); }

    // Channels, IPC and DVR channels, then the bandwidth figure and its caption.
    QStringList totals() const
    {
        return {summary("channelLabel").value(0), summary("IPCLabel").value(0), summary("DVRLabel").value(0),
                summary("bandWidthLabel").value(0), summary("bandWidthLabel").value(2)};
    }

    static QStringList expectedTotals(int channels, int ipc, int dvr, const SiteBandwidth& bandwidth)
    {
        return {QString::number(channels), QString::number(ipc), QString::number(dvr), bandwidth.value,
                QStringLiteral("Total Band Width(%1)").arg(bandwidth.unit)};
    }

    void openEncodingTab() { click(QStringLiteral("encodingBtn")); }
    void openBandwidthTab() { click(QStringLiteral("bandwidthBtn")); }

    bool placeholderShown() const { return namedChild<WidgetDeviceListBorder>(&m_window, QString())->isVisible(); }
    bool normalPageShown() const { return find(QStringLiteral("m_CapacityStackedWidget"))->isVisible(); }

    void openAboutMenu() { clickButton(m_window.windowTitle()->aboutButton()); }

private:
    // Check boxes and radio buttons react only to clicks on their indicator and text.
    static void pressAt(QAbstractButton* button)
    {
        QPoint point = button->rect().center();
        QStyleOptionButton option;
        option.initFrom(button);
        if (qobject_cast<QCheckBox*>(button))
            point = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
        else if (qobject_cast<QRadioButton*>(button))
            point = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, point);
    }

    // Steps through the list with the arrow keys, as a user does without the mouse.
    static bool chooseWithKeys(QComboBox* combo, const QString& text)
    {
        const int target = combo->findText(text);
        if (target < 0) {
            qWarning("%s does not offer %s", qPrintable(combo->objectName()), qPrintable(text));
            return false;
        }
        for (int step = 0; step < combo->count() && combo->currentIndex() != target; ++step)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        return combo->currentIndex() == target;
    }

    BandwidthCalculator& m_window;
};
