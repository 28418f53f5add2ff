#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace aptui {

// Draws a frame in its mark colour around the focused control of its window,
// above the window's other widgets, so that the control the keyboard works on
// shows whatever the skin, or none. Like the desktop's own styles it marks a
// focus that came from the keyboard: a press of the pointer in the window
// takes the mark away until the keyboard moves the focus again. A control
// that marks its focus itself sets the property "marksOwnFocus".
class PANTILE_EXPORT FocusMark : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor)
public:
    explicit FocusMark(QWidget* window);

    QColor markColor() const;
    void setMarkColor(const QColor& color);
    // The control the mark is drawn around; null while none is marked.
    QWidget* markedWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    void watchTarget(bool watched);
    void place();

    QPointer<QWidget> m_target;
    QColor m_markColor;
};

} // namespace aptui
