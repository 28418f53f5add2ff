/*
 * Draws the card of one device group: a name, an icon for the kind, five detail labels that share
 * two rows, and the marks of an edited or current card. The card keeps its own copy of the group;
 * setDeviceItem stores it, fills the labels from it and then lays them out, and each resize
 * repeats the layout. The texts depend on the rate mode, the rows and label widths on the card
 * width, and the painted marks on dynamic properties. User actions leave as signals carrying the
 * group number; the card neither deletes nor edits the group itself.
 */
#include "ui/DeviceItemWidget/DeviceItemWidget.h"

#include "ui_DeviceItemWidget.h"

#include "Pantile/widgets/PlainText/PlainText.h"
#include "data/SiteModel.h"
#include "data/SiteTotals.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Up to this width the details take two rows with the bit rate in the upper one;
// below kOneRowWidth the bit rate moves down and only the stream counts stay up.
constexpr int kNarrowestLayoutLimit = 720;
constexpr int kOneRowWidth = 900;

constexpr int kWideLabelWidth = 180;
constexpr int kShortLabelWidth = 120;
// On a two-row card the last label of the lower row takes the width beyond this.
constexpr int kNarrowestLayoutScenceStart = 525;
// Below this width the details shrink with the card and end in an ellipsis;
// their tool tips keep the whole text.
constexpr int kFullDetailsWidth = 480;
// What a two-row card needs besides its labels: indent, gaps and separators.
constexpr int kDetailRowExtras = 40;
constexpr int kCurrentFrameWidth = 1;
constexpr int kFocusFrameWidth = 2;
constexpr int kEditedBarWidth = 4;

// The labels have fixed widths that may cut a text short, so the tool tip is set together with it
// and the two can't drift apart.
void setTextAndToolTip(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setToolTip(ShareTools::plainTextToolTip(text));
}

} // namespace

DeviceItemWidget::DeviceItemWidget(QWidget* parent, const StructDeviceItem& item)
    : QWidget(parent)
    , ui(new Ui::DeviceItemWidget)
{
    ui->setupUi(this);
    // Names and table texts are shown exactly as typed, never as markup.
    for (QLabel* label : {ui->m_labelChannelGroupName, ui->deviceCountLabel, ui->streamCountsLabel, ui->m_labelDeviceBitRate,
                          ui->m_labelDeviceResolution, ui->m_labelEncodeType, ui->m_labelScenceName})
        label->setTextFormat(Qt::PlainText);
    connect(ui->m_btnDelete, &QToolButton::clicked, this, &DeviceItemWidget::OnDeleteButtonClicked);
    ui->m_btnDelete->setAccessibleName(tr("Delete group"));
    ui->m_btnDelete->setToolTip(tr("Delete the group (Delete)"));
    ui->m_labelEditing->hide();
    // A QWidget subclass doesn't paint a style sheet background by itself; this attribute makes Qt
    // draw it before paintEvent adds the marks.
    setAttribute(Qt::WA_StyledBackground);
    // The palette's highlight colour serves until setMarkColor replaces it.
    m_markColor = palette().color(QPalette::Highlight);
    setDeviceItem(item);
    // Replaces the widths that setDeviceItem just derived from the size before any layout; the
    // next resize event computes them again.
    setDetailWidths(kWideLabelWidth, kWideLabelWidth, kWideLabelWidth, kShortLabelWidth, kShortLabelWidth);
}

DeviceItemWidget::~DeviceItemWidget()
{
    // The Ui object only holds pointers; the widgets it created are children of the card and go
    // with it.
    delete ui;
}

StructDeviceItem DeviceItemWidget::deviceItem() const
{
    return m_deviceItem;
}

// Builds the text from its arguments alone, so it also works for a group without a card. The
// recording is added only where RecordingTexts reports a difference.
QString DeviceItemWidget::spokenText(const StructDeviceItem& item, bool edited)
{
    QString text = tr("%1, group %2, %3, %4, %5 kbps")
                       .arg(groupUserName(item))
                       .arg(item.channelGroupNumber)
                       .arg(tr("%n channel(s)", nullptr, item.channelCount))
                       .arg(tr("%n stream(s)", nullptr, item.streamCount))
                       .arg(rateText(item.bitRate));
    const QString recording = RecordingTexts::differences(item.recording);
    if (!recording.isEmpty())
        text += QStringLiteral(", ") + recording;
    return edited ? tr("%1, being edited").arg(text) : text;
}

// The whole name, where the group sits in the site's network and how it is
// recorded.
QString DeviceItemWidget::nameAndRecording(const StructDeviceItem& item)
{
    // Gives two to four lines: name and recording are always there, switch and recorder only when
    // they have a name.
    QStringList lines{item.channelName};
    if (!item.placement.switchName.isEmpty())
        lines << tr("Switch: %1").arg(item.placement.switchName);
    if (!item.placement.recorderName.isEmpty())
        lines << tr("Recorder: %1").arg(item.placement.recorderName);
    lines << tr("Recording: %1").arg(RecordingTexts::description(item.recording));
    return lines.join(QLatin1Char('\n'));
}

