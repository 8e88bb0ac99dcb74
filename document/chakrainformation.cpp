/*
 * Holds the chakra catalogue as a single shared object and turns its records into HTML. A static
 * table keeps the untranslated texts and colours; loadItems() translates them into ChakraInfo
 * objects, which QML reads through a list property and C++ through chakra(). The description
 * functions combine a record's texts with a value and an alignment passed by the caller, and their
 * centers flag picks between the nerve-centre and the chakra wording. Indexes count from 0, shown
 * numbers from 1. After a language change loadItems() must run again, because the records store
 * translated text.
 */
#include "document/chakrainformation.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "document/listproperty.h"
#include "document/scripttypes.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>
#include <limits>

namespace {
// Created by the first instance() call and deleted by free(). Neither takes a lock, so they must
// not run at the same time on different threads.
ChakraInformation* s_instance = nullptr;

// Translates in the context of ChakraInfo, not of this class, so a label here and the matching
// caption property share one translation. The text arrives as a variable, which the translation
// tools cannot collect; callers therefore wrap the literal in QT_TRANSLATE_NOOP.
QString label(const char* text)
{
    return QCoreApplication::translate("ChakraInfo", text);
}

// One digit after the decimal point.
QString energyText(double value)
{
    return shownNumber(value, 'f', 1);
}

// An alignment is shown without its fraction.
QString alignText(double align)
{
    // Cuts toward zero and does not round: 97.9 gives 97 and -3.7 gives -3.
    const double whole = std::trunc(align);
    // Converting a double outside the int range is undefined, so large numbers are printed as
    // doubles. The negated test also sends NaN this way, since every comparison with NaN is false.
    if (!(std::abs(whole) < double(std::numeric_limits<int>::max())))
        return QString::number(whole, 'f', 0);
    // Going through int also turns the -0.0 left from -0.4 into a plain 0.
    return QString::number(int(whole));
}

// Both arguments go into one arg() call, which replaces the markers in a single pass; a "%1"
// inside the value is thus left as it is.
QString labelled(const char* text, const QString& value)
{
    return QStringLiteral("<b>%1:</b> %2<br />").arg(label(text), value);
}

// Differs from labelled() in that the unit follows the number before the line break.
QString energyLine(double value)
{
    return QStringLiteral("<b>%1: </b>%2 %3<br />")
        .arg(label(QT_TRANSLATE_NOOP("ChakraInfo", "Energy")), energyText(value),
            createEnergySuffix(true));
}

// The last % of the pattern has no digit after it, so arg() leaves it as the percent sign. The end
// is appended after the replacement; callers pass a line break or the tags that close a table
// cell.
QString alignLine(double align, const QString& end)
{
    return QStringLiteral("<b>%1: </b>%2%")
               .arg(label(QT_TRANSLATE_NOOP("ChakraInfo", "Alignment")), alignText(align))
        + end;
}
} // namespace

// The types are registered before the first record is made.
ChakraInformation::ChakraInformation()
{
    ScriptTypes::registerDocumentTypes();
    loadItems();
}

ChakraInformation::~ChakraInformation() = default;

// The caller gets a shared pointer that it must not delete; free() ends the object's life.
ChakraInformation* ChakraInformation::instance()
{
    if (!s_instance)
        s_instance = new ChakraInformation();
    return s_instance;
}

// Deletes the records too, as they are children of this object, so pointers to them become
// invalid. Clearing the pointer lets a later instance() build a new catalogue.
void ChakraInformation::free()
{
    delete s_instance;
    s_instance = nullptr;
}

