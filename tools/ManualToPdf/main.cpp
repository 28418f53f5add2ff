// Renders a user manual written in Markdown to an A4 PDF:
//   ManualToPdf [--pictures <folder>] <manual.md> <output.pdf>
// The first level-1 heading is the manual's title: it names the PDF and heads every
// page after the first. A paragraph that reads [TOC] becomes a table of contents of
// the level-2 headings with their page numbers; a thematic break (---) starts a new
// page. Every page carries its number, and the chapters are the PDF's bookmarks.
// A paragraph that holds only a picture,
// ![caption](name.png), shows the picture centred with its caption below it; the
// name is looked up in the pictures folder (by default the manual's own folder),
// and a picture that cannot be read stops the rendering.
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QMap>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kContentsMarker = QStringLiteral("[TOC]");
constexpr int kResolution = 1200;
constexpr qreal kMarginMm = 18.0;
// Room kept free above and below the text of each page for the running title and
// the page number, and the height of the line those two are written on.
constexpr qreal kHeaderPt = 24.0;
constexpr qreal kFooterPt = 24.0;
constexpr qreal kMarginLinePt = 14.0;
// A heading needs about this much room below it on its page, or it moves to the next.
constexpr qreal kKeepWithNextPt = 60.0;
const QColor kHeadingColour(0x1f, 0x3a, 0x5f);
const QColor kRuleColour(0x9a, 0xa5, 0xb1);
const QColor kTableHeadColour(0xe6, 0xeb, 0xf1);
const QColor kQuoteColour(0xf1, 0xf4, 0xf8);
const QColor kCodeColour(0xf4, 0xf4, 0xf4);
const QColor kMarginTextColour(0x70, 0x78, 0x80);
const QColor kPictureFrameColour(0xc8, 0xcf, 0xd6);
// Screen pixels of a picture are printed at this size, the same for every
// picture, so that the dialogs appear in proportion to the main window; a
// picture wider than the text or higher than the cap shrinks to fit.
constexpr qreal kPictureMmPerPixel = 0.17;
constexpr qreal kPictureMaxHeightMm = 120.0;
// Marks the paragraph written below a picture with the picture's caption.
constexpr int kCaptionProperty = QTextFormat::UserProperty + 1;

// Page geometry and painting are in device pixels.
qreal px(qreal points)
{
    return points * kResolution / 72.0;
}

// The text layout scales the lengths of block and frame formats (margins, borders,
// paddings, indents) from 96 dpi to the paint device itself.
qreal len(qreal points)
{
    return points * 96.0 / 72.0;
}

// The installed families of each role, in order of preference: every role holds
// a face with CJK glyphs, and a machine without the preferred fonts still renders.
// Qt writes the text layer of a PDF from the glyphs back to characters. The Noto
// CJK faces share glyphs between characters, so that their text would come out
// without its digits and with 用 read as the look-alike Kangxi radical ⽤: Latin
// text is set in Noto Serif and Noto Sans, Chinese text in WenQuanYi Micro Hei.
struct Fonts
{
    QStringList serif;
    QStringList sans;
    QStringList mono;
};

QStringList installedOf(const QStringList& preferred)
{
    const QStringList installed = QFontDatabase().families();
    QStringList found;
    for (const QString& family : preferred) {
        if (installed.contains(family))
            found << family;
    }
    if (found.isEmpty())
        qWarning("none of %s is installed; using the default font", qPrintable(preferred.join(", ")));
    return found;
}

// Chinese text keeps its full-width punctuation, so the Chinese face comes first
// in a Chinese manual.
Fonts chooseFonts(bool chinese)
{
    Fonts fonts;
    fonts.mono = installedOf({ "DejaVu Sans Mono", "WenQuanYi Micro Hei Mono" });
    if (chinese) {
        fonts.serif = installedOf({ "WenQuanYi Micro Hei", "Noto Serif" });
        fonts.sans = installedOf({ "WenQuanYi Micro Hei", "Noto Sans" });
        return fonts;
    }
    fonts.serif = installedOf({ "Noto Serif", "DejaVu Serif", "WenQuanYi Micro Hei" });
    fonts.sans = installedOf({ "Noto Sans", "DejaVu Sans", "WenQuanYi Micro Hei" });
    return fonts;
}

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

bool writtenInChinese(const QString& markdown)
{
    return std::any_of(markdown.cbegin(), markdown.cend(), isHan);
}

// Ligatures would reach the text layer as single characters (ﬁ for fi), which
// a search for the word does not find; Latin text needs no other shaping.
constexpr QFont::StyleStrategy kFaceStrategy = QFont::PreferNoShaping;

