#pragma once

#include "Pantile/widgets/PantileExport.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"

namespace Ui {
class DialogAbout;
}

namespace aptui {

// The about box: the program's logo, name and version, a choice between English
// and Chinese (each named in its own language) and two buttons whose meaning the
// program gives. A main window shows it in its about menu.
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

    // The languages of the choice, numbered as the setup file numbers them.
    enum Language { English = 0, Chinese = 1 };
    // Shows the language as chosen; any other number shows none of the two.
    void setLanguageChoice(int language);
    int languageChoice() const;

    QString nameValue() const;
    QString versionValue() const;

signals:
    void siganlBtn1Clicked();
    void siganlBtn2Clicked();
    // The user chose the other language than the one shown as chosen, which
    // now is the one shown.
    void signalLanguageChosen(int language);

private:
    void onLanguageClicked(int language);
    void showLanguageChoice();

    Ui::DialogAbout* ui;
    int m_language = -1;
};

} // namespace aptui
