/*
 * Builds the title bar from its generated form and connects the buttons to the top-level window.
 * That window is looked up at each click, so the bar acts on whichever window holds it then.
 * Maximising goes through toggleMaximized, and a restore is followed by the limits of the size
 * factory. The constructor sets the look of the maximise button once; later changes of the window
 * state need another call of updateMaximizeButton.
 */
#include "Pantile/widgets/WindowTitle/WindowTitle.h"

#include "Pantile/widgets/Icons/TitleBarIcons.h"
#include "Pantile/widgets/PlainText/PlainText.h"
#include "Pantile/widgets/WindowDragger/WindowDragger.h"
#include "ui_WindowTitle.h"

namespace aptui {

WindowTitle::WindowTitle(QWidget* parent)
    : Widget(parent)
    , ui(new Ui::WindowTitle)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WindowTitle"));
    ui->m_btnAbout->setIcon(titleBarIcon(TitleBarIcon::Menu));
    ui->m_btnMin->setIcon(titleBarIcon(TitleBarIcon::Minimize));
    ui->m_btnClose->setIcon(titleBarIcon(TitleBarIcon::Close));
    ShareTools::nameIconButton(ui->m_btnAbout, tr("About"));
    ShareTools::nameIconButton(ui->m_btnMin, tr("Minimize"));
    ShareTools::nameIconButton(ui->m_btnClose, tr("Close"));
    updateMaximizeButton();
    // The dragger makes the bar its parent, so it is deleted with the bar and needs no pointer
    // here.
    new WindowDragger(this);

    connect(ui->m_btnAbout, &QToolButton::clicked, this, &WindowTitle::signalAboutClicked);
    connect(ui->m_btnMin, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(ui->m_btnMax, &QToolButton::clicked, this, &WindowTitle::onMaximizeClicked);
    connect(ui->m_btnClose, &QToolButton::clicked, this, [this] { window()->close(); });
}

WindowTitle::~WindowTitle()
{
    delete ui;
}

void WindowTitle::setTitle(const QString& title)
{
    ui->m_labelTitle->setText(title);
}

QString WindowTitle::title() const
{
    return ui->m_labelTitle->text();
}

void WindowTitle::setIcon(const QIcon& icon)
{
    ui->m_labelIcon->setPixmap(icon.pixmap(ui->m_labelIcon->size()));
    ui->m_labelIcon->setVisible(!icon.isNull());
}

// The factory is a member, so the pointer is valid only while the title bar lives and must not be
// deleted.
WidgetSizeFactory* WindowTitle::sizeFactory()
{
    return &m_sizeFactory;
}

QToolButton* WindowTitle::aboutButton() const
{
    return ui->m_btnAbout;
}

void WindowTitle::addToolWidget(QWidget* widget)
{
    // The position is looked up at each call, so controls added in turn keep the order of the
    // calls, the last one next to the about button.
    ui->m_titleLayout->insertWidget(ui->m_titleLayout->indexOf(ui->m_btnAbout), widget);
}

void WindowTitle::updateMaximizeButton()
{
    const bool maximized = window()->isMaximized();
    ui->m_btnMax->setIcon(titleBarIcon(maximized ? TitleBarIcon::Restore : TitleBarIcon::Maximize));
    ShareTools::nameIconButton(ui->m_btnMax, maximized ? tr("Restore") : tr("Maximize"));
}

void WindowTitle::onMaximizeClicked()
{
    QWidget* topLevel = window();
    // Read before the toggle, because afterwards the state no longer tells which way it went; the
    // limits apply only on the way back from maximised.
    const bool restoring = topLevel->isMaximized();
    toggleMaximized(topLevel);
    if (restoring)
        m_sizeFactory.applyTo(topLevel);
}

} // namespace aptui
