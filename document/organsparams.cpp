/*
 * Turns the organs-and-systems node of a result into lists of organs, body systems, meridians,
 * spine segments and doshas, and answers which organs belong to a chosen entry. Loading needs the
 * organ group and stops without it, while each of the other groups may be missing and then ends up
 * empty. Groupings refer to organs by their position in the organ list, so a lookup resolves those
 * positions against the current list. All entries are children of this object and are deleted when
 * their list is rebuilt, so pointers handed out earlier do not outlive the next successful load.
 */
#include "document/organsparams.h"

#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "document/listproperty.h"

#include <QCoreApplication>

namespace {
// Display position k shows the meridian the document lists at MeridianOrder[k].
constexpr int MeridianOrder[] = {1, 7, 9, 3, 0, 6, 11, 4, 5, 10, 8, 2};
// Sizes the text table and guards the reordering. MeridianOrder must hold each of 0 to 11 exactly
// once, or one meridian would appear twice and another would be lost.
constexpr int MeridianCount = 12;

// Both strings are untranslated source texts. The NOOP macros only mark them for translation, and
// the constructor does the actual lookup.
struct MeridianText
{
    const char* name;
    const char* text;
};

// The two halves of a text are split at "<!-- sep -->" by the full-scan window. A meridian is
// found by its name as the document's names are shown, so the keys share their context.
const MeridianText MeridianTexts[MeridianCount] = {
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Heart"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Fire<br />Control:<br />- Cardiovascular system<br />- Cerebral "
            "cortex<br />- Hypothalamus and hypophysis<br />- Vegetative organs<br />- "
            "Perspiration, smell perception<br />- Max – 11-13 h; min – 23-1 h<!-- sep -->It "
            "rules: blood circulation, the vessels and the mind. Imbalances show as "
            "palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, "
            "clear thinking and calm.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Lungs"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Metal<br />Control:<br />- Respiratory system<br />- Skin and body "
            "hair<br />- Nose and throat<br />- Max – 3-5 h; min – 15-17 h<!-- sep -->Physical "
            "Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional "
            "Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and "
            "the ability to let go.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Liver"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Wood<br />Control:<br />- Liver and bile production<br />- Muscles and "
            "tendons<br />- Eyes and vision<br />- Max – 1-3 h; min – 13-15 h<!-- sep -->Physical "
            "Imbalances: tension of muscles, headaches, problems of digestion and vision. "
            "Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, "
            "planning and decisiveness.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Spleen"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Earth<br />Control:<br />- Spleen and pancreas<br />- Digestion and "
            "assimilation<br />- Connective tissue<br />- Max – 9-11 h; min – 21-23 "
            "h<!-- sep -->Physical Imbalances: weak digestion, fatigue, heaviness, swelling. "
            "Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and "
            "care.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Kidneys"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Water<br />Control:<br />- Kidneys and urinary system<br />- Bones, "
            "teeth and hearing<br />- Reproductive system<br />- Max – 17-19 h; min – 5-7 "
            "h<!-- sep -->Physical Imbalances: lower back pain, cold limbs, tiredness, "
            "problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: "
            "endurance, will and vitality.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Pericardium"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Fire<br />Control:<br />- Protection of the heart<br />- Circulation "
            "and sexual function<br />- Emotional relations<br />- Max – 19-21 h; min – 7-9 "
            "h<!-- sep -->Physical Imbalances: chest tightness, disturbed circulation. "
            "Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, "
            "openness and trust.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Small intestine"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Fire<br />Control:<br />- Small intestine<br />- Separation of the "
            "pure from the impure<br />- Shoulders and neck<br />- Max – 13-15 h; min – 1-3 "
            "h<!-- sep -->Physical Imbalances: bloating, poor absorption, pain of shoulders "
            "and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement "
            "and discernment.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Large intestine"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Metal<br />Control:<br />- Large intestine<br />- Elimination<br />- "
            "Skin, nose and teeth<br />- Max – 5-7 h; min – 17-19 h<!-- sep -->Physical "
            "Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional "
            "Imbalances: holding on, stubbornness. Balanced: release and renewal.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Gallbladder"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Wood<br />Control:<br />- Gallbladder and bile<br />- Sides of the "
            "body and joints<br />- Sleep<br />- Max – 23-1 h; min – 11-13 h<!-- sep -->Physical "
            "Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional "
            "Imbalances: indecision, resentment. Balanced: courage and good judgement.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Stomach"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Earth<br />Control:<br />- Stomach<br />- Appetite and digestion<br />- "
            "Front of the body<br />- Max – 7-9 h; min – 19-21 h<!-- sep -->Physical "
            "Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, "
            "dissatisfaction. Balanced: groundedness and contentment.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Triple warmer"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Fire<br />Control:<br />- Body temperature<br />- Water metabolism<br />- "
            "Endocrine balance<br />- Max – 21-23 h; min – 9-11 h<!-- sep -->Physical "
            "Imbalances: chills or heat, swelling, hormonal disturbances. Emotional "
            "Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner "
            "harmony.")},
    {QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Bladder"),
        QT_TRANSLATE_NOOP("OrgansParams",
            "Element: Water<br />Control:<br />- Bladder<br />- Back and spine<br />- "
            "Autonomic nervous system<br />- Max – 3pm – 5pm<!-- sep -->Physical Imbalances: "
            "back pain, frequent urination, tension along the spine. Emotional Imbalances: "
            "restlessness, jealousy. Balanced: perseverance and calm.")},
};

