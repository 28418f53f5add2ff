/*
 * Keeps a list of scene buttons with one of them highlighted, and a preview that shows a picture
 * or a failure text. A mouse click on a button and a row chosen with the arrow keys take the same
 * path: the button's click reports its scene type to OnScenceSelected, which emits
 * signalScenceChanged and then moves the highlight. showScence moves the highlight without that
 * signal. The map from scene type to button finds the button for a type, while the list's current
 * row is kept on the highlighted button. The preview is independent of the buttons and changes
 * only through setScencePicture, which a resize calls again.
 */
#include "ui/ScenceSelector/ScenceSelector.h"

#include "ui_ScenceSelector.h"

#include "Pantile/widgets/PlainText/PlainText.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"

#include <QFileInfo>
#include <QImage>
#include <QListWidgetItem>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyle>

namespace {
const QSize kScenceItemSize(70, 27);
constexpr int kScenceSpacing = 5;
const char* const kPictureFailureStyle =
    "QLabel#m_labelScenceImage{background-color:#f4f5f6;border: 1px solid #dadada;}";
const char* const kPictureFailureText =
    "<html><head/><body><p align=\"center\"><span style=\" font-weight:600; color:#cccccc;\">%1</span></p></body></html>";

bool isUsablePicture(const QString& path)
{
    // The comparison is case-sensitive: "ward.png" passes, "ward.PNG" gets the failure text.
    const QFileInfo file(path);
    return file.isFile() && file.suffix() == QLatin1String("png");
}
} // namespace

ScenceSelector::ScenceSelector(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ScenceSelector)
{
    ui->setupUi(this);
    ui->m_listWidgetScences->setSpacing(kScenceSpacing);
    ui->m_listWidgetScences->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->m_listWidgetScences->setVerticalScrollBar(new aptui::VerScrollBar(ui->m_listWidgetScences));
    ui->m_listWidgetScences->setAccessibleName(tr("Scene"));
    // The list takes the focus for its buttons: the arrow keys choose a scene.
    connect(ui->m_listWidgetScences, &QListWidget::currentRowChanged, this, &ScenceSelector::chooseRow);
}

ScenceSelector::~ScenceSelector()
{
    delete ui;
}

void ScenceSelector::setScenceData(QVector<SCENCE_ITEM> scenceData)
{
    clearScences();
    for (const SCENCE_ITEM& scenceItem : qAsConst(scenceData))
        addScenceItem(scenceItem);
}

void ScenceSelector::addScenceItem(SCENCE_ITEM scenceItem)
{
    if (m_scenceButtons.contains(scenceItem.scenceType))
        return;

    // Constructing the item with the list as its parent appends it. Its own text stays empty
    // because the button covers the row, so the name is given to screen readers separately.
    auto* item = new QListWidgetItem(QString(), ui->m_listWidgetScences);
    item->setData(Qt::AccessibleTextRole, scenceItem.scenceName);
    auto* button = new ScenceRaidoButton(nullptr, scenceItem.scenceType, scenceItem.scenceName);
    button->setToolTip(ShareTools::plainTextToolTip(scenceItem.scenceName));
    button->setFocusPolicy(Qt::NoFocus);
    item->setSizeHint(kScenceItemSize);
    ui->m_listWidgetScences->setItemWidget(item, button);
    // The scene of type 0 starts out highlighted, and signalScenceChanged is not emitted for it.
    // Without such a scene nothing is highlighted until a click or showScence chooses one.
    if (scenceItem.scenceType == 0) {
        button->setCheckable(true);
        button->setChecked(true);
        const QSignalBlocker quiet(ui->m_listWidgetScences);
        ui->m_listWidgetScences->setCurrentItem(item);
    }
    m_scenceButtons.insert(scenceItem.scenceType, button);
    connect(button, &ScenceRaidoButton::signalScenceButtonClick, this, &ScenceSelector::OnScenceSelected);
}

void ScenceSelector::OnScenceSelected(int sceneType)
{
    // The signal goes out for every click, also for a type without a button; the highlight follows
    // after the receivers have run.
    emit signalScenceChanged(sceneType);

    ScenceRaidoButton* chosen = m_scenceButtons.value(sceneType);
    // A click on the highlighted button has just unchecked it, so it passes here
    // and gets its highlight back.
    if (!chosen || chosen->isChecked())
        return;
    highlight(chosen);
}

