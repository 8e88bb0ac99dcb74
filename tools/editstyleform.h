#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class EditStyleForm;
}

// The application's style sheet as plain text; "Apply style" puts the edited text into force
// for the whole application at once. Nothing is saved. Deletes itself when closed.
class EditStyleForm : public QWidget
{
    Q_OBJECT

public:
    explicit EditStyleForm(QWidget* parent = nullptr);
    ~EditStyleForm() override;

private slots:
    void on_ApplyButton_clicked();

private:
    std::unique_ptr<Ui::EditStyleForm> ui;
};
