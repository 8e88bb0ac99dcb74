#pragma once

#include "lists/baseitem.h"

#include <QDate>
#include <QString>

// A person card. The date of birth travels as "yyyy-MM-dd" (an empty text for none; the
// service may send "0000-00-00" for none).
class CardItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(int label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit CardItem(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    int sex() const { return m_sex; }
    void setSex(int sex);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate& birthday);
    QString comments() const { return m_comments; }
    void setComments(const QString& comments);
    int label() const { return m_label; }
    void setLabel(int label);

    QVariantMap diff(const QVariantMap& other) const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;

    // The wire form of a date of birth: "yyyy-MM-dd", or an empty text for none.
    static QString birthdayText(const QDate& date);
    // The date of a wire text: none unless exactly "yyyy-MM-dd" of a real date.
    static QDate birthdayFromText(const QString& text);
    // Reads "birthday" of the object into the date and removes it from the object.
    static bool takeBirthday(QJsonObject& object, QDate& date);

signals:
    void nameChanged();
    void sexChanged();
    void birthdayChanged();
    void commentsChanged();
    void labelChanged();

private:
    QString m_name;
    int m_sex = 0;
    QDate m_birthday;
    QString m_comments;
    int m_label = 0;
};
