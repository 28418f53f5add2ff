/*
 * Exports the marked symbols while PANTILE_LIBRARY is defined, otherwise imports them.
 */
#pragma once

#include <QtGlobal>

#if defined(PANTILE_LIBRARY)
#define PANTILE_EXPORT Q_DECL_EXPORT
#else
#define PANTILE_EXPORT Q_DECL_IMPORT
#endif
