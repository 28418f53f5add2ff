#pragma once

#include "Pantile/core/PantileCoreExport.h"

#include <QLocale>
#include <QString>
#include <QStringList>

class QTextCodec;

namespace aptui {

// The program folder (where the executable lies), ending with a separator.
PANTILE_CORE_EXPORT QString GetTargetPath();
// The full path of a file or folder in the program folder.
PANTILE_CORE_EXPORT QString GetTargetPathFile(const QString& name);
// Points GetTargetPath at another folder; an empty folder restores the program
// folder. Tools and tests use it to run the program's code on other data.
PANTILE_CORE_EXPORT void SetTargetPath(const QString& folder);

namespace File {
// The texts of the named files in the folder, joined in list order. A file that
// cannot be read adds nothing.
PANTILE_CORE_EXPORT QString ReadAll(const QStringList& names, const QString& folder);
} // namespace File

// The codec that text streams use by default.
PANTILE_CORE_EXPORT void InitGuiTextCodec(QTextCodec* codec);
// The locale that number and date formatting use by default.
PANTILE_CORE_EXPORT void InitGuiLocale(const QLocale& locale);

} // namespace aptui
