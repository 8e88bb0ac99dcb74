/*
 * Stores the person beside each session row, reads the birthday separately from the other JSON
 * fields and can copy the person onto a card; the received-session row adds the sender's login.
 */
#include "lists/lastexpitem.h"

LastExpItem::LastExpItem(QObject* parent)
    : ExpItem(parent)
{
}

void LastExpItem::setCardid(int cardid)
{
    ChangeRule::set(this, m_cardid, cardid, &LastExpItem::cardidChanged);
}

void LastExpItem::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &LastExpItem::nameChanged);
}

void LastExpItem::setSex(int sex)
{
    ChangeRule::set(this, m_sex, sex, &LastExpItem::sexChanged);
}

void LastExpItem::setBirthday(const QDate& birthday)
{
    ChangeRule::set(this, m_birthday, birthday, &LastExpItem::birthdayChanged);
}

void LastExpItem::fromJson(const QJsonObject& object)
{
    // takeBirthday gets a modifiable object, hence the copy; if it returns false, setBirthday is
    // not called here.
    QJsonObject rest = object;
    QDate date;
    if (CardItem::takeBirthday(rest, date))
        setBirthday(date);
    ExpItem::fromJson(rest);
}

void LastExpItem::fillCard(QSharedPointer<CardItem>& card) const
{
    // A null card stays null: no card is created for the caller.
    if (!card)
        return;
    card->setId(m_cardid);
    card->setName(m_name);
    card->setSex(m_sex);
    card->setBirthday(m_birthday);
    card->setLabel(0);
}

RecvExpItem::RecvExpItem(QObject* parent)
    : LastExpItem(parent)
{
}

void RecvExpItem::setFromlogin(const QString& fromlogin)
{
    ChangeRule::set(this, m_fromlogin, fromlogin, &RecvExpItem::fromloginChanged);
}
