/*
 * Shows a session's header in a dialog and gives back the edited copy. The caller passes the
 * header to setHeader(), runs the dialog and reads header() afterwards; the dialog itself writes
 * nothing to the session. Edit unlocks the fields and swaps the buttons, and Save closes the
 * dialog only after the name and birthday pass their checks.
 */
#include "results/propertiesdialog.h"
#include "ui_propertiesdialog.h"

#include "app/utils.h"
#include "widgets/windowplacement.h"

#include <QMessageBox>

PropertiesDialog::PropertiesDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PropertiesDialog>())
{
    ui->setupUi(this);
    ui->BirthdayEdit->setDisplayFormat(shownDateFormat());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindowOnDesktop(this);
}

PropertiesDialog::~PropertiesDialog() = default;

void PropertiesDialog::setHeader(const Header& header)
{
    // Kept whole so that header() can return the file name and times, which have no editable
    // field.
    m_header = header;
    // The file name holds the person's name: shown as text, never as markup.
    ui->FilenameLabel->setTextFormat(Qt::PlainText);
    ui->FilenameLabel->setText(header.fileName);
    ui->CreatedLabel->setText(shownDateTime(header.created.toLocalTime()));
    ui->ModifiedLabel->setText(shownDateTime(header.modified.toLocalTime()));
    ui->NameEdit->setText(header.name);
    // A value other than 0 is shown as female, and header() then returns it as 1.
    QRadioButton* own = header.sex == 0 ? ui->MaleButton : ui->FemaleButton;
    QRadioButton* other = header.sex == 0 ? ui->FemaleButton : ui->MaleButton;
    own->setChecked(true);
    // A radio button that isn't checkable can't be selected, which locks the choice until
    // on_EditButton_clicked() makes both checkable again.
    other->setCheckable(false);
    ui->BirthdayEdit->setDate(header.birthday);
    ui->CommentsEdit->setPlainText(header.comments);
}

PropertiesDialog::Header PropertiesDialog::header() const
{
    Header header = m_header;
    header.name = ui->NameEdit->text();
    header.sex = ui->MaleButton->isChecked() ? 0 : 1;
    header.birthday = ui->BirthdayEdit->date();
    header.comments = ui->CommentsEdit->toPlainText();
    return header;
}

void PropertiesDialog::setEditable(bool editable)
{
    ui->EditButton->setEnabled(editable);
}

void PropertiesDialog::on_EditButton_clicked()
{
    ui->NameEdit->setReadOnly(false);
    ui->BirthdayEdit->setReadOnly(false);
    ui->CommentsEdit->setReadOnly(false);
    ui->MaleButton->setCheckable(true);
    ui->FemaleButton->setCheckable(true);
    // Replaces the whole button set. Save carries the accept role, which on_buttonBox_clicked()
    // uses to start its checks.
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    ui->EditButton->setEnabled(false);
}

void PropertiesDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    const QDialogButtonBox::ButtonRole role = ui->buttonBox->buttonRole(button);
    if (role != QDialogButtonBox::AcceptRole) {
        // Close and Cancel reject through the box's rejected signal, once.
        if (role != QDialogButtonBox::RejectRole)
            reject();
        return;
    }
    // Trimmed for the test only, so a name of nothing but spaces is refused.
    if (ui->NameEdit->text().trimmed().isEmpty()) {
        QMessageBox::information(this, tr("Properties"), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    // An empty text means the date is acceptable; otherwise it is the message to show, and the
    // dialog stays open with the cursor in the field.
    const QString refused = birthdayProblem(ui->BirthdayEdit->date());
    if (!refused.isEmpty()) {
        QMessageBox::information(this, tr("Properties"), refused, QMessageBox::Ok);
        ui->BirthdayEdit->setFocus();
        return;
    }
    accept();
}
