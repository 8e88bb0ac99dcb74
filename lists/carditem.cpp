/*
 * Holds the fields of one card and converts its birthday between QDate and the wire text. The
 * setters pass the member and its notify signal to ChangeRule. JSON and diffs go through BaseItem,
 * with the birthday put in as text on the way out and taken out of the object before the base
 * reads the rest.
 */
#include "lists/carditem.h"

namespace {
const char* const BirthdayKey = "birthday";
const char* const BirthdayFormat = "yyyy-MM-dd";
const char* const NoBirthday = "0000-00-00";
const int BirthdayLength = 10;
} // namespace

CardItem::CardItem(QObject* parent)
    : BaseItem(parent)
{
}

void CardItem::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &CardItem::nameChanged);
}

void CardItem::setSex(int sex)
{
    ChangeRule::set(this, m_sex, sex, &CardItem::sexChanged);
}

void CardItem::setBirthday(const QDate& birthday)
{
    ChangeRule::set(this, m_birthday, birthday, &CardItem::birthdayChanged);
}

void CardItem::setComments(const QString& comments)
{
    ChangeRule::set(this, m_comments, comments, &CardItem::commentsChanged);
}

void CardItem::setLabel(int label)
{
    ChangeRule::set(this, m_label, label, &CardItem::labelChanged);
}

QString CardItem::birthdayText(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(BirthdayFormat)) : QString();
}

QDate CardItem::birthdayFromText(const QString& text)
{
    // "2001-02-30" passes this test with its ten characters, but fromString then gives an invalid
    // date, so the result is still none.
    if (text.size() != BirthdayLength || text == QLatin1String(NoBirthday))
        return QDate();
    return QDate::fromString(text, QLatin1String(BirthdayFormat));
}

bool CardItem::takeBirthday(QJsonObject& object, QDate& date)
{
    const auto it = object.find(QLatin1String(BirthdayKey));
    if (it == object.end())
        return false;
    // A value that is not a string reads as an empty text: the date becomes none, and the key
    // still counts as present.
    date = birthdayFromText(it.value().toString());
    object.erase(it);
    return true;
}

QVariantMap CardItem::diff(const QVariantMap& other) const
{
    QVariantMap changes = BaseItem::diff(other);
    const auto it = changes.find(QLatin1String(BirthdayKey));
    // The base puts in a key only for a changed field; its date is replaced by the text of the new
    // value from other, empty when the birthday was cleared.
    if (it != changes.end())
        it.value() = birthdayText(other.value(QLatin1String(BirthdayKey)).toDate());
    return changes;
}

QJsonObject CardItem::toJson() const
{
    QJsonObject object = BaseItem::toJson();
    object.insert(QLatin1String(BirthdayKey), birthdayText(m_birthday));
    return object;
}

void CardItem::fromJson(const QJsonObject& object)
{
    // takeBirthday erases the key, so it works on a copy. A missing key keeps the present
    // birthday, while an empty or unreadable one clears it.
    QJsonObject rest = object;
    QDate date;
    if (takeBirthday(rest, date))
        setBirthday(date);
    BaseItem::fromJson(rest);
}
