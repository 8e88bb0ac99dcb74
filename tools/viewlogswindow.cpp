#include "tools/viewlogswindow.h"

#include "ui_viewlogswindow.h"

#include "app/debuglogger.h"
#include "app/utils.h"
#include "tools/logviewer.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <algorithm>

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
    // The log is written left to right in every language: in a right-to-left layout its view
    // would open scrolled to the end of its longest line, cutting the time stamps off.
    ui->Logs->setLayoutDirection(Qt::LeftToRight);
    DebugLogger* log = DebugLogger::instance();
    // A missing log simply shows nothing.
    ui->Logs->load(log->getLogName(), log->getLogPath());
    // The events are long (a time stamp and a text): the box needs no more than the room of a
    // time stamp, so that the tool row fits a small screen, and ends a longer name with an
    // ellipsis; its list shows them whole.
    ui->QuickNavCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->QuickNavCombo->setMinimumContentsLength(QuickNavLetters);
    // The names are the log's, left to right in every language; an item keeps its name for the
    // jump, as the shown text may carry the marks that keep it left to right.
    int currentStart = -1;
    for (const QString& name : ui->Logs->getEvents()) {
        if (name.endsWith(QLatin1String(LogViewer::StartEvent)))
            currentStart = ui->QuickNavCombo->count();
        ui->QuickNavCombo->addItem(leftToRightIsolate(name), name);
    }
    // The log keeps the earlier starts of the program above this one's: the window opens on
    // the last start, the run it belongs to.
    if (currentStart >= 0) {
        ui->QuickNavCombo->setCurrentIndex(currentStart);
        ui->Logs->scrollToEvent(ui->QuickNavCombo->currentData().toString());
    }
    fitNavigationWidth();
    connect(ui->QuickNavCombo, qOverload<int>(&QComboBox::currentIndexChanged), ui->Logs,
        [this](
            int index) { ui->Logs->scrollToEvent(ui->QuickNavCombo->itemData(index).toString()); });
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
    fitNavigationWidth();
}

void ViewLogsWindow::fitNavigationWidth()
{
    // Where the row has room, the box grows up to its longest name, so that a wide window shows
    // the events whole.
    QComboBox* box = ui->QuickNavCombo;
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int whole = box->sizeHint().width();
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMaximumWidth(std::max(whole, box->minimumSizeHint().width()));
}