void ScenceSelector::showScence(int scenceType)
{
    ScenceRaidoButton* chosen = m_scenceButtons.value(scenceType);
    if (!chosen || (chosen->isCheckable() && chosen->isChecked()))
        return;
    highlight(chosen);
}

void ScenceSelector::chooseRow(int row)
{
    // Clearing the list can report row -1, which has no item and so no button. The highlighted
    // button is not clicked again, as that would uncheck it and report its scene a second time.
    auto* button = qobject_cast<ScenceRaidoButton*>(
        ui->m_listWidgetScences->itemWidget(ui->m_listWidgetScences->item(row)));
    if (button && !(button->isCheckable() && button->isChecked()))
        button->click();
}

// Moves the highlight to the given button, which must not be null, and takes it from the button
// that had it.
void ScenceSelector::highlight(ScenceRaidoButton* chosen)
{
    // setChecked has no effect on a button that is not checkable, so this order matters.
    chosen->setCheckable(true);
    chosen->setChecked(true);
    restyle(chosen);
    chosen->repaint();
    QListWidget* list = ui->m_listWidgetScences;
    for (int row = 0; row < list->count(); ++row) {
        // The current row follows the highlight, so that the next arrow key starts from the chosen
        // scene also after a mouse click or showScence.
        if (list->itemWidget(list->item(row)) == chosen) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(row);
        }
    }

    // A button that is not checkable cannot be checked either, so it keeps its
    // look; restyling it anyway cost a style-sheet polish per scene and change.
    for (ScenceRaidoButton* button : qAsConst(m_scenceButtons)) {
        if (button == chosen || !button->isCheckable())
            continue;
        button->setChecked(false);
        button->setCheckable(false);
        restyle(button);
    }
}

void ScenceSelector::restyle(QWidget* widget)
{
    // Unpolishing and polishing again makes a style apply its rules anew to the changed button.
    // This is done for the button's own style and for the selector's.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    style()->unpolish(widget);
    style()->polish(widget);
}

void ScenceSelector::setScencePicture(QString path)
{
    // The path is kept so that resizeEvent can load the file again and scale it from the full
    // picture, not from an already scaled one. Each resize therefore also checks anew whether the
    // file is there.
    m_picturePath = path;
    if (isUsablePicture(path))
        showPicture(path);
    else
        showPictureFailure();
}

void ScenceSelector::showPicture(const QString& path)
{
    QLabel* label = ui->m_labelScenceImage;
    label->clear();
    // Removes the grey box that an earlier failure may have left on the label.
    label->setStyleSheet(QString());
    const QImage picture(path);
    // The picture is stretched to fill the label, so its proportions change when the label's
    // differ.
    label->setPixmap(QPixmap::fromImage(picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void ScenceSelector::showPictureFailure()
{
    QLabel* label = ui->m_labelScenceImage;
    label->clear();
    label->setStyleSheet(QLatin1String(kPictureFailureStyle));
    label->setText(QString::fromLatin1(kPictureFailureText).arg(tr("Get Picture Failure")));
}

void ScenceSelector::resizeEvent(QResizeEvent* event)
{
    setScencePicture(m_picturePath);
    QWidget::resizeEvent(event);
}

// The rows go first, so that the list lets go of the buttons before they are destroyed.
void ScenceSelector::clearScences()
{
    ui->m_listWidgetScences->clear();
    qDeleteAll(m_scenceButtons);
    m_scenceButtons.clear();
}

ScenceSelector::ScenceRaidoButton::ScenceRaidoButton(QWidget* parent, int scenceType, const QString& text)
    : QPushButton(parent)
    , m_scenceType(scenceType)
{
    setText(text);
    connect(this, &QPushButton::clicked, this, &ScenceRaidoButton::OnScenceButtonClicked);
}

void ScenceSelector::ScenceRaidoButton::OnScenceButtonClicked()
{
    emit signalScenceButtonClick(m_scenceType);
}
