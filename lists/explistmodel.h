#pragma once

#include "lists/expmodel.h"

// The sessions of one person card.
class ExpListModel : public ExpModel
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)

public:
    explicit ExpListModel(QObject* parent = nullptr);

    int cardId() const { return m_cardId; }
    // Drops the rows and loads the card's sessions; 0 or below lists none.
    void setCardId(int id);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getDecoration(int row, int column) const override;
    QString getListMethod() const override;
    void setAddListParams(QJsonObject& params) const override;

public slots:
    void refreshData() override;

signals:
    void cardIdChanged();

private:
    int m_cardId = 0;
};