void setFace(QTextCharFormat& format, const QStringList& families)
{
    format.setFontStyleStrategy(kFaceStrategy);
    if (families.isEmpty())
        return;
    format.setFontFamily(families.first());
    format.setFontFamilies(families);
}

std::optional<QString> readManual(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

bool isCodeBlock(const QTextBlock& block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

bool isQuote(const QTextBlock& block)
{
    return block.blockFormat().intProperty(QTextFormat::BlockQuoteLevel) > 0;
}

QTextTable* tableOf(const QTextBlock& block)
{
    return QTextCursor(block).currentTable();
}

bool isTableHeadRow(const QTextBlock& block)
{
    QTextTable* table = tableOf(block);
    return table && table->cellAt(block.position()).row() == 0;
}

// A picture paragraph holds nothing but the picture.
bool isPicture(const QTextBlock& block)
{
    return block.text() == QString(QChar::ObjectReplacementCharacter)
        && block.begin().fragment().charFormat().isImageFormat();
}

bool isCaption(const QTextBlock& block)
{
    return block.blockFormat().hasProperty(kCaptionProperty);
}

qreal headingPointSize(int level)
{
    switch (level) {
    case 1: return 24.0;
    case 2: return 16.0;
    case 3: return 12.5;
    default: return 11.0;
    }
}

QTextCharFormat characterStyle(QTextCharFormat format, const QTextBlock& block, const Fonts& fonts)
{
    format.clearProperty(QTextFormat::FontSizeAdjustment);
    const int level = block.blockFormat().headingLevel();
    if (isCaption(block)) {
        setFace(format, fonts.sans);
        format.setFontPointSize(8.5);
        format.setForeground(kMarginTextColour);
    } else if (level > 0) {
        setFace(format, fonts.sans);
        format.setFontPointSize(headingPointSize(level));
        format.setFontWeight(QFont::Bold);
        format.setForeground(kHeadingColour);
    } else if (format.fontFixedPitch() || isCodeBlock(block)) {
        setFace(format, fonts.mono);
        format.setFontPointSize(tableOf(block) ? 8.0 : 9.0);
    } else if (tableOf(block)) {
        setFace(format, fonts.sans);
        format.setFontPointSize(8.5);
        if (isTableHeadRow(block))
            format.setFontWeight(QFont::Bold);
    } else {
        setFace(format, fonts.serif);
        format.setFontPointSize(10.0);
    }
    return format;
}

void styleCharacters(QTextDocument& document, const QTextBlock& block, const Fonts& fonts)
{
    QTextCursor cursor(&document);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(characterStyle(fragment.charFormat(), block, fonts));
    }
}

QTextBlockFormat headingLayout(QTextBlockFormat format, int level)
{
    const qreal above[] = { 0.0, 0.0, 16.0, 11.0, 8.0 };
    const qreal below[] = { 0.0, 10.0, 8.0, 5.0, 4.0 };
    const int index = qMin(level, 4);
    format.setTopMargin(len(above[index]));
    format.setBottomMargin(len(below[index]));
    format.setAlignment(Qt::AlignLeft);
    if (level == 2)
        format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    return format;
}

bool isInsideList(const QTextBlock& block)
{
    return block.textList() && block.next().textList() == block.textList();
}

// Justified lines are stretched at the blanks only; in Chinese text, which has
// few blanks, that opens wide gaps around the embedded Latin words.
bool holdsHanCharacters(const QTextBlock& block)
{
    const QString text = block.text();
    return std::any_of(text.cbegin(), text.cend(), isHan);
}

// The importer leaves empty paragraphs around tables and code; at full line height
// they would open gaps far wider than the spacing of the text.
bool isSpacer(const QTextBlock& block)
{
    return block.text().isEmpty() && !block.textList() && !tableOf(block);
}

QTextBlockFormat spacerLayout(QTextBlockFormat format)
{
    format.setTopMargin(0);
    format.setBottomMargin(0);
    format.setLineHeight(len(2), QTextBlockFormat::FixedHeight);
    return format;
}

// The gap below a table is the top margin of the text after it, not the table's own
// bottom margin: a margin that reaches onto the next page makes Qt repeat the
// table's head row there, over the text that follows.
bool followsTable(const QTextBlock& block)
{
    QTextBlock previous = block.previous();
    while (previous.isValid() && isSpacer(previous))
        previous = previous.previous();
    return previous.isValid() && tableOf(previous) && !tableOf(block);
}

QTextBlockFormat pictureLayout(QTextBlockFormat format)
{
    format.setAlignment(Qt::AlignHCenter);
    format.setTopMargin(len(4));
    format.setBottomMargin(len(3));
    return format;
}

QTextBlockFormat captionLayout(QTextBlockFormat format)
{
    format.setAlignment(Qt::AlignHCenter);
    format.setTopMargin(0);
    format.setBottomMargin(len(10));
    return format;
}

QTextBlockFormat blockLayout(const QTextBlock& block)
{
    QTextBlockFormat format = block.blockFormat();
    if (format.headingLevel() > 0)
        return headingLayout(format, format.headingLevel());
    if (isPicture(block))
        return pictureLayout(format);
    if (isCaption(block))
        return captionLayout(format);
    if (isCodeBlock(block)) {
        format.setTopMargin(0);
        format.setBottomMargin(0);
        return format;
    }
    if (isSpacer(block))
        return spacerLayout(format);
    if (tableOf(block)) {
        format.setTopMargin(0);
        format.setBottomMargin(0);
        format.setLineHeight(len(1), QTextBlockFormat::LineDistanceHeight);
        return format;
    }
    format.setLineHeight(len(2.5), QTextBlockFormat::LineDistanceHeight);
    format.setTopMargin(followsTable(block) ? len(8) : 0);
    format.setBottomMargin(len(isInsideList(block) ? 2.5 : 6.0));
    if (isQuote(block)) {
        format.setLeftMargin(len(12));
        format.setRightMargin(len(6));
        format.setBackground(kQuoteColour);
    } else if (!block.textList() && format.alignment() == Qt::AlignLeft && !holdsHanCharacters(block)) {
        format.setAlignment(Qt::AlignJustify);
    }
    return format;
}

// Rules between the rows only, and a shaded head row that repeats on every page.
void styleCell(QTextTableCell cell)
{
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    format.setBottomBorder(len(0.5));
    format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBottomBorderBrush(kRuleColour);
    if (cell.row() == 0) {
        format.setBackground(kTableHeadColour);
        format.setTopBorder(len(0.8));
        format.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setTopBorderBrush(kRuleColour);
    }
    cell.setFormat(format);
}

// The importer aligns the body cells of a column as the Markdown asks, but not its
// head cell; numbers aligned right need their heading aligned right too.
void alignHeadRow(QTextTable* table)
{
    if (table->rows() < 2)
        return;
    for (int column = 0; column < table->columns(); ++column) {
        const Qt::Alignment alignment = table->cellAt(1, column).firstCursorPosition().blockFormat().alignment();
        QTextCursor cursor = table->cellAt(0, column).firstCursorPosition();
        QTextBlockFormat format = cursor.blockFormat();
        format.setAlignment(alignment);
        cursor.setBlockFormat(format);
    }
}

void styleTable(QTextTable* table)
{
    alignHeadRow(table);
    QTextTableFormat format = table->format();
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(len(2.5));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setHeaderRowCount(1);
    format.setTopMargin(len(2));
    format.setBottomMargin(0);
    table->setFormat(format);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column)
            styleCell(table->cellAt(row, column));
    }
}