// Can be called repeatedly: the first call makes the records, later ones overwrite their texts in
// the current language.
void ChakraInformation::loadItems()
{

    // The table below fills these fields by position. Almost all are plain strings, so two swapped
    // texts would still compile; keep the order of fields and rows the same.
    struct Record
    {
        const char* name;
        const char* colorName;
        const char* projection;
        const char* keyWords;
        const char* element;
        const char* energy;
        // One field for two properties: the fill loop decides by row whether it goes to
        // feelingsOrgan or feelings.
        const char* feeling;
        const char* psychologicalAspects;
        const char* physicalAspects;
        const char* functional;
        const char* effect;
        // Stands after effect, not beside physicalAspects, and each row follows that order.
        const char* physicalAspectsCenter;
        QColor color;
        QColor altColor;
    };
    // Built once, so it holds source texts, not translations: QT_TR_NOOP only marks them for the
    // translation tools and tr() in the loop does the lookup. The row order fixes index and
    // number, so a moved row changes which chakra an index means.
    static const Record records[Count] = {
        {QT_TR_NOOP("Muladhara"), QT_TR_NOOP("red"),
            QT_TR_NOOP("Spine ending between anus and genitals, perineum area"),
            QT_TR_NOOP("vital force, power, stamina"), QT_TR_NOOP("Earth"),
            QT_TR_NOOP("energy of Earth"), QT_TR_NOOP("sense of smell"),
            QT_TR_NOOP("safety, prudence, patience"),
            QT_TR_NOOP("adrenal gland, skeleton, backbone"),
            QT_TR_NOOP("movement functions, endurance"),
            QT_TR_NOOP("strengthening of the immunity"),
            QT_TR_NOOP("reproductive systems, pelvis area"), ProgramColors::PRed,
            QColor(249, 11, 11)},
        {QT_TR_NOOP("Svadhisthana"), QT_TR_NOOP("orange"),
            QT_TR_NOOP("4-6 cm below the navel, at pubic bone level"),
            QT_TR_NOOP("attractiveness, material creativity"), QT_TR_NOOP("Water"),
            QT_TR_NOOP("energy of life"), QT_TR_NOOP("taste"),
            QT_TR_NOOP("passion, self-appraisal, fear"), QT_TR_NOOP("digestive apparatus, bowels"),
            QT_TR_NOOP("sexual power, will of destruction"), QT_TR_NOOP("spiritual growth"),
            QT_TR_NOOP("adrenal gland, bones, teeth, nails"), ProgramColors::POrange,
            QColor(255, 141, 11)},
        {QT_TR_NOOP("Manipura"), QT_TR_NOOP("yellow"),
            QT_TR_NOOP("5-7 cm above the navel, solar plexus"),
            QT_TR_NOOP("will, persistence, power, resolution"), QT_TR_NOOP("Fire"),
            QT_TR_NOOP("morality"), QT_TR_NOOP("vision"),
            QT_TR_NOOP("self-expression, self-affirmation"),
            QT_TR_NOOP("stomach, pancreas, excretory glands"),
            QT_TR_NOOP("coordination of movements"), QT_TR_NOOP("enhancement of viability"),
            QT_TR_NOOP("pancreas, liver, digestive system"), ProgramColors::PYellow,
            QColor(255, 235, 33)},
        {QT_TR_NOOP("Anahata"), QT_TR_NOOP("green"), QT_TR_NOOP("thorax centre"),
            QT_TR_NOOP("love, kindness, compassion, harmony"), QT_TR_NOOP("Air"),
            QT_TR_NOOP("love"), QT_TR_NOOP("tactile organs"),
            QT_TR_NOOP("obligation, responsibility, empathy"),
            QT_TR_NOOP("cardiovascular system, circulation of the blood"),
            QT_TR_NOOP("love to oneself and others"), QT_TR_NOOP("feelings and emotions control"),
            QT_TR_NOOP("cardiovascular system, circulation of the blood"),
            ProgramColors::PDarkGreen, QColor(68, 222, 0)},
        {QT_TR_NOOP("Vishuddha"), QT_TR_NOOP("azure"), QT_TR_NOOP("base of neck, thymus"),
            QT_TR_NOOP("creativity, harmony, composure, self-actualization"), QT_TR_NOOP("Ether"),
            QT_TR_NOOP("creativity"), QT_TR_NOOP("hearing"),
            QT_TR_NOOP("emotion, inspiration, creation"), QT_TR_NOOP("spinal cord, throat, neck"),
            QT_TR_NOOP("breathing, sigh and utterance of sound"),
            QT_TR_NOOP("calmness, purity, clearness"), QT_TR_NOOP("thyroid, neck, throat, voice"),
            ProgramColors::PLightBlue, QColor(20, 147, 227)},
        {QT_TR_NOOP("Ajna"), QT_TR_NOOP("blue"), QT_TR_NOOP("the centre of brain, epiphysis"),
            QT_TR_NOOP("wisdom, will"), QT_TR_NOOP("Light"), QT_TR_NOOP("mind, intuition"),
            QT_TR_NOOP("intuition"), QT_TR_NOOP("reason, will, intellect, logic"),
            QT_TR_NOOP("brain, hypophysis, hypothalamus"), QT_TR_NOOP("ability to create visions"),
            QT_TR_NOOP("understanding the essence of things"),
            QT_TR_NOOP("pituitary and Pineal glands"), ProgramColors::PDarkBlue,
            QColor(50, 91, 229)},
        {QT_TR_NOOP("Sahasrara"), QT_TR_NOOP("violet"), QT_TR_NOOP("top of the head, vertex"),
            QT_TR_NOOP("cosmic perception, super consciousness, unity"), QT_TR_NOOP("Light"),
            QT_TR_NOOP("will, consciousness, creativity"), QT_TR_NOOP("collective mind"),
            QT_TR_NOOP("spirituality, wisdom, enlightenment"),
            QT_TR_NOOP("brain, pineal gland, skin"),
            QT_TR_NOOP("superior abstract and philosophical thinking"),
            QT_TR_NOOP("acquisition of abilities to super-consciousness"),
            QT_TR_NOOP("hypothalamus, cerebrum, right brain hemisphere"), ProgramColors::PIndigo,
            QColor(138, 18, 232)},
    };

    // The seven records are made once and refilled in place: windows keep record pointers
    // across a language change or a login, and only the records' own signals tell them.
    while (m_chakras.size() < Count)
        m_chakras.append(new ChakraInfo(this));
    for (int i = 0; i < Count; ++i) {
        const Record& record = records[i];
        ChakraInfo* chakra = m_chakras.at(i);
        // Row 0 becomes number 1, which is also the number in the picture's file name.
        chakra->setNumber(i + 1);
        chakra->setName(tr(record.name));
        // The number is inserted after translation, so one translated pattern serves all rows.
        chakra->setNameCenter(tr("Nervous system center %1").arg(i + 1));
        chakra->setColorName(tr(record.colorName));
        chakra->setProjection(tr(record.projection));
        chakra->setKeyWords(tr(record.keyWords));
        chakra->setElement(tr(record.element));
        chakra->setEnergy(tr(record.energy));
        // The first five control a sense organ, the last two a feeling.
        if (i < 5)
            chakra->setFeelingsOrgan(tr(record.feeling));
        else
            chakra->setFeelings(tr(record.feeling));
        // The feeling branch above writes only one of two properties; the other keeps its initial
        // empty text, which is how the description knows to leave it out.
        chakra->setPsychologicalAspects(tr(record.psychologicalAspects));
        chakra->setPhysicalAspects(tr(record.physicalAspects));
        chakra->setFunctional(tr(record.functional));
        chakra->setEffect(tr(record.effect));
        chakra->setPhysicalAspectsCenter(tr(record.physicalAspectsCenter));
        chakra->setColor(record.color);
        chakra->setAltColor(record.altColor);
        // A refill discards numbers set by callers, so they have to be set again afterwards.
        chakra->setValue(0);
        chakra->setAlign(0);
    }
}

