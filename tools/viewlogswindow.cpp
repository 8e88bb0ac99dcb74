#include "tools/viewlogswindow.h"

#include "ui_viewlogswindow.h"

#include "app/debuglogger.h"
#include "tools/logviewer.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

namespace {
constexpr int QuickNavLetters = 24;
} // namespace

ViewLogsWindow::ViewLogsWindow(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ViewLogsWindow>())
{
    ui->setupUi(this);
    fitPlaceholder(ui->SearchEdit);
    // Not maximized, it opens no larger than a small laptop's screen.
    resize(size().boundedTo(getOpeningInnerSize(this, 0)));
    setAttribute(Qt::WA_DeleteOnClose);
    DebugLogger* log = DebugLogger::instance();
    // A missing log simply shows nothing.
    ui->Logs->load(log->getLogName(), log->getLogPath());
    // The events are long (a time stamp and a text): the box keeps the room of a time stamp, so
    // that the tool row fits a small screen; its list shows them whole.
    ui->QuickNavCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->QuickNavCombo->setMinimumContentsLength(QuickNavLetters);
    ui->QuickNavCombo->addItems(ui->Logs->getEvents());
    connect(ui->QuickNavCombo, &QComboBox::currentTextChanged, ui->Logs, &LogViewer::scrollToEvent);
}

ViewLogsWindow::~ViewLogsWindow() = default;

LogViewer* ViewLogsWindow::viewer() const
{
    return ui->Logs;
}

void ViewLogsWindow::on_SearchEdit_returnPressed()
{
    on_SearchDownButton_clicked();
}

void ViewLogsWindow::on_SearchDownButton_clicked()
{
    ui->Logs->findString(ui->SearchEdit->text(), false, ui->CaseSensitiveCheck->isChecked(),
        ui->WholeWordsCheck->isChecked());
}

void ViewLogsWindow::on_SearchUpButton_clicked()
{
    ui->Logs->findString(ui->SearchEdit->text(), true, ui->CaseSensitiveCheck->isChecked(),
        ui->WholeWordsCheck->isChecked());
}

void ViewLogsWindow::on_ClearAllButton_clicked()
{
    if (!askQuestion(this, windowTitle(), tr("Clear all") + QLatin1Char('?')))
        return;
    DebugLogger::instance()->clear();
    ui->Logs->clear();
    ui->QuickNavCombo->clear();
}
