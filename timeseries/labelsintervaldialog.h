#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class LabelsIntervalDialog;
}

// Asks the interval in minutes and the text of numbered labels; the caller reads the fields
// "IntervalSpinBox" and "SuffixEdit".
class LabelsIntervalDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LabelsIntervalDialog(QWidget* parent = nullptr);
    ~LabelsIntervalDialog() override;

private:
    std::unique_ptr<Ui::LabelsIntervalDialog> ui;
};
