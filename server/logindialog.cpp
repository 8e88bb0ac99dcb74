#include "server/logindialog.h"

#include "app/appenginewidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginDialog::LoginDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_title = new QLabel(this);
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);

    m_languages = new QComboBox(this);
    m_login = new QLineEdit(this);
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    m_loginLabel = new QLabel(this);
    m_passwordLabel = new QLabel(this);
    m_loginButton = new QPushButton(this);
    m_loginButton->setDefault(true);
    m_offlineButton = new QPushButton(this);

    auto* form = new QFormLayout();
    form->addRow(m_loginLabel, m_login);
    form->addRow(m_passwordLabel, m_password);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_offlineButton);
    buttons->addStretch();
    buttons->addWidget(m_loginButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_languages, 0, Qt::AlignRight);
    layout->addWidget(m_title);
    layout->addSpacing(12);
    layout->addLayout(form);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    fillLanguages();
    retranslate();

    connect(m_loginButton, &QPushButton::clicked, this, &LoginDialog::login);
    connect(m_offlineButton, &QPushButton::clicked, this, &LoginDialog::workOffline);
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    connect(m_languages, QOverload<int>::of(&QComboBox::currentIndexChanged), engine,
        &AppEngine::setCurrentLangIndex);
    connect(engine, &AppEngine::currentLangIndexChanged, this, &LoginDialog::retranslate);
}

void LoginDialog::fillLanguages()
{
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    const QVector<LanguageItem*> languages = engine->getLanguagesVector();
    for (const LanguageItem* item : languages) {
        m_languages->addItem(QIcon(QStringLiteral(":/lang/images/%1.svg").arg(item->locale())),
            item->name(), item->locale());
    }
    m_languages->setCurrentIndex(engine->getCurrentLangIndex());
}

void LoginDialog::retranslate()
{
    setWindowTitle(tr("Login"));
    m_title->setText(QStringLiteral("Serantis"));
    m_loginLabel->setText(tr("Login"));
    m_passwordLabel->setText(tr("Password"));
    m_loginButton->setText(tr("Log in"));
    m_offlineButton->setText(tr("Work offline"));
    setLayoutDirection(AppEngineWidgets::instance()->getRTL() ? Qt::RightToLeft : Qt::LeftToRight);
}

void LoginDialog::login()
{
    accept();
}

void LoginDialog::workOffline() { }
