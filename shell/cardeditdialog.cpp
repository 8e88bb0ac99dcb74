/*
 * Collects a card in a form and hands it to the card model, which does the sending. The
 * constructor fills the form from the stored card unless the id is -1, and takes rows out when
 * records are objects. Ok validates the input, builds a fresh card, appends or edits it and then
 * waits: the model's beginLoading and endLoading drive the cover, and endCardsLoading closes the
 * dialog. Only an edit for which editDiff returns false closes at once.
 */
#include "shell/cardeditdialog.h"

#include "app/htmlsafety.h"
#include "app/utils.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "shell/shellkeys.h"
#include "ui_cardeditdialog.h"
#include "widgets/datecombowidget.h"
#include "widgets/overlaywidget.h"
#include "widgets/windowplacement.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
const int SexRow = 1;
const int BirthdayRow = 2;

// Takes a form row out of the layout; its widgets stay, hidden, with the dialog.
void takeRowHidden(QFormLayout* form, int row)
{
    // takeRow hands the items over, so they are deleted here; deleting a widget's item leaves the
    // widget to its parent, and pointers to it stay valid.
    const QFormLayout::TakeRowResult taken = form->takeRow(row);
    for (QLayoutItem* item : {taken.labelItem, taken.fieldItem}) {
        if (!item)
            continue;
        if (QWidget* widget = item->widget())
            widget->hide();
        delete item;
    }
}
} // namespace

cardEditDialog::cardEditDialog(CardsJSONModel* model, int id, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::cardEditDialog>())
    , m_model(model)
    , m_id(id)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_birthday = new DateComboWidget(0, this);
    m_birthday->endYearsAtThisYear();
    m_birthday->setObjectName(QStringLiteral("BirthdayEdit"));
    m_birthday->setExpanding();
    ui->formLayout->setWidget(BirthdayRow, QFormLayout::FieldRole, m_birthday);

    const bool objects = ShellKeys::recordsAreObjects();
    if (objects) {
        setWindowTitle(tr("Add"));
        // The higher row goes first: taking out row 1 would move the birthday from row 2 to row 1.
        takeRowHidden(ui->formLayout, BirthdayRow);
        takeRowHidden(ui->formLayout, SexRow);
        // Fits the window to the rows that are left and keeps it from being resized.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    centerWindowOnDesktop(this);

    if (m_id != -1) {
        setWindowTitle(objects ? tr("Edit") : tr("Edit Person"));
        const auto card = m_model->getItem(m_id).objectCast<CardItem>();
        if (card) {
            ui->NameEdit->setText(card->name());
            // Zero selects male and any other value female; Ok writes back 0 or 1.
            if (card->sex() != 0)
                ui->FemaleRadioButton->setChecked(true);
            else
                ui->MaleRadioButton->setChecked(true);
            m_birthday->setDate(card->birthday());
            ui->CommentsEdit->setPlainText(HtmlSafety::noteToPlainText(card->comments()));
        }
    }

    m_overlay = new OverlayWidget(this);
    m_overlay->setObjectName(QStringLiteral("SendingOverlay"));
    m_overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")));
    m_overlay->hide();

    connect(m_model, &JSONModel::beginLoading, this, &cardEditDialog::beginCardsLoading);
    connect(m_model, &JSONModel::endLoading, this, &cardEditDialog::endCardsLoading);
}

// Defined here, where Ui::cardEditDialog is complete: unique_ptr cannot delete it from the
// header's forward declaration.
cardEditDialog::~cardEditDialog() = default;

void cardEditDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    const QString name = ui->NameEdit->text().trimmed();
    if (name.isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    const QString refused = birthdayProblem(m_birthday->getDate());
    if (!refused.isEmpty()) {
        QMessageBox::information(this, windowTitle(), refused, QMessageBox::Ok);
        m_birthday->setFocus();
        return;
    }

    QSharedPointer<CardItem> card(new CardItem());
    card->setName(name);
    card->setSex(ui->MaleRadioButton->isChecked() ? 0 : 1);
    card->setBirthday(m_birthday->getDate());
    const QSharedPointer<BaseItem> stored = m_id == -1 ? nullptr : m_model->getItem(m_id);
    const QString before = stored ? stored->property("comments").toString() : QString();
    // The old note goes along with the edited text, because the form showed only its plain-text
    // form; a new card passes an empty old note.
    card->setComments(HtmlSafety::editedNote(before, ui->CommentsEdit->toPlainText().trimmed()));

    if (m_id == -1) {
        card->setLabel(0);
        m_model->append(card);
    } else {
        // The form's fields supply neither id nor label, so both are set on the fresh card before
        // editDiff gets the pair.
        card->setId(m_id);
        card->setLabel(stored->property("label").toInt());
        if (!m_model->editDiff(stored, card)) {
            accept();
            return;
        }
    }
    // One request at a time: Ok waits until the service has answered.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void cardEditDialog::beginCardsLoading()
{
    m_overlay->setText(QString());
    m_overlay->show();
}

void cardEditDialog::endCardsLoading(
    bool isError, QString errorString, JSONRequest::JSONRequestType rtype)
{
    // The cover stays up to show the error, and Ok is enabled so that the request can be tried
    // again.
    if (isError) {
        m_overlay->setText(errorString);
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
        return;
    }
    m_overlay->hide();
    // Other request types only lift the cover; closing on them would drop a form that has not been
    // saved.
    if (rtype == JSONRequest::Append || rtype == JSONRequest::SetSomeFields)
        accept();
}
