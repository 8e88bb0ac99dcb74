#pragma once

#include "lists/expitem.h"

#include <QDateTime>
#include <QVariantMap>

// A session of the trend model with the parameter values the service gave for it (path to
// value).
class ExperimentPropertyItem : public ExpItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap expValues READ expValues WRITE setExpValues NOTIFY expValuesChanged)

public:
    explicit ExperimentPropertyItem(QObject* parent = nullptr);

    QVariantMap expValues() const { return m_expValues; }
    void setExpValues(const QVariantMap& values);

    // The session's local time.
    Q_INVOKABLE QDateTime created() const;

signals:
    void expValuesChanged();

private:
    QVariantMap m_expValues;
};
