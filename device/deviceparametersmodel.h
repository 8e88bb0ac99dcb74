/*
 * Declares a list model that addresses camera parameters by row and role for views, and by name
 * for the code that edits, saves or refreshes them.
 */
#pragma once

#include "device/deviceparameter.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

// The GUI thread's list of copies of the connected camera's parameters.
class DeviceParametersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        // A new role needs a name in roleNames and a case in data, or it reads as an invalid
        // QVariant.
        TypeRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        ValueRole,
        MinRole,
        MaxRole,
        ReadOnlyRole,
    };

    explicit DeviceParametersModel(QObject* parent = nullptr);

    int count() const { return m_parameters.size(); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    Q_INVOKABLE void setParameter(const QString& name, const QVariant& value);
    Q_INVOKABLE void setValues(const QVariantMap& parameters);
    // The refresh from the camera: same names take the values only, others reset the list.
    void setValues(const DeviceParameterList& parameters);
    void setValues(const QList<DeviceParameter*>& parameters);
    Q_INVOKABLE QVariantMap getValues() const;
    Q_INVOKABLE QVariantMap getWritableValues() const;
    // Null for a row outside the list. The pointer stays the model's own and is valid until the
    // next reset or clear.
    DeviceParameter* parameter(int row) const;
    DeviceParameter* findParameter(const QString& name) const;
    Q_INVOKABLE QVariant parameter(const QString& name) const;
    Q_INVOKABLE bool parameterExists(const QString& name) const;
    void clear();

signals:
    void countChanged();

private:
    // Owned by the model, which deletes them when the list is replaced or cleared.
    QList<DeviceParameter*> m_parameters;
};
