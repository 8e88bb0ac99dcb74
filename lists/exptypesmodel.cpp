/*
 * Builds and serves a catalogue of session types in which an entry's existence and its visibility
 * are separate. loadItems creates all entries hidden and then shows those the account's
 * permissions allow; hideItems and onlyShowItems change that choice later without rebuilding. Row
 * numbers count visible entries only, so each change of visibility must be followed by a new
 * m_visibleCount between the matching begin and end calls of the model. The entries are owned here
 * and replaced on each load, so entry pointers must not be kept across loadItems.
 */
#include "lists/exptypesmodel.h"

#include "lists/expitemtype.h"
#include "server/userdata.h"
#include "widgets/iconsource.h"

namespace {
ExpTypesModel* s_instance = nullptr;

const char* const ScanFunction = "scan";
const char* const CaptionSuffix = "_name";

// The types the account can switch on, with their built-in names.
struct SwitchableType
{
    ExperimentTypes::Type type;
    const char* key;
    const char* name;
};

const SwitchableType Switchable[] = {
    {ExperimentTypes::FULL_SCAN, "full_scan", QT_TRANSLATE_NOOP("ExpTypesModel", "Full Scan")},
    {ExperimentTypes::STRESSTEST_SCAN, "stress_test",
        QT_TRANSLATE_NOOP("ExpTypesModel", "Stress Scan")},
    {ExperimentTypes::ONEFINGER_SCAN, "one_finger",
        QT_TRANSLATE_NOOP("ExpTypesModel", "One Finger Scan")},
    {ExperimentTypes::ENVIRONMENT_SCAN, "environment",
        QT_TRANSLATE_NOOP("ExpTypesModel", "Environment")},
};
} // namespace

ExpTypesModel::ExpTypesModel()
{
    loadItems();
}

ExpTypesModel::~ExpTypesModel() = default;

ExpTypesModel* ExpTypesModel::instance()
{
    if (!s_instance)
        s_instance = new ExpTypesModel();
    return s_instance;
}

// Clearing the pointer lets a later instance() build a new catalogue. Pointers taken from
// instance() before this call dangle afterwards.
void ExpTypesModel::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void ExpTypesModel::loadItems()
{
    if (!m_entries.isEmpty()) {
        // Views know only the visible rows, so the removal covers m_visibleCount and not the
        // number of entries. With none visible the range would be 0 to -1, which beginRemoveRows
        // does not accept.
        const bool announce = m_visibleCount > 0;
        if (announce)
            beginRemoveRows(QModelIndex(), 0, m_visibleCount - 1);
        qDeleteAll(m_entries);
        m_entries.clear();
        m_visibleCount = 0;
        if (announce)
            endRemoveRows();
    }

    const UserData* user = UserData::instance();
    QVariantList shown;
    for (const SwitchableType& entry : Switchable) {
        const QString key = QLatin1String(entry.key);
        QString name;
        if (user->checkPermission(QLatin1String(ScanFunction), key)) {
            name = user->getTranslated(
                QLatin1String(ScanFunction), key + QLatin1String(CaptionSuffix));
            shown.append(int(entry.type));
        } else {
            name = tr(entry.name);
        }
        m_entries.append(new ExpItemType(entry.type, name, true, this));
    }
    // These two types depend on no permission and are not added to the shown list, so they start
    // hidden until hideItems or onlyShowItems reveals them.
    m_entries.append(new ExpItemType(ExperimentTypes::BA_SCAN, tr("Before-After"), true, this));
    m_entries.append(
        new ExpItemType(ExperimentTypes::MEDITATION_SCAN, tr("Meditation Scan"), true, this));

    // The visible count is published with the insertion, so views never see rows that were
    // not announced.
    for (ExpItemType* entry : qAsConst(m_entries))
        entry->setVisible(false);
    setVisible(shown, true);
    const int visible = countVisible();
    if (visible > 0) {
        beginInsertRows(QModelIndex(), 0, visible - 1);
        m_visibleCount = visible;
        endInsertRows();
    }
}

int ExpTypesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_visibleCount;
}

ExpItemType* ExpTypesModel::visibleEntry(int row) const
{
    if (row < 0 || row >= m_visibleCount)
        return nullptr;
    for (ExpItemType* entry : m_entries) {
        // The row counts down on visible entries only, because the short circuit skips the
        // decrement for hidden ones. With entries visible, hidden, visible and row 1, the first
        // lowers row to 0, the second is passed over and the third is returned.
        if (entry->visible() && row-- == 0)
            return entry;
    }
    return nullptr;
}

QVariant ExpTypesModel::data(const QModelIndex& index, int role) const
{
    const ExpItemType* entry = index.isValid() ? visibleEntry(index.row()) : nullptr;
    if (!entry)
        return QVariant();
    switch (role) {
    case TypeRole:
        return int(entry->type());
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case NameRole:
        return entry->name();
    case Qt::DecorationRole:
    case IconRole:
        return IconSource::instance()->icon(entry->type());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ExpTypesModel::roleNames() const
{
    return {{TypeRole, "type"}, {NameRole, "name"}, {IconRole, "icon"}};
}

ExpItemType* ExpTypesModel::get(int row) const
{
    return m_entries.value(row, nullptr);
}

QString ExpTypesModel::getExpName(ExperimentTypes::Type exptype) const
{
    for (const ExpItemType* entry : m_entries) {
        if (entry->type() == exptype)
            return entry->name();
    }
    return QString();
}

void ExpTypesModel::setVisible(const QVariantList& types, bool visible)
{
    for (const QVariant& type : types) {
        for (ExpItemType* entry : qAsConst(m_entries)) {
            // A listed type without an entry matches nothing and is ignored.
            if (int(entry->type()) == type.toInt())
                entry->setVisible(visible);
        }
    }
}

int ExpTypesModel::countVisible() const
{
    int count = 0;
    for (const ExpItemType* entry : m_entries)
        count += entry->visible() ? 1 : 0;
    return count;
}

void ExpTypesModel::hideItems(const QVariantList& hidelist, bool hide)
{
    // The affected rows may be scattered, so the whole model is reset instead of announcing
    // separate ranges. The count changes inside the reset, so views query the new rows only after
    // endResetModel.
    beginResetModel();
    setVisible(hidelist, !hide);
    m_visibleCount = countVisible();
    endResetModel();
}

void ExpTypesModel::onlyShowItems(const QVariantList& showlist)
{
    beginResetModel();
    for (ExpItemType* entry : qAsConst(m_entries))
        entry->setVisible(false);
    setVisible(showlist, true);
    m_visibleCount = countVisible();
    endResetModel();
}
