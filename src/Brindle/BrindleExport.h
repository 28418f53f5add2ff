/*
 * BRINDLE_EXPORT exports symbols where BRINDLE_LIBRARY is defined and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(BRINDLE_LIBRARY)
#define BRINDLE_EXPORT Q_DECL_EXPORT
#else
#define BRINDLE_EXPORT Q_DECL_IMPORT
#endif
