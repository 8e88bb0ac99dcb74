#include "lists/lastexpitem.h"

LastExpItem::LastExpItem(QObject* parent)
    : ExpItem(parent)
{
}

void LastExpItem::setCardid(int cardid)
{
    if (ChangeRule::assign(m_cardid, cardid))
        emit cardidChanged();
}

void LastExpItem::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

void LastExpItem::setSex(int sex)
{
    if (ChangeRule::assign(m_sex, sex))
        emit sexChanged();
}

void LastExpItem::setBirthday(const QDate& birthday)
{
    if (ChangeRule::assign(m_birthday, birthday))
        emit birthdayChanged();
}

void LastExpItem::fromJson(const QJsonObject& object)
{
    QJsonObject rest = object;
    QDate date;
    if (CardItem::takeBirthday(rest, date))
        setBirthday(date);
    ExpItem::fromJson(rest);
}

void LastExpItem::fillCard(QSharedPointer<CardItem>& card) const
{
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
    if (ChangeRule::assign(m_fromlogin, fromlogin))
        emit fromloginChanged();
}
