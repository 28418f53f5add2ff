/*
 * Shows a program's name and version, passes clicks on two buttons on as signals and lets the user
 * choose a language. The chosen number in m_language is the single source for both radio buttons:
 * a setter call or a click updates it first, and showLanguageChoice then redraws the buttons from
 * it. Only a click that changes the choice is announced.
 */
#include "Pantile/widgets/DialogAbout/DialogAbout.h"

#include "Pantile/widgets/Icons/TitleBarIcons.h"
#include "ui_DialogAbout.h"

namespace aptui {

DialogAbout::DialogAbout(QObject* parent)
    : Widget(qobject_cast<QWidget*>(parent))
    , ui(new Ui::DialogAbout)
{
    ui->setupUi(this);
    ui->m_btnCorner->setIcon(titleBarIcon(TitleBarIcon::Close));
    ui->m_btnCorner->setToolTip(tr("Close"));
    connect(ui->m_btn1, &QPushButton::clicked, this, &DialogAbout::siganlBtn1Clicked);
    connect(ui->m_btn2, &QPushButton::clicked, this, &DialogAbout::siganlBtn2Clicked);
    // window() is the top-level window that holds the box, so a box placed inside another window
    // closes that whole window.
    connect(ui->m_btnCorner, &QToolButton::clicked, this, [this] { window()->close(); });
    // clicked is not emitted by setChecked, so redrawing the buttons does not come back here.
    connect(ui->m_radioEnglish, &QRadioButton::clicked, this, [this] { onLanguageClicked(English); });
    connect(ui->m_radioChinese, &QRadioButton::clicked, this, [this] { onLanguageClicked(Chinese); });
    showLanguageChoice();
}

DialogAbout::~DialogAbout()
{
    delete ui;
}

void DialogAbout::SetNameValue(const QString& name)
{
    ui->m_labelName->setText(name);
}

void DialogAbout::SetVersionValue(const QString& version)
{
    ui->m_labelVersion->setText(version);
}

void DialogAbout::SetBtn1Text(const QString& text)
{
    ui->m_btn1->setText(text);
}

void DialogAbout::SetBtn2Text(const QString& text)
{
    ui->m_btn2->setText(text);
}

void DialogAbout::setConerBtnVisible(bool visible)
{
    ui->m_btnCorner->setVisible(visible);
}

void DialogAbout::setLanguageChoice(int language)
{
    // No signal is emitted for a choice set by the program.
    m_language = language;
    showLanguageChoice();
}

int DialogAbout::languageChoice() const
{
    return m_language;
}

// A click toggles a radio button by itself; what the buttons show follows the
// choice alone, so a second click on the chosen language keeps it chosen.
void DialogAbout::onLanguageClicked(int language)
{
    if (language != m_language) {
        // The choice is stored before the signal, so a slot that calls languageChoice() already
        // gets the new language.
        m_language = language;
        emit signalLanguageChosen(language);
    }
    showLanguageChoice();
}

void DialogAbout::showLanguageChoice()
{
    ui->m_radioEnglish->setChecked(m_language == English);
    ui->m_radioChinese->setChecked(m_language == Chinese);
}

QString DialogAbout::nameValue() const
{
    return ui->m_labelName->text();
}

QString DialogAbout::versionValue() const
{
    return ui->m_labelVersion->text();
}

} // namespace aptui
