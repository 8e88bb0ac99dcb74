/*
 * Keeps a label's name and colour, and converts the colour between QColor and a JSON number around
 * BaseItem's own JSON conversion.
 */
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
    ChangeRule::set(this, m_name, name, &LabelItem::nameChanged);
}

void LabelItem::setColor(const QColor& color)
{
    ChangeRule::set(this, m_color, color, &LabelItem::colorChanged);
}

QJsonObject LabelItem::toJson() const
{
    QJsonObject object = BaseItem::toJson();
    object.insert(QLatin1String(ColorKey), qint32(m_color.rgb()));
    return object;
}

// A missing or non-numeric colour reads as 0 and so becomes opaque black, 0xff000000.
void LabelItem::fromJson(const QJsonObject& object)
{
    BaseItem::fromJson(object);
    // The alpha byte is ignored: labels are always opaque.
    setColor(QColor(QRgb(object.value(QLatin1String(ColorKey)).toInt(0)) | 0xff000000u));
}
