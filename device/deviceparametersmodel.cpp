/*
 * Keeps a list of parameter copies and serves it both to Qt views, through roles, and to callers
 * that go by name. Value changes by name run through setParameter into setData, which clamps them
 * and emits dataChanged. A list from the camera either goes the same way or, when its names
 * differ, replaces the copies in a model reset followed by countChanged. The model owns its
 * copies, so a reset or clear ends the pointers handed out before.
 */
#include "device/deviceparametersmodel.h"

#include <algorithm>

DeviceParametersModel::DeviceParametersModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int DeviceParametersModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return count();
}

QHash<int, QByteArray> DeviceParametersModel::roleNames() const
{
    return {
        {TypeRole, "type"},
        {NameRole, "name"},
        {DescriptionRole, "description"},
        {ValueRole, "value"},
        {MinRole, "min"},
        {MaxRole, "max"},
        {ReadOnlyRole, "readonly"},
    };
}

QVariant DeviceParametersModel::data(const QModelIndex& index, int role) const
{
    const DeviceParameter* p = index.isValid() ? parameter(index.row()) : nullptr;
    if (!p)
        return QVariant();
    switch (role) {
    case TypeRole:
        return int(p->type());
    case NameRole:
        return p->name();
    case DescriptionRole:
        return p->shownDescription();
    case ValueRole:
        return p->value();
    case MinRole:
        return p->min();
    case MaxRole:
        return p->max();
    case ReadOnlyRole:
        return p->readOnly();
    default:
        return QVariant();
    }
}

Qt::ItemFlags DeviceParametersModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    const DeviceParameter* p = parameter(index.row());
    if (p && !p->readOnly())
        return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
    return QAbstractListModel::flags(index);
}

bool DeviceParametersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    DeviceParameter* p = index.isValid() ? parameter(index.row()) : nullptr;
    if (role != ValueRole || !p)
        return false;
    // False also means no change: 300 in a range of 0 to 255 is refused when 255 is already
    // stored. Read-only is not tested here, because the camera's own refresh of read-only values
    // comes this way too.
    if (!p->assignClamped(value))
        return false;
    emit dataChanged(index, index, {Qt::EditRole, Qt::DisplayRole, ValueRole});
    return true;
}

void DeviceParametersModel::setParameter(const QString& name, const QVariant& value)
{
    // The walk does not stop at the first match, so parameters that share a name take the value
    // together; an unknown name does nothing.
    for (int row = 0; row < m_parameters.size(); ++row) {
        if (m_parameters.at(row)->name() == name)
            setData(index(row), value, ValueRole);
    }
}

void DeviceParametersModel::setValues(const QVariantMap& parameters)
{
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        setParameter(it.key(), it.value());
}

void DeviceParametersModel::setValues(const DeviceParameterList& parameters)
{
    const auto caseless = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    QStringList incoming;
    for (const DeviceParameterData& p : parameters)
        incoming.append(p.name);
    QStringList current;
    for (const DeviceParameter* p : qAsConst(m_parameters))
        current.append(p->name());
    // Sorted copies make the order irrelevant: gain, voltage and voltage, gain count as the same
    // list, while a missing or additional name leads to the reset below.
    std::sort(incoming.begin(), incoming.end(), caseless);
    std::sort(current.begin(), current.end(), caseless);

    if (incoming == current) {
        for (const DeviceParameterData& p : parameters)
            setParameter(p.name, p.value);
        return;
    }

    beginResetModel();
    qDeleteAll(m_parameters);
    m_parameters.clear();
    for (const DeviceParameterData& data : parameters) {
        auto* copy = new DeviceParameter(this);
        copy->assign(data);
        m_parameters.append(copy);
    }
    endResetModel();
    // Sent after endResetModel so that listeners read the finished list, and also when the number
    // is the same, since six parameters may have been replaced by six others.
    emit countChanged();
}

void DeviceParametersModel::setValues(const QList<DeviceParameter*>& parameters)
{
    // Takes the parameters' data by value; the objects passed in stay with the caller.
    DeviceParameterList list;
    list.reserve(parameters.size());
    for (const DeviceParameter* p : parameters)
        list.append(p->data());
    setValues(list);
}

QVariantMap DeviceParametersModel::getValues() const
{
    QVariantMap values;
    for (const DeviceParameter* p : m_parameters)
        values.insert(p->name(), p->value());
    return values;
}

QVariantMap DeviceParametersModel::getWritableValues() const
{
    QVariantMap values;
    for (const DeviceParameter* p : m_parameters) {
        // Read-only parameters are left out, unlike in getValues.
        if (!p->readOnly())
            values.insert(p->name(), p->value());
    }
    return values;
}

DeviceParameter* DeviceParametersModel::parameter(int row) const
{
    return row >= 0 && row < m_parameters.size() ? m_parameters.at(row) : nullptr;
}

DeviceParameter* DeviceParametersModel::findParameter(const QString& name) const
{
    const auto it = std::find_if(m_parameters.cbegin(), m_parameters.cend(),
        [&name](const DeviceParameter* p) { return p->name() == name; });
    return it == m_parameters.cend() ? nullptr : *it;
}

QVariant DeviceParametersModel::parameter(const QString& name) const
{
    const DeviceParameter* p = findParameter(name);
    // An unknown name gives an invalid QVariant; parameterExists tells it from a parameter without
    // a value.
    return p ? p->value() : QVariant();
}

bool DeviceParametersModel::parameterExists(const QString& name) const
{
    return findParameter(name) != nullptr;
}

void DeviceParametersModel::clear()
{
    beginResetModel();
    qDeleteAll(m_parameters);
    m_parameters.clear();
    endResetModel();
    emit countChanged();
}
