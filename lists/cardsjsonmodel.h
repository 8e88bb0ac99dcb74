#pragma once

#include "lists/carditem.h"
#include "lists/lfjsonmodel.h"

// The person cards on the service, page by page, with the initial letters of the query
// (alphabet) and a find that brings a card, or the first card of a letter, into view.
class CardsJSONModel : public LFJSONModel
{
    Q_OBJECT
    Q_PROPERTY(QString alphabet READ alphabet NOTIFY alphabetChanged)

public:
    explicit CardsJSONModel(QObject* parent = nullptr);

    QString alphabet() const { return m_alphabet; }
    // The find value of the first card with that initial letter.
    static QString letterMarker(QChar letter);

    Q_INVOKABLE void clearItems() override;
    QSharedPointer<BaseItem> createItem() const override;
    QVariant getCustomData(const QSharedPointer<BaseItem>& item, int role) const override;
    QVariant getDecoration(int row, int column) const override;
    int getIdByFindValue() const override;
    void prepareRequest(QString& method, QJsonObject& params,
        const QSharedPointer<JSONRequest>& request) const override;
    bool parseResponse(const QJsonValue& result, QSharedPointer<JSONRequest>& request) override;

public slots:
    void fullRefresh() override;

signals:
    void alphabetChanged();

private:
    bool parseList(const QJsonValue& result, JSONRequest::JSONRequestType type);
    bool parseAppend(const QSharedPointer<JSONRequest>& request);
    bool parseGet(const QJsonValue& result);
    bool parseFind(const QJsonValue& result);

    QString m_alphabet;
    bool m_reloadAfterFind = false;
    int m_sexNameRole = 0;
    int m_birthdayStringRole = 0;
};