// After a code block the importer opens the table's first cell with an empty
// paragraph, which pushes that cell's text a line down.
void dropLeadingEmptyParagraphs(QTextTable* table)
{
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor cursor = cell.firstCursorPosition();
            if (cursor.block().text().isEmpty() && cursor.block().next().position() < cell.lastPosition())
                cursor.deleteChar();
        }
    }
}

void styleTables(QTextFrame* frame)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            dropLeadingEmptyParagraphs(table);
            styleTable(table);
        }
        styleTables(child);
    }
}

QTextCharFormat spacerCharacters()
{
    QTextCharFormat format;
    format.setFontPointSize(2);
    return format;
}

QFont bodyFont(const Fonts& fonts)
{
    QFont font(fonts.serif.value(0));
    font.setFamilies(fonts.serif);
    font.setStyleStrategy(kFaceStrategy);
    font.setPointSizeF(10.0);
    return font;
}

// A code block arrives as one paragraph per line; it goes into a shaded frame, so
// that the shading has room around the text and breaks cleanly across pages.
struct CodeBlock
{
    int start = 0;
    int end = 0;
    QStringList lines;
};

QVector<CodeBlock> codeBlocks(const QTextDocument& document)
{
    QVector<CodeBlock> blocks;
    bool inside = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!isCodeBlock(block)) {
            inside = false;
            continue;
        }
        if (!inside)
            blocks.append(CodeBlock { block.position(), 0, {} });
        inside = true;
        blocks.last().end = block.position() + block.length() - 1;
        blocks.last().lines << block.text();
    }
    return blocks;
}

