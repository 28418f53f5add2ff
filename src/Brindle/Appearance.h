#pragma once

#include <QRect>
#include <QString>
#include <QVector>

class QFont;

namespace apt {

// The application font of the given family: 9 points, antialiased sans serif.
QFont applicationFont(const QString& family);

// Families that stand in for the application's fonts where a system lacks them
// (they come with Windows), so that texts keep about the widths they were laid
// out for.
void installFontSubstitutes();

// The family of the application font for a language number, applied after the
// skin and style: Batang for 9, Tahoma for 10, none (keep the base font) otherwise.
QString languageFontFamily(int language);

// Searches the folder's files, in name order ignoring case, for a skin plug-in
// that names the skin, and keeps the first one found loaded. Gives its file path,
// or an empty string when none names it.
QString loadSkinPlugin(const QString& skinName, const QString& folder);

// The application style sheet: the toolkit's sheets but "MacSpecial.qss",
// followed by every sheet of the program's folder.
QString applicationStyleSheet(const QString& toolkitFolder, const QString& programFolder);

// True when some screen reaches 1024 pixels wide and some screen 768 pixels high.
bool displayIsLargeEnough(const QVector<QRect>& screens);

} // namespace apt
