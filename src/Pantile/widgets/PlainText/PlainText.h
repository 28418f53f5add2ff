#pragma once

#include "Pantile/widgets/PantileExport.h"

#include <QKeySequence>
#include <QString>

class QAbstractButton;

namespace ShareTools {

// The tool tip that shows the text exactly as written. Qt takes a tool tip that
// looks like markup for rich text, so such a text is escaped into a paragraph
// that keeps its blanks; any other text is its own tool tip.
PANTILE_EXPORT QString plainTextToolTip(const QString& text);

// A tool tip that names the shortcut of its command: "Undo (Ctrl+Z)".
PANTILE_EXPORT QString withShortcut(const QString& text, const QKeySequence& shortcut);

// An icon-only button says what it does in its tool tip and to screen readers.
PANTILE_EXPORT void nameIconButton(QAbstractButton* button, const QString& name);

} // namespace ShareTools
