#include "lists/labelitem.h"

namespace {
const char* const ColorKey = "color";
}

LabelItem::LabelItem(QObject* parent)
    : BaseItem(parent)
{
}

void LabelItem::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

void LabelItem::setColor(const QColor& color)
{
    if (ChangeRule::assign(m_color, color))
        emit colorChanged();
}

QJsonObject LabelItem::toJson() const
{
    QJsonObject object = BaseItem::toJson();
    object.insert(QLatin1String(ColorKey), qint32(m_color.rgb()));
    return object;
}

void LabelItem::fromJson(const QJsonObject& object)
{
    BaseItem::fromJson(object);
    // The alpha byte is ignored: labels are always opaque.
    setColor(QColor(QRgb(object.value(QLatin1String(ColorKey)).toInt(0)) | 0xff000000u));
}
