#include "ui/EncodeingPage/EncodeingPage.h"

#include "ui_EncodeingPage.h"

#include <QResizeEvent>

namespace {

const QString kEmphasisColour = QStringLiteral("#5e6fec");
const QString kGreyColour = QStringLiteral("#959595");
const QString kTimes = QStringLiteral("&times;");
const QString kLineBreakBeforeUnit = QStringLiteral("<br/>(");

// The emphasised frame rate grows more than the others; its figures are short.
constexpr double kResolutionEmphasis = 1.2;
constexpr double kFrameRateEmphasis = 1.3;
constexpr double kBitRateEmphasis = 1.2;

constexpr double kTitleShareOfHeight = 0.06;
constexpr double kValueShareOfHeight = 0.1;

QString titleTemplate()
{
    return QStringLiteral(
        "<html><body><p align=\"left\">"
        "<span style=\"font-size:%number_big%px; font-weight:600; font-family:'Arial'; color:#5a5a5a;\">"
        "%text_pre%</span>\t"
        "<span style=\"font-size:%number_small%px; font-weight:600; font-family:'Arial'; color:#5a5a5a;\">"
        "%text_next%</span>"
        "</p></body></html>");
}

// A resolution such as 1080P(1920x1080): the name over its size in brackets.
QString resolutionWithUnitTemplate()
{
    return QStringLiteral(
        "<html><body><p align=\"center\">"
        "<span style=\"font-family:'Arial'; font-size:%number_big%px; font-weight:600; color:#5e6fec;\">"
        "%count_value%</span>\t<br/>\t"
        "<span style=\"font-family:'Arial'; font-size:%number_big%px; color:#5e6fec;\">%unit_value%</span>\t<br/>\t"
        "<span style=\"font-family:'Arial'; font-size:%number_small%px; color:#959595;\">%section%</span>"
        "</p></body></html>");
}

QString valueTemplate()
{
    return QStringLiteral(
        "<html><body><p align=\"center\">"
        "<span style=\"font-family:'Arial'; font-size:%number_big%px; font-weight:600; color:#5e6fec;\">"
        "%count_value%</span>\t<br/>\t"
        "<span style=\"font-family:'Arial'; font-size:%number_small%px; color:#959595;\">%section%</span>"
        "</p></body></html>");
}

// A page without a height yet has sizes of 0, which no font can take: until the
// first resize gives real sizes, the text keeps the label's own font size.
void fillFontSize(QString& text, const QString& placeholder, int size)
{
    if (size > 0)
        text.replace(placeholder, QString::number(size));
    else
        text.remove(QStringLiteral("font-size:") + placeholder + QStringLiteral("px;"));
}

// A text of the tables or of the search, made fit for the rich-text templates.
// The per cent sign becomes an entity as well, so that no text can read as a
// placeholder of the template it is put into.
QString htmlText(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('%'), QLatin1String("&#37;"));
}

// The stored resolution keeps its multiplication signs as entities; the pieces
// around them are texts of the tables.
QString htmlResolution(const QString& resolution)
{
    QStringList pieces = resolution.split(kTimes);
    for (QString& piece : pieces)
        piece = htmlText(piece);
    return pieces.join(kTimes);
}

void greyOut(QString& valueTemplate)
{
    valueTemplate.replace(kEmphasisColour, kGreyColour, Qt::CaseInsensitive);
}

void setTextAndToolTip(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setToolTip(text);
}

} // namespace

EncodeingPage::EncodeingPage(QWidget* parent, int prefer)
    : aptui::Widget(parent)
    , ui(new Ui::EncodeingPage)
    , m_titleTemplate(titleTemplate())
    , m_resolutionWithUnitTemplate(resolutionWithUnitTemplate())
    , m_resolutionTemplate(valueTemplate())
    , m_frameRateTemplate(valueTemplate())
    , m_bitRateTemplate(valueTemplate())
    , m_title(QStringLiteral("10"))
    , m_resolution(QStringLiteral("20"))
    , m_frameRate(QStringLiteral("30"))
    , m_bitRate(QStringLiteral("40"))
    , m_prefer(prefer)
{
    ui->setupUi(this);
    ui->noFitLabel->hide();
}

EncodeingPage::~EncodeingPage()
{
    delete ui;
}

void EncodeingPage::setTitle(const QString& title)
{
    m_title = title;
    const QString resultNumber =
        m_prefer == FrameRateSection ? tr(" Priority Calculate Result 1") : tr(" Priority Calculate Result 2");
    QString text = m_titleTemplate;
    fillFontSize(text, QStringLiteral("%number_big%"), m_titleLargeSize);
    fillFontSize(text, QStringLiteral("%number_small%"), m_titleSmallSize);
    text.replace(QLatin1String("%text_pre%"), htmlText(title))
        .replace(QLatin1String("%text_next%"), htmlText(resultNumber));
    ui->titleLabel->setText(text);
}

