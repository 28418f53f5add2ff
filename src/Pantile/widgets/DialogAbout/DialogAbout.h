#pragma once

#include "Pantile/widgets/PantileExport.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"

namespace Ui {
class DialogAbout;
}

namespace aptui {

// The about box: the program's logo, name and version and two buttons whose
// meaning the program gives. A main window shows it in its about menu.
class PANTILE_EXPORT DialogAbout : public Widget
{
    Q_OBJECT
public:
    // The parent, when it is a widget, becomes the box's parent widget.
    explicit DialogAbout(QObject* parent = nullptr);
    ~DialogAbout() override;

    void SetNameValue(const QString& name);
    void SetVersionValue(const QString& version);
    void SetBtn1Text(const QString& text);
    void SetBtn2Text(const QString& text);
    // The corner button closes the box.
    void setConerBtnVisible(bool visible);

    QString nameValue() const;
    QString versionValue() const;

signals:
    void siganlBtn1Clicked();
    void siganlBtn2Clicked();

private:
    Ui::DialogAbout* ui;
};

} // namespace aptui