QTextFrameFormat codeFrameFormat()
{
    QTextFrameFormat format;
    format.setBackground(kCodeColour);
    format.setPadding(len(5));
    format.setTopMargin(len(2));
    format.setBottomMargin(len(6));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return format;
}

QTextBlockFormat codeLineFormat()
{
    QTextBlockFormat format;
    format.setProperty(QTextFormat::BlockCodeFence, QStringLiteral("`"));
    format.setNonBreakableLines(true);
    return format;
}

void boxCodeBlock(QTextDocument& document, CodeBlock code)
{
    while (!code.lines.isEmpty() && code.lines.last().isEmpty())
        code.lines.removeLast();
    QTextCursor cursor(&document);
    cursor.setPosition(code.start);
    cursor.setPosition(code.end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertFrame(codeFrameFormat());
    QTextCharFormat characters;
    characters.setFontFixedPitch(true);
    cursor.setBlockFormat(codeLineFormat());
    for (int index = 0; index < code.lines.size(); ++index) {
        if (index > 0)
            cursor.insertBlock(codeLineFormat(), characters);
        cursor.insertText(code.lines.at(index), characters);
    }
}

void boxCodeBlocks(QTextDocument& document)
{
    const QVector<CodeBlock> blocks = codeBlocks(document);
    for (auto it = blocks.crbegin(); it != blocks.crend(); ++it)
        boxCodeBlock(document, *it);
}

// On paper a thematic break (---) starts a new page instead of drawing a line.
bool isThematicBreak(const QTextBlock& block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
        && block.blockFormat().headingLevel() == 0;
}

void turnThematicBreaksIntoPageBreaks(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!isThematicBreak(block))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
        QTextCursor(block).setBlockFormat(format);
    }
}

qreal lenOfMillimetres(qreal mm)
{
    return len(mm * 72.0 / 25.4);
}

QSizeF printedSizeMm(const QSize& pixels)
{
    const qreal textWidth = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() - 2 * kMarginMm;
    const QSizeF natural = QSizeF(pixels) * kPictureMmPerPixel;
    const qreal shrink = std::min({ 1.0, textWidth / natural.width(), kPictureMaxHeightMm / natural.height() });
    return natural * shrink;
}

// Screenshots of light windows would fade into the white page without an edge;
// transparent parts show the page.
QImage framed(const QImage& picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    painter.setPen(kPictureFrameColour);
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

struct PictureUse
{
    int position = 0;
    int length = 0;
    QTextImageFormat format;
};

QVector<PictureUse> pictureUses(const QTextDocument& document)
{
    QVector<PictureUse> uses;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                uses.append({ fragment.position(), fragment.length(), fragment.charFormat().toImageFormat() });
        }
    }
    return uses;
}

// Hands the document every picture it names, at its printed size; returns the
// name of the first picture that cannot be read, or an empty text.
QString placePictures(QTextDocument& document, const QDir& folder)
{
    for (PictureUse use : pictureUses(document)) {
        const QString name = use.format.name();
        const QImage picture(folder.filePath(name));
        if (picture.isNull())
            return name;
        document.addResource(QTextDocument::ImageResource, QUrl(name), framed(picture));
        const QSizeF size = printedSizeMm(picture.size());
        use.format.setWidth(lenOfMillimetres(size.width()));
        use.format.setHeight(lenOfMillimetres(size.height()));
        QTextCursor cursor(&document);
        cursor.setPosition(use.position);
        cursor.setPosition(use.position + use.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(use.format);
    }
    return QString();
}

// The importer keeps a picture's text, its caption, only as a property.
void addCaptions(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!isPicture(block))
            continue;
        const QString caption = block.begin().fragment().charFormat().stringProperty(QTextFormat::ImageAltText);
        if (caption.isEmpty())
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat format;
        format.setProperty(kCaptionProperty, true);
        cursor.insertBlock(format, QTextCharFormat());
        cursor.insertText(caption, QTextCharFormat());
        block = cursor.block();
    }
}

void applyHouseStyle(QTextDocument& document, const Fonts& fonts)
{
    turnThematicBreaksIntoPageBreaks(document);
    boxCodeBlocks(document);
    addCaptions(document);
    document.setDefaultFont(bodyFont(fonts));
    document.setIndentWidth(len(16));
    document.setDocumentMargin(0);
    styleTables(document.rootFrame());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        cursor.setBlockFormat(blockLayout(block));
        cursor.setBlockCharFormat(isSpacer(block) ? spacerCharacters() : characterStyle(block.charFormat(), block, fonts));
        styleCharacters(document, block, fonts);
    }
}

