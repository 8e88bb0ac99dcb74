/*
 * Shows the labels of a model in a table and turns the buttons into append, edit and remove calls
 * on that model. The table is not changed directly: when a request ends, the model's endLoading
 * signal runs endCardLabelLoading, which decides which buttons may be used. Add and Edit run a
 * modal editor first and call the model only if it was accepted.
 */
#include "shell/cardlabelsdialog.h"

#include "lists/labelitem.h"
#include "lists/labeljsonmodel.h"
#include "lists/listkeys.h"
#include "shell/editcardlabeldialog.h"
#include "shell/jsontablewidgets.h"
#include "shell/nofocusdelegate.h"
#include "ui_cardlabelsdialog.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <memory>

cardLabelsDialog::cardLabelsDialog(LabelJSONModel* model, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::cardLabelsDialog>())
    , m_model(model)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindowOnDesktop(this);
    m_table = new JSONTableView(m_model, this);
    m_table->setObjectName(QStringLiteral("LabelsTable"));
    m_table->showModelColumns();
    m_table->setItemDelegateForColumn(
        m_model->columnOf(ListKeys::FieldColor), new ColorCellDelegate(m_table));
    ui->verticalLayout->insertWidget(0, m_table);
    connect(m_model, &JSONModel::endLoading, this, &cardLabelsDialog::endCardLabelLoading);
}

cardLabelsDialog::~cardLabelsDialog() = default;

void cardLabelsDialog::endCardLabelLoading(
    bool isError, QString errorString, JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(errorString)
    Q_UNUSED(rtype)
    ui->AddButton->setEnabled(!isError);
    // Add works on an empty list, but Edit and Delete need a row, so they go off once the last
    // label is gone.
    const bool rows = !isError && m_model->rowCount() > 0;
    ui->EditButton->setEnabled(rows);
    ui->DeleteButton->setEnabled(rows);
}

void cardLabelsDialog::on_AddButton_clicked()
{
    auto editor = std::make_unique<editCardLabelDialog>(this);
    if (editor->exec() == QDialog::Accepted)
        m_model->append(editor->getLabelItem());
}

void cardLabelsDialog::on_EditButton_clicked()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    // objectCast gives null both for a missing item and for one of another type. The shared
    // pointer also keeps the label alive while the editor's event loop runs, should the model drop
    // it.
    const auto stored = m_model->getItem(id).objectCast<LabelItem>();
    if (!stored)
        return;
    auto editor = std::make_unique<editCardLabelDialog>(this);
    editor->setLabelItem(stored);
    if (editor->exec() != QDialog::Accepted)
        return;
    QSharedPointer<LabelItem> label = editor->getLabelItem();
    // The id comes from the label chosen before the editor opened, so the change goes to that one
    // even if the current row has moved since.
    label->setId(stored->id());
    m_model->edit(label);
}

void cardLabelsDialog::on_DeleteButton_clicked()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    if (askQuestion(this, tr("Question"), tr("Delete label ?")))
        m_model->remove(id);
}
