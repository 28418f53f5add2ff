#pragma once

#include "Pantile/core/PantileCoreExport.h"

#include <QString>

namespace ShareTools {

// Writes one line to Qt's debug output.
PANTILE_CORE_EXPORT void debugMessage(const QString& message);

} // namespace ShareTools