QString documentTitle(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1)
            return block.text();
    }
    return QString();
}

QTextBlock findMarker(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed() == kContentsMarker)
            return block;
    }
    return QTextBlock();
}

QVector<QTextBlock> chapterHeadings(const QTextDocument& document, int after)
{
    QVector<QTextBlock> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.position() > after && block.blockFormat().headingLevel() == 2)
            headings << block;
    }
    return headings;
}

// The table of contents: one row per chapter, the page number in the right column.
struct Contents
{
    QTextTable* table = nullptr;
    QVector<QTextBlock> chapters;
};

QTextTableFormat contentsTableFormat()
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(len(2.5));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({ QTextLength(QTextLength::PercentageLength, 90),
                                       QTextLength(QTextLength::PercentageLength, 10) });
    format.setBottomMargin(len(10));
    return format;
}

void writeContentsCell(QTextTable* table, int row, int column, const QString& text, const Fonts& fonts)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    QTextBlockFormat blockFormat;
    blockFormat.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    cursor.setBlockFormat(blockFormat);
    QTextCharFormat charFormat;
    setFace(charFormat, fonts.sans);
    charFormat.setFontPointSize(11);
    cursor.insertText(text, charFormat);
}

Contents insertContents(QTextDocument& document, const Fonts& fonts)
{
    Contents contents;
    const QTextBlock marker = findMarker(document);
    if (!marker.isValid())
        return contents;
    QTextCursor cursor(marker);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    contents.chapters = chapterHeadings(document, cursor.position());
    if (contents.chapters.isEmpty())
        return contents;
    contents.table = cursor.insertTable(contents.chapters.size(), 2, contentsTableFormat());
    for (int row = 0; row < contents.chapters.size(); ++row)
        writeContentsCell(contents.table, row, 0, contents.chapters.at(row).text(), fonts);
    return contents;
}

qreal pageHeight(const QTextDocument& document)
{
    return document.pageSize().height();
}

int pageOf(const QTextDocument& document, const QTextBlock& block)
{
    const QRectF bounds = document.documentLayout()->blockBoundingRect(block);
    return int(std::floor(bounds.top() / pageHeight(document))) + 1;
}

// The incremental layout after a format change can leave tables further down at
// their old places, overlapping the text; a full layout puts everything right.
void relayOutAll(QTextDocument& document)
{
    document.markContentsDirty(0, document.characterCount());
    document.documentLayout()->documentSize();
}

bool isHeading(const QTextBlock& block)
{
    return block.blockFormat().headingLevel() > 0;
}

// A block moving to the next page takes the headings directly above it along, so
// that a chapter heading stays with its first section heading.
QTextBlock withHeadingsAbove(QTextBlock block)
{
    QTextBlock previous = block.previous();
    while (previous.isValid() && isSpacer(previous))
        previous = previous.previous();
    return previous.isValid() && isHeading(previous) ? withHeadingsAbove(previous) : block;
}

bool standsAtFootOfPage(const QTextDocument& document, const QTextBlock& heading)
{
    const qreal height = pageHeight(document);
    const QRectF bounds = document.documentLayout()->blockBoundingRect(heading);
    const qreal roomBelow = height - std::fmod(bounds.bottom(), height);
    return roomBelow < px(kKeepWithNextPt) && std::fmod(bounds.top(), height) > px(1);
}

void breakBefore(QTextDocument& document, const QTextBlock& block)
{
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
    relayOutAll(document);
}

// A line that does not fit at the foot of a page moves to the next one, while its
// block still begins where the line would have stood: the pages of a picture
// and its caption are those of their lines.
int pageOfFirstLine(const QTextDocument& document, const QTextBlock& block)
{
    const qreal top = document.documentLayout()->blockBoundingRect(block).top() + block.layout()->lineAt(0).y();
    return int(std::floor(top / pageHeight(document))) + 1;
}

// A picture that the layout pushed to the next page still begins on the page
// before, where it would be painted once more, outside the clip.
bool pictureMisplaced(const QTextDocument& document, const QTextBlock& picture)
{
    if (!isPicture(picture))
        return false;
    const int page = pageOfFirstLine(document, picture);
    if (page != pageOf(document, picture))
        return true;
    const QTextBlock caption = picture.next();
    return caption.isValid() && isCaption(caption) && pageOfFirstLine(document, caption) != page;
}

