#pragma once

#include "lists/expmodel.h"

// The most recent sessions over every card, each row with its person.
class ExpLastModel : public ExpModel
{
    Q_OBJECT

public:
    explicit ExpLastModel(QObject* parent = nullptr);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getDecoration(int row, int column) const override;
    QString getListMethod() const override;
    void setAddListParams(QJsonObject& params) const override;
};
