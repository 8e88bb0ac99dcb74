#pragma once

#include <QDialog>

#include <memory>

class QAbstractButton;

namespace Ui {
class PropertiesDialog;
}

// The header of one session: proposed file name, times, the person's name, sex, birthday and
// the note. It opens read-only; when editing is allowed, Edit unlocks the person fields and the
// note and turns the buttons into Save and Cancel. The session viewer fills and reads the
// named widgets of the public form.
class PropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDialog(QWidget* parent = nullptr);
    ~PropertiesDialog() override;

    // Enables or disables the Edit button only.
    void setEditable(bool editable);

    std::unique_ptr<Ui::PropertiesDialog> ui;

private slots:
    void on_EditButton_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);
};