// Qt's layout has no keep-with-next, so a heading that would stand at the foot of a
// page is moved to the next page, and so is a picture that does not fit there with
// its caption; done in document order, as each move shifts the rest.
void keepHeadingsWithText(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (isHeading(block) && standsAtFootOfPage(document, block))
            breakBefore(document, withHeadingsAbove(block));
        else if (pictureMisplaced(document, block))
            breakBefore(document, withHeadingsAbove(block));
    }
}

// The page a heading is printed on is that of its line, which the layout may
// have moved below the place its block begins.
void fillContentsPages(QTextDocument& document, const Contents& contents, const Fonts& fonts)
{
    for (int row = 0; row < contents.chapters.size(); ++row)
        writeContentsCell(contents.table, row, 1, QString::number(pageOfFirstLine(document, contents.chapters.at(row))),
                          fonts);
}

QFont marginFont(const Fonts& fonts)
{
    QFont font(fonts.sans.value(0));
    font.setFamilies(fonts.sans);
    font.setStyleStrategy(kFaceStrategy);
    font.setPointSizeF(8.5);
    return font;
}

void drawPageFrame(QPainter& painter, const QRectF& page, int number, int count, const QString& title, const Fonts& fonts)
{
    painter.save();
    painter.setFont(marginFont(fonts));
    painter.setPen(kMarginTextColour);
    const QRectF footer(page.left(), page.bottom() - px(kMarginLinePt), page.width(), px(kMarginLinePt));
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(number).arg(count));
    if (number > 1) {
        const QRectF header(page.left(), page.top(), page.width(), px(kMarginLinePt));
        painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, title);
        painter.setPen(QPen(kRuleColour, px(0.5)));
        painter.drawLine(QPointF(page.left(), header.bottom() + px(3)), QPointF(page.right(), header.bottom() + px(3)));
    }
    painter.restore();
}

// Qt draws every line of a block whose area touches the page, also the lines
// the clip hides, and the PDF's text layer keeps them all: a block that runs
// across the edge of a page would stand in the text layer of both pages. Each
// such block is split at the edge into two blocks that read as one: the line
// the layout moved to the next page begins the second.
int firstLineOnAnotherPage(const QTextDocument& document, const QTextBlock& block)
{
    const qreal height = pageHeight(document);
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    for (int index = 1; index < layout->lineCount(); ++index) {
        const int pageBefore = int(std::floor((top + layout->lineAt(index - 1).y()) / height));
        if (int(std::floor((top + layout->lineAt(index).y()) / height)) != pageBefore)
            return index;
    }
    return -1;
}

void splitBefore(QTextDocument& document, const QTextBlock& block, int line)
{
    QTextBlockFormat first = block.blockFormat();
    QTextBlockFormat second = first;
    first.setBottomMargin(0);
    second.setTopMargin(0);
    second.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    // A list item goes on without a second bullet, indented as its text.
    if (block.textList()) {
        second.setObjectIndex(-1);
        second.setLeftMargin(first.leftMargin() + block.layout()->lineAt(0).x());
    }
    QTextCursor cursor(&document);
    cursor.setPosition(block.position() + block.layout()->lineAt(line).textStart());
    if (document.characterAt(cursor.position() - 1) == QChar::LineSeparator)
        cursor.deletePreviousChar();
    const QTextCharFormat characters = cursor.charFormat();
    QTextCursor(block).setBlockFormat(first);
    cursor.insertBlock(second, characters);
    relayOutAll(document);
}

void splitBlocksAtPageEdges(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int line = firstLineOnAnotherPage(document, block);
        if (line > 0)
            splitBefore(document, block, line);
    }
}

// A block that begins or ends exactly at the edge of a page touches the page
// beside it too: a clip a hair inside the page keeps it to its own page.
void drawBody(QPainter& painter, QTextDocument& document, int pageIndex, qreal top)
{
    const qreal height = pageHeight(document);
    constexpr qreal kHair = 0.5;
    painter.save();
    painter.translate(0, top - pageIndex * height);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, pageIndex * height + kHair, document.pageSize().width(), height - 2 * kHair);
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

bool render(QTextDocument& document, QPdfWriter& writer, const QString& title, const Fonts& fonts)
{
    const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kResolution).size());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const int count = document.pageCount();
    for (int index = 0; index < count; ++index) {
        if (index > 0)
            writer.newPage();
        drawBody(painter, document, index, px(kHeaderPt));
        drawPageFrame(painter, page, index + 1, count, title, fonts);
    }
    return painter.end();
}

