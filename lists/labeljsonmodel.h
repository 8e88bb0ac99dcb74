#pragma once

#include "lists/jsonmodel.h"
#include "lists/labelitem.h"

// The user's labels of one kind (card labels, or session labels with isExperimentLabels),
// loaded as one page; added, renamed, recoloured and deleted on the service.
class LabelJSONModel : public JSONModel
{
    Q_OBJECT
    Q_PROPERTY(bool isExperimentLabels READ isExperimentLabels WRITE setIsExperimentLabels NOTIFY
            isExperimentLabelsChanged)

public:
    explicit LabelJSONModel(QObject* parent = nullptr);

    bool isExperimentLabels() const { return m_isExperimentLabels; }
    void setIsExperimentLabels(bool value);

    // Every row as a label record, in row order.
    QVector<QSharedPointer<LabelItem>> getAllLabels() const;

    QSharedPointer<BaseItem> createItem() const override;
    void prepareRequest(QString& method, QJsonObject& params,
        const QSharedPointer<JSONRequest>& request) const override;
    bool parseResponse(const QJsonValue& result, QSharedPointer<JSONRequest>& request) override;

signals:
    void isExperimentLabelsChanged();

private:
    bool applyEdit(const QSharedPointer<JSONRequest>& request);

    bool m_isExperimentLabels = false;
};