// Deleting a QObject also removes it from its parent's children, so the parent does not delete it
// a second time. Clearing the list afterwards keeps freed pointers from being reached through it.
template<class T>
void deleteAll(QVector<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}
} // namespace

OrgansParams::OrgansParams(QObject* parent)
    : ParamsBase(parent)
{
    // The contexts must match those in the table: names are looked up under the shared context,
    // texts through tr() under this class's own. The map is filled only here, so its keys and
    // texts are in the language installed when the object was constructed.
    for (const MeridianText& entry : MeridianTexts)
        m_descriptions.insert(
            QCoreApplication::translate("Organs and systems names", entry.name), tr(entry.text));
}

void OrgansParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(false);
    // The loaded flag has already dropped to false, and both lookups come before a list is
    // touched. If either node is missing, the earlier lists and means stay as they were, no list
    // signal is sent and the flag remains false.
    const GMDNode* result = node(path);
    if (!result)
        return;
    const GMDNode* organs = result->childAlt(QLatin1String(GmdNames::Organs),
        GmdNames::alt(QLatin1String(GmdNames::Organs)), useAltNames());
    if (!organs)
        return;

    // Organs are replaced before the groupings because these name organs by position in this list.
    deleteAll(m_organs);
    loadEntries(organs, m_organs);
    emit organsChanged();

    // The return value is not needed here: a missing group has already left an empty list and a
    // mean of 0. Both signals are sent either way, and only after list and mean are set, so a
    // handler reads matching values.
    loadSystem(result, QLatin1String(GmdNames::Systems), m_systems, m_midBalanceSystems);
    emit midBalanceSystemsChanged();
    emit systemsChanged();

    // Descriptions and display order must be in place before meridiansChanged, since a view
    // rereads the list on that signal.
    if (loadSystem(result, QLatin1String(GmdNames::Meridians), m_meridians, m_midBalanceMeridians))
        describeAndOrderMeridians();
    emit midBalanceMeridiansChanged();
    emit meridiansChanged();

    loadSystem(result, QLatin1String(GmdNames::Vertebras), m_vertebras, m_midBalanceVertebras);
    emit midBalanceVertebrasChanged();
    emit vertebrasChanged();

    loadSystem(result, QLatin1String(GmdNames::Doshas), m_doshas, m_midBalanceDoshas);
    emit midBalanceDoshasChanged();
    emit doshasChanged();
    // Set last, so that whoever reacts to the loaded flag finds all five lists filled.
    setLoaded(true);
}

// T must be constructible with a parent and have a load(group, index) that returns whether the
// entry was read. With names numbered 0, 1 and 3, entries 0 and 1 are read and 3 is not reached.
// An entry is appended only after it has loaded; a failed one is deleted at once rather than kept
// as a child until this object goes.
template<class T>
void OrgansParams::loadEntries(const GMDNode* group, QVector<T*>& list)
{
    // Entries are numbered from 0; the first missing name ends a group.
    for (int j = 0; group->hasValue(QLatin1String(GmdNames::Name) + QString::number(j)); ++j) {
        auto* entry = new T(this);
        if (entry->load(group, j))
            list.append(entry);
        else
            delete entry;
    }
}

template<class T>
bool OrgansParams::loadSystem(
    const GMDNode* node, const QString& name, QVector<T*>& list, double& mean)
{
    // Emptied before the lookup, so a document without this group does not keep showing the
    // entries of the one before.
    deleteAll(list);
    const GMDNode* group = node->childAlt(name, GmdNames::alt(name), useAltNames());
    if (!group) {
        mean = 0;
        return false;
    }
    // A stored value of 12.5 gives a mean of 87.5. A group without the value gives 100, unlike a
    // missing group, which gives 0.
    mean = 100 - group->doubleValue(QStringLiteral("middisbalance"), 0);
    loadEntries(group, list);
    return true;
}

