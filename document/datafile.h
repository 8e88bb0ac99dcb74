#pragma once

#include "app/experimenttypes.h"
#include "document/gmddocument.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <optional>

class AnalysisParams;
class AuraParams;
class CalibrationParams;
class ChakraParams;
class CSVFile;
class DataFile;
class DiagramParams;
class FingerParam;
class FingerParams;
class FingerProperty;
class GMDNode;
class OrgansParams;
class StringTable;

// Session records passed to the table and export operations; not owned.
using DataFileList = QVector<DataFile*>;

// One measurement session of one person: the header (file, person, times, type, length,
// identifiers, offline data), the session document it was read from, and one result object
// per result set of the document (before and after copies for before/after sessions). It
// decides the session type from the result node present, saves its header back into the
// document, and names default output files. Its properties and invokable operations are what
// user scripts see.
class DataFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qlonglong filesize READ filesize NOTIFY filesizeChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QDateTime modified READ modified WRITE setModified NOTIFY modifiedChanged)
    Q_PROPERTY(QDateTime created READ created WRITE setCreated NOTIFY createdChanged)
    Q_PROPERTY(int age READ age NOTIFY ageChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userSex READ userSex WRITE setUserSex NOTIFY userSexChanged)
    Q_PROPERTY(
        QDate userBirthday READ userBirthday WRITE setUserBirthday NOTIFY userBirthdayChanged)
    Q_PROPERTY(bool birthdayValid READ birthdayValid NOTIFY birthdayValidChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(ExperimentTypes::Type expType READ expType WRITE setExpType NOTIFY expTypeChanged)
    Q_PROPERTY(int expLength READ expLength WRITE setExpLength NOTIFY expLengthChanged)
    Q_PROPERTY(int expId READ expId WRITE setExpId NOTIFY expIdChanged)
    Q_PROPERTY(bool isOffline READ isOffline WRITE setIsOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(QString offlineDataString READ offlineDataString WRITE setOfflineDataString NOTIFY
            offlineDataStringChanged)

public:
    // The name of the document's top node.
    static const QString RootKey;

    explicit DataFile(QObject* parent = nullptr);
    ~DataFile() override;

    // A new empty record without parent; the caller owns it.
    Q_INVOKABLE DataFile* createInstance();
    // Reads a session document; false when it does not parse or lacks the top node or
    // "expinfo". The person's name, sex and birthday are cleared first, so they come only from
    // this document.
    Q_INVOKABLE bool load(const QString& filename);
    // The person the next load takes when its document has no "userinfo" of its own (a
    // session from the service carries its person in the card, not in the document). Used by
    // that one load only.
    void setFallbackPerson(const QString& name, int sex, const QDate& birthday);
    // Why the last load failed; empty after a successful one.
    QString errorText() const { return m_errorText; }
    // Empties the header (not the person) and marks every result not loaded.
    Q_INVOKABLE void reset();
    // "yyyy-MM-dd hh_mm" of the local creation time, " - " and the person's name (cleaned so
    // it cannot choose a folder), " " and the suffix, "." and the extension; the parts after
    // the time only when not empty.
    Q_INVOKABLE QString defaultSaveFileName(
        const QString& extension = QString(), const QString& suffix = QString()) const;
    // Writes the header into the document and saves it under the file name; on a failure the
    // file keeps what it held and saveError() says why.
    Q_INVOKABLE bool saveFile();
    QString saveError() const { return m_saveError; }

    // The "after" object of a before/after session when after is set, else the "before" one.
    Q_INVOKABLE AuraParams* auraParams(bool after = false) const;
    Q_INVOKABLE AnalysisParams* analysisParams(bool after = false) const;
    Q_INVOKABLE ChakraParams* chakraParams(bool after = false) const;
    Q_INVOKABLE DiagramParams* diagramParams(bool after = false) const;
    Q_INVOKABLE FingerParams* fingerParams(bool after = false) const;
    Q_INVOKABLE CalibrationParams* calibrationParams() const;
    Q_INVOKABLE OrgansParams* organsParams() const;

    // Tables of several sessions of one type, captions in column 0 and one column per session
    // (datafileexport.cpp). They read the "before" results of each record.
    static void createParamsTable(const DataFileList& list, StringTable& table, bool title);
    static void createChakraTable(const DataFileList& list, StringTable& table, bool title,
        const QString& titleText, bool centers);
    static void createDoshasTable(const DataFileList& list, StringTable& table, bool title);
    static void createYinYangTable(const DataFileList& list, StringTable& table, bool title);
    static void createOrgansTable(const DataFileList& list, StringTable& table, bool title);
    static void renderOrgansData(
        const OrgansParams* organs, StringTable& table, int column, int& row, bool energy);
    // sectors: the sector indexes to list (-1 the whole picture; empty all); properties: the
    // finger-property names to list (empty all). imagesNotFingers: the account's switch
    // ("scan", "one_finger_not_finger") that shows one-finger series as pictures of anything,
    // captioned "Image" and listed by their statistics sectors.
    static void createFingersTable(const DataFileList& list, StringTable& table, bool header,
        const QVector<int>& sectors, const QStringList& properties, bool imagesNotFingers);
    static void createFingerTable(const FingerParam* finger, const FingerProperty* property,
        StringTable& table, int column, int& row, const QVector<int>& sectors, const QString& name,
        bool withNames, bool imagesNotFingers);

    // CSV exports; those that take a list ignore this record.
    Q_INVOKABLE void exportSingleStressTestCSV(CSVFile& csv);
    Q_INVOKABLE void exportStressTestToCSV(CSVFile& csv, DataFileList datalist);
    Q_INVOKABLE void exportFullScanToCSV(CSVFile& csv, DataFileList datalist, bool parameters,
        bool chakras, QString chakrasName, bool centers, bool doshas, bool organs, bool fingers,
        bool yinYang, bool imagesNotFingers);
    Q_INVOKABLE void exportOneFingerToCSV(CSVFile& csv, DataFileList datalist, QVector<int> sectors,
        QStringList parameters, bool imagesNotFingers);
    // The property of every finger (sector 0) or of its sector-th sector (from 1), in list
    // order; 0 for a finger with fewer sectors.
    Q_INVOKABLE QVariantList getFingerStatValues(
        int sector, QString property, bool imagesNotFingers);

    qlonglong filesize() const { return m_filesize; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);
    QDateTime modified() const { return m_modified; }
    void setModified(const QDateTime& modified);
    QDateTime created() const { return m_created; }
    void setCreated(const QDateTime& created);
    // The year of creation minus the year of birth (an invalid birthday counts as year 0).
    int age() const;
    QString userName() const { return m_userName; }
    void setUserName(const QString& userName);
    // 0 male, any other value female.
    int userSex() const { return m_userSex; }
    void setUserSex(int userSex);
    QDate userBirthday() const { return m_userBirthday; }
    void setUserBirthday(const QDate& userBirthday);
    bool birthdayValid() const { return m_userBirthday.isValid(); }
    QString comments() const { return m_comments; }
    void setComments(const QString& comments);
    // Upper-case hex digits, without the "%cid%" marker of documents.
    QString chipId() const { return m_chipId; }
    void setChipId(const QString& chipId);
    ExperimentTypes::Type expType() const { return m_expType; }
    void setExpType(ExperimentTypes::Type expType);
    int expLength() const { return m_expLength; }
    void setExpLength(int expLength);
    // The service's id of the session (-1 none); never stored in the document.
    int expId() const { return m_expId; }
    void setExpId(int expId);
    bool isOffline() const { return m_offline; }
    void setIsOffline(bool offline);
    QString offlineDataString() const { return m_offlineDataString; }
    // Setting an offline data string always marks the session offline.
    void setOfflineDataString(const QString& text);

    // The document's root node and the node at the top key, "/" and sub (null when absent).
    GMDNode* root() const;
    GMDNode* path(const QString& sub) const;
    QString stringData(const QString& path, const QString& name, const QString& def) const;
    QDateTime dateTimeData(const QString& path, const QString& name, bool utc) const;
    // Stores value as the text value name of the node at path (created when missing); it
    // reaches the file at the next saveFile().
    void setSaveData(const QString& path, const QString& name, const QString& value);

signals:
    void filesizeChanged();
    void fileNameChanged();
    void modifiedChanged();
    void createdChanged();
    void ageChanged();
    void userNameChanged();
    void userSexChanged();
    void userBirthdayChanged();
    void birthdayValidChanged();
    void commentsChanged();
    void chipIdChanged();
    void expTypeChanged();
    void expLengthChanged();
    void expIdChanged();
    void isOfflineChanged();
    void offlineDataStringChanged();

private:
    void setFilesize(qlonglong filesize);
    void clearPerson();
    bool failLoad(const QString& error);
    void readPerson(const GMDNode* top);
    void loadResults(const GMDNode* top);

    qlonglong m_filesize = 0;
    QString m_fileName;
    QString m_saveError;
    QDateTime m_modified;
    QDateTime m_created;
    QString m_userName;
    int m_userSex = 0;
    QDate m_userBirthday;
    QString m_comments;
    QString m_chipId;
    ExperimentTypes::Type m_expType = ExperimentTypes::UNKNOWN_SCAN;
    int m_expLength = 0;
    int m_expId = -1;
    bool m_offline = false;
    GMDDocument m_document;
    QString m_offlineDataString;
    QString m_errorText;
    struct Person
    {
        QString name;
        int sex = 0;
        QDate birthday;
    };
    std::optional<Person> m_fallbackPerson;

    AuraParams* m_aura[2];
    AnalysisParams* m_analysis[2];
    CalibrationParams* m_calibration;
    ChakraParams* m_chakras[2];
    DiagramParams* m_diagram[2];
    FingerParams* m_fingers[2];
    OrgansParams* m_organs;
};
