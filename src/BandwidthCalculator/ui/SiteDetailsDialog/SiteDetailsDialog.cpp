/*
 * Carries the site's name and details into a form and back out, and limits the length of each text
 * on the way. setSite fills the fields, and name and details read them. The single-line fields
 * enforce the limit themselves; the notes are cut by keepNotesShort after each change, including
 * the one setSite makes.
 */
#include "ui/SiteDetailsDialog/SiteDetailsDialog.h"

#include "data/SiteFile.h"
#include "ui_SiteDetailsDialog.h"

#include <QTextCursor>

SiteDetailsDialog::SiteDetailsDialog(QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , ui(new Ui::SiteDetailsDialog)
    , m_borderWidget(new QWidget(this))
{
    setTitle(tr("Site Details"));
    m_borderWidget->setObjectName(QStringLiteral("SiteDetailsDialog_m_borderWidget"));
    ui->setupUi(m_borderWidget);
    ui->m_labelSiteName->setBuddy(ui->m_lineEditSiteName);
    ui->m_labelCustomer->setBuddy(ui->m_lineEditCustomer);
    ui->m_labelAddress->setBuddy(ui->m_lineEditAddress);
    ui->m_labelPlanner->setBuddy(ui->m_lineEditPlanner);
    ui->m_labelNotes->setBuddy(ui->m_textEditNotes);
    setCenterWidget(m_borderWidget);
    SetFixedSize(480, 400);
    for (QLineEdit* edit : {ui->m_lineEditSiteName, ui->m_lineEditCustomer, ui->m_lineEditAddress, ui->m_lineEditPlanner})
        edit->setMaxLength(SiteFile::kLongestDetail);
    connect(ui->m_textEditNotes, &QPlainTextEdit::textChanged, this, &SiteDetailsDialog::keepNotesShort);
}

SiteDetailsDialog::~SiteDetailsDialog()
{
    delete ui;
}

void SiteDetailsDialog::setSite(const QString& name, const SiteDetails& details)
{
    ui->m_lineEditSiteName->setText(name);
    ui->m_lineEditCustomer->setText(details.customer);
    ui->m_lineEditAddress->setText(details.address);
    ui->m_lineEditPlanner->setText(details.planner);
    ui->m_textEditNotes->setPlainText(details.notes);
}

QString SiteDetailsDialog::name() const
{
    // Only the name loses its outer spaces, so a name of spaces comes back empty; the details are
    // returned as typed.
    return ui->m_lineEditSiteName->text().trimmed();
}

SiteDetails SiteDetailsDialog::details() const
{
    return {ui->m_lineEditCustomer->text(), ui->m_lineEditAddress->text(), ui->m_lineEditPlanner->text(),
            ui->m_textEditNotes->toPlainText()};
}

void SiteDetailsDialog::keepNotesShort()
{
    const QString notes = ui->m_textEditNotes->toPlainText();
    if (notes.size() <= SiteFile::kLongestDetail)
        return;
    // Setting the text emits textChanged and enters this function again; the second pass finds the
    // text within the limit and returns. It also puts the cursor at the start, so the cursor is
    // moved to the end to let typing go on there.
    ui->m_textEditNotes->setPlainText(notes.left(SiteFile::kLongestDetail));
    ui->m_textEditNotes->moveCursor(QTextCursor::End);
}
