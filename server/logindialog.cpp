/*
 * Turns the login form's input into calls on a LoginManager and shows what comes back. The
 * constructor builds the form, wires the signals, fills in the saved logins and, with a remembered
 * login and password, starts a login by itself. on_LoginButton_clicked() hands the fields to
 * doLogin(); beginlogin() then locks them, and endlogin() unlocks them and either accepts the
 * dialog or shows the error. setupUi() connects the slots named after a widget and its signal
 * through those names, so renaming either side cuts the connection. A language switch runs through
 * the LanguageSource and comes back to onLangCurrentIndexChanged().
 */
#include "server/logindialog.h"

#include "app/deferredicon.h"
#include "app/deployment.h"
#include "app/languagesource.h"
#include "app/themeicon.h"
#include "app/thememanager.h"
#include "app/utilsgui.h"
#include "capture/deviceconfigform.h"
#include "capture/newexpwindow.h"
#include "server/loginmanager.h"
#include "server/userdata.h"
#include "ui_logindialog.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

namespace {
const char* const LogoPicture = ":/images/logo.png";
// The logo with light lettering, for the dark theme.
const char* const DarkLogoPicture = ":/images/logo_dark.png";
const char* const EyeIcon = ":/images/icons/eye.svg";
const char* const EyeHoverIcon = ":/images/icons/eye_hover.svg";
// The marker takes the locale: "de" gives ":/lang/images/de.svg".
const char* const FlagIcon = ":/lang/images/%1.svg";
const char* const ForgotPasswordPage = "forgotpassword.html";
const char* const DeleteAccountPage = "delete.html";
const int AutoLoginDelay = 100;
} // namespace