// Built on the address of the member list and not on a copy, so the list has to live as long as
// QML uses the property.
QQmlListProperty<ChakraInfo> ChakraInformation::chakras()
{
    return ListProperty::make(this, &m_chakras);
}

// Takes the index from 0, so chakra(0) is number 1. Gives null for an index outside the list; the
// record remains owned by the catalogue.
ChakraInfo* ChakraInformation::chakra(int index) const
{
    return index >= 0 && index < m_chakras.size() ? m_chakras.at(index) : nullptr;
}

// Returns a general introduction that depends on no record: the list of nerve centres, or the
// guide to reading the chakra chart.
QString ChakraInformation::getChakrasDescription(bool centers) const
{
    if (centers) {
        // The adjacent literals join into one source text, so the whole page is a single
        // translation entry. Changing one word here makes existing translations miss until they
        // are updated.
        return tr("<b>Autonomic Nervous System Centers ANS Centers</b><br><span>&nbsp;</span><br>"
                  "1. <b>Organs and Systems under control:</b> reproductive systems, pelvis "
                  "area, legs, large intestine, kidneys, bladder.<br>"
                  "<b>Psychological aspects:</b> safety, survival, stability, patience, "
                  "material needs.<br>"
                  "2. <b>Organs and Systems under control:</b> adrenal gland, bones, teeth, "
                  "nails, small intestine, lower back.<br>"
                  "<b>Psychological aspects:</b> passion, self-appraisal, fear, sexuality, "
                  "relations with others.<br>"
                  "3. <b>Organs and Systems under control:</b> pancreas, liver, digestive "
                  "system, stomach, gallbladder, spleen.<br>"
                  "<b>Psychological aspects:</b> self-expression, self-affirmation, will, "
                  "personal power.<br>"
                  "4. <b>Organs and Systems under control:</b> cardiovascular system, "
                  "circulation of the blood, lungs, thymus, arms.<br>"
                  "<b>Physical aspects:</b> heart rhythm, blood pressure, breathing.<br>"
                  "5. <b>Organs and Systems under control:</b> thyroid, neck, throat, voice, "
                  "upper respiratory tract.<br>"
                  "<b>Psychological aspects:</b> emotion, inspiration, creation, "
                  "communication.<br>"
                  "6. <b>Organs and Systems under control:</b> pituitary and pineal glands, "
                  "eyes, ears, nose.<br>"
                  "<b>Psychological aspects:</b> reason, will, intellect, logic, intuition.<br>"
                  "7. <b>Organs and Systems under control:</b> hypothalamus, cerebrum, right "
                  "brain hemisphere, central nervous system.<br>"
                  "<b>Psychological aspects:</b> spirituality, wisdom, integrity of the "
                  "personality.");
    }
    // Also one translation entry, with the markup and the heading colours inside it, so a
    // translation carries its own copy of both.
    return tr("Psychosomatic approach. Connection of energetic state of organs with "
              "psychological state.<br>"
              "The size of a centre on the chart shows its energy; the balance between its "
              "left and right parts shows how evenly that energy is spent.<br>"
              "The corridors of the chart: grey or green - norm; yellow - average deviation; "
              "red - high deviation.<br>"
              "The left side reflects social life (extraversion), the right side private life "
              "(introversion).<br><span>&nbsp;</span><br>"
              "<font color=\"#d31145\">Chakra 1 - Red</font><br>"
              "Extreme introversion: fear of the future, insecurity.<br>"
              "Extreme extraversion: greed, striving for material security.<br>"
              "<font color=\"#e87d1d\">Chakra 2 - Orange</font><br>"
              "Extreme introversion: guilt, low self-appraisal.<br>"
              "Extreme extraversion: dependence on pleasure and on others' approval.<br>"
              "<font color=\"#fff353\">Chakra 3 - Yellow</font><br>"
              "Extreme introversion: self-doubt, lack of will.<br>"
              "Extreme extraversion: striving for power and control.<br>"
              "<font color=\"#00a14b\">Chakra 4 - Green</font><br>"
              "Extreme introversion: loneliness, closed feelings.<br>"
              "Extreme extraversion: self-sacrifice, dependence on relations.<br>"
              "<font color=\"#0096d6\">Chakra 5 - Light blue</font><br>"
              "Extreme introversion: difficulty in expressing oneself.<br>"
              "Extreme extraversion: talkativeness, imposing one's opinion.<br>"
              "<font color=\"#004693\">Chakra 6 - Blue</font><br>"
              "Extreme introversion: withdrawal into one's own ideas.<br>"
              "Extreme extraversion: excessive rationality, distrust of intuition.<br>"
              "<font color=\"#4516a0\">Chakra 7 - Magenta</font><br>"
              "Extreme introversion: detachment from the world.<br>"
              "Extreme extraversion: fanaticism, loss of touch with reality.");
}

