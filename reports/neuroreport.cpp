/*
 * Writes a report on a series of sessions by picking ready-made paragraphs according to
 * thresholds. prepareReport() runs the whole path: the data files become SessionValues, analyse()
 * reduces them to a few numbers, chooseParagraphs() turns those into an ordered list of ids, and
 * fragment() joins the translated texts of these ids into HTML for the template. The ids tie the
 * steps together: an id chosen must be spelt as in the table of texts, and its prefix decides the
 * spacing around its text. The order of the sessions matters, because neighbours are compared with
 * each other.
 */
#include "reports/neuroreport.h"

#include "document/analysisparams.h"
#include "document/chakraparam.h"
#include "document/chakraparams.h"
#include "reports/reportkeys.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// One paragraph: the id it is chosen by and its untranslated source text. Both point at string
// literals, which last as long as the program, so the lookup table can keep the bare pointers. The
// source text is also the key of its translation: rewording it here parts it from the existing
// translations.
struct Text
{
    const char* id;
    const char* text;
};

// Translated in the context "NeuroReport".
const Text Texts[] = {
    {"heading.level", QT_TRANSLATE_NOOP("NeuroReport", "The level of psychodynamics")},
    {"heading.characteristics", QT_TRANSLATE_NOOP("NeuroReport", "Neurodynamic characteristics")},
    {"dominance.arousal", QT_TRANSLATE_NOOP("NeuroReport", "Dominance of arousal processes")},
    {"dominance.inhibition", QT_TRANSLATE_NOOP("NeuroReport", "Dominance of inhibition processes")},

    {"level.stable",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Stable psychodynamics. The nervous system is strong: the state is harmonious and "
            "steady, and most likely the person is content with life.<br>- Attention rests on "
            "one task and one goal.")},
    {"level.mobile",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Mobile psychodynamics. The person is busy with several tasks at once that cost "
            "energy, with too many of them, or with a few significant tasks that pull attention "
            "in different directions.<br>- Mental or physical fatigue may also keep the person "
            "from concentrating for long.")},
    {"level.unstable",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Unstable psychodynamics. Lability is high and the nervous system is weak: the "
            "person is very nervous, goals and thoughts jump from one to another.<br>- Anxiety "
            "is high; deconcentration or panic is possible.")},

    {"chakra0.title",
        QT_TRANSLATE_NOOP("NeuroReport", "The level of self-actualization of the individual.")},
    {"chakra1.title",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Stability of social self-perception, the comfort of the social environment.")},
    {"chakra2.title", QT_TRANSLATE_NOOP("NeuroReport", "Situational control.")},
    {"chakra3.title", QT_TRANSLATE_NOOP("NeuroReport", "Emotional lability.")},
    {"chakra4.title", QT_TRANSLATE_NOOP("NeuroReport", "Communication readiness.")},
    {"chakra5.title", QT_TRANSLATE_NOOP("NeuroReport", "Conscious-subconscious balance.")},
    {"chakra6.title", QT_TRANSLATE_NOOP("NeuroReport", "The level of intellectual concentration.")},

    {"chakra0.jump1", QT_TRANSLATE_NOOP("NeuroReport", "A confident person with a definite goal.")},
    {"chakra0.jump2",
        QT_TRANSLATE_NOOP("NeuroReport",
            "A need to show or prove oneself to too many people or in too many things.")},
    {"chakra0.jump3",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Very insecure: worried about how others see the person, or in a panic over "
            "changes in life.")},
    {"chakra1.jump1",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Relaxed and trusting; comfortable in the surroundings, with a definite goal.")},
    {"chakra1.jump2",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Several equally essential tasks keep changing the person's plans.")},
    {"chakra1.jump3",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Stress from a lost sense of security or from global changes in life.")},
    {"chakra2.jump1",
        QT_TRANSLATE_NOOP("NeuroReport",
            "At peace: no control is needed, or only the control of one definite situation.")},
    {"chakra2.jump2",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Too many changes at once, or random events weigh heavily.")},
    {"chakra2.jump3",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Panic from an irrational fear or from adverse events beyond control.")},
    {"chakra3.jump1",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Satisfied with emotional contact; attention is on definite people.")},
    {"chakra3.jump2",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "A mobile temperament, or several objects of emotion at once.")},
    {"chakra3.jump3",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Severe stress, panic or an unstable psycho-emotional state.")},
    {"chakra4.jump1",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Harmonious: no need to communicate, but no unwillingness either.")},
    {"chakra4.jump2",
        QT_TRANSLATE_NOOP("NeuroReport",
            "A conflict between the need to communicate and not being ready for it.")},
    {"chakra4.jump3",
        QT_TRANSLATE_NOOP("NeuroReport",
            "A strong conflict between the need to communicate and not being ready for it, "
            "to the point of panic.")},
    {"chakra5.jump1",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Harmony and calm; no decisions that call for intuition.")},
    {"chakra5.jump2",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Anxiety from a danger that is sensed but cannot be located, or from too many "
            "disturbing things.")},
    {"chakra5.jump3",
        QT_TRANSLATE_NOOP("NeuroReport", "Prone to panic attacks; an unstable, anxious state.")},
    {"chakra6.jump1",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Full of strength; intellectual tasks are either absent or clearly defined.")},
    {"chakra6.jump2",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "A mobile nature, or several equally important intellectual tasks.")},
    {"chakra6.jump3",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Deconcentration and absent-mindedness caused by stress, illness or substances.")},

    {"chakra0.lowenergy",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Depressed, or so tired that the opinion of others no longer matters.")},
    {"chakra1.lowenergy",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Exhausted: no strength left to improve comfort or relations.")},
    {"chakra2.lowenergy",
        QT_TRANSLATE_NOOP("NeuroReport", "Exhausted: situational control is not possible.")},
    {"chakra3.lowenergy",
        QT_TRANSLATE_NOOP("NeuroReport", "Tired, perhaps depressed; emotions are not shown.")},
    {"chakra4.lowenergy",
        QT_TRANSLATE_NOOP("NeuroReport", "Very tired and not ready to communicate.")},
    {"chakra5.lowenergy",
        QT_TRANSLATE_NOOP("NeuroReport",
            "An irrational fear of a definite object, or fixation on a decision taken without "
            "data.")},
    {"chakra6.lowenergy",
        QT_TRANSLATE_NOOP("NeuroReport", "Very tired and unable to do intellectual work.")},

    {"chakra0.personal",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "A need to prove something to oneself or to close people.")},
    {"chakra1.personal",
        QT_TRANSLATE_NOOP("NeuroReport",
            "A need for comfort for oneself and loved ones, for solitude or for tactile "
            "contact.")},
    {"chakra2.personal",
        QT_TRANSLATE_NOOP("NeuroReport", "A need to manage and control within the family.")},
    {"chakra3.personal",
        QT_TRANSLATE_NOOP("NeuroReport", "Feelings go out to definite close people.")},
    {"chakra4.personal",
        QT_TRANSLATE_NOOP("NeuroReport",
            "A need to communicate only with close people or on a definite subject.")},
    {"chakra5.personal",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Anticipating events or deciding under uncertainty in personal matters; "
            "intuitively feeling a close person.")},
    {"chakra6.personal",
        QT_TRANSLATE_NOOP("NeuroReport", "Intellectual concentration for personal purposes.")},

    {"chakra0.social",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "A need to show oneself as a specialist or a leader in society.")},
    {"chakra1.social",
        QT_TRANSLATE_NOOP("NeuroReport",
            "A need for an active, friendly atmosphere outside, or for a change of "
            "surroundings.")},
    {"chakra2.social",
        QT_TRANSLATE_NOOP("NeuroReport", "A need to manage and control in society.")},
    {"chakra3.social",
        QT_TRANSLATE_NOOP(
            "NeuroReport", "Work or a life goal devoted to care and love for people.")},
    {"chakra4.social", QT_TRANSLATE_NOOP("NeuroReport", "A need to communicate with society.")},
    {"chakra5.social",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Anticipating events or deciding under uncertainty at work or in society.")},
    {"chakra6.social",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Intellectual concentration for business or socially essential purposes.")},

    {"arousal",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Hyperactivity and strong emotional excitement.<br>- Monotonous, concentrated work "
            "is not possible now.<br>- Intense physical activity is needed to calm down.")},
    {"easystart",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Starts acting easily and quickly and suits active tasks.<br>- Concentrated "
            "intellectual work needs a calm setting.")},
    {"inhibition",
        QT_TRANSLATE_NOOP("NeuroReport",
            "A strongly inhibited state: meditation or deep concentration, or severe "
            "fatigue.<br>- Fast, active work is not possible now.")},
    {"sedentary",
        QT_TRANSLATE_NOOP("NeuroReport",
            "Inclined to sedentary, concentrated and diligent work.<br>- Works best in silence "
            "with few people around.")},
    {"balanced",
        QT_TRANSLATE_NOOP("NeuroReport",
            "A balanced state.<br>- Copes with any familiar task, active or concentrated.")},
};

// The series in numbers: per chakra its largest jump of signed misalignment, its mean
// energy and its counts of sessions with positive and negative asymmetry; the left and right
// means of the organ balance.
struct Analysis
{
    // Absolute differences, so not negative. With align between 0 and 100 a signed misalignment
    // lies between -100 and 100, and a jump can reach 200.
    std::array<double, NeuroReport::ChakraCount> largestJump {};
    std::array<double, NeuroReport::ChakraCount> meanEnergy {};
    // A session whose asymmetry is exactly zero counts on neither side, so the two counts may add
    // up to less than the number of sessions.
    std::array<int, NeuroReport::ChakraCount> positive {};
    std::array<int, NeuroReport::ChakraCount> negative {};
    // The balance figure of one session is its count of organs on a side times the energy
    // domination of that side; these are the means of that product over the series.
    double leftMean = 0;
    double rightMean = 0;
    // The mean of the largest jumps over the chakras, rounded to a whole number.
    int level = 0;
};

// Puts the distance from full alignment on the side the asymmetry leans to: align 80 gives -20
// with a negative asymmetry and 20 with a positive or zero one. A change of side thus counts as a
// jump even when align stays the same: at align 90 it goes from 10 to -10, a jump of 20.
double signedMisalignment(const NeuroReport::ChakraValues& chakra)
{
    const double misalignment = 100 - chakra.align;
    return chakra.asymmetry < 0 ? -misalignment : misalignment;
}

// Gathers everything in one pass over the sessions, then divides by their number. The limit of
// three sessions is kept by the callers, not here.
Analysis analyse(const QVector<NeuroReport::SessionValues>& sessions)
{
    Analysis a;
    const int n = sessions.size();
    // Without sessions the zeros stand; going on would read the last element of an empty vector
    // and divide by zero.
    if (n == 0)
        return a;
    // The first session is compared with the last one, every later one with the one before.
    std::array<double, NeuroReport::ChakraCount> previous {};
    std::array<double, NeuroReport::ChakraCount> sum {};
    // Starting from the last session closes the series into a ring, so the result also covers the
    // change from end to start. Signed misalignments of 10, 50 and -20 give the jumps 30, 40 and
    // 70, and 70 is kept. A single session is compared with itself and gives 0.
    for (int j = 0; j < NeuroReport::ChakraCount; ++j)
        previous[j] = signedMisalignment(sessions.last().chakras[j]);
    double left = 0;
    double right = 0;
    for (const NeuroReport::SessionValues& session : sessions) {
        for (int j = 0; j < NeuroReport::ChakraCount; ++j) {
            const NeuroReport::ChakraValues& chakra = session.chakras[j];
            sum[j] += chakra.value;
            if (chakra.asymmetry > 0)
                ++a.positive[j];
            else if (chakra.asymmetry < 0)
                ++a.negative[j];
            const double current = signedMisalignment(chakra);
            // The comparison needs the value of the session before, so previous is overwritten
            // only after it.
            a.largestJump[j] = std::max(a.largestJump[j], std::abs(current - previous[j]));
            previous[j] = current;
        }
        left += session.leftDisbalanceOrgansCount * session.leftBalanceEnergyDomination;
        right += session.rightDisbalanceOrgansCount * session.rightBalanceEnergyDomination;
    }
    double jumps = 0;
    for (int j = 0; j < NeuroReport::ChakraCount; ++j) {
        a.meanEnergy[j] = sum[j] / n;
        jumps += a.largestJump[j];
    }
    // Rounding decides cases near a limit. With seven chakras, jumps adding up to 213 give 30.43
    // and level 30, while 214 gives 30.57 and level 31, which chooseParagraphs() puts in the next
    // band.
    a.level = int(std::round(jumps / NeuroReport::ChakraCount));
    a.leftMean = left / n;
    a.rightMean = right / n;
    return a;
}

} // namespace

NeuroReport::NeuroReport(QObject* parent)
    : Report(parent)
{
    setSettingsName(ReportKeys::key(ReportKeys::NeuroReport));
}

// Copies the figures needed out of a session, so that the analysis works on plain values and does
// not touch the documents. Whatever the session lacks keeps the defaults of SessionValues, and a
// null session yields nothing but defaults.
NeuroReport::SessionValues NeuroReport::sessionValues(const DataFile* session)
{
    SessionValues values;
    if (!session)
        return values;
    if (const ChakraParams* chakras = session->chakraParams(false)) {
        for (int j = 0; j < ChakraCount; ++j) {
            // A chakra that is not there keeps its defaults. The braces fill ChakraValues by
            // position, so value, asymmetry and align must stay in the order of its fields.
            if (const ChakraParam* chakra = chakras->chakra(j))
                values.chakras[j] = {chakra->value(), chakra->asymmetry(), chakra->align()};
        }
    }
    // Independent of the chakras: a session may have either set of parameters without the other.
    if (const AnalysisParams* analysis = session->analysisParams(false)) {
        values.leftDisbalanceOrgansCount = analysis->leftDisbalanceOrgansCount();
        values.rightDisbalanceOrgansCount = analysis->rightDisbalanceOrgansCount();
        values.leftBalanceEnergyDomination = analysis->leftBalanceEnergyDomination();
        values.rightBalanceEnergyDomination = analysis->rightBalanceEnergyDomination();
    }
    return values;
}

int NeuroReport::psychodynamicsLevel(const QVector<SessionValues>& sessions)
{
    // The same minimum of three sessions as in chooseParagraphs(). The 0 for a shorter series
    // cannot be told from the 0 of a series without jumps.
    return sessions.size() > 2 ? analyse(sessions).level : 0;
}

// Returns ids in the order in which the paragraphs are to be read. fragment() relies on it: the
// ids of one chakra must stay together, and the closing paragraph comes last since nothing is put
// after it.
QStringList NeuroReport::chooseParagraphs(const QVector<SessionValues>& sessions)
{
    QStringList ids;
    // Fewer than three sessions give an empty list, from which fragment() makes an empty text.
    if (sessions.size() <= 2)
        return ids;
    const Analysis a = analyse(sessions);

    ids << QStringLiteral("heading.level");
    // The level is a whole number, so the bands are up to 30, 31 to 60, and 61 upwards.
    if (a.level < 31)
        ids << QStringLiteral("level.stable");
    else if (a.level <= 60)
        ids << QStringLiteral("level.mobile");
    else
        ids << QStringLiteral("level.unstable");

    // A chakra gives its title and one jump paragraph in any case, then up to three more, each
    // tested on its own.
    for (int j = 0; j < ChakraCount; ++j) {
        const QString chakra = QStringLiteral("chakra%1.").arg(j);
        ids << chakra + QLatin1String("title");
        const double jump = a.largestJump[j];
        // Unlike the level, the jump is not rounded: 30.6 is still jump1 and 60.5 still jump2,
        // whereas a mean jump of 30.6 would have become level 31. The limits are tested in rising
        // order, so the second test sees only jumps of 31 or more.
        ids << chakra + QLatin1String(jump < 31 ? "jump1" : jump < 61 ? "jump2" : "jump3");
        // The limit itself is not low: energies of 3, 3 and 4 have the mean 3.33 and add the
        // paragraph, 3, 4 and 4 have 3.67 and do not.
        if (a.meanEnergy[j] < 3.5)
            ids << chakra + QLatin1String("lowenergy");
        // Three sessions leaning one way point at a need: personal needs on the positive
        // side, social ones on the negative side.
        if (a.positive[j] == 3)
            ids << chakra + QLatin1String("personal");
        if (a.negative[j] == 3)
            ids << chakra + QLatin1String("social");
    }

    ids << QStringLiteral("heading.characteristics");
    // The larger mean names the dominant side and alone picks the text after it; a tie goes to
    // inhibition. Means of 3.0 left and 1.0 right give "dominance.arousal" and "easystart". With
    // 1.5 on both sides the result is "dominance.inhibition" followed by "balanced", so a side is
    // named even when the text speaks of balance.
    if (a.leftMean > a.rightMean) {
        ids << QStringLiteral("dominance.arousal");
        // Both limits are exclusive: a mean of exactly 5.1 is "easystart" and one of exactly 2.0
        // is "balanced". These ids have no prefix, which takes them to the last branch of
        // fragment().
        ids << QLatin1String(a.leftMean > 5.1 ? "arousal"
                : a.leftMean > 2.0            ? "easystart"
                                              : "balanced");
    } else {
        ids << QStringLiteral("dominance.inhibition");
        ids << QLatin1String(a.rightMean > 5.1 ? "inhibition"
                : a.rightMean > 2.0            ? "sedentary"
                                               : "balanced");
    }
    return ids;
}

QString NeuroReport::paragraphText(const QString& id)
{
    // Filled once, on the first call, and shared by later ones. Should an id stand twice in the
    // table, the later entry replaces the earlier.
    static const QHash<QString, const char*> texts = [] {
        QHash<QString, const char*> map;
        for (const Text& text : Texts)
            map.insert(QLatin1String(text.id), text.text);
        return map;
    }();
    const char* text = texts.value(id, nullptr);
    // The table is only marked for translation; the translation itself happens here on each call,
    // so a language installed later takes effect. An unknown id gives an empty string, and
    // fragment() then adds just the tags and breaks of its prefix.
    return text ? tr(text) : QString();
}

// Joins the paragraphs, with the spacing chosen by the prefix of the id. The texts go in unescaped
// because they carry line breaks of their own as HTML.
QString NeuroReport::fragment(const QStringList& ids)
{
    QString html;
    for (int i = 0; i < ids.size(); ++i) {
        const QString& id = ids.at(i);
        const QString text = paragraphText(id);
        if (id.startsWith(QLatin1String("heading."))) {
            html += QStringLiteral("<b>%1</b><br><br>").arg(text);
        } else if (id.startsWith(QLatin1String("dominance."))) {
            html += text + QLatin1String("<br><br>");
        } else if (id.startsWith(QLatin1String("level."))) {
            // A blank line parts the level from the first chakra.
            html += text + QLatin1String("<br><br>");
        } else if (id.startsWith(QLatin1String("chakra"))) {
            html += text + QLatin1String("<br>");
            // A blank line closes each chakra's block.
            const QString prefix = id.left(id.indexOf(QLatin1Char('.')) + 1);
            // The prefix includes the dot, "chakra3." for "chakra3.jump2", so that one number
            // cannot match the beginning of a longer one. The block ends where the next id has
            // another prefix or the list is over; the bounds test stands first because at() must
            // not be called past the end.
            if (i + 1 >= ids.size() || !ids.at(i + 1).startsWith(prefix))
                html += QLatin1String("<br>");
        } else {
            // The closing paragraph, which gets no break after it.
            html += text;
        }
    }
    return html;
}

void NeuroReport::prepareReport()
{
    setCreatedTime(QDateTime::currentDateTime());
    Report::prepareReport();

    // One entry per data file, in the order of the list: that order decides which sessions are
    // compared as neighbours. A null file still adds an entry of defaults, which counts towards
    // the three sessions needed and enters the means.
    QVector<SessionValues> values;
    const DataFileList sessions = dataFileList();
    for (const DataFile* session : sessions)
        values.append(sessionValues(session));
    // With fewer than three entries this sets an empty template text.
    setTemplateText(fragment(chooseParagraphs(values)));
}
