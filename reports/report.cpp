/*
 * Turns an HTML template into the finished report by replacing markers such as "[%NAME%]" with
 * named values. The values are dynamic properties of the object; two key sets record which are
 * plain text to escape and which are isolated as left-to-right. content() drives the build: it
 * calls prepareReport() when a session is set, fills the template, removes switched-off sections
 * and keeps the result for later calls. Derived reports choose a template in their constructor and
 * extend prepareReport(). Pictures are kept separately, under the URLs the HTML uses for them.
 */
#include "reports/report.h"

#include "app/debuglogger.h"
#include "app/utils.h"
#include "reports/reportkeys.h"
#include "server/userdata.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

using ReportKeys::key;

namespace {

// The template names a language catalogue may map to its own files ("Report names").
[[maybe_unused]] const char* const TemplateNames[] = {
    QT_TRANSLATE_NOOP("Report names", "params.html"),
    QT_TRANSLATE_NOOP("Report names", "pv_report.html"),
    QT_TRANSLATE_NOOP("Report names", "pv_energy_full.html"),
    QT_TRANSLATE_NOOP("Report names", "pv_compare.html"),
};

} // namespace

Report::Report(QObject* parent)
    : QObject(parent)
{
}

Report::~Report() = default;

void Report::setDataFile(DataFile* dataFile)
{
    // Without a session there is no person: nothing is computed at the next build.
    m_dataFile = dataFile;
    m_userName = dataFile ? dataFile->userName() : QString();
    m_birthday = dataFile ? dataFile->userBirthday() : QDate();
    m_created = dataFile ? dataFile->created().toLocalTime() : QDateTime();
    m_contentReady = false;
    emit dataFileChanged();
}

void Report::setDataFileList(const DataFileList& list)
{
    // The list is stored before setDataFile() emits its signal, so a receiver already sees the new
    // list. The first session supplies the name, birthday and creation time; an empty list leaves
    // the current session in place.
    m_dataFileList = list;
    if (!list.isEmpty())
        setDataFile(list.first());
    emit dataFileListChanged();
}

QVariant Report::reportValue(const QString& name) const
{
    return property(name.toLocal8Bit().constData());
}

void Report::setReportValue(const QString& name, const QVariant& value)
{
    // Taking the key out of the text keys makes content() insert the value as markup, so whoever
    // sets it must have escaped any foreign text. An invalid QVariant would remove the property,
    // and its marker would count as unfilled.
    const QByteArray key = name.toLocal8Bit();
    m_textKeys.remove(key);
    setProperty(key.constData(), value);
}

void Report::setReportText(const QString& name, const QString& text)
{
    const QByteArray key = name.toLocal8Bit();
    setProperty(key.constData(), text);
    m_textKeys.insert(key);
    // Plain text starts without isolation, even if the key had it before. This is why
    // setLeftToRightText() adds its mark only after calling this method.
    m_leftToRightKeys.remove(key);
}

void Report::setLeftToRightText(const QString& name, const QString& text)
{
    setReportText(name, text);
    m_leftToRightKeys.insert(name.toLocal8Bit());
}

bool Report::reportFlag(const QString& name) const
{
    // Only the exact string "1" counts as on; an unset flag reads as off.
    return reportValue(name).toString() == QLatin1String("1");
}

void Report::setReportFlag(const QString& name, bool value)
{
    // The value completes a comment in the template: "<!--ifdef[%X%]-->" becomes "<!--ifdef1-->",
    // which does nothing, or "<!--ifdef-->", which content() removes together with its section.
    setReportValue(name, value ? QStringLiteral("1") : QString());
}

void Report::setTemplateName(const char* name)
{
    // Without a translation, translate() returns the name itself, so a language that maps no file
    // of its own uses the default template. A file that cannot be opened leaves the template
    // empty.
    const QString fileName = QCoreApplication::translate(ReportKeys::TemplateNamesContext, name);
    QFile file(key(ReportKeys::TemplateFolder) + fileName);
    m_templateText.clear();
    if (file.open(QIODevice::ReadOnly))
        m_templateText = QString::fromUtf8(file.readAll());
    m_contentReady = false;
}

void Report::setTemplateText(const QString& text)
{
    m_templateText = text;
}