// A bookmark of the PDF's outline: a chapter, its page (from 0) and the
// height of its heading on that page, in points from the top of the sheet.
struct Bookmark
{
    QString title;
    int page = 0;
    qreal fromTopPt = 0;
};

QVector<Bookmark> chapterBookmarks(const QTextDocument& document, const Contents& contents)
{
    const qreal height = pageHeight(document);
    const qreal sheetTopPt = kMarginMm * 72.0 / 25.4 + kHeaderPt;
    QVector<Bookmark> bookmarks;
    for (const QTextBlock& chapter : contents.chapters) {
        const qreal top = document.documentLayout()->blockBoundingRect(chapter).top() + chapter.layout()->lineAt(0).y();
        const int page = int(std::floor(top / height));
        bookmarks.append({ chapter.text(), page, sheetTopPt + (top - page * height) * 72.0 / kResolution });
    }
    return bookmarks;
}

QByteArray pdfTextString(const QString& text)
{
    QByteArray utf16 = "FEFF";
    for (const QChar c : text)
        utf16 += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return "<" + utf16 + ">";
}

// The value after a key in a PDF dictionary, such as "/Root 2 0 R" (2).
int objectNumberAfter(const QByteArray& dictionary, const QByteArray& key)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(QString::fromLatin1(key)) + QStringLiteral("\\s+(\\d+)"))
            .match(QString::fromLatin1(dictionary));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QByteArray objectBody(const QByteArray& pdf, int number)
{
    const QByteArray start = "\n" + QByteArray::number(number) + " 0 obj\n";
    const int from = pdf.lastIndexOf(start);
    const int to = pdf.indexOf("endobj", from);
    return from < 0 || to < 0 ? QByteArray() : pdf.mid(from + start.size(), to - from - start.size());
}

// Qt's PDF writer writes no outline. The chapters are added as bookmarks in an
// update appended to the finished file, as PDF allows: every object stays as
// written, and a catalog that names the outline takes the old one's number.
bool addOutline(const QString& path, const QVector<Bookmark>& bookmarks)
{
    QFile file(path);
    if (bookmarks.isEmpty() || !file.open(QIODevice::ReadWrite))
        return bookmarks.isEmpty();
    const QByteArray pdf = file.readAll();
    const QByteArray trailer = pdf.mid(pdf.lastIndexOf("trailer"));
    const int size = objectNumberAfter(trailer, "/Size");
    const int root = objectNumberAfter(trailer, "/Root");
    const int info = objectNumberAfter(trailer, "/Info");
    const int previousXref = objectNumberAfter(trailer, "startxref");
    QByteArray catalog = objectBody(pdf, root);
    const QByteArray pages = objectBody(pdf, objectNumberAfter(catalog, "/Pages"));
    QVector<int> pageObjects;
    QRegularExpressionMatchIterator kid = QRegularExpression(QStringLiteral("(\\d+) 0 R"))
                                              .globalMatch(QString::fromLatin1(pages.mid(pages.indexOf("/Kids"))));
    while (kid.hasNext())
        pageObjects.append(kid.next().captured(1).toInt());
    if (size < 0 || root < 0 || previousXref < 0 || catalog.isEmpty() || pageObjects.isEmpty())
        return false;

    const int outline = size;
    const int count = bookmarks.size();
    QMap<int, QByteArray> objects;
    objects.insert(outline, QStringLiteral("<<\n/Type /Outlines\n/First %1 0 R\n/Last %2 0 R\n/Count %3\n>>")
                                .arg(outline + 1).arg(outline + count).arg(count).toLatin1());
    const qreal sheetHeightPt = QPageSize(QPageSize::A4).size(QPageSize::Point).height();
    for (int index = 0; index < count; ++index) {
        const Bookmark& mark = bookmarks.at(index);
        QByteArray item = "<<\n/Title " + pdfTextString(mark.title) + "\n/Parent " + QByteArray::number(outline) + " 0 R\n";
        if (index > 0)
            item += "/Prev " + QByteArray::number(outline + index) + " 0 R\n";
        if (index + 1 < count)
            item += "/Next " + QByteArray::number(outline + index + 2) + " 0 R\n";
        item += "/Dest [" + QByteArray::number(pageObjects.value(mark.page, pageObjects.constLast())) + " 0 R /XYZ 0 "
                + QByteArray::number(sheetHeightPt - mark.fromTopPt, 'f', 1) + " null]\n>>";
        objects.insert(outline + 1 + index, item);
    }
    catalog.replace(catalog.lastIndexOf(">>"), 2, "/Outlines " + QByteArray::number(outline) + " 0 R\n/PageMode /UseOutlines\n>>");
    objects.insert(root, catalog.trimmed());

    QByteArray update;
    QMap<int, qint64> offsets;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        offsets.insert(object.key(), pdf.size() + update.size());
        update += QByteArray::number(object.key()) + " 0 obj\n" + object.value() + "\nendobj\n";
    }
    const qint64 xref = pdf.size() + update.size();
    update += "xref\n" + QByteArray::number(root) + " 1\n"
              + QByteArray::number(offsets.value(root)).rightJustified(10, '0') + " 00000 n \n"
              + QByteArray::number(outline) + " " + QByteArray::number(count + 1) + "\n";
    for (int number = outline; number <= outline + count; ++number)
        update += QByteArray::number(offsets.value(number)).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(outline + count + 1) + "\n/Root " + QByteArray::number(root)
              + " 0 R\n" + (info < 0 ? QByteArray() : "/Info " + QByteArray::number(info) + " 0 R\n") + "/Prev "
              + QByteArray::number(previousXref) + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return file.seek(pdf.size()) && file.write(update) == update.size() && file.flush();
}

