/*
 * Fills two check lists, lets the user toggle their rows, and reads the choice back from the rows'
 * check states. Rows carry no key of their own, so position is the link: a parameter row matches
 * the same index in m_propertyNames, and a sector row is one more than its sector number. Rows
 * must therefore not be sorted, inserted or removed after the constructor has added them.
 * Accepting needs a checked row in both lists.
 */
#include "results/exportfingerparamsdialog.h"
#include "ui_exportfingerparamsdialog.h"

#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "widgets/windowplacement.h"

#include <QMessageBox>

ExportFingerParamsDialog::ExportFingerParamsDialog(const QStringList& sectorNames, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ExportFingerParamsDialog>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    if (!sectorNames.isEmpty()) {
        // Must stay the first row: selectedSectors subtracts 1 from the row, which makes this one
        // -1.
        addCheckItem(ui->SectorsList, tr("Whole image"));
        for (const QString& name : sectorNames)
            addCheckItem(ui->SectorsList, name);
        // Measured from the rows, so it has to come after they are added.
        fitToRows(ui->SectorsList);
        connect(ui->SectorsList, &QListWidget::itemClicked, this,
            &ExportFingerParamsDialog::onItemClicked);

        for (const FingerProperty* property : FingerPropertyList::instance()->propertyList()) {
            addCheckItem(ui->ParamsList, property->propertyDescription());
            // Filled in the same loop as the rows, which keeps name and row at the same index.
            m_propertyNames << property->propertyName();
        }
        fitToRows(ui->ParamsList);
        connect(ui->ParamsList, &QListWidget::itemClicked, this,
            &ExportFingerParamsDialog::onItemClicked);
    }

    // The window takes its size from the layout and cannot be resized by hand, so the minimum
    // sizes given to the lists decide how large it is.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

ExportFingerParamsDialog::~ExportFingerParamsDialog() = default;

QListWidget* ExportFingerParamsDialog::sectorsList() const
{
    return ui->SectorsList;
}

QListWidget* ExportFingerParamsDialog::paramsList() const
{
    return ui->ParamsList;
}

// The list passed to the item's constructor appends the item and owns it.
void ExportFingerParamsDialog::addCheckItem(QListWidget* list, const QString& text)
{
    // Not user-checkable: the whole row toggles through onItemClicked, so a click on the box
    // does not toggle it twice.
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    // A row has a check box because this role holds a value; the flag removed above governs just
    // whether the user can toggle it directly.
    item->setData(Qt::CheckStateRole, Qt::Checked);
}

// Makes room for all rows without scrolling, taking the first row's height for each. With a height
// of 17, 10 rows and a frame of 1, the least height is 172; a widest row of 100 gives a least
// width of 152.
void ExportFingerParamsDialog::fitToRows(QListWidget* list)
{
    const int frame = 2 * list->frameWidth();
    list->setMinimumSize(int(1.5 * list->sizeHintForColumn(0)) + frame,
        list->sizeHintForRow(0) * list->count() + frame);
}

void ExportFingerParamsDialog::setAllChecked(QListWidget* list, bool checked)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
}

// One slot serves both lists, since the clicked item holds its own state.
void ExportFingerParamsDialog::onItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const bool checked = item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    item->setData(Qt::CheckStateRole, checked ? Qt::Unchecked : Qt::Checked);
}

void ExportFingerParamsDialog::on_SelectAllSectorsButton_clicked()
{
    setAllChecked(ui->SectorsList, true);
}

void ExportFingerParamsDialog::on_UnselectAllSectorsButton_clicked()
{
    setAllChecked(ui->SectorsList, false);
}

void ExportFingerParamsDialog::on_SelectAllParamsButton_clicked()
{
    setAllChecked(ui->ParamsList, true);
}

void ExportFingerParamsDialog::on_UnselectAllParamsButton_clicked()
{
    setAllChecked(ui->ParamsList, false);
}

// Names come out in row order, whatever order the user clicked in.
QStringList ExportFingerParamsDialog::selectedParameters() const
{
    QStringList names;
    for (int row = 0; row < ui->ParamsList->count() && row < m_propertyNames.size(); ++row) {
        if (ui->ParamsList->item(row)->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            names << m_propertyNames.at(row);
    }
    return names;
}

QVector<int> ExportFingerParamsDialog::selectedSectors() const
{
    QVector<int> sectors;
    for (int row = 0; row < ui->SectorsList->count(); ++row) {
        // Checked rows 0 and 3 give -1 and 2.
        if (ui->SectorsList->item(row)->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            sectors << row - 1;
    }
    return sectors;
}

void ExportFingerParamsDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // An empty choice in either list shows the message and leaves the dialog open with its checks
    // unchanged.
    if (selectedSectors().isEmpty() || selectedParameters().isEmpty()) {
        QMessageBox::information(this, windowTitle(),
            tr("Please select at least one parameter and sector"), QMessageBox::Ok);
        return;
    }
    accept();
}
