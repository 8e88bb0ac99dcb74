#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;

// The login window. exec() returns 1 after a successful login and 0 when the user closes it.
// Until the server connection is built it accepts any login; the server issue completes it.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(QWidget* parent = nullptr);

private:
    void fillLanguages();
    void retranslate();
    void login();
    void workOffline();

    QComboBox* m_languages = nullptr;
    QLineEdit* m_login = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_loginLabel = nullptr;
    QLabel* m_passwordLabel = nullptr;
    QPushButton* m_loginButton = nullptr;
    QPushButton* m_offlineButton = nullptr;
};