LoginDialog::LoginDialog(QWidget* parent, PasswordStore* passwordStore, LanguageSource* languages)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LoginDialog>())
    , m_languages(languages)
{
    // The form has no picture of its own: the logo is chosen for the theme and the screen,
    // and decoded while the window is built.
    PixmapInAdvance logo(
        QLatin1String(ThemeManager::instance()->dark() ? DarkLogoPicture : LogoPicture));
    // Before the form: changed later, the flags make the window anew and style every one of
    // its widgets again.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    setWindowTitle(QLatin1String(Deployment::ProductName));

    // Made before initTranslations(), which hands the current language on to it.
    m_manager = new LoginManager(this, passwordStore);
    connect(m_manager, &LoginManager::beginlogin, this, &LoginDialog::beginlogin);
    connect(m_manager, &LoginManager::endlogin, this, &LoginDialog::endlogin);

    initTranslations();
    retranslate();

    ui->LoginCombo->setFocus();
    ui->LoadingIndicator->hide();
    ui->CancelLoginButton->hide();
    // Beside the busy indicator at the end of its line, as small as its text.
    ui->LoadingLayout->setAlignment(ui->CancelLoginButton, Qt::AlignRight);
    ui->StatusLabel->setStyle(InformationLabel::Error);
    // Errors quote the service address setting as it was typed.
    ui->StatusLabel->setTextFormat(Qt::PlainText);
    ui->StatusLabel->hide();
    ui->LoginButton->setEnabled(false);

    // textEdited is not emitted for a text set by code, so the password filled in below does not
    // enable the button; the automatic login calls the slot directly and does not need it.
    connect(ui->LoginCombo, &QComboBox::editTextChanged, this, &LoginDialog::loginPassTextChanged);
    connect(ui->PasswordEdit, &QLineEdit::textEdited, this, &LoginDialog::loginPassTextChanged);
    connect(ui->ForgotPasswordLabel, &QLabel::linkActivated, this,
        [this](const QString& link) { openPage(QUrl::fromUserInput(link)); });

    m_eyeAction
        = ui->PasswordEdit->addAction(QIcon(QLatin1String(EyeIcon)), QLineEdit::TrailingPosition);
    m_eyeAction->setCheckable(true);
    connect(m_eyeAction, &QAction::toggled, this, [this](bool checked) {
        ui->PasswordEdit->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
    });
    // Installed only once m_eyeAction exists, since eventFilter() uses it unchecked.
    ui->PasswordEdit->installEventFilter(this);

    m_manager->readConfig();
    ui->LoginCombo->addItems(m_manager->logins());
    ui->RememberCheckBox->setChecked(m_manager->remember());
    if (ui->RememberCheckBox->isChecked()) {
        const int index = ui->LoginCombo->findText(m_manager->login(), Qt::MatchExactly);
        if (index >= 0)
            ui->LoginCombo->setCurrentIndex(index);
        else
            ui->LoginCombo->setEditText(m_manager->login());
        ui->PasswordEdit->setText(m_manager->password());
    } else {
        // Not remembered, the login that signed in last is offered again (not the first of
        // the list, which is in the order of the names).
        const int index = ui->LoginCombo->findText(m_manager->lastLogin(), Qt::MatchExactly);
        // Without a match the choice stays as addItems() left it, on the first login of the list.
        if (index >= 0)
            ui->LoginCombo->setCurrentIndex(index);
    }
    ui->TopLogoLabel->setPixmap(logo.take());
    if (ui->RememberCheckBox->isChecked() && !ui->LoginCombo->currentText().trimmed().isEmpty()
        && !ui->PasswordEdit->text().trimmed().isEmpty()) {
        repaint();
        QApplication::processEvents();
        // The timer is set after processEvents(), so the login does not start while the
        // constructor is still at work; it starts in the caller's event loop, 100 ms later at the
        // earliest.
        QTimer::singleShot(AutoLoginDelay, this, &LoginDialog::on_LoginButton_clicked);
    }

    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+J")), this);
    // Works from any window of the program, unless a modal one blocks this dialog.
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, &LoginDialog::showDeviceConfig);

    // The window keeps to the size its layout asks for, so it grows and shrinks as widgets such as
    // the error text are shown and hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
    themeIcons(this);
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::initTranslations()
{
    // Filling the list moves the current index, the first item making it 0. On a second call the
    // box is already connected, and without the block this would switch the program's language.
    ui->LangBox->blockSignals(true);
    ui->LangBox->clear();
    if (m_languages) {
        const QVector<LanguageItem*> languages = m_languages->getLanguagesVector();
        for (const LanguageItem* language : languages) {
            ui->LangBox->addItem(
                deferredIcon(QString::fromLatin1(FlagIcon).arg(language->locale())),
                language->name(), language->locale());
        }
    }
    ui->LangBox->blockSignals(false);
    if (!m_languages)
        return;

    connect(ui->LangBox, QOverload<int>::of(&QComboBox::currentIndexChanged), m_languages,
        &LanguageSource::setCurrentLangIndex, Qt::UniqueConnection);
    connect(m_languages, &LanguageSource::currentLangIndexChanged, this,
        &LoginDialog::onLangCurrentIndexChanged, Qt::UniqueConnection);

    ui->LangBox->setCurrentIndex(m_languages->getCurrentLangIndex());
    // Called directly because setCurrentIndex() may change nothing: with language 0 current, the
    // box is at 0 already and no signal comes.
    onLangCurrentIndexChanged();
}

void LoginDialog::onLangCurrentIndexChanged()
{
    setRTL(this);
    retranslate();
    if (m_languages)
        m_manager->setLanguage(m_languages->getCurrentLanguageLocale());
    // Once shown, the window stays where it is (the user may have moved it).
    if (!isVisible())
        centerWindowOnDesktop(this);
}

void LoginDialog::retranslate()
{
    ui->retranslateUi(this);
    // Built anew on each language switch, as its text is translated. The two-argument arg()
    // replaces both markers in one pass, so a "%2" inside the address would be left alone.
    ui->ForgotPasswordLabel->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(accountAddress() + QLatin1String(ForgotPasswordPage), tr("Forgot password?")));
}

// Page names are appended to this as they are, so the option's value has to end with a slash for
// them to be pages under it.
QString LoginDialog::accountAddress() const
{
    return UserData::instance()->getFunctionOptionString(
        QStringLiteral("urls"), QStringLiteral("account"));
}

