#pragma once

#include "Pantile/widgets/PantileExport.h"
#include "Pantile/widgets/StyledWidgets/StyledWidgets.h"

namespace aptui {

// Base of the toolkit's top-level windows.
class PANTILE_EXPORT MainWindow : public Widget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Switches the see-through background and the always-on-top behaviour.
    void setWindowAtrrib(bool translucent, bool stayOnTop);
};

} // namespace aptui
