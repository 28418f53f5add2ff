#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <initializer_list>

class QLayout;
class QWidget;

namespace ShareTools {

// Takes every item out of the layouts; the widgets stay alive with their parent.
PANTILE_EXPORT void clearLayout(QLayout* layout);
PANTILE_EXPORT void clearLayout(std::initializer_list<QLayout*> layouts);
// Applies the style sheet to the widget again, after a change of its object
// name or of a property that the style sheet selects on.
PANTILE_EXPORT void reloadStyle(QWidget* widget);

} // namespace ShareTools