bool LoginDialog::eventFilter(QObject* object, QEvent* event)
{
    if (object == ui->PasswordEdit) {
        if (event->type() == QEvent::FocusIn)
            m_eyeAction->setIcon(QIcon(QLatin1String(EyeHoverIcon)));
        else if (event->type() == QEvent::FocusOut)
            m_eyeAction->setIcon(QIcon(QLatin1String(EyeIcon)));
    }
    return QDialog::eventFilter(object, event);
}

// Both fields are read again because the signal can come from either. Spaces alone count as empty:
// login "user1" with a password of two spaces leaves the button off.
void LoginDialog::loginPassTextChanged(const QString& text)
{
    Q_UNUSED(text)
    const bool hasLogin = !ui->LoginCombo->currentText().trimmed().isEmpty();
    const bool hasPassword = !ui->PasswordEdit->text().trimmed().isEmpty();
    ui->LoginButton->setEnabled(hasLogin && hasPassword);
}

void LoginDialog::on_LoginButton_clicked()
{
    m_manager->doLogin(
        ui->LoginCombo->currentText(), ui->PasswordEdit->text(), ui->RememberCheckBox->isChecked());
}

void LoginDialog::on_PasswordEdit_returnPressed()
{
    // Enter follows the same rule as the button: while that is disabled, as during a login,
    // nothing starts.
    if (ui->LoginButton->isEnabled())
        on_LoginButton_clicked();
}

void LoginDialog::setInputsEnabled(bool enabled)
{
    ui->LoginCombo->setEnabled(enabled);
    ui->PasswordEdit->setEnabled(enabled);
    ui->RememberCheckBox->setEnabled(enabled);
    ui->LoginButton->setEnabled(enabled);
}

// Runs inside doLogin(), before the request is sent. An error left from the last attempt
// disappears here.
void LoginDialog::beginlogin()
{
    ui->LoadingIndicator->show();
    ui->StatusLabel->hide();
    ui->CancelLoginButton->show();
    setInputsEnabled(false);
}

// An empty error means success and ends exec() with Accepted. Any other text, that of a cancelled
// login included, keeps the window open for another try.
void LoginDialog::endlogin(const QString& error)
{
    ui->LoadingIndicator->hide();
    ui->CancelLoginButton->hide();
    // Beside the busy indicator at the end of its line, as small as its text.
    ui->LoadingLayout->setAlignment(ui->CancelLoginButton, Qt::AlignRight);
    setInputsEnabled(true);
    if (error.isEmpty()) {
        accept();
        return;
    }
    ui->StatusLabel->setText(error);
    ui->StatusLabel->show();
}

void LoginDialog::on_CancelLoginButton_clicked()
{
    m_manager->cancelLogin();
}

void LoginDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves a running login, not the program.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && m_manager->busy()) {
        m_manager->cancelLogin();
        event->accept();
        return;
    }
    // With no login running, Escape gets here and QDialog rejects the window.
    QDialog::keyPressEvent(event);
}

void LoginDialog::on_DeleteAccountButton_clicked()
{
    openPage(QUrl::fromUserInput(accountAddress() + QLatin1String(DeleteAccountPage)));
}

void LoginDialog::openPage(const QUrl& address)
{
    openWebPage(this, address);
}

void LoginDialog::on_WorkOfflineButton_clicked()
{
    // A login that completed behind the offline window would close this window under it.
    m_manager->cancelLogin();
    // The window deletes itself when closed; after Escape it goes here.
    QPointer<NewExperimentWindow> window = new NewExperimentWindow(this);
    window->exec();
    delete window;
}

void LoginDialog::showDeviceConfig()
{
    bool ok = false;
    const QString answer = QInputDialog::getText(
        this, windowTitle(), tr("Please enter password"), QLineEdit::Password, QString(), &ok);
    // A wrong password ends as quietly as Cancel does. Spaces around the answer are ignored.
    if (!ok || answer.trimmed() != Deployment::servicePassword())
        return;
    // Has no parent to delete it, so it deletes itself when closed.
    auto* form = new DeviceConfigForm();
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}
