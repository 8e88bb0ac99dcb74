/*
 * Routes every property write of an upload row through ChangeRule::set, which is handed the
 * member, the new value and the property's notify signal; no setter assigns its member directly.
 */
#include "lists/uploaditem.h"

UploadItem::UploadItem(QObject* parent)
    : BaseItem(parent)
{
}

void UploadItem::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &UploadItem::nameChanged);
}

void UploadItem::setType(ExperimentTypes::Type type)
{
    ChangeRule::set(this, m_type, type, &UploadItem::typeChanged);
}

void UploadItem::setPath(const QString& path)
{
    ChangeRule::set(this, m_path, path, &UploadItem::pathChanged);
}

// Leaves the error text alone; UploadModel::setRowStatus is the call that writes status and text
// together.
void UploadItem::setStatus(Status status)
{
    ChangeRule::set(this, m_status, status, &UploadItem::statusChanged);
}

void UploadItem::setChipId(const QString& chipId)
{
    ChangeRule::set(this, m_chipId, chipId, &UploadItem::chipIdChanged);
}

void UploadItem::setErrorcode(const QString& errorcode)
{
    ChangeRule::set(this, m_errorcode, errorcode, &UploadItem::errorcodeChanged);
}

void UploadItem::setIsofflineedit(bool isofflineedit)
{
    ChangeRule::set(this, m_isofflineedit, isofflineedit, &UploadItem::isofflineeditChanged);
}
