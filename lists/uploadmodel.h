#pragma once

#include "lists/baselistmodel.h"
#include "lists/uploaditem.h"

#include <QIcon>

// The offline sessions waiting in the cache folder for upload, one row per "off_*.gmd" file,
// with the upload state, its text and icon. The upload panel drives the uploads; the model
// neither talks to the service nor deletes files.
class UploadModel : public BaseListModel
{
    Q_OBJECT

public:
    // The columns: the session's name with its type icon, and its upload state.
    static constexpr char NameColumn[] = "name";
    static constexpr char StatusColumn[] = "statustext";

    explicit UploadModel(QObject* parent = nullptr);

    void setUploadedIcon(const QIcon& icon) { m_uploadedIcon = icon; }
    void setUploadingIcon(const QIcon& icon) { m_uploadingIcon = icon; }
    void setErrorIcon(const QIcon& icon) { m_errorIcon = icon; }

    void setRowStatus(int row, UploadItem::Status status, const QString& text);
    bool canEdit(int row) const;
    QString getRowFileName(int row) const;
    // The row's record, or null for a row outside the list.
    QSharedPointer<UploadItem> uploadItem(int row) const;
    int getNumNotUploaded() const;
    // The rows an upload run would send: not uploaded, or failed before.
    int getNumUploads() const;
    Q_INVOKABLE bool isAnyUploadsCanBe() const { return getNumUploads() > 0; }
    // The first row waiting for upload; -1 when none.
    int nextUploadItemIndex() const;
    // Failed rows wait for upload again (their messages stay).
    void resetErrors();
    // The text of a file that could not be read as a session.
    static QString loadErrorText(const QString& path);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getCustomData(const QSharedPointer<BaseItem>& item, int role) const override;
    QVariant getDecoration(int row, int column) const override;

public slots:
    // Lists the offline session files of the cache folder, oldest first.
    void reload();

private:
    int countStatus(UploadItem::Status first, UploadItem::Status second) const;

    QIcon m_uploadedIcon;
    QIcon m_uploadingIcon;
    QIcon m_errorIcon;
    int m_statusTextRole = 0;
};