// Builds the long HTML description of one record. The value and alignment shown are the arguments;
// those stored in the record are not read. An index outside 0 to Count - 1 gives an empty string.
QString ChakraInformation::getChakraDescriptionStr(
    int index, double value, double align, bool centers) const
{
    const ChakraInfo* info = (index >= 0 && index < Count) ? chakra(index) : nullptr;
    if (!info)
        return QString();

    QString text;
    if (centers) {
        // The nerve-centre view has a single title line in place of number and name.
        text += QStringLiteral("<b>%1</b><br />").arg(info->nameCenter());
    } else {
        text += labelled(
            QT_TRANSLATE_NOOP("ChakraInfo", "Number of chakra"), QString::number(info->number()));
        text += labelled(QT_TRANSLATE_NOOP("ChakraInfo", "Name of chakra"), info->name());
    }
    text += energyLine(value);
    text += alignLine(align, QStringLiteral("<br />"));
    // The non-breaking space gives the line some content, so it shows as an empty line between the
    // numbers and the texts.
    text += QStringLiteral("<span>&nbsp;</span><br />");
    if (!centers) {
        text += labelled(QT_TRANSLATE_NOOP("ChakraInfo", "Color"), info->colorName());
        text += labelled(
            QT_TRANSLATE_NOOP("ChakraInfo", "Projection onto physical level"), info->projection());
        text += labelled(QT_TRANSLATE_NOOP("ChakraInfo", "Key words"), info->keyWords());
        text += labelled(QT_TRANSLATE_NOOP("ChakraInfo", "Element"), info->element());
        // The second line labelled "Energy" in this view: energyLine() above gave the measured
        // number, this is the record's descriptive text.
        text += labelled(QT_TRANSLATE_NOOP("ChakraInfo", "Energy"), info->energy());
        // Both tests use the same label, but a record has only one of the two texts. Number 2
        // shows "taste" from feelingsOrgan, number 6 "intuition" from feelings.
        if (!info->feelings().isEmpty())
            text += labelled(
                QT_TRANSLATE_NOOP("ChakraInfo", "Controlled feeling"), info->feelings());
        if (!info->feelingsOrgan().isEmpty())
            text += labelled(
                QT_TRANSLATE_NOOP("ChakraInfo", "Controlled feeling"), info->feelingsOrgan());
    }
    text += labelled(QT_TRANSLATE_NOOP("ChakraInfo", "Physical aspects"), info->physicalAspects());
    text += labelled(
        QT_TRANSLATE_NOOP("ChakraInfo", "Psychological aspects"), info->psychologicalAspects());
    if (!centers) {
        text += labelled(
            QT_TRANSLATE_NOOP("ChakraInfo", "Functional manifestations"), info->functional());
        // Written out instead of using labelled(), because the last line must not end with a line
        // break.
        text += QStringLiteral("<b>%1:</b> %2")
                    .arg(label(
                             QT_TRANSLATE_NOOP("ChakraInfo", "An effect from working with chakra")),
                        info->effect());
    }
    return text;
}

