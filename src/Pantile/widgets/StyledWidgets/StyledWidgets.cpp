/*
 * Gives the toolkit its own widget classes, most of them bare constructors that forward to Qt.
 * Three add behaviour: Widget paints its style-sheet box, Label elides a long line while painting,
 * and IntValidator tightens the verdict of its base class.
 */
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"

#include <QPainter>
#include <QTextDocument>
#include <QStyleOption>

namespace aptui {

Widget::Widget(QWidget* parent)
    : QWidget(parent)
{
}

void Widget::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Qt does not draw a style sheet's background for a plain QWidget subclass by itself; this
    // primitive does it.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

void Label::paintEvent(QPaintEvent* event)
{
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // QLabel paints whatever fits or is not a single plain line; just the overlong line is handled
    // below.
    if (!showsPlainTextLine() || fontMetrics().horizontalAdvance(text()) <= area.width()) {
        QLabel::paintEvent(event);
        return;
    }
    // QFrame is called past QLabel, so the frame is drawn without the full text, and the elided
    // text follows.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QString elided = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), elided, foregroundRole());
}

// Wrapped, multi-line, rich and pixmap contents are left to QLabel, as eliding them as one line
// would spoil them.
bool Label::showsPlainTextLine() const
{
    return !wordWrap() && !text().isEmpty() && !Qt::mightBeRichText(text()) && textFormat() != Qt::RichText &&
           pixmap(Qt::ReturnByValue).isNull() && !text().contains(QLatin1Char('\n'));
}

StackedWidget::StackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
}

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
}

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

LineEdit::LineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

SpinBox::SpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

VerScrollBar::VerScrollBar(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
{
}

Menu::Menu(QWidget* parent)
    : QMenu(parent)
{
}

ToolButton::ToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

IntValidator::IntValidator(int minimum, int maximum, QObject* parent)
    : QIntValidator(minimum, maximum, parent)
{
}

// With a range of 1 to 50, "70" is Intermediate to QIntValidator and becomes Invalid here. With
// -50 to -10, "-5" lies above the maximum but stays Intermediate, since another digit can make it
// "-50".
QValidator::State IntValidator::validate(QString& input, int& position) const
{
    const State state = QIntValidator::validate(input, position);
    if (state != Intermediate)
        return state;
    bool isNumber = false;
    const qlonglong value = locale().toLongLong(input, &isNumber);
    // Appending digits only moves a non-negative number further from the range.
    if (isNumber && value > top() && value >= 0)
        return Invalid;
    return state;
}

} // namespace aptui
