#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class LonePlotScaleDialog;
}

// The "Y Axis" dialog in which the user types a chart's value range. It only edits: the
// caller fills the fields (bounds first, the check box last, since editing a bound checks
// it), runs it and reads the fields back.
class LonePlotScaleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LonePlotScaleDialog(QWidget* parent = nullptr);
    ~LonePlotScaleDialog() override;

    // Shows the range. The fields widen to hold any bound and keep the exact values, so
    // accepting without an edit gives them back unchanged.
    void setBounds(double lower, double upper);
    double lowerBound() const;
    double upperBound() const;

    std::unique_ptr<Ui::LonePlotScaleDialog> ui;

private slots:
    void on_YMinEdit_valueChanged(const QString& text);
    void on_YMaxEdit_valueChanged(const QString& text);

private:
    double m_lower = 0.0;
    double m_upper = 0.0;
    double m_shownLower = 0.0;
    double m_shownUpper = 0.0;
};
