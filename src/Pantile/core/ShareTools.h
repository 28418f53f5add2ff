#pragma once

#include "Pantile/core/PantileCoreExport.h"

#include <QMetaObject>
#include <QString>

namespace ShareTools {

// Writes one line to Qt's debug output.
PANTILE_CORE_EXPORT void debugMessage(const QString& message);

// Reports a signal-slot connection that could not be made, as
// "connect failure! <file>:<line> in <function>", and gives whether it was made.
PANTILE_CORE_EXPORT bool checkConnection(const QMetaObject::Connection& connection, const char* file, int line,
                                         const char* function);

} // namespace ShareTools