void DeviceItemWidget::setDeviceItem(const StructDeviceItem& item)
{
    // Stored first, because the icon, the detail texts and the spoken text are all read from the
    // stored copy.
    m_deviceItem = item;
    showDeviceKind();
    ui->m_labelChannelGroupName->setText(item.channelName);
    const QString nameTip = ShareTools::plainTextToolTip(nameAndRecording(item));
    ui->m_labelChannelGroupName->setToolTip(nameTip);
    setToolTip(nameTip);
    // Only a recording of the group's own is told on the card; empty, the
    // label would take the name's room on a narrow card.
    const QString recording = RecordingTexts::differences(item.recording);
    ui->deviceCountLabel->setText(recording);
    ui->deviceCountLabel->setToolTip(nameTip);
    ui->deviceCountLabel->setVisible(!recording.isEmpty());

    ui->streamCountsLabel->setText(tr("Stream Counts : %1 x %2").arg(item.streamCount).arg(item.channelCount));
    ui->streamCountsLabel->setToolTip(tr("Stream Counts : %1").arg(item.streamCount));
    // Any mode other than Fixed is shown as a scene rate.
    if (item.rateMode == RateMode::Fixed)
        showFixedRateDetails();
    else
        showSceneRateDetails();

    ui->m_labelScenceName->setVisible(true);
    ui->line4->setVisible(true);
    layoutDetails(width());
    showSpokenText();
}

void DeviceItemWidget::showSpokenText()
{
    // A property that was never set reads as false, so a new card is announced as not being
    // edited.
    setAccessibleName(spokenText(m_deviceItem, property("edited").toBool()));
}

// Meant for a group with a fixed rate: there m_labelDeviceResolution carries the frame rate, while
// on a scene rate card it carries the resolution. The stored copy changes too, so deviceItem()
// returns the new values.
void DeviceItemWidget::setFrameRateAndBitRate(const QString& frameRate, double bitRate)
{
    setTextAndToolTip(ui->m_labelDeviceResolution, tr("Frame Rate : %1").arg(frameRate));
    setTextAndToolTip(ui->m_labelDeviceBitRate, tr("Fixted Rate : %1 kbps").arg(rateText(bitRate)));
    m_deviceItem.frameRate = frameRate;
    m_deviceItem.bitRate = bitRate;
    showSpokenText();
}

void DeviceItemWidget::setEdited(bool edited)
{
    if (property("edited").toBool() == edited)
        return;
    // Set before the spoken text and the style are refreshed, as both read it.
    setProperty("edited", edited);
    ui->m_labelEditing->setVisible(edited);
    showSpokenText();
    // Qt doesn't evaluate style sheet selectors again when a dynamic property changes; taking the
    // style off and putting it back forces that.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

QColor DeviceItemWidget::markColor() const
{
    return m_markColor;
}

void DeviceItemWidget::setMarkColor(const QColor& color)
{
    m_markColor = color;
    update();
}

void DeviceItemWidget::OnDeleteButtonClicked()
{
    emit signalDeleteClicked(this, m_deviceItem.channelGroupNumber);
}

void DeviceItemWidget::resizeEvent(QResizeEvent* event)
{
    layoutDetails(event->size().width());
    QWidget::resizeEvent(event);
}

void DeviceItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit signalEditRequested(m_deviceItem.channelGroupNumber);
    QWidget::mouseDoubleClickEvent(event);
}

// Drawn over the skin's background, so the marks show with any skin or none.
void DeviceItemWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (property("edited").toBool())
        painter.fillRect(QRect(0, 0, kEditedBarWidth, height()), m_markColor);
    // Qt schedules no repaint for a changed dynamic property, so code that sets "current" or
    // "listFocused" must also call update().
    if (!property("current").toBool())
        return;
    const int frame = property("listFocused").toBool() ? kFocusFrameWidth : kCurrentFrameWidth;
    QPen pen(m_markColor, frame);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on the outline, so half of it would fall outside the card and be clipped.
    // With a 2 pixel frame the inset is 1 and the stroke covers pixels 0 to 2 from the edge.
    const qreal inset = frame / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void DeviceItemWidget::showDeviceKind()
{
    const bool isDvr = m_deviceItem.deviceType == DeviceKind::Dvr;
    ui->m_labelDeviceTypeIconDVR->setVisible(isDvr);
    ui->m_labelDeviceTypeIconIPC->setVisible(!isDvr);
}

// The label names fit the scene rate case. Here m_labelDeviceResolution shows the frame rate,
// m_labelEncodeType the resolution and m_labelScenceName the encoding.
void DeviceItemWidget::showFixedRateDetails()
{
    setTextAndToolTip(ui->m_labelDeviceBitRate, tr("Fixted Rate : %1 kbps").arg(rateText(m_deviceItem.bitRate)));
    setTextAndToolTip(ui->m_labelDeviceResolution, tr("Frame Rate : %1").arg(m_deviceItem.frameRate));
    setTextAndToolTip(ui->m_labelEncodeType, tr("Resolution : %1").arg(m_deviceItem.resolution));
    setTextAndToolTip(ui->m_labelScenceName, tr("Encode Type : %1").arg(m_deviceItem.encodingType));
}

