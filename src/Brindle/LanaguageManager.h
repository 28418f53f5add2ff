#pragma once

#include "Pantile/core/UiSingleton.h"

#include <QLocale>
#include <QString>
#include <QVector>

class QTranslator;

namespace apt {

// Installs the translators of the language that the setup file selects and
// keeps the locale that goes with it.
class LanaguageManager : public aptui::UiSingleton<LanaguageManager>
{
public:
    ~LanaguageManager() override;

    // prefix: the program's translation file prefix (its key without blanks).
    // A language number of 0 or more stands in for the setup file's.
    void load(const QString& prefix, int language = -1);
    int language() const;
    QLocale locale() const;
    const QVector<QTranslator*>& translators() const;

    // The file names for a language: program, Qt, toolkit and shell, in the order
    // they are installed; empty names are skipped for Qt and loaded as empty
    // translators for the others.
    static QStringList translationFiles(int language, const QString& prefix);

private:
    friend class aptui::UiSingleton<LanaguageManager>;
    LanaguageManager() = default;

    QLocale m_locale;
    QVector<QTranslator*> m_translators;
    int m_language = 0;
};

} // namespace apt
