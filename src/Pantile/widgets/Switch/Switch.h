#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QAbstractButton>
#include <QColor>

namespace aptui {

// A two-position toggle showing both of its texts, the current one highlighted.
// It starts in the on position; every click flips it and reports the new position
// with signalON() or signalOFF(). Colours can be set from style sheets through the
// qproperty-activeColor, qproperty-trackColor and qproperty-textColor properties.
class PANTILE_EXPORT Switch : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor activeColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit Switch(QWidget* parent = nullptr);

    void setOnText(const QString& text);
    void setOffText(const QString& text);
    QString onText() const;
    QString offText() const;
    bool isOn() const;

    QColor activeColor() const;
    void setActiveColor(const QColor& color);
    QColor trackColor() const;
    void setTrackColor(const QColor& color);
    QColor textColor() const;
    void setTextColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void signalON();
    void signalOFF();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onToggled(bool on);

    QString m_onText;
    QString m_offText;
    QColor m_activeColor{0x5e, 0x6f, 0xec};
    QColor m_trackColor{0xee, 0xf0, 0xf6};
    QColor m_textColor{0x95, 0x95, 0x95};
};

} // namespace aptui
