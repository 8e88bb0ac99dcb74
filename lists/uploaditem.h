/*
 * Holds what the upload table shows and what an upload run needs for one session file.
 * UploadModel::reload fills the record, UploadWidget moves its status on through the model, and
 * the properties make the fields reachable by name through the meta-object.
 */
#pragma once

#include "app/experimenttypes.h"
#include "lists/baseitem.h"

#include <QString>

// A row of the upload queue: one offline session file and its upload state.
class UploadItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(QString errorcode READ errorcode WRITE setErrorcode NOTIFY errorcodeChanged)
    Q_PROPERTY(
        bool isofflineedit READ isofflineedit WRITE setIsofflineedit NOTIFY isofflineeditChanged)

public:
    // A run takes a row from NOT_UPLOADED to UPLOADING and then to UPLOADED or ERROR_UPLOAD; a
    // file that no longer loads goes straight to ERROR_UPLOAD. UploadModel::resetErrors leads from
    // there back to NOT_UPLOADED.
    enum Status { NOT_UPLOADED = 0, UPLOADED = 1, UPLOADING = 2, ERROR_UPLOAD = 3 };
    Q_ENUM(Status)

    explicit UploadItem(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type type);
    // The absolute path of the file, set for unreadable files too, so that their rows can still be
    // deleted.
    QString path() const { return m_path; }
    void setPath(const QString& path);
    Status status() const { return m_status; }
    void setStatus(Status status);
    QString chipId() const { return m_chipId; }
    void setChipId(const QString& chipId);
    // The message of the last failed upload (a text).
    QString errorcode() const { return m_errorcode; }
    void setErrorcode(const QString& errorcode);
    bool isofflineedit() const { return m_isofflineedit; }
    void setIsofflineedit(bool isofflineedit);

signals:
    void nameChanged();
    void typeChanged();
    void pathChanged();
    void statusChanged();
    void chipIdChanged();
    void errorcodeChanged();
    void isofflineeditChanged();

private:
    QString m_name;
    // A file that could not be read keeps this type, as no session told its own.
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_path;
    Status m_status = NOT_UPLOADED;
    QString m_chipId;
    QString m_errorcode;
    bool m_isofflineedit = false;
};