void Report::prepareReport()
{
    // These standard values are written again at each build and replace what a caller set under
    // the same keys. Derived reports call this step first and then add their own.
    setLeftToRightText(
        key(ReportKeys::Created), m_created.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    setLeftToRightText(
        key(ReportKeys::CreatedDate), m_created.date().toString(QStringLiteral("yyyy-MM-dd")));
    setReportText(key(ReportKeys::Name), m_userName);
    setLeftToRightText(key(ReportKeys::Birthday),
        m_birthday.isValid() ? m_birthday.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    const UserData* user = UserData::instance();
    setReportText(key(ReportKeys::SiteUrl),
        user->getFunctionOptionString(key(ReportKeys::FunctionUrls), key(ReportKeys::OptionSite)));
    setReportText(key(ReportKeys::SiteUrlName),
        user->getFunctionOptionString(
            key(ReportKeys::FunctionUrls), key(ReportKeys::OptionSiteName)));
}

QString Report::content()
{
    // Setting a report value does not clear this flag, so a change made after a build shows only
    // once reset(), setDataFile() or setTemplateName() has cleared it.
    if (m_contentReady)
        return m_content;
    if (m_dataFile)
        prepareReport();

    QString text = m_templateText;
    const QList<QByteArray> keys = dynamicPropertyNames();
    for (const QByteArray& name : keys) {
        QString value = property(name.constData()).toString();
        // Escaping comes before isolating, so that whatever the isolation adds is not escaped with
        // the text.
        if (m_textKeys.contains(name))
            value = htmlSpecialChars(value);
        if (m_leftToRightKeys.contains(name))
            value = leftToRightIsolate(value);
        text.replace(
            QLatin1String("[%") + QString::fromLocal8Bit(name) + QLatin1String("%]"), value);
    }

    // The match is lazy and ends at the first "<!--endif-->", so sections in a template must not
    // be nested.
    static const QRegularExpression offSection(QStringLiteral("<!--ifdef-->.*?<!--endif-->"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    text.remove(offSection);
    // The first section a report has follows its title block on the first page (the template
    // marks where that block ends with "<!--sections-->"): only a later section starts a page.
    static const QRegularExpression firstBreak(
        QStringLiteral("(<!--sections-->(?:\\s|<!--(?:(?!-->).)*-->)*<p\\b[^>]*\\bclass=\"[^\"]*?)"
                       "\\s*\\bpagebreak\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Works only after the removal above, when the first remaining section directly follows the
    // mark; whitespace and comments between them are skipped. For example, class="subhead
    // pagebreak" becomes class="subhead".
    text.replace(firstBreak, QStringLiteral("\\1"));
    // Comes last, so markers inside removed sections are not logged as missing.
    removeUnfilledPlaceholders(text);

    m_content = text;
    m_contentReady = true;
    return m_content;
}

void Report::removeUnfilledPlaceholders(QString& text) const
{
    // A value the report did not get prints nothing rather than its marker; the marker of a
    // section's flag sits inside a comment and stays, so the section stays as well.
    static const QRegularExpression unfilled(
        QStringLiteral("(?<!<!--ifdef)\\[%([^%\\[\\]<>]*)%\\]"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    QRegularExpressionMatchIterator it = unfilled.globalMatch(text);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // A marker used several times is named once in the log.
        if (!names.contains(name))
            names.append(name);
    }
    if (names.isEmpty())
        return;
    LOG.noquote() << "Report" << m_settingsName << "has no value for"
                  << names.join(QStringLiteral(", "));
    text.remove(unfilled);
}

void Report::reset()
{
    m_contentReady = false;
    m_content.clear();
}

void Report::addImage(const QString& name, const QImage& img)
{
    // The name must resolve to the same URL as the src in the HTML, such as "aura0.png". Adding a
    // picture under a known name replaces the earlier one.
    m_resources.insert(QUrl(name, QUrl::TolerantMode), img);
}

void Report::addPixmap(const QString& name, const QPixmap& pix)
{
    m_resources.insert(QUrl(name, QUrl::TolerantMode), pix);
}

void Report::addImageFromFile(const QString& name, const QString& fileName)
{
    // A file that cannot be read gives a null QImage, which is still stored under the name.
    addImage(name, QImage(fileName));
}

void Report::addImageResources(const QMap<QUrl, QVariant>& reslist)
{
    for (auto it = reslist.constBegin(); it != reslist.constEnd(); ++it)
        m_resources.insert(it.key(), it.value());
}
