/*
 * Draws through Qt's Fusion style and overrides the palette, a few pixel metrics and two style
 * hints. standardPalette builds the colours from the constants below, and polish puts that palette
 * in place of the one it is handed. Metrics and hints that the switches don't name go on to the
 * proxied style.
 */
#include "CommonStyle.h"

#include <QStyleFactory>

namespace {
const QColor kAccent(0x5e, 0x6f, 0xec);
const QColor kText(0x3c, 0x3f, 0x4a);
const QColor kMutedText(0x95, 0x95, 0x95);
const QColor kWindow(0xf7, 0xf8, 0xfb);
const QColor kLine(0xde, 0xde, 0xde);
} // namespace

// QProxyStyle takes ownership of the Fusion style created here.
CommonStyle::CommonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("CommonStyle"));
}

QPalette CommonStyle::standardPalette() const
{
    QPalette palette(kText, kWindow);
    palette.setColor(QPalette::Window, kWindow);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf2, 0xf3, 0xf8));
    palette.setColor(QPalette::Text, kText);
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, kText);
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, kAccent);
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, kText);
    palette.setColor(QPalette::Mid, kLine);
    palette.setColor(QPalette::Dark, kLine.darker(115));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::PlaceholderText, kMutedText);
    // This has to follow the calls above: setColor without a group writes the disabled group too
    // and would overwrite these muted colours.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kMutedText);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf2, 0xf3, 0xf6));
    return palette;
}

void CommonStyle::polish(QPalette& palette)
{
    // The palette is replaced as a whole, so colours it held before are lost.
    palette = standardPalette();
}

int CommonStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return 8;
    // Zero keeps a button's icon and text in place while it is pressed.
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int CommonStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
        // Zero asks for a plain drop-down list instead of a menu-like popup laid over the current
        // item.
        return 0;
    case SH_ToolTip_WakeUpDelay:
        // The delay is in milliseconds, so a tooltip appears after half a second.
        return 500;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
