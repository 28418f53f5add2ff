#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>

// Thin subclasses of the Qt widgets. They exist so that style sheets can address
// the program's widgets by their own class names (aptui--Label and so on).
namespace aptui {

// A plain widget that draws the background, border and image its style sheet gives it.
class PANTILE_EXPORT Widget : public QWidget
{
    Q_OBJECT
public:
    explicit Widget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that ends a one-line plain text which does not fit with an ellipsis
// instead of cutting it off; its text() stays complete.
class PANTILE_EXPORT Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool showsPlainTextLine() const;
};

class PANTILE_EXPORT StackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    explicit StackedWidget(QWidget* parent = nullptr);
};

class PANTILE_EXPORT ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
};

class PANTILE_EXPORT CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
};

class PANTILE_EXPORT PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);
};

class PANTILE_EXPORT RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
};

class PANTILE_EXPORT LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEdit(QWidget* parent = nullptr);
};

class PANTILE_EXPORT SpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent = nullptr);
};

class PANTILE_EXPORT VerScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit VerScrollBar(QWidget* parent = nullptr);
};

class PANTILE_EXPORT Menu : public QMenu
{
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);
};

class PANTILE_EXPORT ToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToolButton(QWidget* parent = nullptr);
};

// An integer validator that refuses a number above the maximum outright, where
// QIntValidator would let it stand as an intermediate value of the same length.
class PANTILE_EXPORT IntValidator : public QIntValidator
{
    Q_OBJECT
public:
    IntValidator(int minimum, int maximum, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
};

} // namespace aptui
