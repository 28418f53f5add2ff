#include "Pantile/core/GenericDS.h"

#include "Pantile/core/FileAccess.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace aptui {

namespace {

// QDomDocument builds and frees its tree recursively: a file nested some ten
// thousand levels deep takes seconds to load, and one nested a few hundred
// thousand levels deep overflows the stack. No file that the programs read
// nests more than a few levels, so a deeper one is not loaded, like a file
// that is not well-formed.
constexpr int kDeepestNesting = 256;
// The setup and data files are a few kilobytes.
constexpr qint64 kLargestFileBytes = 16 * 1024 * 1024;

bool isNestedTooDeeply(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kDeepestNesting)
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

} // namespace

GenericDS::GenericDS(const QDomDocument& document, const QDomElement& element)
    : m_document(document)
    , m_element(element)
{
}

bool GenericDS::loadXML(const QString& path, QString* reason)
{
    *this = GenericDS();
    const ShareTools::FileContents file = ShareTools::readRegularFile(path, kLargestFileBytes);
    QDomDocument document;
    QString parseError;
    int line = 0;
    QString failure;
    if (!file.isRead())
        failure = file.reason;
    else if (isNestedTooDeeply(file.bytes))
        failure = QCoreApplication::translate("GenericDS", "its elements are nested too deeply");
    else if (!document.setContent(file.bytes, &parseError, &line))
        failure = QCoreApplication::translate("GenericDS", "it is not well-formed XML (line %1: %2)").arg(line).arg(parseError);
    if (!file.isRead() || !failure.isEmpty() || document.documentElement().isNull()) {
        if (reason)
            *reason = failure;
        return false;
    }
    m_document = document;
    m_element = document.documentElement();
    return true;
}

GenericDS GenericDS::GetChild(int index) const
{
    const QVector<QDomElement>& elements = children();
    if (index < 0 || index >= elements.size())
        return {};
    return GenericDS(m_document, elements.at(index));
}

GenericDS GenericDS::GetChildByName(const QString& name) const
{
    const QDomElement child = m_element.firstChildElement(name);
    return child.isNull() ? GenericDS() : GenericDS(m_document, child);
}

int GenericDS::GetChildrenCount() const
{
    return children().size();
}

QString GenericDS::GetName() const
{
    return m_element.tagName();
}

QString GenericDS::GetValue() const
{
    return m_element.text();
}

const QVector<QDomElement>& GenericDS::children() const
{
    if (!m_childrenListed) {
        for (QDomElement child = m_element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            m_children.append(child);
        m_childrenListed = true;
    }
    return m_children;
}

bool GenericDS::isNull() const
{
    return m_element.isNull();
}

QDomDocument GenericDS::document() const
{
    return m_document;
}

} // namespace aptui
