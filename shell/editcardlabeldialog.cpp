/*
 * Takes a label in through setLabelItem() and hands a new one out through getLabelItem(), so the
 * caller's own label is read and not changed. The button box slot decides how the dialog closes,
 * and a blank name keeps it open.
 */
#include "shell/editcardlabeldialog.h"

#include "lists/labelitem.h"
#include "ui_editcardlabeldialog.h"
#include "widgets/rcolorpicker.h"
#include "widgets/windowplacement.h"

#include <QMessageBox>

editCardLabelDialog::editCardLabelDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::editCardLabelDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindowOnDesktop(this);
    m_colorPicker = new RColorPicker(this);
    m_colorPicker->setObjectName(QStringLiteral("ColorPicker"));
    m_colorPicker->setColor(Qt::black);
    ui->formLayout->setWidget(1, QFormLayout::FieldRole, m_colorPicker);
}

editCardLabelDialog::~editCardLabelDialog() = default;

void editCardLabelDialog::setLabelItem(const QSharedPointer<LabelItem>& label)
{
    ui->NameEdit->setText(label->name());
    m_colorPicker->setColor(label->color());
}

QSharedPointer<LabelItem> editCardLabelDialog::getLabelItem() const
{
    QSharedPointer<LabelItem> label(new LabelItem());
    label->setId(-1);
    label->setName(ui->NameEdit->text());
    label->setColor(m_colorPicker->color());
    return label;
}

void editCardLabelDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    // A button of another role than accept closes the dialog as rejected, without a check of the
    // name.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole) {
        reject();
        return;
    }
    // Trimming serves this test alone: three spaces are refused, while " A " passes and
    // getLabelItem() returns it with its spaces.
    if (ui->NameEdit->text().trimmed().isEmpty()) {
        QMessageBox::information(this, tr("Edit label"), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    accept();
}
