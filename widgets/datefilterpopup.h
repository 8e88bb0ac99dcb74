#pragma once

#include <QDate>
#include <QWidget>

#include <memory>

namespace Ui {
class DatefilterPopup;
}
class DateComboWidget;

// A popup with day, month and year pickers and the buttons "Apply" and "Clear" that announces
// the chosen (possibly partial) date as a filter.
class DatefilterPopup : public QWidget
{
    Q_OBJECT

public:
    explicit DatefilterPopup(QWidget* parent = nullptr);
    ~DatefilterPopup() override;

    void setWithEmpty(bool on);
    void setDate(const QDate& date);
    void setShowResetButton(bool show);
    DateComboWidget* dateWidget() const { return m_date; }

signals:
    // Unset parts are 0; Clear sends 0, 0, 0.
    void applyFilter(int Y, int M, int D);
    void onHide();

private slots:
    void on_ApplyButton_clicked();
    void on_ResetButton_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::DatefilterPopup> ui;
    DateComboWidget* m_date;
};
