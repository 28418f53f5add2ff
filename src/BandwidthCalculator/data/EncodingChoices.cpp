/*
 * Offers the tables' links, bandwidths and encodings, leaving out the encoding name that belongs
 * to the other language. startSettings picks from these lists by position, while resolve checks
 * wanted settings against them by text and starts from the current settings, so a refused value
 * leaves the current one in place.
 */
#include "data/EncodingChoices.h"

#include <algorithm>

namespace {
const QString kEnglishName = QStringLiteral("H.264+");
const QString kChineseName = QStringLiteral("Smart H.264");
} // namespace

EncodingChoices::EncodingChoices(std::shared_ptr<const DeviceConfigTables> tables, bool english)
    : m_tables(std::move(tables))
    , m_hiddenEncoding(english ? kChineseName : kEnglishName)
{
}

QStringList EncodingChoices::links() const
{
    QStringList names;
    m_tables->connectionTypes(names);
    return names;
}

QVector<ShowValueItem> EncodingChoices::bandwidths(const QString& link) const
{
    return m_tables->bandwidthChoices(link);
}

QStringList EncodingChoices::encodings() const
{
    QStringList names = m_tables->encodingTypes();
    names.removeAll(m_hiddenEncoding);
    return names;
}

QStringList EncodingChoices::sortedEncodings() const
{
    QStringList names = m_tables->encodingTypes();
    names.sort();
    names.removeAll(m_hiddenEncoding);
    return names;
}

EncodingSettings EncodingChoices::startSettings() const
{
    EncodingSettings settings;
    // A list too short for the start position gives an empty string, here and for the encoding.
    settings.link = links().value(kStartLink);
    const QVector<ShowValueItem> choices = bandwidths(settings.link);
    settings.bandwidth = choices.isEmpty() ? QString() : choices.constFirst().show;
    settings.encoding = encodings().value(kStartEncoding);
    return settings;
}

EncodingSettings EncodingChoices::resolve(const EncodingSettings& wanted, const EncodingSettings& current) const
{
    EncodingSettings shown = current;
    shown.deviceType = wanted.deviceType;
    const QString link = links().contains(wanted.link) ? wanted.link : shown.link;
    // This must run before shown.link is overwritten, since it compares the old link with the new
    // one. After a change of link the old bandwidth is not a candidate: a wanted text the new link
    // lacks gives that link's first choice.
    shown.bandwidth = offeredBandwidth(link, wanted.bandwidth, link == shown.link ? shown.bandwidth : QString());
    shown.link = link;
    // An absent custom speed clears the current one; one with too long a text leaves it unchanged.
    if (!wanted.customMbps || QString::number(*wanted.customMbps).size() <= kLongestCustomMbpsText)
        shown.customMbps = wanted.customMbps;
    shown.videoStandard = wanted.videoStandard;
    // Settings written under the other language name the same table differently: with English,
    // "Smart H.264" becomes "H.264+" before the list is checked.
    const QString encoding = wanted.encoding == m_hiddenEncoding ? otherNameOfHiddenEncoding() : wanted.encoding;
    if (encodings().contains(encoding))
        shown.encoding = encoding;
    shown.streamType = wanted.streamType == 0 ? 0 : 1;
    // A count of 0 or 65537 is refused and the current count stays.
    if (wanted.streamCount >= 1 && wanted.streamCount <= kMostStreams)
        shown.streamCount = wanted.streamCount;
    return shown;
}

// A link's choice as the section offers it: the one wanted when the link has
// it, else the current one, else the link's first choice.
QString EncodingChoices::offeredBandwidth(const QString& link, const QString& wanted, const QString& current) const
{
    const QVector<ShowValueItem> choices = bandwidths(link);
    const auto offers = [&choices](const QString& text) {
        return std::any_of(choices.cbegin(), choices.cend(), [&text](const ShowValueItem& choice) { return choice.show == text; });
    };
    if (offers(wanted))
        return wanted;
    if (offers(current))
        return current;
    return choices.isEmpty() ? QString() : choices.constFirst().show;
}

QString EncodingChoices::otherNameOfHiddenEncoding() const
{
    return m_hiddenEncoding == kEnglishName ? kChineseName : kEnglishName;
}
