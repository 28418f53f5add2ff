#pragma once

#include "Pantile/core/PantileCoreExport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

namespace aptui {

// A handle on one element of a loaded XML document, with value semantics: copies
// share the document. A child that does not exist is a null handle whose name and
// text are empty and whose children are null handles too, so lookups can be
// chained without checks.
class PANTILE_CORE_EXPORT GenericDS
{
public:
    GenericDS() = default;

    // Parses the file and makes this handle the document's root element.
    // On failure the handle becomes null and false is returned, with what is
    // wrong with the file as the end of a sentence when reason is given.
    bool loadXML(const QString& path, QString* reason = nullptr);

    GenericDS GetChild(int index) const;
    GenericDS GetChildByName(const QString& name) const;
    int GetChildrenCount() const;
    QString GetName() const;
    QString GetValue() const;
    bool isNull() const;
    // The whole document the handle belongs to, shared with it: a copy to
    // change needs QDomNode::cloneNode.
    QDomDocument document() const;

private:
    GenericDS(const QDomDocument& document, const QDomElement& element);
    const QVector<QDomElement>& children() const;

    QDomDocument m_document;
    QDomElement m_element;
    // Listed on first use so that walking the children by index stays linear.
    mutable QVector<QDomElement> m_children;
    mutable bool m_childrenListed = false;
};

} // namespace aptui
