#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include "Pantile/widgets/LayoutTools/LayoutTools.h"
#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "Pantile/widgets/WindowTitle/WindowTitle.h"

#include <QCloseEvent>
#include <QHBoxLayout>

namespace {
const QSize kMinimumSize(1024, 720);
const QSize kLargestSize(10000, 10000);
const QSize kStartSize(1200, 750);
constexpr int kSmallScreenLimit = 750;
} // namespace

BandwidthCalculator::BandwidthCalculator(QWidget* parent, Qt::WindowFlags flags)
    : aptui::ToolMainWindow(parent, flags)
    , m_contentLayout(new QHBoxLayout(getSetupUiWidget()))
{
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);

    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/BandwidthCalculator/Images/BandwidthCalculator/logo_nbc_36.png")));
    setAppTitle(tr("Bandwidth Calculator"));

    windowTitle()->sizeFactory()->setRestoreSize(kMinimumSize, kLargestSize);
    setMinimumSize(kMinimumSize);

    ShareTools::reloadStyle(getSetupUiWidget());

    setWindowFlags(Qt::FramelessWindowHint);
    aptui::MainWindow::setWindowAtrrib(false, false);
}

void BandwidthCalculator::applyStartSize(const QRect& available)
{
    if (available.height() < kSmallScreenLimit || available.width() < kSmallScreenLimit) {
        windowTitle()->sizeFactory()->setRestoreSize(available.size(), kLargestSize);
        setMinimumSize(available.size());
        resize(available.size());
        move(0, 0);
    } else {
        resize(kStartSize);
    }
}

void BandwidthCalculator::resizeEvent(QResizeEvent* event)
{
    aptui::ToolMainWindow::resizeEvent(event);
}

void BandwidthCalculator::closeEvent(QCloseEvent* event)
{
    enableCover();
    if (aptui::WarningDlg::CheckMessageInfo(tr("Exit"), tr("Exit the Bandwidth Calculator software?"), this) == 1)
        event->accept();
    else
        event->ignore();
    disableCover();
}