// Qt's PDF writer stamps the clock as the creation date. A build that sets
// SOURCE_DATE_EPOCH gets that date instead, so that two builds of the same
// sources give the same file: the writer was told to write in UTC (the date
// then ends in "Z"), and the 14 digits are overwritten in place, leaving every
// offset in the file as it was.
bool stampSourceDate(const QString& path)
{
    bool isNumber = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&isNumber);
    if (!isNumber)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray marker = "/CreationDate (D:";
    const int at = file.readAll().indexOf(marker);
    const QByteArray date = QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    return at >= 0 && file.seek(at + marker.size()) && file.write(date) == date.size() && file.flush();
}

void configureWriter(QPdfWriter& writer, const QString& title)
{
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("ManualToPdf"));
}

void layOut(QTextDocument& document, QPdfWriter& writer)
{
    const QSizeF paint = writer.pageLayout().paintRectPixels(kResolution).size();
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(QSizeF(paint.width(), paint.height() - px(kHeaderPt) - px(kFooterPt)));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("SOURCE_DATE_EPOCH"))
        qputenv("TZ", "UTC");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption picturesOption(QStringLiteral("pictures"),
                                            QStringLiteral("Folder of the pictures the manual shows (default: the manual's folder)."),
                                            QStringLiteral("folder"));
    parser.addOption(picturesOption);
    parser.addPositionalArgument(QStringLiteral("manual.md"), QStringLiteral("The manual in Markdown."));
    parser.addPositionalArgument(QStringLiteral("output.pdf"), QStringLiteral("The PDF to write."));
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: ManualToPdf [--pictures <folder>] <manual.md> <output.pdf>\n";
        return 2;
    }
    const QString source = arguments.at(0);
    const QString output = arguments.at(1);

    const std::optional<QString> markdown = readManual(source);
    if (!markdown) {
        err << "cannot read " << source << "\n";
        return 1;
    }

    const Fonts fonts = chooseFonts(writtenInChinese(*markdown));
    QTextDocument document;
    document.setMarkdown(*markdown, QTextDocument::MarkdownDialectGitHub);
    const QDir pictures(parser.isSet(picturesOption) ? parser.value(picturesOption) : QFileInfo(source).absolutePath());
    const QString unreadable = placePictures(document, pictures);
    if (!unreadable.isEmpty()) {
        err << "cannot read the picture " << pictures.filePath(unreadable) << "\n";
        return 1;
    }
    applyHouseStyle(document, fonts);
    const QString title = documentTitle(document);
    Contents contents = insertContents(document, fonts);

    QVector<Bookmark> bookmarks;
    {
        QPdfWriter writer(output);
        configureWriter(writer, title);
        layOut(document, writer);
        keepHeadingsWithText(document);
        splitBlocksAtPageEdges(document);
        // The blocks that were split are other blocks now: the chapters are found again.
        if (contents.table)
            contents.chapters = chapterHeadings(document, contents.table->lastPosition());
        if (contents.table)
            fillContentsPages(document, contents, fonts);
        bookmarks = chapterBookmarks(document, contents);
        if (!render(document, writer, title, fonts)) {
            err << "cannot write " << output << "\n";
            return 1;
        }
    }
    if (!addOutline(output, bookmarks)) {
        err << "cannot add the chapters' bookmarks to " << output << "\n";
        return 1;
    }
    if (!stampSourceDate(output)) {
        err << "cannot stamp the date of SOURCE_DATE_EPOCH on " << output << "\n";
        return 1;
    }
    return 0;
}
