#pragma once

#include "data/DeviceRecords.h"

#include <QMap>
#include <QPushButton>
#include <QString>
#include <QVector>
#include <QWidget>

namespace Ui {
class ScenceSelector;
}

// The scene picker of the add-device editor: a column of scene buttons beside
// a preview of the chosen scene's picture. It knows nothing of the scene table;
// the editor hands it the scenes once and a picture path after every change.
//
// Only the highlighted button is ever checkable, so that the style sheet can
// give the chosen scene its own look through the checked state.
class ScenceSelector : public QWidget
{
    Q_OBJECT

public:
    class ScenceRaidoButton;

    explicit ScenceSelector(QWidget* parent = nullptr);
    ~ScenceSelector() override;

    // Shows the picture scaled to the preview, or the failure text when the path
    // is not an existing file with the suffix "png".
    void setScencePicture(QString path);
    // Marks the scene's button as the chosen one, without a signal: the
    // editor shows the scene of the group it holds.
    void showScence(int scenceType);

signals:
    // The user clicked a scene button, the highlighted one included.
    void signalScenceChanged(int scenceType);

public slots:
    void setScenceData(QVector<SCENCE_ITEM> scenceData);
    // A scene whose scenceType is present already is ignored.
    void addScenceItem(SCENCE_ITEM scenceItem);
    void OnScenceSelected(int sceneType);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearScences();
    void highlight(ScenceRaidoButton* chosen);
    void chooseRow(int row);
    void restyle(QWidget* widget);
    void showPicture(const QString& path);
    void showPictureFailure();

    Ui::ScenceSelector* ui;
    QMap<int, ScenceRaidoButton*> m_scenceButtons;
    QString m_picturePath;
};

// One scene of the list; reports its scene rather than a bare click.
class ScenceSelector::ScenceRaidoButton : public QPushButton
{
    Q_OBJECT

public:
    ScenceRaidoButton(QWidget* parent, int scenceType, const QString& text);

signals:
    void signalScenceButtonClick(int scenceType);

private slots:
    void OnScenceButtonClicked();

private:
    int m_scenceType;
};
