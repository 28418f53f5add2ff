/*
 * Keeps a frame around the focused control by moving one child widget over it. A focus change
 * reaches follow(), which picks the target and shifts the event filters to it and its ancestors;
 * place() then fits the frame or hides it. Later moves, resizes, shows and hides run place()
 * again, and the window's WA_KeyboardFocusChange attribute decides whether the frame may show.
 */
#include "Pantile/widgets/FocusMark/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace aptui {

namespace {
constexpr int kMarkWidth = 2;
// The frame lies just outside the control, within its neighbours' spacing.
constexpr int kMarkOutset = 1;
constexpr qreal kMarkRadius = 4.0;
} // namespace

// The window must not be null, since follow(), eventFilter() and place() use parentWidget()
// unchecked.
FocusMark::FocusMark(QWidget* window)
    : QWidget(window)
    , m_markColor(palette().color(QPalette::Highlight))
{
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    qApp->installEventFilter(this);
}

QColor FocusMark::markColor() const
{
    return m_markColor;
}

void FocusMark::setMarkColor(const QColor& color)
{
    m_markColor = color;
    update();
}

QWidget* FocusMark::markedWidget() const
{
    // A pointer press hides the mark but keeps m_target, so visibility decides what is reported.
    return isVisible() ? m_target.data() : nullptr;
}

void FocusMark::follow(QWidget* focused)
{
    // The filters come off while m_target still names the old control, because the walk up its
    // parents starts there.
    watchTarget(false);
    m_target = focused && focused->window() == parentWidget()->window() && focused != parentWidget()
                       && !focused->property("marksOwnFocus").toBool()
                   ? focused
                   : nullptr;
    watchTarget(true);
    place();
}

// The target moves when it or any widget it sits in moves, a scroll area's
// content among them.
void FocusMark::watchTarget(bool watched)
{
    for (QWidget* widget = m_target; widget && widget != parentWidget(); widget = widget->parentWidget()) {
        if (watched)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The pointer takes over from the keyboard in the window it presses.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == parentWidget()->window()) {
            // Without clearing the attribute, the next resize would bring the mark back through
            // place().
            parentWidget()->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
            hide();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Only the part of the target its scroll areas let show is framed.
void FocusMark::place()
{
    QWidget* window = parentWidget();
    const bool byKeyboard = window->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    const QRect visible = m_target && m_target->isVisible() ? m_target->visibleRegion().boundingRect() : QRect();
    if (!byKeyboard || visible.isEmpty()) {
        hide();
        return;
    }
    // The margin is 2 + 1 = 3, so a visible part of 100 by 30 at (20, 40) gives a mark of 106 by
    // 36 at (17, 37).
    const int margin = kMarkWidth + kMarkOutset;
    const QRect framed(m_target->mapTo(window, visible.topLeft()), visible.size());
    setGeometry(framed.adjusted(-margin, -margin, margin, margin));
    show();
    raise();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_markColor, kMarkWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen straddles its path, so half its width is kept free to stop the stroke being clipped at
    // the widget's edge.
    const qreal inset = kMarkWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kMarkRadius, kMarkRadius);
}

} // namespace aptui
