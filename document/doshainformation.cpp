/*
 * Keeps the catalogue of the three doshas and writes their descriptions as rich text. instance()
 * creates the one shared object on first use, and its constructor registers the document types and
 * loads the items. getDoshasDescription() puts an introduction before the text that
 * getDoshaDescriptionStr() builds for each item. Item texts are translated when loaded but
 * captions on each call, so after a change of language loadItems() has to run again to bring the
 * two together.
 */
#include "document/doshainformation.h"

#include "app/utils.h"
#include "document/listproperty.h"
#include "document/scripttypes.h"

#include <QCoreApplication>

namespace {
DoshaInformation* s_instance = nullptr;

// A line with only a non-breaking space: placed after a line break, it shows as a blank line
// instead of collapsing.
const QString Spacer = QStringLiteral("<span>&nbsp;</span><br />");
} // namespace

DoshaInformation::DoshaInformation()
{
    ScriptTypes::registerDocumentTypes();
    loadItems();
}

DoshaInformation::~DoshaInformation() = default;

DoshaInformation* DoshaInformation::instance()
{
    // The first call fixes the language of the item texts, so translators should be installed
    // before it.
    if (!s_instance)
        s_instance = new DoshaInformation();
    return s_instance;
}

void DoshaInformation::loadItems()
{
    // Pointers handed out earlier by dosha() become invalid here; users have to fetch them again
    // after doshasChanged().
    qDeleteAll(m_doshas);
    m_doshas.clear();

    // Holds untranslated source texts only, which is why the table can be static and survive a
    // change of language.
    struct Record
    {
        const char* name;
        const char* association;
        const char* governs;
        const char* organs;
        const char* imbalance;
        const char* balance;
    };
    // The order sets the index used by dosha(): 0 is Vata, 1 Pitta, 2 Kapha. QT_TR_NOOP only marks
    // a text for extraction; inside this member function it is filed under the class's own
    // context, where tr() looks it up below.
    static const Record records[] = {
        {QT_TR_NOOP("Vata"), QT_TR_NOOP("air and ether (space)"),
            QT_TR_NOOP("movement, including breathing, circulation, and nerve impulses"),
            QT_TR_NOOP("colon, brain, thighs, bones, kidney, urinary bladder, pancreas"),
            QT_TR_NOOP("anxiety, insomnia, dry skin, and digestive issues"),
            QT_TR_NOOP("warm and nourishing foods, routine, and practices that promote "
                       "grounding and relaxation")},
        {QT_TR_NOOP("Pitta"), QT_TR_NOOP("fire and water"),
            QT_TR_NOOP("digestion, metabolism, and energy production"),
            QT_TR_NOOP("small intestine, liver, spleen, gallbladder, kidney, heart, pancreas"),
            QT_TR_NOOP("irritability, inflammation, acidity, and skin issues"),
            QT_TR_NOOP("cooling and soothing foods, mindfulness, and activities that promote a "
                       "calm and composed state")},
        {QT_TR_NOOP("Kapha"), QT_TR_NOOP("earth and water"),
            QT_TR_NOOP("structure and lubrication in the body"),
            QT_TR_NOOP("stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas"),
            QT_TR_NOOP("lethargy, weight gain, congestion, and respiratory issues"),
            QT_TR_NOOP("warm and light foods, regular exercise, and activities that promote "
                       "stimulation and warmth")},
    };

    for (const Record& record : records) {
        // Owned by the catalogue through the parent; the list only refers to it.
        auto* dosha = new DoshaInfo(this);
        dosha->setName(tr(record.name));
        dosha->setAssociation(tr(record.association));
        dosha->setGoverns(tr(record.governs));
        dosha->setOrgans(tr(record.organs));
        dosha->setImbalance(tr(record.imbalance));
        dosha->setBalance(tr(record.balance));
        m_doshas.append(dosha);
    }
    // Sent once, after the last item is in, so a handler does not read a half-filled list.
    emit doshasChanged();
}

QQmlListProperty<DoshaInfo> DoshaInformation::doshas()
{
    return ListProperty::make(this, &m_doshas);
}

DoshaInfo* DoshaInformation::dosha(int index) const
{
    // With three items, -1 and 3 both give a null pointer, which callers have to test for.
    return index >= 0 && index < m_doshas.size() ? m_doshas.at(index) : nullptr;
}

QString DoshaInformation::getDoshasDescription() const
{
    QString text = tr("Ayurveda, an ancient system of medicine that originated in India, "
                      "recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. "
                      "Each dosha is a combination of two of the five elements and governs "
                      "its own functions of body and mind. Every person is born with a unique "
                      "proportion of the three doshas, the constitution called Prakriti. When "
                      "the doshas move away from this natural balance, the imbalance is held to "
                      "cause health issues.");
    for (int i = 0; i < m_doshas.size(); ++i) {
        // The text so far ends without a line break, so the first pair merely finishes that line
        // and the second leaves one blank line before the next dosha.
        text += QStringLiteral("<span>&nbsp;</span><br /><span>&nbsp;</span><br/>");
        // The zeros are placeholders: with withvalues false neither number is printed.
        text += getDoshaDescriptionStr(i, 0, 0, false);
    }
    return text;
}

QString DoshaInformation::getDoshaDescriptionStr(
    int index, double energy, double deviation, bool withvalues) const
{
    const DoshaInfo* info = dosha(index);
    // An index out of range gives an empty text rather than a heading without content.
    if (!info)
        return QString();

    QString text = QStringLiteral("<b>%1</b><br />").arg(info->name());
    if (withvalues) {
        text += Spacer;
        // The captions name the "DoshaInfo" context because tr() would search this class's context
        // and miss the translations DoshaInfo uses. Passing the three values in a single arg()
        // call keeps a "%1" inside one of them from being replaced by the next.
        text += QStringLiteral("<b>%1: </b>%2 %3<br />")
                    .arg(QCoreApplication::translate("DoshaInfo", "Energy deviation"),
                        shownNumber(energy), createEnergySuffix(true));
        // The percent sign after %2 is printed as it stands, since only a percent sign followed by
        // a digit marks a place to fill.
        text += QStringLiteral("<b>%1: </b>%2%<br />")
                    .arg(QCoreApplication::translate("DoshaInfo", "Deviation"),
                        shownNumber(deviation));
    }
    text += Spacer;
    // Ends each line with a break, ready for the next one.
    const auto line = [](const QString& caption, const QString& value) {
        return QStringLiteral("<b>%1:</b> %2<br />").arg(caption, value);
    };
    text += line(QCoreApplication::translate("DoshaInfo", "Associated with the elements"),
        info->association());
    text += line(QCoreApplication::translate("DoshaInfo", "Governs"), info->governs());
    text += line(QCoreApplication::translate("DoshaInfo", "Connected with the following organs"),
        info->organs());
    text += line(
        QCoreApplication::translate("DoshaInfo", "Characteristics of imbalance may include"),
        info->imbalance());
    // Written out instead of using line(), because the last line carries no break; the caller
    // decides what follows, as getDoshasDescription() does with its spacers.
    text += QStringLiteral("<b>%1:</b> %2")
                .arg(QCoreApplication::translate("DoshaInfo", "To balance, Ayurveda recommends"),
                    info->balance());
    return text;
}