void DeviceItemWidget::showSceneRateDetails()
{
    setTextAndToolTip(ui->m_labelDeviceBitRate, tr("Variable Rate : %1 kbps").arg(rateText(m_deviceItem.bitRate)));
    setTextAndToolTip(ui->m_labelDeviceResolution, tr("Resolution : %1").arg(m_deviceItem.resolution));
    setTextAndToolTip(ui->m_labelEncodeType, tr("Encode Type : %1").arg(m_deviceItem.encodingType));
    setTextAndToolTip(ui->m_labelScenceName, tr("Scene Type : %1").arg(m_deviceItem.scenceName));
}

// The details always read in the same order; the width only decides how many of
// them open the upper row. The separator that would end the upper row is hidden.
void DeviceItemWidget::layoutDetails(int cardWidth)
{
    // Labels and separators must alternate, starting with a label: the upper row takes an even
    // count, so its last entry is the separator to hide.
    const QList<QWidget*> details = {ui->streamCountsLabel, ui->line1, ui->m_labelDeviceBitRate, ui->line2,
                                     ui->m_labelEncodeType, ui->line3, ui->m_labelDeviceResolution, ui->line4,
                                     ui->m_labelScenceName};
    const QList<QFrame*> separators = {ui->line1, ui->line2, ui->line3, ui->line4};

    // Up to 720 the upper row gets stream counts and bit rate, from 721 to 899 the stream counts
    // alone; from 900 it stays empty and everything stands in the lower row.
    int upperRowCount = 0;
    if (cardWidth <= kNarrowestLayoutLimit)
        upperRowCount = 4;
    else if (cardWidth < kOneRowWidth)
        upperRowCount = 2;

    for (QHBoxLayout* row : {ui->m_hlayout2, ui->m_hlayout3}) {
        // Deletes the layout items, not the widgets, which remain children of the card. Old
        // stretches go too, or they would pile up with every resize. A widget put into these rows
        // elsewhere must also be in the details list, or it loses its place here.
        while (QLayoutItem* item = row->takeAt(0))
            delete item;
    }
    for (int position = 0; position < details.size(); ++position)
        (position < upperRowCount ? ui->m_hlayout2 : ui->m_hlayout3)->addWidget(details.at(position));
    ui->m_hlayout2->addStretch();
    ui->m_hlayout3->addStretch();

    QWidget* hiddenSeparator = upperRowCount > 0 ? details.at(upperRowCount - 1) : nullptr;
    for (QFrame* separator : separators)
        separator->setVisible(separator != hiddenSeparator);

    if (cardWidth < kFullDetailsWidth) {
        // Scales from 0 at width 40 to 1 at 480, where it meets the next branch without a jump. At
        // 260 the share is 220 / 440 = 0.5, giving widths of 90 and 60.
        const double share = double(std::max(0, cardWidth - kDetailRowExtras)) / (kFullDetailsWidth - kDetailRowExtras);
        const int wide = static_cast<int>(kWideLabelWidth * share);
        const int narrow = static_cast<int>(kShortLabelWidth * share);
        setDetailWidths(wide, wide, wide, narrow, narrow);
    } else if (cardWidth <= kNarrowestLayoutLimit) {
        // The last label starts to grow past 525 and reaches 120 + 195 = 315 at 720.
        setDetailWidths(kWideLabelWidth, kWideLabelWidth, kWideLabelWidth, kShortLabelWidth,
                        kShortLabelWidth + std::max(0, cardWidth - kNarrowestLayoutScenceStart));
    } else if (cardWidth < kOneRowWidth) {
        setDetailWidths(kWideLabelWidth, kWideLabelWidth, kWideLabelWidth, kShortLabelWidth,
                        kShortLabelWidth + std::max(0, cardWidth - kNarrowestLayoutLimit));
    } else {
        // The extra width goes to the labels in small steps, up to a cap per label.
        const int step = static_cast<int>((cardWidth - kOneRowWidth) / 5.0 - 0.5);
        const int shortExtra = std::min(step, 40);
        const int wideExtra = std::min(step, 70);
        setDetailWidths(kWideLabelWidth + shortExtra, kWideLabelWidth + wideExtra, kWideLabelWidth + wideExtra,
                        kShortLabelWidth + shortExtra, kShortLabelWidth + shortExtra);
    }
}

// Widths go by widget, not by what it shows, since the rate mode changes the texts. A fixed width
// keeps the layout from stretching a label, leaving spare room to the stretch at the row's end.
void DeviceItemWidget::setDetailWidths(int streamCounts, int bitRate, int encodeType, int resolution, int scenceName)
{
    ui->streamCountsLabel->setFixedWidth(streamCounts);
    ui->m_labelDeviceBitRate->setFixedWidth(bitRate);
    ui->m_labelEncodeType->setFixedWidth(encodeType);
    ui->m_labelDeviceResolution->setFixedWidth(resolution);
    ui->m_labelScenceName->setFixedWidth(scenceName);
}
