#pragma once

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class LabelItem;
class QAbstractButton;
class RColorPicker;

namespace Ui {
class editCardLabelDialog;
}

// Edits the name and colour of one card or session label; Ok refuses an empty name.
class editCardLabelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit editCardLabelDialog(QWidget* parent = nullptr);
    ~editCardLabelDialog() override;

    void setLabelItem(const QSharedPointer<LabelItem>& label);
    // A new, unstored label (id -1) with the name as typed and the chosen colour.
    QSharedPointer<LabelItem> getLabelItem() const;

    RColorPicker* colorPicker() const { return m_colorPicker; }

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    std::unique_ptr<Ui::editCardLabelDialog> ui;
    RColorPicker* m_colorPicker;
};
