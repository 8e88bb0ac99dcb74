/*
 * Fills two spin boxes with a value range and reads it back without losing precision. setBounds
 * remembers both the exact bounds and what the boxes made of them, and the getters compare the
 * boxes with the latter to tell whether an edit took place. Any change of a box's value also ticks
 * the manual choice.
 */
#include "widgets/loneplotscaledialog.h"

#include "ui_loneplotscaledialog.h"
#include "widgets/windowplacement.h"

#include <QDoubleSpinBox>

#include <algorithm>

namespace {
// Shows the value in the spin box, widening its range when the value lies beyond it.
double showValue(QDoubleSpinBox* box, double value)
{
    if (value < box->minimum())
        box->setMinimum(value);
    if (value > box->maximum())
        box->setMaximum(value);
    box->setValue(value);
    // Read back because the box rounds to its number of decimals.
    return box->value();
}
} // namespace

LonePlotScaleDialog::LonePlotScaleDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LonePlotScaleDialog>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

LonePlotScaleDialog::~LonePlotScaleDialog() = default;

void LonePlotScaleDialog::setBounds(double lower, double upper)
{
    m_lower = lower;
    m_upper = upper;
    m_shownLower = showValue(ui->YMinEdit, lower);
    m_shownUpper = showValue(ui->YMaxEdit, upper);
}

double LonePlotScaleDialog::lowerBound() const
{
    const double shown = ui->YMinEdit->value();
    // With two decimals, 0.12345 shows as 0.12; while the box still reads 0.12, the exact 0.12345
    // is returned.
    return shown == m_shownLower ? m_lower : shown;
}

double LonePlotScaleDialog::upperBound() const
{
    const double shown = ui->YMaxEdit->value();
    return shown == m_shownUpper ? m_upper : shown;
}

void LonePlotScaleDialog::setManualScale(bool manual)
{
    ui->ManualScaleCheck->setChecked(manual);
}

bool LonePlotScaleDialog::isManualScale() const
{
    return ui->ManualScaleCheck->isChecked();
}

void LonePlotScaleDialog::hideManualScaleChoice()
{
    ui->ManualScaleCheck->hide();
}

void LonePlotScaleDialog::on_YMinEdit_valueChanged(const QString&)
{
    // Connected by its name in setupUi, so renaming the slot or the box breaks the link. It also
    // runs when setBounds changes the value.
    ui->ManualScaleCheck->setChecked(true);
}

void LonePlotScaleDialog::on_YMaxEdit_valueChanged(const QString&)
{
    ui->ManualScaleCheck->setChecked(true);
}