// The stored resolution keeps the multiplication sign, so rendering it again
// does not replace twice. A name with a size in brackets gets the size on a
// line of its own.
void EncodeingPage::setResolution(const QString& resolution)
{
    m_resolution = resolution;
    if (!m_resolution.contains(kTimes) && m_resolution.contains(QLatin1Char('x'), Qt::CaseInsensitive))
        m_resolution.replace(QLatin1Char('x'), kTimes);

    const ValueSizes sizes = valueSizes(ResolutionSection, kResolutionEmphasis);
    QString text;
    if (!m_resolution.contains(kLineBreakBeforeUnit) && m_resolution.contains(QLatin1Char('('))) {
        const QStringList parts = m_resolution.split(QLatin1Char('('));
        QString withUnit = m_resolutionWithUnitTemplate;
        withUnit.replace(QLatin1String("%unit_value%"), htmlResolution(QLatin1Char('(') + parts.at(1)));
        text = renderValue(withUnit, htmlResolution(parts.at(0)), sizes, tr("Resolution"));
    } else {
        text = renderValue(m_resolutionTemplate, htmlResolution(m_resolution), sizes, tr("Resolution"));
    }
    setTextAndToolTip(ui->resolutionLabel, text);
}

void EncodeingPage::setFrameRate(const QString& frameRate)
{
    m_frameRate = frameRate;
    const ValueSizes sizes = valueSizes(FrameRateSection, kFrameRateEmphasis);
    setTextAndToolTip(ui->frameRateLabel, renderValue(m_frameRateTemplate, htmlText(frameRate), sizes, tr("Frame Rate")));
}

void EncodeingPage::setBitRate(const QString& bitRate)
{
    m_bitRate = bitRate;
    const ValueSizes sizes = valueSizes(BitRateSection, kBitRateEmphasis);
    setTextAndToolTip(ui->bitRateLabel, renderValue(m_bitRateTemplate, htmlText(bitRate), sizes, tr("Bit Rate (kbps)")));
}

void EncodeingPage::setAllInformation(const QString& resolution, const QString& frameRate, const QString& bitRate)
{
    setResolution(resolution);
    setFrameRate(frameRate);
    setBitRate(bitRate);
}

// Greying is never undone: a page keeps its emphasis for its lifetime.
void EncodeingPage::setPrefer(ValuePreferSection perfer)
{
    m_prefer = perfer;
    switch (perfer) {
    case ResolutionSection:
        greyOut(m_frameRateTemplate);
        greyOut(m_bitRateTemplate);
        break;
    case FrameRateSection:
        greyOut(m_resolutionWithUnitTemplate);
        greyOut(m_resolutionTemplate);
        greyOut(m_bitRateTemplate);
        break;
    case BitRateSection:
        greyOut(m_resolutionWithUnitTemplate);
        greyOut(m_resolutionTemplate);
        greyOut(m_frameRateTemplate);
        break;
    }
    setTitle(m_title);
    update();
}

void EncodeingPage::showNoFitNote(bool shown)
{
    ui->noFitLabel->setVisible(shown);
}

QString EncodeingPage::title() const
{
    return m_title;
}

QString EncodeingPage::resolution() const
{
    return m_resolution;
}

QString EncodeingPage::frameRate() const
{
    return m_frameRate;
}

QString EncodeingPage::bitRate() const
{
    return m_bitRate;
}

void EncodeingPage::resizeEvent(QResizeEvent* event)
{
    const int height = event->size().height();
    m_titleLargeSize = static_cast<int>(height * kTitleShareOfHeight);
    m_titleSmallSize = static_cast<int>(height * (kTitleShareOfHeight * 0.8));
    m_valueLargeSize = static_cast<int>(height * kValueShareOfHeight);
    m_valueSmallSize = static_cast<int>(height * (kValueShareOfHeight * 0.5));

    setTitle(m_title);
    setResolution(m_resolution);
    setFrameRate(m_frameRate);
    setBitRate(m_bitRate);
    aptui::Widget::resizeEvent(event);
}

EncodeingPage::ValueSizes EncodeingPage::valueSizes(ValuePreferSection section, double emphasisFactor) const
{
    if (m_prefer != section)
        return {m_valueLargeSize, m_valueSmallSize};
    return {static_cast<int>(m_valueLargeSize * emphasisFactor), static_cast<int>(m_valueSmallSize * emphasisFactor)};
}

QString EncodeingPage::renderValue(QString valueTemplate, const QString& htmlValue, ValueSizes sizes,
                                   const QString& caption)
{
    fillFontSize(valueTemplate, QStringLiteral("%number_big%"), sizes.large);
    fillFontSize(valueTemplate, QStringLiteral("%number_small%"), sizes.small);
    return valueTemplate.replace(QLatin1String("%count_value%"), htmlValue)
        .replace(QLatin1String("%section%"), htmlText(caption));
}
