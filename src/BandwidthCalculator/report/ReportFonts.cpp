#include "report/ReportFonts.h"

#include <QFontDatabase>

namespace {

const QString kChineseFace = QStringLiteral("WenQuanYi Micro Hei");
const QStringList kLatinFaces = {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};

QStringList installedOf(const QStringList& preferred)
{
    const QStringList installed = QFontDatabase().families();
    QStringList found;
    for (const QString& family : preferred) {
        if (installed.contains(family))
            found << family;
    }
    return found;
}

} // namespace

ReportFonts::ReportFonts()
    : m_families(installedOf(kLatinFaces).mid(0, 1) + installedOf({kChineseFace}))
{
}

QFont ReportFonts::font(qreal pointSize, bool bold) const
{
    QFont font;
    if (!m_families.isEmpty()) {
        font.setFamily(m_families.first());
        font.setFamilies(m_families);
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Ligatures would reach the text layer as single characters (ﬁ for fi),
    // which a search for the word does not find; no text here needs shaping.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
