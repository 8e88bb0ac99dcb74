/*
 * Puts the values of a session and its person side by side in one object, so that a view can bind
 * to them without holding either source. The getters return stored copies, and the setters serve
 * both assign and direct property writes. No JSON or diff method is overridden here, so the
 * birthday gets no conversion to wire text as it does in CardItem.
 */
#pragma once

#include "app/experimenttypes.h"
#include "lists/carditem.h"
#include "lists/expitem.h"

// A row of the comparison list, made from a card and one of its sessions; its id is the
// session's.
class CompareItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(int dt READ dt WRITE setDt NOTIFY dtChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit CompareItem(QObject* parent = nullptr);

    int sex() const { return m_sex; }
    void setSex(int sex);
    // Copied unchanged from the session's dt, as the length is from its length; neither is
    // converted on the way.
    int dt() const { return m_dt; }
    void setDt(int dt);
    int length() const { return m_length; }
    void setLength(int length);
    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type type);
    QString comments() const { return m_comments; }
    void setComments(const QString& comments);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate& birthday);
    QString name() const { return m_name; }
    void setName(const QString& name);

    // Takes id, type, start, length and comments from the session, the person from the card.
    Q_INVOKABLE void assign(QSharedPointer<CardItem> card, QSharedPointer<ExpItem> session);

signals:
    void sexChanged();
    void dtChanged();
    void lengthChanged();
    void typeChanged();
    void commentsChanged();
    void birthdayChanged();
    void nameChanged();

private:
    // A row not yet filled holds 0, the value the card list shows as M, so sex alone doesn't tell
    // whether a card was assigned.
    int m_sex = 0;
    int m_dt = 0;
    int m_length = 0;
    // Stays unknown until a session is assigned or the type is set directly.
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_comments;
    // A default QDate is invalid, which stands for no birthday, both before assign and for a card
    // without one.
    QDate m_birthday;
    QString m_name;
};
