/*
 * Installs the translators of one language in the application and owns them until the next load or
 * its destruction. A negative language means the configured one, so ConfigureManager must be
 * loaded before such a call. The number picks both the locale and the file names, which
 * translationFiles lists in FileSlot order.
 */
#include "LanaguageManager.h"

#include "ConfigureManager.h"
#include "Pantile/core/TargetPath.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

namespace apt {

namespace {
enum FileSlot { ProgramFile, QtFile, ToolkitFile, ShellFile };
}

LanaguageManager::~LanaguageManager()
{
    // A QTranslator removes itself from the application when deleted, so no separate removal is
    // needed.
    qDeleteAll(m_translators);
}

void LanaguageManager::load(const QString& prefix, int language)
{
    // The shell loads once; a repeated load replaces the translators rather than
    // stacking a second set on the first.
    qDeleteAll(m_translators);
    m_translators.clear();
    m_language = language >= 0 ? language : static_cast<int>(ConfigureManager::instance()->translator());
    if (m_language == 0)
        m_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    else if (m_language == 1)
        m_locale = QLocale(QLocale::Chinese, QLocale::China);

    const QString folder = aptui::GetTargetPath() + QStringLiteral("translations/");
    const QStringList files = translationFiles(m_language, prefix);
    for (int slot = ProgramFile; slot <= ShellFile; ++slot) {
        // Only the Qt slot is skipped when empty, so language 0 installs three translators and
        // language 1 four; an index into translators() is therefore no FileSlot.
        if (slot == QtFile && files.at(slot).isEmpty())
            continue;
        auto* translator = new QTranslator;
        translator->load(files.at(slot), folder);
        // Qt searches the latest installed translator first, so the slot order decides which file
        // wins for a text found in several.
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    }
}

int LanaguageManager::language() const
{
    return m_language;
}

QLocale LanaguageManager::locale() const
{
    return m_locale;
}

const QVector<QTranslator*>& LanaguageManager::translators() const
{
    return m_translators;
}

QStringList LanaguageManager::translationFiles(int language, const QString& prefix)
{
    switch (language) {
    case 0:
        return {prefix + QStringLiteral("_en.qm"), QString(), QStringLiteral("Pantile_en.qm"),
                QStringLiteral("Brindle_en.qm")};
    case 1:
        return {prefix + QStringLiteral("_zh.qm"), QStringLiteral("qt_zh_CN.qm"), QStringLiteral("Pantile_zh.qm"),
                QStringLiteral("Brindle_zh.qm")};
    default:
        return {QString(), QString(), QString(), QString()};
    }
}

} // namespace apt
