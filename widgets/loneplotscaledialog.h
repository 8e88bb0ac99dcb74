#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class LonePlotScaleDialog;
}

// The "Y Axis" dialog in which the user types a chart's value range. It only edits: the
// caller fills the fields (bounds first, the manual choice last, since editing a bound chooses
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
    // Whether the range is kept as typed rather than fitted to the values.
    void setManualScale(bool manual);
    bool isManualScale() const;
    // Hides the manual choice, for a chart whose range is always the one typed.
    void hideManualScaleChoice();

private slots:
    void on_YMinEdit_valueChanged(const QString& text);
    void on_YMaxEdit_valueChanged(const QString& text);

private:
    std::unique_ptr<Ui::LonePlotScaleDialog> ui;
    double m_lower = 0.0;
    double m_upper = 0.0;
    double m_shownLower = 0.0;
    double m_shownUpper = 0.0;
};
