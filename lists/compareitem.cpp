/*
 * Fills a comparison row with copies of session and card values. assign goes through the setters,
 * so the fields of this class pass through ChangeRule with their own notify signals. The row keeps
 * no link to its sources: later changes to the card or session reach it only by another assign.
 */
#include "lists/compareitem.h"

CompareItem::CompareItem(QObject* parent)
    : BaseItem(parent)
{
}

void CompareItem::setSex(int sex)
{
    ChangeRule::set(this, m_sex, sex, &CompareItem::sexChanged);
}

void CompareItem::setDt(int dt)
{
    ChangeRule::set(this, m_dt, dt, &CompareItem::dtChanged);
}

void CompareItem::setLength(int length)
{
    ChangeRule::set(this, m_length, length, &CompareItem::lengthChanged);
}

void CompareItem::setType(ExperimentTypes::Type type)
{
    ChangeRule::set(this, m_type, type, &CompareItem::typeChanged);
}

void CompareItem::setComments(const QString& comments)
{
    ChangeRule::set(this, m_comments, comments, &CompareItem::commentsChanged);
}

void CompareItem::setBirthday(const QDate& birthday)
{
    ChangeRule::set(this, m_birthday, birthday, &CompareItem::birthdayChanged);
}

void CompareItem::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &CompareItem::nameChanged);
}

void CompareItem::assign(QSharedPointer<CardItem> card, QSharedPointer<ExpItem> session)
{
    // Each source is optional on its own. With a null session the row keeps its id and session
    // fields, and with a null card it keeps the person, so a row used again may mix old and new
    // values.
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
