#pragma once

#include <QFont>
#include <QStringList>

// The faces of a PDF report, by size and weight.
//
// Qt writes a PDF's text layer by mapping the glyphs back to characters. The
// Noto CJK faces share glyphs between characters, so that their text would
// come out without its digits and with 用, 户 and 手 read as look-alike Kangxi
// radicals. Latin text is therefore set in Noto Sans (or DejaVu Sans), and
// every character that face lacks (Chinese text, full-width punctuation) in
// WenQuanYi Micro Hei, whatever the language of the report.
class ReportFonts
{
public:
    ReportFonts();

    QFont font(qreal pointSize, bool bold = false) const;

private:
    QStringList m_families;
};
