#pragma once

#include "lists/carditem.h"
#include "lists/expitem.h"

// A row of the recent sessions: the session and its person.
class LastExpItem : public ExpItem
{
    Q_OBJECT
    Q_PROPERTY(int cardid READ cardid WRITE setCardid NOTIFY cardidChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)

public:
    explicit LastExpItem(QObject* parent = nullptr);

    int cardid() const { return m_cardid; }
    void setCardid(int cardid);
    QString name() const { return m_name; }
    void setName(const QString& name);
    int sex() const { return m_sex; }
    void setSex(int sex);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate& birthday);

    void fromJson(const QJsonObject& object) override;

    // Copies the row's person into the card (id, name, sex, date of birth) and clears its
    // label; the card's comments stay.
    void fillCard(QSharedPointer<CardItem>& card) const;

signals:
    void cardidChanged();
    void nameChanged();
    void sexChanged();
    void birthdayChanged();

private:
    int m_cardid = -1;
    QString m_name;
    int m_sex = 0;
    QDate m_birthday;
};

// A row of the received sessions: adds the login of the sender.
class RecvExpItem : public LastExpItem
{
    Q_OBJECT
    Q_PROPERTY(QString fromlogin READ fromlogin WRITE setFromlogin NOTIFY fromloginChanged)

public:
    explicit RecvExpItem(QObject* parent = nullptr);

    QString fromlogin() const { return m_fromlogin; }
    void setFromlogin(const QString& fromlogin);

signals:
    void fromloginChanged();

private:
    QString m_fromlogin;
};
