/*
 * Turns the offline session files of the cache folder into table rows and supplies their status
 * texts and icons. The rows' statuses are themselves the upload queue: nextUploadItemIndex finds
 * the first waiting row, setRowStatus moves it on, and resetErrors puts failed rows back. Both
 * methods that change a listed row's status call emitRowChanged after writing the record, so a
 * caller should go through them and not through the record's setters.
 */
#include "lists/uploadmodel.h"

#include "app/utils.h"
#include "document/datafile.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "widgets/iconsource.h"

#include <QDir>

namespace {
const char* const OfflineFilter = "off_*.gmd";
const char* const NameTimeFormat = "yyyy-MM-dd hh:mm:ss";
const int NameColumnWidth = 350;

// Decides which sessions reload marks as editable; a session of another type gets no edit button.
bool editableType(ExperimentTypes::Type type)
{
    return type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::STRESSTEST_SCAN
        || type == ExperimentTypes::ONEFINGER_SCAN;
}
} // namespace

UploadModel::UploadModel(QObject* parent)
    : BaseListModel(parent)
{
    // The role registered here is the one getCustomData compares with to answer the status text.
    appendRole(m_statusTextRole, StatusColumn);
    appendColumn(NameColumn, tr("Name"), ColumnView::Width, NameColumnWidth);
    appendColumn(StatusColumn, tr("Status"), ColumnView::Stretch);
}

QString UploadModel::loadErrorText(const QString& path)
{
    return tr("Error loading file %1").arg(shownPath(path));
}

void UploadModel::reload()
{
    // Clearing comes before the source is looked up, so without a download source the list ends up
    // empty and not stale.
    clearItems();
    DownloadSource* source = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source)
        return;
    // QDir::Time alone puts the newest file first; Reversed turns that round, and the upload order
    // follows the row order.
    const QFileInfoList files = listDirectory(source->getCacheDir(), QLatin1String(OfflineFilter),
        QString(), QDir::Time | QDir::Reversed);
    int number = 0;
    for (const QFileInfo& info : files) {
        // A name taken for a session whose writing a kill cut short: no session, and the next
        // start removes it.
        if (info.size() == 0)
            continue;
        QSharedPointer<UploadItem> item(new UploadItem());
        const QString path = info.absoluteFilePath();
        DataFile session;
        if (session.load(path)) {
            // Only readable sessions take a number: with the second of three files unreadable, the
            // first gets 0 and the third gets 1.
            item->setId(number++);
            // Both texts go into one arg call, so a percent sign in the user name is not taken for
            // a placeholder. Trimming drops the blank left at the end when the user name is empty.
            item->setName(
                QStringLiteral("%1 %2")
                    .arg(session.created().toLocalTime().toString(QLatin1String(NameTimeFormat)),
                        session.userName())
                    .trimmed());
            item->setType(session.expType());
            item->setPath(path);
            item->setChipId(session.chipId());
            item->setStatus(UploadItem::NOT_UPLOADED);
            item->setIsofflineedit(editableType(session.expType()));
        } else {
            // Listed with its error, so the user sees it and can delete it.
            item->setName(info.fileName());
            item->setPath(path);
            item->setStatus(UploadItem::ERROR_UPLOAD);
            item->setErrorcode(loadErrorText(path));
        }
        appendItem(item);
    }
}

QSharedPointer<UploadItem> UploadModel::uploadItem(int row) const
{
    if (row < 0 || row >= m_items.size())
        return QSharedPointer<UploadItem>();
    // The result shares ownership with the list, so a caller's record outlives the removal of its
    // row.
    return m_items.at(row).objectCast<UploadItem>();
}

void UploadModel::setRowStatus(int row, UploadItem::Status status, const QString& text)
{
    // A row outside the list is ignored. UploadWidget relies on this when it passes the -1 of a
    // record that has left the list.
    const QSharedPointer<UploadItem> item = uploadItem(row);
    if (!item)
        return;
    item->setStatus(status);
    // The text replaces the old message even when it is empty, which is how a new attempt clears
    // the last error.
    item->setErrorcode(text);
    emitRowChanged(row);
}

