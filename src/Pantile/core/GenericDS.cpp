#include "Pantile/core/GenericDS.h"

#include <QFile>

namespace aptui {

GenericDS::GenericDS(const QDomDocument& document, const QDomElement& element)
    : m_document(document)
    , m_element(element)
{
}

bool GenericDS::loadXML(const QString& path)
{
    *this = GenericDS();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    m_document = document;
    m_element = document.documentElement();
    return !m_element.isNull();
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

} // namespace aptui
