/*
 * Draws a two-part toggle on top of QAbstractButton, which keeps the checked state and handles
 * clicks and keys. A change of that state arrives as toggled() and leaves as signalON() or
 * signalOFF(). The setters for texts and colours store the value and ask for a repaint.
 */
#include "Pantile/widgets/Switch/Switch.h"

#include <QPainter>
#include <QPainterPath>

namespace aptui {

Switch::Switch(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setChecked(true);
    setCursor(Qt::PointingHandCursor);
    // The Tab key can focus the switch, while a click flips it without taking the focus.
    setFocusPolicy(Qt::TabFocus);
    // Connected after setChecked(true), so the initial position is not reported as a change.
    connect(this, &QAbstractButton::toggled, this, &Switch::onToggled);
}

void Switch::setOnText(const QString& text)
{
    m_onText = text;
    update();
}

void Switch::setOffText(const QString& text)
{
    m_offText = text;
    update();
}

QString Switch::onText() const
{
    return m_onText;
}

QString Switch::offText() const
{
    return m_offText;
}

bool Switch::isOn() const
{
    return isChecked();
}

QColor Switch::activeColor() const
{
    return m_activeColor;
}

void Switch::setActiveColor(const QColor& color)
{
    m_activeColor = color;
    update();
}

QColor Switch::trackColor() const
{
    return m_trackColor;
}

void Switch::setTrackColor(const QColor& color)
{
    m_trackColor = color;
    update();
}

QColor Switch::textColor() const
{
    return m_textColor;
}

void Switch::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

QSize Switch::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Both halves get the width of the wider text plus 16. Texts 20 and 30 wide in a font 14 high
    // give a half of 46 and a hint of 92 by 22.
    const int half = qMax(metrics.horizontalAdvance(m_onText), metrics.horizontalAdvance(m_offText)) + 16;
    return {2 * half, metrics.height() + 8};
}

// toggled() comes only when the state changes, so setting the current position again reports
// nothing; a change made by code is reported like a click.
void Switch::onToggled(bool on)
{
    if (on)
        emit signalON();
    else
        emit signalOFF();
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, radius, radius);
    painter.fillPath(trackPath, isEnabled() ? m_trackColor : m_trackColor.lighter(105));

    QRectF onHalf = track;
    onHalf.setWidth(track.width() / 2);
    QRectF offHalf = onHalf.translated(onHalf.width(), 0);
    // At 92 by 22 the track is 91 by 21, each half is 45.5 wide and the knob is 41.5 by 17.
    const QRectF knob = (isOn() ? onHalf : offHalf).adjusted(2, 2, -2, -2);
    QPainterPath knobPath;
    knobPath.addRoundedRect(knob, knob.height() / 2, knob.height() / 2);
    painter.fillPath(knobPath, isEnabled() ? m_activeColor : m_textColor);

    if (hasFocus()) {
        painter.setPen(QPen(m_activeColor, 1, Qt::DotLine));
        painter.drawPath(trackPath);
    }

    // The text on the knob is the white one. A disabled knob is filled with m_textColor, on which
    // a text in that colour would vanish.
    painter.setPen(isOn() ? Qt::white : m_textColor);
    painter.drawText(onHalf, Qt::AlignCenter, m_onText);
    painter.setPen(isOn() ? m_textColor : Qt::white);
    painter.drawText(offHalf, Qt::AlignCenter, m_offText);
}

} // namespace aptui
