/*
 * Turns three spin boxes into one position in seconds and checks the label text before closing.
 * setMaxTime should run before the dialog is shown, since the limit starts at 0 and timeChanged
 * pulls anything above it back. The caller reads currentTime and label after an accepted exec.
 */
#include "timeseries/addlabeldialog.h"

#include "timeseries/labeltext.h"
#include "ui_addlabeldialog.h"
#include "widgets/windowplacement.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

AddLabelDialog::AddLabelDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AddLabelDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QSpinBox* spin : {ui->HourSpin, ui->MinuteSpin, ui->SecondSpin})
        connect(
            spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &AddLabelDialog::timeChanged);
    centerWindowOnDesktop(this);
}

AddLabelDialog::~AddLabelDialog() = default;

void AddLabelDialog::secondsToHMS(int seconds, int& h, int& m, int& s)
{
    h = seconds / 3600;
    m = (seconds % 3600) / 60;
    s = (seconds % 3600) % 60;
}

void AddLabelDialog::setMaxTime(int seconds)
{
    // Stored first: lowering a maximum below can change a box's value, and timeChanged then
    // compares with the new limit.
    m_maxTime = seconds;
    int h = 0;
    int m = 0;
    int s = 0;
    secondsToHMS(seconds, h, m, s);
    ui->HourSpin->setVisible(h > 0);
    ui->HourSpin->setMaximum(h);
    ui->MinuteSpin->setVisible(h > 0 || m > 0);
    // With 3725 s the hours go up to 1 and the other boxes to 60; 1:30:00 is 5400 s, so
    // timeChanged resets it to 1:02:05.
    ui->MinuteSpin->setMaximum(h > 0 ? 60 : m);
    ui->SecondSpin->setMaximum(h > 0 || m > 0 ? 60 : s);
}

int AddLabelDialog::currentTime() const
{
    return ui->HourSpin->value() * 3600 + ui->MinuteSpin->value() * 60 + ui->SecondSpin->value();
}

QString AddLabelDialog::label() const
{
    return cleanLabelText(ui->NameEdit->text()).trimmed();
}

void AddLabelDialog::timeChanged(int)
{
    if (currentTime() <= m_maxTime)
        return;
    int h = 0;
    int m = 0;
    int s = 0;
    secondsToHMS(m_maxTime, h, m, s);
    // Blocked so that the three setValue calls do not re-enter timeChanged with half the boxes
    // updated.
    const QSignalBlocker hours(ui->HourSpin);
    const QSignalBlocker minutes(ui->MinuteSpin);
    const QSignalBlocker seconds(ui->SecondSpin);
    ui->HourSpin->setValue(h);
    ui->MinuteSpin->setValue(m);
    ui->SecondSpin->setValue(s);
}

void AddLabelDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    const QDialogButtonBox::ButtonRole role = ui->buttonBox->buttonRole(button);
    if (role != QDialogButtonBox::AcceptRole) {
        reject();
        return;
    }
    // Tested after cleaning, so blanks alone count as no name and the dialog stays open.
    if (label().isEmpty()) {
        QMessageBox::information(this, tr("Edit label"), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    accept();
}
