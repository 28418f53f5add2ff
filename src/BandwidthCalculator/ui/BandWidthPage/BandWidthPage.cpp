/*
 * Turns the site totals into rich text and shows them in labels. The constructor builds one HTML
 * template per figure with the placeholders left in, and each setter fills its template anew, so a
 * figure can change without the layout being put together again. The two spin boxes work both
 * ways: setStorage writes them silently, while a change by the user goes out as
 * signalStorageChanged. The page keeps no totals of its own, only the templates.
 */
#include "ui/BandWidthPage/BandWidthPage.h"

#include "ui_BandWidthPage.h"

#include "data/Rules.h"

#include <QResizeEvent>
#include <QSignalBlocker>

namespace {

// A figure over its caption; %1 is the figure, %2 the caption.
QString countTemplate(const QString& figureColour)
{
    // Only the colour is joined in here. %1 and %2 stay in the text until a setter replaces them,
    // so the colour must not contain a percent sign followed by a digit.
    return QStringLiteral("<p align=\"center\" style=\"font-family:'Arial';\">"
                          "<span style=\"font-size:30px; font-weight:600; color:")
        + figureColour
        + QStringLiteral(";\">%1</span><br/>"
                         "<span style=\"font-size:14px; color:#959595;\">%2</span></p>");
}

QString bandWidthTemplate()
{
    return QStringLiteral("<p align=\"center\" style=\"font-family:'Arial';\">"
                          "<span style=\"font-size:72px; font-weight:600; color:#0098f8;\">%1</span><br/>"
                          "<span style=\"color:#dedede;\">----</span><br/><br/>"
                          "<span style=\"font-size:14px; color:#959595;\">%2</span></p>");
}

// The decorative picture below the figures is shown only where the column has
// room for all of it: the figures above it take about 560 pixels.
constexpr int kHeightWithPicture = 560 + 189;

// The storage figure with its unit, over what it counts.
QString storageTemplate()
{
    return QStringLiteral("<p align=\"center\" style=\"font-family:'Arial';\">"
                          "<span style=\"font-size:24px; font-weight:600; color:#3c3f4a;\">%1</span><br/>"
                          "<span style=\"font-size:13px; color:#959595;\">%2</span><br/>"
                          "<span style=\"font-size:11px; color:#b4b7c0;\">%3</span></p>");
}

} // namespace

BandWidthPage::BandWidthPage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::BandWidthPage)
    , m_channelTemplate(countTemplate(QStringLiteral("#5e6fec")))
    , m_ipcTemplate(countTemplate(QStringLiteral("#00c8ec")))
    , m_dvrTemplate(countTemplate(QStringLiteral("#a2e4c4")))
    , m_bandWidthTemplate(bandWidthTemplate())
    , m_storageTemplate(storageTemplate())
{
    ui->setupUi(this);
    ui->retentionDaysLabel->setBuddy(ui->retentionDaysEdit);
    ui->recordingHoursLabel->setBuddy(ui->recordingHoursEdit);
    // The ranges are set before the signals are connected, so a start value that is moved into its
    // range is not reported as a choice of the user.
    ui->retentionDaysEdit->setRange(1, SiteLimits::kLongestRetentionDays);
    ui->recordingHoursEdit->setRange(1, SiteLimits::kHoursPerDay);
    // Both values go out whichever box changed, so the receiver gets a complete pair each time.
    const auto reportStorage = [this] {
        emit signalStorageChanged(ui->retentionDaysEdit->value(), ui->recordingHoursEdit->value());
    };
    connect(ui->retentionDaysEdit, qOverload<int>(&QSpinBox::valueChanged), this, reportStorage);
    connect(ui->recordingHoursEdit, qOverload<int>(&QSpinBox::valueChanged), this, reportStorage);
    connect(ui->networkOverLabel, &QLabel::linkActivated, this, &BandWidthPage::networkOverClicked);
    ui->networkOverLabel->setToolTip(tr("Open the network section"));
    // Stand-in figures until the device list reports the first totals.
    onSetAllCount(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                  QStringLiteral("MB"));
}

BandWidthPage::~BandWidthPage()
{
    delete ui;
}

void BandWidthPage::setChannelCount(const QString& value)
{
    ui->channelLabel->setText(m_channelTemplate.arg(value, tr("Channel Counts")));
}

void BandWidthPage::setIPCCount(const QString& value)
{
    ui->IPCLabel->setText(m_ipcTemplate.arg(value, tr("IPC Counts")));
}

void BandWidthPage::setDVRCount(const QString& value)
{
    ui->DVRLabel->setText(m_dvrTemplate.arg(value, tr("DVR Counts")));
}

void BandWidthPage::setBandWidthCount(const QString& value, const QString& unit)
{
    // The unit belongs to the caption and not to the figure: 40 and MB give a large 40 over "Total
    // Band Width(MB)".
    ui->bandWidthLabel->setText(m_bandWidthTemplate.arg(value, tr("Total Band Width(%1)").arg(unit)));
}

void BandWidthPage::setStorage(const QString& value, const QString& unit, int retentionDays, int recordingHoursPerDay,
                               bool groupsRecordTheirOwnWay)
{
    const QString note = groupsRecordTheirOwnWay ? tr("as each group records") : tr("one recorded stream per channel");
    ui->storageLabel->setText(m_storageTemplate.arg(value + QLatin1Char(' ') + unit, tr("Recording storage"), note));
    // Without the blockers setValue would emit valueChanged, and the page would report the values
    // it was just given as if the user had typed them. Both are blocked before either box is set,
    // since a report carries the two values together.
    const QSignalBlocker blockDays(ui->retentionDaysEdit);
    const QSignalBlocker blockHours(ui->recordingHoursEdit);
    ui->retentionDaysEdit->setValue(retentionDays);
    ui->recordingHoursEdit->setValue(recordingHoursPerDay);
}

void BandWidthPage::resizeEvent(QResizeEvent* event)
{
    // The limit is 560 + 189 = 749, so the picture shows at a height of 749 and is hidden at 748.
    ui->picLabel->setVisible(event->size().height() >= kHeightWithPicture);
    QWidget::resizeEvent(event);
}

void BandWidthPage::setLargeBandwidth(const QString& gbps)
{
    // An empty text clears the tool tip, so one from an earlier, larger total does not linger.
    ui->bandWidthLabel->setToolTip(gbps.isEmpty() ? QString() : tr("The site needs %1 Gbps.").arg(gbps));
}

void BandWidthPage::setNetworkOverCount(int count)
{
    // %n is replaced by the count, and a translation can choose its plural form by it.
    const QString text = tr("%n link(s) or recorder(s) over their limit", "", count);
    // The label shows the text as a link, and a click on it reaches networkOverClicked through
    // linkActivated. The text is escaped because it is put inside HTML; the accessible name gets
    // it plain.
    ui->networkOverLabel->setText(QStringLiteral("<a href=\"network\" style=\"color:#d64545\">%1</a>").arg(text.toHtmlEscaped()));
    ui->networkOverLabel->setAccessibleName(text);
    ui->networkOverLabel->setVisible(count > 0);
}

void BandWidthPage::onSetAllCount(const QString& channelCount, const QString& IPCCount, const QString& DVRCount,
                                  const QString& bandWidth, const QString& unit)
{
    setChannelCount(channelCount);
    setIPCCount(IPCCount);
    setDVRCount(DVRCount);
    setBandWidthCount(bandWidth, unit);
}
