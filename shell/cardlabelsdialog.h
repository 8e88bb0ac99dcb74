#pragma once

#include "lists/jsonmodel.h"

#include <QDialog>

#include <memory>

class JSONTableView;
class LabelJSONModel;

namespace Ui {
class cardLabelsDialog;
}

// The labels of one label model (card or session labels) with Add, Edit and Delete; changes go
// to the service through the model.
class cardLabelsDialog : public QDialog
{
    Q_OBJECT

public:
    cardLabelsDialog(LabelJSONModel* model, QWidget* parent = nullptr);
    ~cardLabelsDialog() override;

    JSONTableView* table() const { return m_table; }

private slots:
    void endCardLabelLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void on_AddButton_clicked();
    void on_EditButton_clicked();
    void on_DeleteButton_clicked();

private:
    std::unique_ptr<Ui::cardLabelsDialog> ui;
    JSONTableView* m_table;
    LabelJSONModel* m_model;
};
