#pragma once

#include <QXmlStreamEntityResolver>

// Resolves the named entities that XML does not declare by the HTML 4.01 names (and a few
// common extras) while a session document is read. A name outside the table keeps its
// literal text ("&name;"), so an unknown entity never turns into a stray character.
class XmlStreamEntityResolver : public QXmlStreamEntityResolver
{
public:
    ~XmlStreamEntityResolver() override;

    QString resolveUndeclaredEntity(const QString& name) override;

    // The number of names in the table.
    static int entityCount();
};
