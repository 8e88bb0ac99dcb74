#pragma once

#include "app/experimenttypes.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>

// The icon of each session type, for lists, windows and scripts. The engine registers the
// icons at start-up.
class IconSource : public QObject
{
    Q_OBJECT

public:
    struct IconSourceRecord
    {
        QString path;
        QIcon icon;
    };

    static IconSource* instance();
    static void free();

    // Records the path and its icon for the type, replacing an earlier record.
    static void put(ExperimentTypes::Type type, const QString& path);

    // Empty for a type without an icon.
    Q_INVOKABLE QString path(ExperimentTypes::Type type) const;
    // A null icon for a type without one.
    QIcon icon(ExperimentTypes::Type type) const;

private:
    IconSource();
    ~IconSource() override;

    QHash<int, IconSourceRecord> m_records;
};
