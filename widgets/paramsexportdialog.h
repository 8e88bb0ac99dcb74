#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ParamsExportDialog;
}
class QAbstractButton;
class QCheckBox;

// Asks which sections of a full-scan session go into a CSV export; each section is a check
// box found by its object name ("ParametersCheck", "ChakrasCheck", ...).
class ParamsExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ParamsExportDialog(QWidget* parent = nullptr);
    ~ParamsExportDialog() override;

    void setCheckText(const QString& name, const QString& caption);
    // False for an unknown or removed section.
    bool checked(const QString& name) const;
    // Hides and unchecks the section.
    void removeCheck(const QString& name);

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    QCheckBox* findCheck(const QString& name) const;

    std::unique_ptr<Ui::ParamsExportDialog> ui;
};