bool UploadModel::canEdit(int row) const
{
    const QSharedPointer<UploadItem> item = uploadItem(row);
    return item && item->isofflineedit();
}

QString UploadModel::getRowFileName(int row) const
{
    const QSharedPointer<UploadItem> item = uploadItem(row);
    return item ? item->path() : QString();
}

int UploadModel::countStatus(UploadItem::Status first, UploadItem::Status second) const
{
    int count = 0;
    // The static cast holds because reload and createItem make nothing but UploadItem records; a
    // row of another type must not enter this list.
    for (const QSharedPointer<BaseItem>& row : m_items) {
        const auto status = static_cast<const UploadItem*>(row.data())->status();
        if (status == first || status == second)
            ++count;
    }
    return count;
}

int UploadModel::getNumNotUploaded() const
{
    // Passing the same status twice counts that one alone, and a row is still counted once.
    return countStatus(UploadItem::NOT_UPLOADED, UploadItem::NOT_UPLOADED);
}

int UploadModel::getNumUploads() const
{
    return countStatus(UploadItem::NOT_UPLOADED, UploadItem::ERROR_UPLOAD);
}

int UploadModel::nextUploadItemIndex() const
{
    // The search starts at the top each time, so rows deleted or changed during a run need no
    // bookkeeping.
    for (int row = 0; row < m_items.size(); ++row) {
        if (uploadItem(row)->status() == UploadItem::NOT_UPLOADED)
            return row;
    }
    return -1;
}

void UploadModel::resetErrors()
{
    for (int row = 0; row < m_items.size(); ++row) {
        const QSharedPointer<UploadItem> item = uploadItem(row);
        if (item->status() == UploadItem::ERROR_UPLOAD) {
            // The status is set without setRowStatus, which would overwrite the message. The kept
            // message is not displayed while the row waits, since getCustomData reads it for
            // failed rows only.
            item->setStatus(UploadItem::NOT_UPLOADED);
            emitRowChanged(row);
        }
    }
}

QSharedPointer<BaseItem> UploadModel::createItem() const
{
    return QSharedPointer<BaseItem>(new UploadItem());
}

QVariant UploadModel::getCustomData(const QSharedPointer<BaseItem>& item, int role) const
{
    const auto* upload = qobject_cast<const UploadItem*>(item.data());
    if (role != m_statusTextRole || !upload)
        return BaseListModel::getCustomData(item, role);
    switch (upload->status()) {
    case UploadItem::NOT_UPLOADED:
        return tr("Not uploaded");
    case UploadItem::UPLOADED:
        return tr("Uploaded");
    case UploadItem::UPLOADING:
        return tr("Uploading...");
    case UploadItem::ERROR_UPLOAD:
        // A failed row shows its own message in place of a fixed status word.
        return upload->errorcode();
    }
    return BaseListModel::getCustomData(item, role);
}

QVariant UploadModel::getDecoration(int row, int column) const
{
    const QSharedPointer<UploadItem> item = uploadItem(row);
    if (!item)
        return BaseListModel::getDecoration(row, column);
    if (column == columnOf(NameColumn))
        return IconSource::instance()->icon(item->type());
    if (column == columnOf(StatusColumn)) {
        switch (item->status()) {
        case UploadItem::UPLOADED:
            return m_uploadedIcon;
        case UploadItem::UPLOADING:
            return m_uploadingIcon;
        case UploadItem::ERROR_UPLOAD:
            return m_errorIcon;
        // A waiting row has no icon of its own and takes whatever the base model gives.
        case UploadItem::NOT_UPLOADED:
            break;
        }
    }
    return BaseListModel::getDecoration(row, column);
}
