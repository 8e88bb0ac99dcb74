#include "lists/compareitem.h"

CompareItem::CompareItem(QObject* parent)
    : BaseItem(parent)
{
}

void CompareItem::setSex(int sex)
{
    if (ChangeRule::assign(m_sex, sex))
        emit sexChanged();
}

void CompareItem::setDt(int dt)
{
    if (ChangeRule::assign(m_dt, dt))
        emit dtChanged();
}

void CompareItem::setLength(int length)
{
    if (ChangeRule::assign(m_length, length))
        emit lengthChanged();
}

void CompareItem::setType(ExperimentTypes::Type type)
{
    if (ChangeRule::assign(m_type, type))
        emit typeChanged();
}

void CompareItem::setComments(const QString& comments)
{
    if (ChangeRule::assign(m_comments, comments))
        emit commentsChanged();
}

void CompareItem::setBirthday(const QDate& birthday)
{
    if (ChangeRule::assign(m_birthday, birthday))
        emit birthdayChanged();
}

void CompareItem::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

void CompareItem::assign(QSharedPointer<CardItem> card, QSharedPointer<ExpItem> session)
{
    if (session) {
        setId(session->id());
        setType(session->exptype());
        setDt(session->dt());
        setLength(session->length());
        setComments(session->comments());
    }
    if (card) {
        setSex(card->sex());
        setBirthday(card->birthday());
        setName(card->name());
    }
}
