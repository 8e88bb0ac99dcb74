/*
 * Only builds and centres the form; the destructor stands here because unique_ptr needs the
 * complete Ui type to delete it.
 */
#include "timeseries/labelsintervaldialog.h"

#include "ui_labelsintervaldialog.h"
#include "widgets/windowplacement.h"

LabelsIntervalDialog::LabelsIntervalDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LabelsIntervalDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindowOnDesktop(this);
}

LabelsIntervalDialog::~LabelsIntervalDialog() = default;
