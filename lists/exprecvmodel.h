#pragma once

#include "lists/expmodel.h"

// Sessions that other users sent to this account, each row with its person and the sender.
class ExpRecvModel : public ExpModel
{
    Q_OBJECT

public:
    explicit ExpRecvModel(QObject* parent = nullptr);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getDecoration(int row, int column) const override;
    QString getListMethod() const override;
    void setAddListParams(QJsonObject& params) const override;
};
