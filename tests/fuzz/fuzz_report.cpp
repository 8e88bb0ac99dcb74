// The report filling: a template (the first part of the input, parts are split at byte 0x01)
// filled with a person's name, a note and the service's product list. Text never enters the
// HTML as markup; a note and a product description keep only their formatting.
#include "app/htmlsafety.h"
#include "document/datafile.h"
#include "fuzzsupport.h"
#include "reports/pvreport.h"

#include <QRegularExpression>

namespace {
// A report over a template of the input.
class TemplateReport : public PvReport
{
public:
    explicit TemplateReport(const QString& text) { setTemplateText(text); }
};

// Markup that only the program's own template may bring. An event attribute counts where it
// stands among a tag's attributes, not inside a quoted value (an escaped address that reads
// "x onclick=y" is a harmless text).
bool hasActiveMarkup(const QString& html)
{
    static const QRegularExpression active(
        QStringLiteral("<\\s*(script|style|iframe|object|embed)"
                       "|<[^>\"']*(?:(?:\"[^\"]*\"|'[^']*')[^>\"']*)*?\\son[a-z]+\\s*="),
        QRegularExpression::CaseInsensitiveOption);
    return html.contains(active);
}
} // namespace

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts = FuzzSupport::bytes(data, size).split('\x01');
    const QString templateText = QString::fromUtf8(parts.value(0));
    const QString name = QString::fromUtf8(parts.value(1));
    const QString note = QString::fromUtf8(parts.value(2));
    const QString products = QString::fromUtf8(parts.value(3));

    const QString kept = HtmlSafety::keepFormatting(note);
    FUZZ_CHECK(!hasActiveMarkup(kept));
    FUZZ_CHECK(!hasActiveMarkup(HtmlSafety::plainToHtml(note)));
    HtmlSafety::noteToHtml(note);
    HtmlSafety::noteToPlainText(note);
    FUZZ_CHECK(!hasActiveMarkup(PvReport::productRows(products)));

    // The texts start with a tag of their own: escaped, it never appears in the HTML unless
    // the template or the formatted values bring it.
    const QString nameTag = QStringLiteral("<fuzz-name>");
    const QString noteTag = QStringLiteral("<fuzz-note>");
    DataFile session;
    session.setUserName(nameTag + name);
    session.setComments(note);
    TemplateReport report(templateText);
    report.setDataFile(&session);
    report.setJsonContent(products);
    report.setReportText(QStringLiteral("NOTE"), noteTag + note);
    report.setReportValue(QStringLiteral("NOTEHTML"), kept);
    report.setReportFlag(QStringLiteral("SHOWNOTE"), !note.isEmpty());
    const QString html = report.content();
    const QString brought = templateText + kept + PvReport::productRows(products);
    for (const QString& tag : {nameTag, noteTag})
        FUZZ_CHECK(!html.contains(tag) || brought.contains(tag));
    report.reset();
    FUZZ_CHECK(report.content() == html);
    return 0;
}
