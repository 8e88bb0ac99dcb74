#pragma once

#include <QObject>
#include <QString>
#include <QVector>

// One user-interface language: its display name and its code ("en", "ru", ...).
class LanguageItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    LanguageItem(const QString& name, const QString& locale, QObject* parent = nullptr);

    QString name() const { return m_name; }
    QString locale() const { return m_locale; }
    void setName(const QString& name);
    void setLocale(const QString& locale);

signals:
    void nameChanged();
    void localeChanged();

private:
    QString m_name;
    QString m_locale;
};

// The languages the program offers and the one in use. The application engine keeps them;
// windows that let the user choose a language are handed this interface.
class LanguageSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QVector<LanguageItem*> getLanguagesVector() const = 0;
    virtual int getCurrentLangIndex() const = 0;
    virtual QString getCurrentLanguageLocale() const = 0;

public slots:
    virtual void setCurrentLangIndex(int value) = 0;

signals:
    void currentLangIndexChanged();
};
