#pragma once

#include <QDialog>

#include <memory>

class QAbstractButton;
namespace Ui {
class AddLabelDialog;
}

// Asks a label text and its position in hours, minutes and seconds after the first point,
// held within the series' length.
class AddLabelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddLabelDialog(QWidget* parent = nullptr);
    ~AddLabelDialog() override;

    // The largest position: the series' length in seconds.
    void setMaxTime(int seconds);
    int maxTime() const { return m_maxTime; }
    // The position in seconds.
    int currentTime() const;
    // The text, cleaned for the upload text and trimmed.
    QString label() const;

    static void secondsToHMS(int seconds, int& h, int& m, int& s);

private slots:
    void timeChanged(int value);
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    std::unique_ptr<Ui::AddLabelDialog> ui;
    int m_maxTime = 0;
};
