/*
 * Exports the marked symbols when PANTILE_CORE_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(PANTILE_CORE_LIBRARY)
#define PANTILE_CORE_EXPORT Q_DECL_EXPORT
#else
#define PANTILE_CORE_EXPORT Q_DECL_IMPORT
#endif
