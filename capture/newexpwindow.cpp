#include "capture/newexpwindow.h"

#include "app/themeicon.h"
#include "app/thememanager.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/capturekeys.h"
#include "capture/newexpwidget.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "widgets/datecombowidget.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include "ui_newexpwindow.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMessageBox>

namespace {
// The size the window takes on its capture page, and the least it keeps there: a wrapped
// instruction takes lines from the finger tiles, which need room to judge a picture.
const QSize CapturePageSize(960, 660);
const QSize CapturePageMinimum(860, 560);

// The logo's lettering is dark: the dark theme has a picture with light lettering.
QPixmap themeLogo()
{
    return loadPixmapFromResource(ThemeManager::instance()->dark()
            ? QStringLiteral(":/images/logo_dark.png")
            : QStringLiteral(":/images/logo.png"));
}
} // namespace

NewExperimentWindow::NewExperimentWindow(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::NewExperimentWindow>())
{
    setRTL(this);
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::Window) & ~Qt::WindowContextHelpButtonHint);
    ui->TopLogoLabel->setPixmap(themeLogo());
    connect(ThemeManager::instance(), &ThemeManager::changed, this,
        [this] { ui->TopLogoLabel->setPixmap(themeLogo()); });
    setStyleSheet(styleSheet());
    centerWindowOnDesktop(this);

    m_birthdayEdit = new DateComboWidget(0, this);
    m_birthdayEdit->endYearsAtThisYear();
    m_birthdayEdit->setObjectName(QStringLiteral("BirthdayEdit"));
    ui->BirthDayControlLayout->insertWidget(0, m_birthdayEdit);
    ui->BirthDayControlLayout->setStretch(0, 1);
    ui->BirthDayControlLayout->setStretch(1, 1);

    m_experimentWidget = new NewExpWidget(true, this);
    connect(m_experimentWidget, &NewExpWidget::expEnded, this, &NewExperimentWindow::expEnded);
    ui->expContainerLayout->addWidget(m_experimentWidget);
    ui->stackedWidget->setCurrentWidget(ui->SelectModePage);
    addAction(ui->actionImportOldFiles);

    const UserData* account = UserData::instance();
    const QString scan = QLatin1String(AccountKeys::FunctionScan);
    const struct
    {
        QToolButton* button;
        const char* option;
        const char* caption;
    } buttons[] = {
        {ui->FullScanButton, AccountKeys::OptionFullScan, AccountKeys::OptionFullScanName},
        {ui->QuickScanButton, AccountKeys::OptionStressTest, AccountKeys::OptionStressTestName},
        {ui->OneFingerScanButton, AccountKeys::OptionOneFinger, AccountKeys::OptionOneFingerName},
        {ui->CorvaneButton, AccountKeys::OptionEnvironment, AccountKeys::OptionEnvironmentName},
        {ui->CalibrationButton, AccountKeys::OptionCalibration, nullptr},
    };
    for (const auto& entry : buttons) {
        const bool shown = account->checkPermission(scan, QLatin1String(entry.option));
        entry.button->setVisible(shown);
        if (shown && entry.caption)
            entry.button->setText(account->getTranslated(scan, QLatin1String(entry.caption)));
    }
    // A window of its own, outside the main window that themes the icons of its children.
    themeIcons(this);
}

NewExperimentWindow::~NewExperimentWindow() = default;

void NewExperimentWindow::on_FullScanButton_clicked()
{
    checkAndBegin(ExperimentTypes::FULL_SCAN);
}

void NewExperimentWindow::on_QuickScanButton_clicked()
{
    checkAndBegin(ExperimentTypes::STRESSTEST_SCAN);
}

void NewExperimentWindow::on_OneFingerScanButton_clicked()
{
    checkAndBegin(ExperimentTypes::ONEFINGER_SCAN);
}

void NewExperimentWindow::on_CorvaneButton_clicked()
{
    checkAndBegin(ExperimentTypes::ENVIRONMENT_SCAN);
}

void NewExperimentWindow::on_CalibrationButton_clicked()
{
    checkAndBegin(ExperimentTypes::CALIBRATION_SCAN);
}

void NewExperimentWindow::checkAndBegin(ExperimentTypes::Type type)
{
    if (type != ExperimentTypes::CALIBRATION_SCAN) {
        const QString name = ui->InfoNameEdit->text().trimmed();
        if (name.isEmpty()) {
            QMessageBox::information(this, tr("Additional info"), tr("Please enter name"));
            ui->InfoNameEdit->setFocus();
            return;
        }
        const QString refused = birthdayProblem(m_birthdayEdit->getDate());
        if (!refused.isEmpty()) {
            QMessageBox::information(this, tr("Additional info"), refused);
            m_birthdayEdit->setFocus();
            return;
        }
        m_experimentWidget->setScanNames(ui->InfoNameEdit->text());
        m_experimentWidget->setUserName(name);
        m_experimentWidget->setUserSex(ui->InfoMaleButton->isChecked() ? 0 : 1);
        m_experimentWidget->setUserBirthday(m_birthdayEdit->getDate());
    }
    m_currentType = type;
    m_experimentWidget->beginNewExperiment(type);
    ui->stackedWidget->setCurrentWidget(ui->ExperimentPage);
    // The new page's layout is worked out again.
    resize(width() + 1, height() + 1);
    resize(width() - 1, height() - 1);
    // The capture page needs more room than the choice, in some languages much more: the
    // window grows to what its texts, buttons and finger tiles need and to a size that shows
    // the tiles large enough to judge a picture, and does not shrink below that.
    layout()->activate();
    const QSize needed = minimumSizeHint().expandedTo(CapturePageMinimum);
    setMinimumSize(needed);
    // A small screen (1024 x 600) keeps the whole window in sight.
    resize(size().expandedTo(CapturePageSize).boundedTo(getOpeningInnerSize(this, 0)));
    fitWindowOnDesktop(this);
}

void NewExperimentWindow::expEnded(bool iscalc, bool cancel)
{
    // A dropped session leaves the screen as a kept one does: the next begins on the choice.
    if (!iscalc) {
        if (cancel)
            ui->stackedWidget->setCurrentWidget(ui->SelectModePage);
        return;
    }
    if (m_currentType != ExperimentTypes::CALIBRATION_SCAN) {
        QMessageBox::information(this, windowTitle(),
            tr("Scan has been saved. To see the results, log into the software and click "
               "<b>Upload</b>."));
    }
    ui->stackedWidget->setCurrentWidget(ui->SelectModePage);
}

bool NewExperimentWindow::refuseLeaving()
{
    // A calibration is stopped with its own button.
    if (m_experimentWidget->isCalibrating()) {
        QMessageBox::information(this, windowTitle(), tr("Please stop the experiment."));
        return true;
    }
    // The fingers or the series taken are kept, dropped or stay, as the user says.
    return !m_experimentWidget->leaveSession();
}

void NewExperimentWindow::closeEvent(QCloseEvent* event)
{
    if (refuseLeaving()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void NewExperimentWindow::reject()
{
    if (!refuseLeaving())
        QDialog::reject();
}

void NewExperimentWindow::on_actionImportOldFiles_triggered()
{
    if (ui->stackedWidget->currentWidget() == ui->ExperimentPage)
        m_experimentWidget->processImportEvent();
}
