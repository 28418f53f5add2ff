/*
 * Prepares the program's look: fonts, a skin plug-in, the joined style sheet and a screen size
 * check. These free functions keep no state here; what lasts is Qt's font substitution table and
 * the plug-in library loadSkinPlugin leaves loaded. The families languageFontFamily returns are
 * also keys in installFontSubstitutes, so change both together.
 */
#include "Appearance.h"

#include "ISkinPlugin.h"
#include "Pantile/core/TargetPath.h"

#include <QDir>
#include <QFont>
#include <QPluginLoader>

namespace apt {

namespace {
// qt_metacast matches the interface id and returns the pointer already adjusted to that interface,
// so a static cast is enough. Null when the library yields no instance or its object lacks the
// interface.
ISkinPlugin* skinOf(QPluginLoader& loader)
{
    QObject* object = loader.instance();
    return object ? static_cast<ISkinPlugin*>(object->qt_metacast(ISkinPlugin_iid)) : nullptr;
}

bool carriesSkin(QPluginLoader& loader, const QString& skinName)
{
    ISkinPlugin* skin = skinOf(loader);
    return skin && skin->skinNames().contains(skinName, Qt::CaseSensitive);
}
} // namespace

QFont applicationFont(const QString& family)
{
    QFont font;
    font.setFamily(family);
    font.setPointSize(9);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"),
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                                QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Batang"), {QStringLiteral("Noto Serif CJK KR"), QStringLiteral("Noto Sans CJK KR")});
}

QString languageFontFamily(int language)
{
    switch (language) {
    case 9:
        return QString::fromUtf8("Batang");
    case 10:
        return QString::fromUtf8("Tahoma");
    default:
        return QString();
    }
}

QString loadSkinPlugin(const QString& skinName, const QString& folder)
{
    if (skinName.isNull())
        return QString();
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + file);
        QPluginLoader loader(path);
        // Qt keeps a plug-in mapped after unload() unless this hint is cleared;
        // a skin that is not chosen must take its pictures and style sheets with it.
        loader.setLoadHints(loader.loadHints() & ~QLibrary::PreventUnloadHint);
        if (loader.isLoaded()) {
            if (carriesSkin(loader, skinName))
                return path;
        } else if (loader.load()) {
            // Destroying the loader does not unload the library, so the chosen skin's resources
            // stay readable after the return.
            if (carriesSkin(loader, skinName))
                return path;
            loader.unload();
        }
    }
    return QString();
}

QString applicationStyleSheet(const QString& toolkitFolder, const QString& programFolder)
{
    QStringList toolkitSheets = QDir(toolkitFolder).entryList(QDir::Files);
    toolkitSheets.removeOne(QStringLiteral("MacSpecial.qss"));
    // At equal specificity the later rule wins, so the program's sheets must follow the toolkit's
    // to override them.
    QString sheet = aptui::File::ReadAll(toolkitSheets, toolkitFolder);
    sheet += aptui::File::ReadAll(QDir(programFolder).entryList(QDir::Files), programFolder);
    return sheet;
}

bool displayIsLargeEnough(const QVector<QRect>& screens)
{
    bool wideEnough = false;
    bool tallEnough = false;
    for (const QRect& screen : screens) {
        // right() is x + width - 1, hence the + 1. Different screens may meet the two limits:
        // 1280x720 and 800x1280, both at the origin, pass together.
        wideEnough = wideEnough || screen.right() + 1 >= 1024;
        tallEnough = tallEnough || screen.bottom() + 1 >= 768;
    }
    return wideEnough && tallEnough;
}

} // namespace apt
