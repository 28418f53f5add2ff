#pragma once

#include <QWidgetAction>

class QPushButton;
class QWidget;

namespace Ui {
class ExportMenuAction;
}

// The panel of the section bar's export menu: one button per export kind,
// reported as an ExportType, and one for the site details the reports show.
// The panel opens with its first button focused; Up and Down move between the
// buttons, Enter or Space presses one and Esc closes the menu.
class ExportMenuAction : public QWidgetAction
{
    Q_OBJECT

public:
    enum ExportType {
        Screenshot = 0,
        PDF = 1,
        EXCEL = 2,
        CSV = 3
    };
    Q_ENUM(ExportType)

    explicit ExportMenuAction(QObject* parent = nullptr);
    ~ExportMenuAction() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void signalExport(ExportMenuAction::ExportType type);
    void signalSiteDetails();

private slots:
    void onExportRequest();

private:
    QList<QPushButton*> buttons() const;
    bool moveFocus(int step);

    Ui::ExportMenuAction* ui;
    QWidget* m_panel;
};