// Builds a one-row table for a small panel: picture, number with name, and the two measured
// numbers for a chakra, or one cell with title and numbers for a nerve centre. An unknown index
// gives an empty string, not an empty table.
QString ChakraInformation::getChakraSmallDescriptionTableStr(
    int index, double value, double align, bool centers) const
{
    const ChakraInfo* info = chakra(index);
    if (!info)
        return QString();

    QString text = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>");
    // The cast gives null when there is no application object or it is not a GUI one; the ratio is
    // then taken as 1.0 and the plain picture is used.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QString suffix = pictureSuffix(app ? app->devicePixelRatio() : 1.0);
    // Whoever opens a cell with this must close it with cellEnd, either directly or by passing it
    // to alignLine().
    const QString cell = QStringLiteral("<td><p style=\"font-size:12px\">");
    const QString cellEnd = QStringLiteral("</p></td>");
    if (centers) {
        text += cell + QStringLiteral("<b>%1</b><br />").arg(info->nameCenter()) + energyLine(value)
            + alignLine(align, cellEnd);
    } else {
        text += QStringLiteral("<td width=\"70\"><img src=\":/images/chakra_%1%2.png\" "
                               "align=\"left\" width=\"64\" height=\"64\"></td>")
                    .arg(QString::number(info->number()), suffix);
        text += cell
            + labelled(QT_TRANSLATE_NOOP("ChakraInfo", "Number of chakra"),
                QString::number(info->number()))
            + QStringLiteral("<b>%1:</b> %2")
                  .arg(label(QT_TRANSLATE_NOOP("ChakraInfo", "Name of chakra")), info->name())
            + cellEnd;
        // The alignment line takes cellEnd as its end, so it closes the cell instead of adding a
        // line break.
        text += cell + energyLine(value) + alignLine(align, cellEnd);
    }
    text += QStringLiteral("</tr></table>");
    return text;
}

QString ChakraInformation::pictureSuffix(qreal devicePixelRatio)
{
    // The larger bound is tested first; in the other order a ratio of 2.0 would already match the
    // test for 1.0 and get "@15x".
    if (devicePixelRatio > 1.5)
        return QStringLiteral("@2x");
    if (devicePixelRatio > 1.0)
        return QStringLiteral("@15x");
    return QString();
}
