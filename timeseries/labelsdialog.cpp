/*
 * Edits the labels in values, a copy filled by addLabels, and shows the labelled points in a
 * table. Each row keeps its point's index in the time cell's user data, and editing or deleting
 * goes back to the point through it. Adding rebuilds the table with reloadTable, while editing and
 * deleting change the affected rows in place. Changes mark the window as modified, which tells the
 * caller whether there are labels to take over.
 */
#include "timeseries/labelsdialog.h"

#include "timeseries/addlabeldialog.h"
#include "timeseries/labelsintervaldialog.h"
#include "timeseries/labeltext.h"
#include "ui_labelsdialog.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <QDateTime>
#include <QInputDialog>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

LabelsDialog::LabelsDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LabelsDialog>())
{
    ui->setupUi(this);
    // "Labels*" once a label changed, "Labels" before.
    attachModifiedMark(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->EditButton->setEnabled(false);
    ui->DeleteButton->setEnabled(false);
    ui->GotoButton->setEnabled(false);
    ui->AddLabelsButton->hide();
    setWindowModified(false);
    centerWindowOnDesktop(this);
}

LabelsDialog::~LabelsDialog() = default;

void LabelsDialog::setCanAddIntervals()
{
    ui->AddLabelsButton->show();
}

void LabelsDialog::addLabels(const QVector<LinePlotValue>* points)
{
    // A null pointer gives an empty series, on which both adding slots return at once.
    values = points ? *points : QVector<LinePlotValue>();
    reloadTable();
}

void LabelsDialog::reloadTable()
{
    QTableWidget* table = ui->LabelsTable;
    table->setRowCount(0);
    for (int j = 0; j < values.size(); ++j) {
        const LinePlotValue& point = values.at(j);
        if (point.label.isEmpty())
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        auto* time = new QTableWidgetItem(
            QDateTime::fromSecsSinceEpoch(point.time).toString(QStringLiteral("hh:mm:ss")));
        // Points without a label get no row, so the row number cannot stand in for the index.
        time->setData(Qt::UserRole, j);
        table->setItem(row, 0, time);
        table->setItem(row, 1, new QTableWidgetItem(point.label));
    }
}

int LabelsDialog::selectedPoint() const
{
    const QList<QTableWidgetItem*> items = ui->LabelsTable->selectedItems();
    if (items.isEmpty())
        return -1;
    // The selected cell may be the label's, but only the time cell holds the index.
    const QTableWidgetItem* time = ui->LabelsTable->item(items.constFirst()->row(), 0);
    return time ? time->data(Qt::UserRole).toInt() : -1;
}

void LabelsDialog::on_LabelsTable_itemSelectionChanged()
{
    const bool selected = !ui->LabelsTable->selectedItems().isEmpty();
    ui->EditButton->setEnabled(selected);
    ui->DeleteButton->setEnabled(selected);
    ui->GotoButton->setEnabled(selected);
}

void LabelsDialog::on_AddLabelButton_clicked()
{
    if (values.isEmpty())
        return;
    AddLabelDialog dialog(this);
    const int start = values.constFirst().time;
    // The dialog counts from the first point, so its limit is the span from first to last.
    dialog.setMaxTime(values.constLast().time - start);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int time = start + dialog.currentTime();
    // Takes the first point at or after the time, given ascending times: with points at 100, 105
    // and 110, an offset of 7 means 107 and picks 110.
    const auto point = std::find_if(values.begin(), values.end(),
        [time](const LinePlotValue& value) { return value.time >= time; });
    if (point == values.end())
        return;
    point->label = dialog.label();
    setWindowModified(true);
    reloadTable();
}

void LabelsDialog::on_EditButton_clicked()
{
    const int j = selectedPoint();
    if (j < 0 || j >= values.size())
        return;
    bool ok = false;
    const QString answer = cleanLabelText(QInputDialog::getText(
        this, tr("Label"), tr("Please enter label"), QLineEdit::Normal, values.at(j).label, &ok));
    // A label cannot be cleared here: Delete does that.
    if (!ok || answer.isEmpty())
        return;
    values[j].label = answer;
    const QList<QTableWidgetItem*> items = ui->LabelsTable->selectedItems();
    if (QTableWidgetItem* text = ui->LabelsTable->item(items.constFirst()->row(), 1))
        text->setText(answer);
    setWindowModified(true);
}

void LabelsDialog::on_DeleteButton_clicked()
{
    if (!askQuestion(this, tr("Question"), tr("Delete label ?")))
        return;
    QVector<int> rows;
    const QList<QTableWidgetItem*> items = ui->LabelsTable->selectedItems();
    for (const QTableWidgetItem* item : items) {
        // Selected items are cells, so a row with both cells selected comes up twice.
        if (!rows.contains(item->row()))
            rows.append(item->row());
    }
    // From the bottom up, so that removing a row does not shift the rows still to go.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows)) {
        const int j = ui->LabelsTable->item(row, 0)->data(Qt::UserRole).toInt();
        if (j >= 0 && j < values.size())
            values[j].label = QString();
        ui->LabelsTable->removeRow(row);
    }
    setWindowModified(true);
}

void LabelsDialog::on_AddLabelsButton_clicked()
{
    if (values.isEmpty())
        return;
    LabelsIntervalDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Looked up by object name, so the names must match the form; minutes become seconds.
    const int step = dialog.findChild<QSpinBox*>(QStringLiteral("IntervalSpinBox"))->value() * 60;
    const QString suffix
        = cleanLabelText(dialog.findChild<QLineEdit*>(QStringLiteral("SuffixEdit"))->text());
    int n = 1;
    int reference = values.constFirst().time;
    for (LinePlotValue& point : values) {
        // The next interval starts at the point just labelled, not at a fixed grid. With times 0,
        // 50, 100, 130, 200 and a step of 60, 100 gets number 1 and 200 number 2, as 130 is short
        // of 160.
        if (point.time >= reference + step) {
            point.label = QStringLiteral("%1 %2").arg(n).arg(suffix);
            ++n;
            reference = point.time;
        }
    }
    // n still 1 means no point was reached, so the copy is unchanged and not marked.
    if (n == 1) {
        showPlainMessage(this, QMessageBox::Information, windowTitle(),
            tr("The series is shorter than the interval: no label was added."));
        return;
    }
    setWindowModified(true);
    reloadTable();
}
