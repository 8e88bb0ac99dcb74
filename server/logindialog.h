#pragma once

#include <QDialog>

#include <memory>

class LanguageSource;
class LoginManager;
class PasswordStore;
class QAction;
class QUrl;

namespace Ui {
class LoginDialog;
}

// The login window shown before the main window. It only drives its LoginManager and shows
// the progress and the result: exec() returns Accepted after a successful login and Rejected
// when the user closes the window. Ctrl+J opens the device service form behind the service
// password; "Work offline" opens the offline capture dialog. A running login can be cancelled
// (Cancel or Escape); choosing to work offline cancels it too.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    // The password store is the keyring unless one is given. The language list offers the
    // languages of `languages` (the application engine's) and switches between them.
    explicit LoginDialog(QWidget* parent = nullptr, PasswordStore* passwordStore = nullptr,
        LanguageSource* languages = nullptr);
    ~LoginDialog() override;

    LoginManager* loginManager() const { return m_manager; }

    void initTranslations();
    void retranslate();

    bool eventFilter(QObject* object, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void beginlogin();
    void endlogin(const QString& error);
    void loginPassTextChanged(const QString& text);
    void on_LoginButton_clicked();
    void on_WorkOfflineButton_clicked();
    void on_PasswordEdit_returnPressed();
    void onLangCurrentIndexChanged();
    void on_DeleteAccountButton_clicked();
    void showDeviceConfig();
    void on_CancelLoginButton_clicked();

private:
    void setInputsEnabled(bool enabled);
    QString accountAddress() const;
    // Opens the page in the web browser; where none opens it, the user is shown the address.
    void openPage(const QUrl& address);

    std::unique_ptr<Ui::LoginDialog> ui;
    LoginManager* m_manager = nullptr;
    QAction* m_eyeAction = nullptr;
    LanguageSource* m_languages = nullptr;
};
