#pragma once

#include "lists/baseitem.h"

#include <QColor>
#include <QString>

// A user label of cards or sessions. Its colour travels as the signed 32-bit number of the
// opaque colour's rgb() (pure red is -65536).
class LabelItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit LabelItem(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;

signals:
    void nameChanged();
    void colorChanged();

private:
    QString m_name;
    QColor m_color;
};
