#pragma once

#include "widgets/lineplotvalue.h"

#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class LabelsDialog;
}

// Lists the labelled points of a copy of a series; adds labels at a position or at regular
// intervals, edits, deletes and jumps to them ("Go to" accepts the dialog). Every change goes
// into the copy and sets the window-modified flag; the caller applies the copy's labels.
class LabelsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LabelsDialog(QWidget* parent = nullptr);
    ~LabelsDialog() override;

    // Shows "Add labels".
    void setCanAddIntervals();
    // Takes a copy of the points.
    void addLabels(const QVector<LinePlotValue>* points);
    void reloadTable();

    // The dialog's copy of the series, labels as edited.
    QVector<LinePlotValue> values;

private slots:
    void on_LabelsTable_itemSelectionChanged();
    void on_AddLabelButton_clicked();
    void on_EditButton_clicked();
    void on_DeleteButton_clicked();
    void on_AddLabelsButton_clicked();

private:
    int selectedPoint() const;

    std::unique_ptr<Ui::LabelsDialog> ui;
};
