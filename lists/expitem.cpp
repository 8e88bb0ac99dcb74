#include "lists/expitem.h"

ExpItem::ExpItem(QObject* parent)
    : BaseItem(parent)
{
}

void ExpItem::setExptype(ExperimentTypes::Type exptype)
{
    if (changeValue(m_exptype, exptype))
        emit exptypeChanged();
}

void ExpItem::setDt(int dt)
{
    if (changeValue(m_dt, dt))
        emit dtChanged();
}

void ExpItem::setLength(int length)
{
    if (changeValue(m_length, length))
        emit lengthChanged();
}

void ExpItem::setComments(const QString& comments)
{
    if (changeValue(m_comments, comments))
        emit commentsChanged();
}

void ExpItem::setExpdata(const QString& expdata)
{
    if (changeValue(m_expdata, expdata))
        emit expdataChanged();
}

void ExpItem::setLabel(int label)
{
    if (changeValue(m_label, label))
        emit labelChanged();
}

void ExpItem::setDownloading(bool downloading)
{
    if (changeValue(m_downloading, downloading))
        emit downloadingChanged();
}

void ExpItem::setDownloadprogress(int downloadprogress)
{
    if (changeValue(m_downloadprogress, downloadprogress))
        emit downloadprogressChanged();
}

QJsonObject ExpItem::toJson() const
{
    return QJsonObject {{QStringLiteral("expid"), id()}, {QStringLiteral("comments"), m_comments},
        {QStringLiteral("expdata"), m_expdata}};
}
