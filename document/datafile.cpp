/*
 * Keeps one session in memory: header fields, person and result objects on one side, the parsed
 * document on the other. Loading resets the fields, parses the file, reads person and header, then
 * picks the session type from the first known node under the top node and lets the matching
 * results read their parts. Saving writes the header fields back into the same document and stores
 * it under the current file name. The result objects live as long as the record and are only
 * refilled or marked as not loaded.
 */
#include "document/datafile.h"

#include "app/changerule.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "document/analysisparams.h"
#include "document/auraparams.h"
#include "document/calibrationparams.h"
#include "document/chakraparams.h"
#include "document/diagramparams.h"
#include "document/fingerparams.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "document/organsparams.h"
#include "document/scripttypes.h"

#include <QMetaEnum>

namespace {
// Values of the header nodes of session documents.
const QString VersionValue = QStringLiteral("version");
const QString NameValue = QStringLiteral("name");
const QString SexValue = QStringLiteral("sex");
const QString BirthdayValue = QStringLiteral("birthday");
const QString CommentsValue = QStringLiteral("comments");
const QString CreatedValue = QLatin1String(GmdNames::Created);
const QString ModifiedValue = QStringLiteral("modified");
const QString OfflineValue = QStringLiteral("offline");
const QString CurrentModeValue = QStringLiteral("current_mode");
const QString ExpLengthValue = QStringLiteral("explength");
const QString OfflineDataValue = QStringLiteral("offline_data_string");

// Used for writing only; reading goes through GMDNode::dateValue.
const QString BirthdayFormat = QStringLiteral("yyyy-MM-dd");

ExperimentTypes::Type typeFromValue(int value)
{
    // A number that names no session type is an unknown session, not an invalid enum.
    const QMetaEnum types = QMetaEnum::fromType<ExperimentTypes::Type>();
    return types.valueToKey(value) ? ExperimentTypes::Type(value) : ExperimentTypes::UNKNOWN_SCAN;
}

// Drops the milliseconds, which Qt::ISODate text does not carry, so a time set here equals the one
// written by saveFile: 12:30:45.678 becomes 12:30:45.
QDateTime nowToSecond()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QTime time = now.time();
    return QDateTime(now.date(), QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

// Reuses an existing child, so saving a loaded document does not add a second header node of the
// same name.
GMDNode* childNode(GMDNode* node, const QString& name)
{
    GMDNode* child = node->child(name);
    return child ? child : node->appendChild(name);
}

// A person's name in a file name can choose neither the folder nor a hidden file.
QString fileNamePart(const QString& text)
{
    // Separators are replaced before the leading dot is checked: "../A" first becomes ".._A" and
    // then "_._A".
    QString part = text;
    for (QChar& c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (part.startsWith(QLatin1Char('.')))
        part[0] = QLatin1Char('_');
    return part;
}
} // namespace

const QString DataFile::RootKey = QLatin1String(GmdNames::Top);

DataFile::DataFile(QObject* parent)
    : QObject(parent)
{
    ScriptTypes::registerDocumentTypes();
    // Runs before the result objects exist, so its search for children finds none here.
    reset();
    // Index 0 holds the only or the "before" results, index 1 the "after" results. Having this
    // object as parent gives them their lifetime and lets reset() find them.
    m_aura[0] = new AuraParams(this);
    m_aura[1] = new AuraParams(this);
    m_analysis[0] = new AnalysisParams(this);
    m_analysis[1] = new AnalysisParams(this);
    m_calibration = new CalibrationParams(this);
    m_chakras[0] = new ChakraParams(this);
    m_chakras[1] = new ChakraParams(this);
    m_diagram[0] = new DiagramParams(this);
    m_diagram[1] = new DiagramParams(this);
    m_fingers[0] = new FingerParams(this);
    m_fingers[1] = new FingerParams(this);
    m_organs = new OrgansParams(this);
}

DataFile::~DataFile() = default;

// The new record has no parent, so its lifetime is up to the caller.
DataFile* DataFile::createInstance()
{
    return new DataFile();
}

// Leaves the person, the parsed document and the error text alone; load() deals with those itself.
void DataFile::reset()
{
    setFileName(QString());
    setFilesize(0);
    // Must come before setIsOffline(false), because this setter switches the offline flag on even
    // for an empty text.
    setOfflineDataString(QString());
    setIsOffline(false);
    setExpType(ExperimentTypes::UNKNOWN_SCAN);
    setChipId(QString());
    setExpLength(0);
    setExpId(-1);
    // One reading of the clock serves both times, so a new record has equal created and modified
    // times.
    const QDateTime now = nowToSecond();
    setCreated(now);
    setModified(now);
    setComments(QString());
    emit ageChanged();
    emit birthdayValidChanged();
    // Finds the results through the parent link, so a new ParamsBase child needs no entry here.
    // Their numbers stay; only the loaded flag is cleared.
    const QList<ParamsBase*> results = findChildren<ParamsBase*>();
    for (ParamsBase* result : results)
        result->setLoaded(false);
}

// Returns false with m_errorText set when the file can't be parsed or lacks the top or the header
// node. A missing person node is no error.
bool DataFile::load(const QString& filename)
{
    reset();
    m_errorText.clear();
    // The person comes from this document, or from the caller's fallback for this load; a
    // document without "userinfo" must neither show nor later save the previous session's
    // person.
    clearPerson();
    // The fallback serves one load only: it is used up here even if the load fails later. It has
    // to be applied before the document is read, so that a person node in the document replaces
    // it.
    if (m_fallbackPerson) {
        setUserName(m_fallbackPerson->name);
        setUserSex(m_fallbackPerson->sex);
        setUserBirthday(m_fallbackPerson->birthday);
        m_fallbackPerson.reset();
    }
    setFilesize(fileSize(filename));

    if (!m_document.load(filename)) {
        LOG.noquote() << QStringLiteral("Error loading GMD file: %1").arg(m_document.errorText());
        return failLoad(m_document.errorText());
    }
    const GMDNode* top = m_document.root()->child(RootKey);
    if (!top)
        return failLoad(tr("%1 is no session document: it has no \"%2\" node.")
                            .arg(shownPath(filename), RootKey));
    if (const GMDNode* user = top->child(QLatin1String(GmdNames::UserInfo))) {
        readPerson(user);
        emit ageChanged();
        emit birthdayValidChanged();
    }
    const GMDNode* info = top->child(QLatin1String(GmdNames::ExpInfo));
    if (!info)
        return failLoad(tr("%1 is no session document: it has no \"%2\" node.")
                            .arg(shownPath(filename), QLatin1String(GmdNames::ExpInfo)));
    setComments(info->stringValue(CommentsValue));
    setCreated(info->dateTimeValue(CreatedValue, true));
    setModified(info->dateTimeValue(ModifiedValue, true));
    // Only the number 1 means offline; a missing value counts as 0. An offline node found later by
    // loadResults() switches the flag on regardless.
    setIsOffline(info->intValue(OfflineValue, 0) == 1);
    // The age depends on the created time as well as on the birthday, and setCreated() announces
    // only its own property, so the age is signalled again here.
    emit ageChanged();
    emit birthdayValidChanged();

    loadResults(top);
    // Set only on success. After a failed load the name is still the empty one from reset().
    setFileName(filename);
    return true;
}

// Takes effect at the next load(), not at once; a second call before that replaces the first.
void DataFile::setFallbackPerson(const QString& name, int sex, const QDate& birthday)
{
    m_fallbackPerson = Person {name, sex, birthday};
}

void DataFile::clearPerson()
{
    setUserName(QString());
    setUserSex(0);
    setUserBirthday(QDate());
}

// A failed load leaves the record empty, not half loaded.
bool DataFile::failLoad(const QString& error)
{
    // The result is always false, so load() can return this call directly.
    m_errorText = error;
    clearPerson();
    emit ageChanged();
    emit birthdayValidChanged();
    return false;
}

void DataFile::readPerson(const GMDNode* user)
{
    setUserName(user->stringValue(NameValue));
    setUserSex(user->intValue(SexValue, 0));
    setUserBirthday(user->dateValue(BirthdayValue));
}

// Expects a record fresh from reset(): results that the chosen branch does not list keep their
// cleared loaded flag. To support a new result, add it to the list of each session type that
// stores it.
void DataFile::loadResults(const GMDNode* top)
{
    using ExperimentTypes::Type;
    using namespace GmdNames;
    const auto loadAll
        = [this](Type type, std::initializer_list<std::pair<ParamsBase*, QString>> results) {
              // The type is set before any result starts, and the same type is passed to each of
              // them.
              setExpType(type);
              // The results that read on the thread pool run while the others read here.
              for (const auto& result : results)
                  result.first->beginLoad(result.second, type);
              for (const auto& result : results)
                  result.first->finishLoad();
          };

    // The first node present decides; an offline document loads no results.
    if (const GMDNode* offline = top->child(QLatin1String(OfflineInfo))) {
        // The mode is a plain number in the document; typeFromValue() turns one that matches no
        // session type into UNKNOWN_SCAN.
        setExpType(typeFromValue(offline->intValue(CurrentModeValue, 0)));
        setIsOffline(true);
        // Counterpart of saveFile(), which writes the chip id with ChipIdMarker in front.
        setChipId(unmarkedChipId(offline->stringValue(QLatin1String(ChipId))));
        setExpLength(offline->intValue(ExpLengthValue, 0));
        setOfflineDataString(offline->stringValue(OfflineDataValue));
    } else if (top->child(QLatin1String(PlotData))) {
        // Only the type is recorded for this kind of session; no result object is filled.
        setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    } else if (top->child(QLatin1String(Energy))) {
        loadAll(ExperimentTypes::FULL_SCAN,
            {{m_aura[0], nodePath({Energy, EField})}, {m_analysis[0], nodePath({Energy, Params})},
                {m_calibration, nodePath({Energy, Calibration})},
                {m_chakras[0], nodePath({Energy, Chakras})},
                {m_diagram[0], nodePath({Energy, Diagram})},
                {m_fingers[0], nodePath({Energy, Fingers})},
                {m_organs, nodePath({Energy, Organs})}});
    } else if (top->child(QLatin1String(Params))) {
        // Here the parameters lie directly under the top node, while in a full scan they lie under
        // the energy node. Aura, chakras, diagram and organs stay not loaded.
        loadAll(ExperimentTypes::STRESSTEST_SCAN,
            {{m_analysis[0], nodePath({Params})}, {m_calibration, nodePath({Params, Calibration})},
                {m_fingers[0], nodePath({Params, Fingers})}});
    } else if (top->child(QLatin1String(Before))) {
        // Only the "before" node is tested. Each "after" result looks for its own node, and
        // ChakraParams, for one, marks itself as not loaded if it finds none. Calibration and
        // organs are not read for this type.
        loadAll(ExperimentTypes::BA_SCAN,
            {{m_aura[0], nodePath({Before, Energy, EField})},
                {m_aura[1], nodePath({After, Energy, EField})},
                {m_analysis[0], nodePath({Before, Energy, Params})},
                {m_analysis[1], nodePath({After, Energy, Params})},
                {m_chakras[0], nodePath({Before, Energy, Chakras})},
                {m_chakras[1], nodePath({After, Energy, Chakras})},
                {m_diagram[0], nodePath({Before, Energy, Diagram})},
                {m_diagram[1], nodePath({After, Energy, Diagram})},
                {m_fingers[0], nodePath({Before, Energy, Fingers})},
                {m_fingers[1], nodePath({After, Energy, Fingers})}});
    } else if (top->child(QLatin1String(MedData))) {
        setExpType(ExperimentTypes::MEDITATION_SCAN);
    } else if (top->child(QLatin1String(FingerList))) {
        loadAll(ExperimentTypes::ONEFINGER_SCAN,
            {{m_calibration, nodePath({FingerList, Calibration})},
                {m_fingers[0], nodePath({FingerList, Fingers})}});
    } else {
        setExpType(ExperimentTypes::UNKNOWN_SCAN);
    }
}

// Writes into the document already in memory, so result nodes read by load() stay in the tree.
// Needs m_fileName to be set; on failure it returns false, with the reason going to m_saveError.
bool DataFile::saveFile()
{
    GMDNode* top = m_document.createNodePath(RootKey);
    top->appendValue(VersionValue, 1);

    GMDNode* user = childNode(top, QLatin1String(GmdNames::UserInfo));
    user->appendValue(NameValue, m_userName);
    user->appendValue(SexValue, m_userSex);
    // A null birthday gives an empty text.
    user->appendValue(BirthdayValue, m_userBirthday.toString(BirthdayFormat));

    GMDNode* info = childNode(top, QLatin1String(GmdNames::ExpInfo));
    info->appendValue(CommentsValue, m_comments);
    // Times are stored in UTC; a local time is converted, not relabelled.
    info->appendValue(CreatedValue, m_created.toUTC().toString(Qt::ISODate));
    // A local time of 14:00 at UTC+2 is written as 12:00:00Z.
    info->appendValue(ModifiedValue, m_modified.toUTC().toString(Qt::ISODate));
    info->appendValue(OfflineValue, m_offline ? QStringLiteral("1") : QStringLiteral("0"));

    // This node makes the next load treat the file as offline: loadResults() tests it before all
    // others and then reads no results.
    if (m_offline) {
        GMDNode* offline = childNode(top, QLatin1String(GmdNames::OfflineInfo));
        offline->appendValue(
            QLatin1String(GmdNames::ChipId), QLatin1String(GmdNames::ChipIdMarker) + m_chipId);
        // Stored as the number of the enum value, so renumbering ExperimentTypes::Type would
        // change the meaning of saved files.
        offline->appendValue(CurrentModeValue, int(m_expType));
        offline->appendValue(ExpLengthValue, m_expLength);
        offline->appendValue(OfflineDataValue, m_offlineDataString);
    }
    m_saveError.clear();
    return m_document.save(m_fileName, &m_saveError);
}

QString DataFile::defaultSaveFileName(const QString& extension, const QString& suffix) const
{
    // Uses local time, unlike the stored UTC text, and an underscore because Windows allows no
    // colon in file names. Created at 14:07 with user "A/B", suffix "x" and extension "pdf", the
    // name is the date followed by " 14_07 - A_B x.pdf".
    QString name = m_created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    if (!m_userName.isEmpty())
        name += QStringLiteral(" - ") + fileNamePart(m_userName);
    if (!suffix.isEmpty())
        name += QLatin1Char(' ') + suffix;
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

// The pointer belongs to this record and stays the same across loads, so callers may keep it but
// must not delete it. The getters below follow the same rule.
AuraParams* DataFile::auraParams(bool after) const
{
    return m_aura[after ? 1 : 0];
}

AnalysisParams* DataFile::analysisParams(bool after) const
{
    return m_analysis[after ? 1 : 0];
}

ChakraParams* DataFile::chakraParams(bool after) const
{
    return m_chakras[after ? 1 : 0];
}

DiagramParams* DataFile::diagramParams(bool after) const
{
    return m_diagram[after ? 1 : 0];
}

FingerParams* DataFile::fingerParams(bool after) const
{
    return m_fingers[after ? 1 : 0];
}

CalibrationParams* DataFile::calibrationParams() const
{
    return m_calibration;
}

OrgansParams* DataFile::organsParams() const
{
    return m_organs;
}

// Months and days are ignored: December 2000 to January 2020 gives 20. A null birthday counts as
// year 0, so the result is then the year of creation.
int DataFile::age() const
{
    // Whole years between the two years, as the service counts them.
    return m_created.date().year() - m_userBirthday.year();
}

void DataFile::setFilesize(qlonglong filesize)
{
    ChangeRule::set(this, m_filesize, filesize, &DataFile::filesizeChanged);
}

void DataFile::setFileName(const QString& fileName)
{
    ChangeRule::set(this, m_fileName, fileName, &DataFile::fileNameChanged);
}

void DataFile::setModified(const QDateTime& modified)
{
    ChangeRule::set(this, m_modified, modified, &DataFile::modifiedChanged);
}

void DataFile::setCreated(const QDateTime& created)
{
    ChangeRule::set(this, m_created, created, &DataFile::createdChanged);
}

void DataFile::setUserName(const QString& userName)
{
    ChangeRule::set(this, m_userName, userName, &DataFile::userNameChanged);
}

void DataFile::setUserSex(int userSex)
{
    ChangeRule::set(this, m_userSex, userSex, &DataFile::userSexChanged);
}

// Does not announce the age or the validity of the birthday; load(), failLoad() and reset() emit
// those signals themselves.
void DataFile::setUserBirthday(const QDate& userBirthday)
{
    ChangeRule::set(this, m_userBirthday, userBirthday, &DataFile::userBirthdayChanged);
}

void DataFile::setComments(const QString& comments)
{
    ChangeRule::set(this, m_comments, comments, &DataFile::commentsChanged);
}

void DataFile::setChipId(const QString& chipId)
{
    ChangeRule::set(this, m_chipId, chipId, &DataFile::chipIdChanged);
}

void DataFile::setExpType(ExperimentTypes::Type expType)
{
    ChangeRule::set(this, m_expType, expType, &DataFile::expTypeChanged);
}

void DataFile::setExpLength(int expLength)
{
    ChangeRule::set(this, m_expLength, expLength, &DataFile::expLengthChanged);
}

void DataFile::setExpId(int expId)
{
    ChangeRule::set(this, m_expId, expId, &DataFile::expIdChanged);
}

void DataFile::setIsOffline(bool offline)
{
    ChangeRule::set(this, m_offline, offline, &DataFile::isOfflineChanged);
}

// Giving a text, even an empty one, marks the session as offline. Code that wants the flag off
// must clear it after this call, as reset() does.
void DataFile::setOfflineDataString(const QString& text)
{
    setIsOffline(true);
    ChangeRule::set(this, m_offlineDataString, text, &DataFile::offlineDataStringChanged);
}

// The root of the whole document, one level above the RootKey node that the path functions below
// start from.
GMDNode* DataFile::root() const
{
    return m_document.root();
}

// The path is relative to the RootKey node, so callers leave that name out: "a/b" is looked up as
// RootKey, then a, then b.
GMDNode* DataFile::path(const QString& sub) const
{
    return m_document.path(RootKey + QLatin1Char('/') + sub);
}

QString DataFile::stringData(const QString& path, const QString& name, const QString& def) const
{
    return m_document.stringData(RootKey + QLatin1Char('/') + path, name, def);
}

QDateTime DataFile::dateTimeData(const QString& path, const QString& name, bool utc) const
{
    return m_document.dateTimeData(RootKey + QLatin1Char('/') + path, name, utc);
}

// Unlike the readers above, this creates the nodes of the path that are missing. The value is only
// in memory until saveFile() writes the document, and a load() before that replaces the tree it
// was put in.
void DataFile::setSaveData(const QString& path, const QString& name, const QString& value)
{
    m_document.createNodePath(RootKey + QLatin1Char('/') + path)->appendValue(name, value);
}
