#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QColor>
#include <QIcon>

namespace aptui {

enum class TitleBarIcon { Minimize, Maximize, Restore, Close, Menu };

// The glyphs of the title-bar buttons, drawn as thin strokes so that they need
// no picture files and stay sharp at any device pixel ratio.
PANTILE_EXPORT QIcon titleBarIcon(TitleBarIcon kind, const QColor& color = QColor(0x5a, 0x5a, 0x5a));

} // namespace aptui
