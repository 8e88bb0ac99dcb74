#pragma once

#include "platform/qjsonrpcmessage.h"

#include <QObject>
#include <QString>
#include <QStringList>

class ContentSource;
class PasswordStore;

// Runs the login against the service ("user_getInfo" on a data source of its own) and keeps
// the remembered logins and credentials. The login window drives it: doLogin, then
// beginlogin and endlogin (an empty error text means success).
class LoginManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList logins READ logins NOTIFY loginsChanged)
    Q_PROPERTY(bool remember READ remember NOTIFY rememberChanged)
    Q_PROPERTY(QString login READ login NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password NOTIFY passwordChanged)
    Q_PROPERTY(QString lastLogin READ lastLogin NOTIFY lastLoginChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString softVersion READ softVersion CONSTANT)
    Q_PROPERTY(QString osType READ osType CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion CONSTANT)
    Q_PROPERTY(QString cpuType READ cpuType CONSTANT)

public:
    // The password store is the default one (the keyring) unless one is given.
    explicit LoginManager(QObject* parent = nullptr, PasswordStore* passwordStore = nullptr);
    ~LoginManager() override;

    QStringList logins() const { return m_logins; }
    bool remember() const { return m_remember; }
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    // The login that signed in last (trimmed), whether it was remembered or not; empty before
    // the first login.
    QString lastLogin() const { return m_lastLogin; }
    QString language() const { return m_language; }
    void setLanguage(const QString& language);
    QString softVersion() const { return m_softVersion; }
    QString osType() const { return m_osType; }
    QString osVersion() const { return m_osVersion; }
    QString cpuType() const { return m_cpuType; }

    Q_INVOKABLE void doLogin(const QString& login, const QString& password, bool remember);
    // Abandons a running login: it ends with endlogin and a text that says so.
    Q_INVOKABLE void cancelLogin();
    // True from beginlogin until endlogin.
    bool busy() const { return m_busy; }
    Q_INVOKABLE void readConfig();
    Q_INVOKABLE void logout();

    // Forgets the remembered credentials: "Remember me" off and the stored password removed
    // (the log-out of the main window).
    static void forgetRemembered(PasswordStore* passwordStore = nullptr);

signals:
    void loginsChanged();
    void rememberChanged();
    void loginChanged();
    void passwordChanged();
    void lastLoginChanged();
    void languageChanged();
    void beginlogin();
    // The service accepted the login and the account's data is in force; the catalogues
    // that depend on the account are reloaded by whoever owns them, before endlogin.
    void loggedIn();
    void endlogin(const QString& error);

private slots:
    void readLoginResponse(const QJsonRpcMessage& message);

private:
    void setLogins(const QStringList& logins);
    void setRemember(bool remember);
    void setLogin(const QString& login);
    void setPassword(const QString& password);
    void setLastLogin(const QString& login);
    void rememberCredentials(const QString& accountLogin);
    void updateDataVersions(const QJsonObject& result);
    void finish(const QString& error);
    QString readLegacyPassword(bool remember, const QString& login);

    QStringList m_logins;
    bool m_remember = false;
    QString m_login;
    QString m_password;
    QString m_lastLogin;
    QString m_language;
    QString m_softVersion;
    QString m_osType;
    QString m_osVersion;
    QString m_cpuType;
    ContentSource* m_source = nullptr;
    PasswordStore* m_passwordStore = nullptr;
    bool m_busy = false;
};
