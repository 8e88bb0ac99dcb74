/*
 * Lets the user tick export options and accepts only if at least one visible option is checked.
 * Callers address the check boxes by object name to caption, remove or query them; an unknown name
 * is ignored, or counts as unchecked.
 */
#include "widgets/paramsexportdialog.h"

#include "ui_paramsexportdialog.h"
#include "widgets/windowplacement.h"

#include <QMessageBox>

ParamsExportDialog::ParamsExportDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ParamsExportDialog>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Holds the dialog at its size hint, so it shrinks when removeCheck hides a box.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

ParamsExportDialog::~ParamsExportDialog() = default;

QCheckBox* ParamsExportDialog::findCheck(const QString& name) const
{
    return findChild<QCheckBox*>(name);
}

void ParamsExportDialog::setCheckText(const QString& name, const QString& caption)
{
    if (QCheckBox* check = findCheck(name))
        check->setText(caption);
}

bool ParamsExportDialog::checked(const QString& name) const
{
    const QCheckBox* check = findCheck(name);
    return check && check->isChecked();
}

void ParamsExportDialog::removeCheck(const QString& name)
{
    if (QCheckBox* check = findCheck(name)) {
        check->hide();
        // The box still exists and can be found by name, so it is unchecked to make checked()
        // return false for it.
        check->setChecked(false);
    }
}

void ParamsExportDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    const QList<QCheckBox*> checks = findChildren<QCheckBox*>();
    const bool any = std::any_of(checks.cbegin(), checks.cend(),
        [](const QCheckBox* check) { return check->isChecked() && !check->isHidden(); });
    if (!any) {
        QMessageBox::information(
            this, tr("Options"), tr("Please check at least one option"), QMessageBox::Ok);
        // Returning without accept() keeps the dialog open for another try.
        return;
    }
    accept();
}
