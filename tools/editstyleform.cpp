/*
 * Lets the user edit the application's style sheet as text and applies it to the whole running
 * program.
 */
#include "tools/editstyleform.h"

#include "ui_editstyleform.h"

#include <QApplication>

EditStyleForm::EditStyleForm(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::EditStyleForm>())
{
    ui->setupUi(this);
    // The form must be created with new, since closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->StyleEdit->setPlainText(qApp->styleSheet());
}

EditStyleForm::~EditStyleForm() = default;

void EditStyleForm::on_ApplyButton_clicked()
{
    // Restyling every widget takes a moment: show the button disabled meanwhile.
    ui->ApplyButton->setEnabled(false);
    QCoreApplication::processEvents();
    qApp->setStyleSheet(ui->StyleEdit->toPlainText());
    ui->ApplyButton->setEnabled(true);
}
