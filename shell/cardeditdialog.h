#pragma once

#include "lists/jsonmodel.h"

#include <QDialog>

#include <memory>

class CardsJSONModel;
class DateComboWidget;
class OverlayWidget;
class QAbstractButton;

namespace Ui {
class cardEditDialog;
}

// Creates a person card (id -1) or changes one on the service through the card list's model.
// Ok checks the name and queues the request; the dialog covers itself while the service works,
// shows the service's error on that cover, and closes when the change was confirmed.
class cardEditDialog : public QDialog
{
    Q_OBJECT

public:
    cardEditDialog(CardsJSONModel* model, int id, QWidget* parent = nullptr);
    ~cardEditDialog() override;

    DateComboWidget* birthdayEdit() const { return m_birthday; }
    OverlayWidget* overlay() const { return m_overlay; }

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void beginCardsLoading();
    void endCardsLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);

private:
    std::unique_ptr<Ui::cardEditDialog> ui;
    DateComboWidget* m_birthday;
    CardsJSONModel* m_model;
    int m_id;
    OverlayWidget* m_overlay;
};
