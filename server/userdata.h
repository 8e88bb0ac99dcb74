#pragma once

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

// The logged-in account: login, password hash, the person's profile, the session counters and
// the configuration table "functions" (function -> option -> value) that switches scan modes,
// views and rights and holds addresses and captions. After a reset the table is the built-in
// edition's; a successful login replaces it with the account's. GUI thread only.
class UserData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString fname READ fname NOTIFY fnameChanged)
    Q_PROPERTY(QString lname READ lname NOTIFY lnameChanged)
    Q_PROPERTY(int sex READ sex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountNameChanged)
    Q_PROPERTY(int sentExperimentCount READ sentExperimentCount NOTIFY sentExperimentCountChanged)
    Q_PROPERTY(int receivedExperimentsCount READ receivedExperimentsCount NOTIFY
            receivedExperimentsCountChanged)

public:
    using OptionTable = QHash<QString, QVariant>;
    using FunctionTable = QHash<QString, OptionTable>;

    static UserData* instance();
    static void free();

    bool loaded() const { return m_loaded; }
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    QString fname() const { return m_fname; }
    QString lname() const { return m_lname; }
    int sex() const { return m_sex; }
    QDate birthday() const { return m_birthday; }
    QString accountName() const { return m_accountName; }
    int sentExperimentCount() const { return m_sentExperimentCount; }
    int receivedExperimentsCount() const { return m_receivedExperimentsCount; }
    FunctionTable functions() const { return m_functions; }

    // Fills the profile and the table from the result of a successful "user_getInfo".
    void load(const QJsonObject& result);
    // Replaces the table by the source's "functions" object.
    void parseFunctions(const QJsonObject& source);

    // Clears the profile and loads the built-in edition's table; the credentials stay.
    Q_INVOKABLE void reset();
    // Marks the received sessions as seen (for the logged-in account).
    Q_INVOKABLE void viewReceived();

    // An absent function gives the default; an empty option asks whether the function is
    // there; an absent option gives the default.
    Q_INVOKABLE QVariant getFunctionOption(const QString& function, const QString& option,
        const QVariant& defaultValue = QVariant()) const;
    Q_INVOKABLE int getFunctionOptionInt(
        const QString& function, const QString& option, int defaultValue = 0) const;
    Q_INVOKABLE bool checkPermission(
        const QString& function, const QString& option = QString()) const;
    Q_INVOKABLE QString getFunctionOptionString(const QString& function, const QString& option,
        const QString& defaultValue = QString()) const;
    // The caption of an option in the current language (context "User option names").
    Q_INVOKABLE QString getTranslated(const QString& function, const QString& option) const;

    // The login, trimmed; the lower-case MD5 hex of the trimmed password.
    void setLogin(const QString& login);
    void setPassword(const QString& password);
    // The MD5 hex of a trimmed password, as the service expects it.
    static QString passwordHash(const QString& password);

    // The settings key of the seen-sessions counter of a login.
    static QString receivedCountKey(const QString& login);

signals:
    void loadedChanged();
    void loginChanged(const QString& login);
    void passwordChanged(const QString& password);
    void fnameChanged();
    void lnameChanged();
    void sexChanged();
    void birthdayChanged();
    void accountNameChanged(const QString& accountName);
    void sentExperimentCountChanged();
    void receivedExperimentsCountChanged();

private:
    UserData();
    ~UserData() override;

    void setLoaded(bool value);
    void setFname(const QString& value);
    void setLname(const QString& value);
    void setSex(int value);
    void setBirthday(const QDate& value);
    void setSentExperimentCount(int value);
    void setReceivedExperimentsCount(int value);

    bool m_loaded = false;
    QString m_login;
    QString m_password;
    QString m_fname;
    QString m_lname;
    int m_sex = 0;
    QDate m_birthday;
    QString m_accountName;
    int m_sentExperimentCount = 0;
    int m_receivedExperimentsCount = 0;
    FunctionTable m_functions;
};
