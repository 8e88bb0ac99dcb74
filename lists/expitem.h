/*
 * Describes a session row that joins values read from the service with the state of a local
 * download. ExpModel fills rows from list replies and then keeps the download fields up to date
 * from the signals of the download source. It addresses several fields by property name, so a
 * property renamed here needs the same change in the keys used there.
 */
#pragma once

#include "app/experimenttypes.h"
#include "lists/baseitem.h"

#include <QString>

// A measurement session in a session list. Its JSON for the service holds only "expid",
// "comments" and "expdata"; single fields travel in their own field sets.
class ExpItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(ExperimentTypes::Type exptype READ exptype WRITE setExptype NOTIFY exptypeChanged)
    Q_PROPERTY(int dt READ dt WRITE setDt NOTIFY dtChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QString expdata READ expdata WRITE setExpdata NOTIFY expdataChanged)
    Q_PROPERTY(int label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool downloading READ downloading WRITE setDownloading NOTIFY downloadingChanged)
    Q_PROPERTY(int downloadprogress READ downloadprogress WRITE setDownloadprogress NOTIFY
            downloadprogressChanged)

public:
    explicit ExpItem(QObject* parent = nullptr);

    // ExpModel reads this through the property as an int and converts it back to the enum to
    // choose the row's icon.
    ExperimentTypes::Type exptype() const { return m_exptype; }
    void setExptype(ExperimentTypes::Type exptype);
    int dt() const { return m_dt; }
    void setDt(int dt);
    int length() const { return m_length; }
    void setLength(int length);
    QString comments() const { return m_comments; }
    void setComments(const QString& comments);
    QString expdata() const { return m_expdata; }
    void setExpdata(const QString& expdata);
    int label() const { return m_label; }
    void setLabel(int label);
    bool downloading() const { return m_downloading; }
    // Set for each row when a list reply is parsed, so that a reload during a download keeps the
    // mark. The download signals change it afterwards.
    void setDownloading(bool downloading);
    int downloadprogress() const { return m_downloadprogress; }
    // Takes the percentage reported by the download source. It goes back to 0 when a download is
    // queued, starts or ends, also when it ends in an error.
    void setDownloadprogress(int downloadprogress);

    // Leaves out both download fields, so local progress is never sent with an edited session.
    QJsonObject toJson() const override;

signals:
    void exptypeChanged();
    void dtChanged();
    void lengthChanged();
    void commentsChanged();
    void expdataChanged();
    void labelChanged();
    void downloadingChanged();
    void downloadprogressChanged();

private:
    ExperimentTypes::Type m_exptype = ExperimentTypes::UNKNOWN_SCAN;
    // ExpModel formats dt and length together as unsigned 32-bit values for the created column.
    int m_dt = 0;
    int m_length = 0;
    QString m_comments;
    QString m_expdata;
    int m_label = 0;
    bool m_downloading = false;
    int m_downloadprogress = 0;
};
