#pragma once

#include <QProxyStyle>

// The program's widget style: Fusion's shapes in a light, flat palette, with
// roomier controls. The skin's style sheets refine it widget by widget.
class CommonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CommonStyle();

    QPalette standardPalette() const override;
    void polish(QPalette& palette) override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
