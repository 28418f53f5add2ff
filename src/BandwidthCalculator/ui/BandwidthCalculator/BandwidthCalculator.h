#pragma once

#include "Pantile/widgets/ToolMainWindow/ToolMainWindow.h"

class QHBoxLayout;

// The program's frameless main window.
class BandwidthCalculator : public aptui::ToolMainWindow
{
    Q_OBJECT
public:
    explicit BandwidthCalculator(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Gives the window its start size for the available screen area: 1200 x 750,
    // or the whole area at (0, 0) when it is less than 750 pixels in either direction.
    void applyStartSize(const QRect& available);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QHBoxLayout* m_contentLayout;
};
