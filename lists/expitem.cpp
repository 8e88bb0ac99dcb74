#include "lists/expitem.h"

ExpItem::ExpItem(QObject* parent)
    : BaseItem(parent)
{
}

void ExpItem::setExptype(ExperimentTypes::Type exptype)
{
    if (ChangeRule::assign(m_exptype, exptype))
        emit exptypeChanged();
}

void ExpItem::setDt(int dt)
{
    if (ChangeRule::assign(m_dt, dt))
        emit dtChanged();
}

void ExpItem::setLength(int length)
{
    if (ChangeRule::assign(m_length, length))
        emit lengthChanged();
}

void ExpItem::setComments(const QString& comments)
{
    if (ChangeRule::assign(m_comments, comments))
        emit commentsChanged();
}

void ExpItem::setExpdata(const QString& expdata)
{
    if (ChangeRule::assign(m_expdata, expdata))
        emit expdataChanged();
}

void ExpItem::setLabel(int label)
{
    if (ChangeRule::assign(m_label, label))
        emit labelChanged();
}

void ExpItem::setDownloading(bool downloading)
{
    if (ChangeRule::assign(m_downloading, downloading))
        emit downloadingChanged();
}

void ExpItem::setDownloadprogress(int downloadprogress)
{
    if (ChangeRule::assign(m_downloadprogress, downloadprogress))
        emit downloadprogressChanged();
}

QJsonObject ExpItem::toJson() const
{
    return QJsonObject {{QStringLiteral("expid"), id()}, {QStringLiteral("comments"), m_comments},
        {QStringLiteral("expdata"), m_expdata}};
}