void OrgansParams::describeAndOrderMeridians()
{
    // Texts are matched by translated name, not position, so this step does not depend on the
    // order. A name without an entry in the map gets an empty description.
    for (System* meridian : qAsConst(m_meridians))
        meridian->setDescription(m_descriptions.value(meridian->name()));
    // The order table fits only a full set of twelve. With fewer entries at() would go out of
    // range, so any other count keeps the document's order.
    if (m_meridians.size() != MeridianCount)
        return;
    QVector<System*> ordered;
    ordered.reserve(MeridianCount);
    // Position 0 takes document entry 1, position 1 takes entry 7, and position 4 takes entry 0.
    // Only pointers move, so the entries keep their parent and the descriptions set above.
    for (const int index : MeridianOrder)
        ordered.append(m_meridians.at(index));
    m_meridians = ordered;
}

// With 20 organs, the indexes 2, 40, 2 give organ 2 twice and nothing for 40. A null system gives
// an empty result. The organs still belong to this object; callers must not delete them or keep
// them across a load.
QVector<const Organ*> OrgansParams::systemOrgans(const System* system) const
{
    QVector<const Organ*> result;
    if (!system)
        return result;
    const QVector<int> indexes = system->organs();
    for (const int index : indexes) {
        if (index >= 0 && index < m_organs.size())
            result.append(m_organs.at(index));
    }
    return result;
}

QVector<const Organ*> OrgansParams::getOrgansForSystem(
    const QVector<System*>& list, int index) const
{
    if (index >= 0 && index < list.size())
        return systemOrgans(list.at(index));
    // Reached only when index is no position in the list. For -1 the list plays no part, so
    // systems, meridians and spine segments all give the same organs, in organ list order.
    QVector<const Organ*> result;
    if (index == -1) {
        for (const Organ* organ : m_organs) {
            if (organ->showInOrgans())
                result.append(organ);
        }
    }
    return result;
}

QVector<const Organ*> OrgansParams::organsForSystem(int index) const
{
    return getOrgansForSystem(m_systems, index);
}

// The index is a display position: with twelve meridians, 0 means the document's entry 1.
QVector<const Organ*> OrgansParams::organsForMeridian(int index) const
{
    return getOrgansForSystem(m_meridians, index);
}

QVector<const Organ*> OrgansParams::organsForVertebras(int index) const
{
    return getOrgansForSystem(m_vertebras, index);
}

// The property points at the member vector and copies nothing, so it shows whatever the vector
// holds when QML reads it. Having only count and element functions, it gives QML no way to append
// or clear.
QQmlListProperty<System> OrgansParams::systems()
{
    return QQmlListProperty<System>(this, &m_systems, &systemCount, &system);
}

// Reordering assigns into the same member, so the address passed here stays valid and QML sees the
// display order.
QQmlListProperty<System> OrgansParams::meridians()
{
    return QQmlListProperty<System>(this, &m_meridians, &meridianCount, &meridian);
}

QQmlListProperty<System> OrgansParams::vertebras()
{
    return QQmlListProperty<System>(this, &m_vertebras, &vertebraCount, &vertebra);
}

QQmlListProperty<Dosha> OrgansParams::doshas()
{
    return QQmlListProperty<Dosha>(this, &m_doshas, &doshaCount, &dosha);
}

// Holds every loaded organ, including those whose showInOrgans is false; that flag is applied only
// in getOrgansForSystem.
QQmlListProperty<Organ> OrgansParams::organs()
{
    return QQmlListProperty<Organ>(this, &m_organs, &organCount, &organ);
}

// These accessors are static because QQmlListProperty takes plain function pointers; the list
// argument brings along the vector to read.
int OrgansParams::systemCount(QQmlListProperty<System>* list)
{
    return ListProperty::count(list);
}

System* OrgansParams::system(QQmlListProperty<System>* list, int index)
{
    return ListProperty::at(list, index);
}

int OrgansParams::meridianCount(QQmlListProperty<System>* list)
{
    return ListProperty::count(list);
}

System* OrgansParams::meridian(QQmlListProperty<System>* list, int index)
{
    return ListProperty::at(list, index);
}

int OrgansParams::vertebraCount(QQmlListProperty<System>* list)
{
    return ListProperty::count(list);
}

System* OrgansParams::vertebra(QQmlListProperty<System>* list, int index)
{
    return ListProperty::at(list, index);
}

int OrgansParams::doshaCount(QQmlListProperty<Dosha>* list)
{
    return ListProperty::count(list);
}

Dosha* OrgansParams::dosha(QQmlListProperty<Dosha>* list, int index)
{
    return ListProperty::at(list, index);
}

int OrgansParams::organCount(QQmlListProperty<Organ>* list)
{
    return ListProperty::count(list);
}

Organ* OrgansParams::organ(QQmlListProperty<Organ>* list, int index)
{
    return ListProperty::at(list, index);
}
