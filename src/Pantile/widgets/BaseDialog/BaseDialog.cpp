/*
 * Builds a frameless dialog from its form and turns button clicks into the result that exec()
 * returns. The constructor creates every button and only hides the unwanted ones, so later calls
 * can change what is shown. A caller fills the centre with a text or a widget, and may then swap
 * OK and Cancel for a row of answers, whose results continue the numbering that OK starts at 1.
 */
#include "Pantile/widgets/BaseDialog/BaseDialog.h"

#include "Pantile/widgets/Icons/TitleBarIcons.h"
#include "Pantile/widgets/PlainText/PlainText.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"
#include "Pantile/widgets/WindowDragger/WindowDragger.h"
#include "ui_BaseDialog.h"

#include <QSizeGrip>

namespace aptui {

BaseDialog::BaseDialog(bool hasMinimize, bool hasMaximize, bool hasIcon, bool resizable, bool hasClose, bool hasOk,
                       bool hasCancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(new Ui::BaseDialog)
{
    ui->setupUi(this);
    ui->m_btnMin->setIcon(titleBarIcon(TitleBarIcon::Minimize));
    ui->m_btnMax->setIcon(titleBarIcon(TitleBarIcon::Maximize));
    ui->m_btnClose->setIcon(titleBarIcon(TitleBarIcon::Close));
    ui->m_btnMin->setVisible(hasMinimize);
    ui->m_btnMax->setVisible(hasMaximize);
    ui->m_labelIcon->setVisible(hasIcon);
    ui->m_btnClose->setVisible(hasClose);
    ui->m_btnOk->setVisible(hasOk);
    ui->m_btnCancel->setVisible(hasCancel);
    ShareTools::nameIconButton(ui->m_btnMin, tr("Minimize"));
    ShareTools::nameIconButton(ui->m_btnMax, tr("Maximize"));
    ShareTools::nameIconButton(ui->m_btnClose, tr("Close"));
    ui->m_btnOk->setText(tr("OK"));
    ui->m_btnCancel->setText(tr("Cancel"));
    // A frameless window has no system border to drag, so the grip gives the user a handle for
    // resizing.
    if (resizable)
        ui->m_bottomLayout->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
    new WindowDragger(ui->m_titleBar);

    connect(ui->m_btnMin, &QToolButton::clicked, this, &QWidget::showMinimized);
    connect(ui->m_btnMax, &QToolButton::clicked, this, [this] { toggleMaximized(this); });
    // Closing and cancelling both end in reject, so exec() gives 0 for either.
    connect(ui->m_btnClose, &QToolButton::clicked, this, &QDialog::reject);
    connect(ui->m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

BaseDialog::~BaseDialog()
{
    // This frees only the struct of pointers; the widgets are children of the dialog, and
    // QWidget's destructor deletes them.
    delete ui;
}

void BaseDialog::setTitle(const QString& title)
{
    ui->m_labelTitle->setText(title);
    setWindowTitle(title);
}

QString BaseDialog::title() const
{
    return ui->m_labelTitle->text();
}

void BaseDialog::setCenterWidget(QWidget* widget)
{
    // The label is hidden, not deleted, so defaultText() still gives its text.
    ui->m_labelDefaultText->hide();
    ui->m_centerLayout->addWidget(widget);
}

void BaseDialog::SetFixedSize(int width, int height)
{
    setFixedSize(width, height);
}

void BaseDialog::setBottomVisible(bool visible)
{
    ui->m_bottomBar->setVisible(visible);
}

void BaseDialog::setDefaultText(const QString& text)
{
    ui->m_labelDefaultText->setText(text);
}

void BaseDialog::setOkEnabled(bool enabled)
{
    ui->m_btnOk->setEnabled(enabled);
}

QString BaseDialog::defaultText() const
{
    return ui->m_labelDefaultText->text();
}

void BaseDialog::setAnswers(const QStringList& answers)
{
    ui->m_btnOk->setVisible(!answers.isEmpty());
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    ui->m_btnOk->setText(answers.value(0));
    // Cancel is hidden but keeps its place in the layout, where it marks the spot for the further
    // answers.
    ui->m_btnCancel->hide();
    for (int answer = 1; answer < answers.size(); ++answer) {
        auto* button = new PushButton(ui->m_bottomBar);
        button->setObjectName(QStringLiteral("m_btnAnswer%1").arg(answer + 1));
        button->setText(answers.at(answer));
        button->setMinimumSize(ui->m_btnCancel->minimumSize());
        // Each button goes directly before Cancel and so after the ones already added: Yes, No,
        // Later appear in that order, with Yes on the OK button.
        ui->m_bottomLayout->insertWidget(ui->m_bottomLayout->indexOf(ui->m_btnCancel), button);
        // The OK button still ends in accept, which gives 1, so index 1 must give 2 and index 2
        // must give 3.
        connect(button, &QPushButton::clicked, this, [this, answer] { done(answer + 1); });
    }
}

bool BaseDialog::event(QEvent* event)
{
    // The title bar is drawn by the dialog itself, so its icon label has to follow the window icon
    // here.
    if (event->type() == QEvent::WindowIconChange)
        ui->m_labelIcon->setPixmap(windowIcon().pixmap(ui->m_labelIcon->size()));
    return QDialog::event(event);
}

} // namespace aptui
