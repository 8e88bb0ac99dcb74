#pragma once

#include "document/datafile.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

class QPagedPaintDevice;

// The base of the HTML reports: a template from the program's resources, named values and
// flags, the session (or sessions) described and the pictures the HTML refers to. content()
// fills every placeholder "[%KEY%]" with its value and cuts out every section
// "<!--ifdef[%FLAG%]-->...<!--endif-->" whose flag is off; a placeholder left without a value
// prints nothing (its name goes to the debug log). Values are dynamic properties of the
// object, kept in the order each was first set.
//
// Values set as text (setReportText, and the person's name, times and addresses set here) are
// escaped when they enter the HTML; values set with setReportValue are HTML.
class Report : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DataFile* dataFile READ dataFile WRITE setDataFile NOTIFY dataFileChanged)
    Q_PROPERTY(DataFileList dataFileList READ dataFileList WRITE setDataFileList NOTIFY
            dataFileListChanged)

public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    DataFile* dataFile() const { return m_dataFile; }
    // Takes the person's name, birthday and creation time of the session; null clears them.
    void setDataFile(DataFile* dataFile);
    DataFileList dataFileList() const { return m_dataFileList; }
    // A non-empty list also makes its first session the current one.
    void setDataFileList(const DataFileList& list);

    // The name the page setup of this kind of report is kept under.
    QString settingsName() const { return m_settingsName; }
    QString templateText() const { return m_templateText; }

    Q_INVOKABLE QVariant reportValue(const QString& name) const;
    // An HTML value; an invalid value removes the key (its placeholder then prints nothing).
    Q_INVOKABLE void setReportValue(const QString& name, const QVariant& value);
    // A plain-text value: escaped when it enters the HTML.
    Q_INVOKABLE void setReportText(const QString& name, const QString& text);
    // A plain-text value shown as one left-to-right piece: a date or a time keeps its order
    // in a right-to-left paragraph (see leftToRightIsolate). The value itself stays as it is.
    void setLeftToRightText(const QString& name, const QString& text);
    Q_INVOKABLE bool reportFlag(const QString& name) const;
    Q_INVOKABLE void setReportFlag(const QString& name, bool value);

    // The finished HTML, built once and then kept until reset() or a new session.
    Q_INVOKABLE QString content();
    Q_INVOKABLE void reset();

    Q_INVOKABLE void addImage(const QString& name, const QImage& img);
    Q_INVOKABLE void addPixmap(const QString& name, const QPixmap& pix);
    // A file that cannot be read adds a null picture.
    Q_INVOKABLE void addImageFromFile(const QString& name, const QString& fileName);
    void addImageResources(const QMap<QUrl, QVariant>& reslist);
    QMap<QUrl, QVariant> resources() const { return m_resources; }

    // ---- Output (all through the page setup kept under the settings name) ----

    // Prints every page onto the device; false when nothing or not every page was printed.
    bool prepareAndPrintDocument(QPagedPaintDevice& device);
    // The PDF; empty when it could not be made.
    Q_INVOKABLE QByteArray saveToPDF(int resolution);
    // Writes the PDF to the file; false (see errorString) when it could not be made or written.
    Q_INVOKABLE bool saveToPDF(const QString& fileName, int resolution);
    // One QImage per page in page order; empty when the pages could not be made.
    Q_INVOKABLE QVariantList saveToImages(int resolution);
    // Why the last output operation failed; empty after one that succeeded.
    QString errorString() const { return m_errorString; }

    // The PDF's title: the person's name and the creation time, as the report shows them.
    QString pdfTitle() const;

signals:
    void dataFileChanged();
    void dataFileListChanged();

protected:
    // Sets the values every report has (creation time, person, account's site). Subclasses
    // call it first, then set their own.
    virtual void prepareReport();

    // Loads the template ":/reports/reports/<name>" (a language may map the name to its own
    // file); a missing file gives an empty template.
    void setTemplateName(const char* name);
    void setTemplateText(const QString& text);
    void setSettingsName(const QString& name) { m_settingsName = name; }
    QDateTime createdTime() const { return m_created; }
    void setCreatedTime(const QDateTime& time) { m_created = time; }
    QString userName() const { return m_userName; }
    // The report's document is text and plain grid tables only (see GridPagePainter).
    void setPlainGrids(bool on) { m_plainGrids = on; }
    QDate birthday() const { return m_birthday; }

private:
    // Removes every placeholder left without a value and names them in the debug log.
    void removeUnfilledPlaceholders(QString& text) const;

    DataFile* m_dataFile = nullptr;
    DataFileList m_dataFileList;
    bool m_contentReady = false;
    bool m_plainGrids = false;
    QString m_userName;
    QDate m_birthday;
    QDateTime m_created;
    QString m_templateText;
    QString m_content;
    QString m_settingsName;
    QMap<QUrl, QVariant> m_resources;
    // Keys whose values are plain text.
    QSet<QByteArray> m_textKeys;
    // Plain-text keys whose value is shown as one left-to-right piece (dates and times).
    QSet<QByteArray> m_leftToRightKeys;
    QString m_errorString;
};
