#include "reports/reportdocument.h"

#include "app/debuglogger.h"
#include "app/htmlsafety.h"
#include "reports/gridtablehtml.h"

#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

ReportDocument::ReportDocument(QObject* parent)
    : QTextDocument(parent)
{
}

void ReportDocument::addImageResources(const QMap<QUrl, QVariant>& resources)
{
    for (auto it = resources.constBegin(); it != resources.constEnd(); ++it)
        addResource(QTextDocument::ImageResource, it.key(), it.value());
}

void ReportDocument::setPagedHtml(
    const QString& html, const QSizeF& pageSize, const std::function<void(QTextDocument*)>& prepare)
{
    // The layout engine lays out a new text a few pages at a time, and each step starts again
    // from a point a few pages back: the long tables of a report were laid out twice. A change
    // that also removed text is laid out in one pass, so the HTML comes in an edit block that
    // first removes a character, onto a layout made while the document was still empty.
    setPageSize(pageSize);
    documentLayout();
    QTextCursor cursor(this);
    cursor.insertText(QStringLiteral(" "));
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Long tables of plain cells are filled in without the importer.
    const GridTableHtml grids(html);
    setHtml(grids.shortHtml());
    if (!grids.isEmpty() && !grids.fill(this))
        setHtml(html);
    if (prepare)
        prepare(this);
    // A block's layout drops its shaped text after each layout pass, and printing shapes it
    // all again; kept, the pages draw from the shaping of the last pass.
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    cursor.endEditBlock();
}

QImage ReportDocument::emptyPicture()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QVariant ReportDocument::loadRemoteResource(int type, const QUrl&)
{
    return type == QTextDocument::ImageResource ? QVariant(emptyPicture()) : QVariant();
}

QVariant ReportDocument::loadResource(int type, const QUrl& name)
{
    // A returned null would let the text engine load the name as a file by itself, so a
    // refused picture is answered with an empty one.
    switch (HtmlSafety::resourceKind(name)) {
    case HtmlSafety::ResourceKind::Program: {
        QFile file(HtmlSafety::programResourcePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray data = file.readAll();
            if (type != QTextDocument::ImageResource)
                return data;
            const QImage image = QImage::fromData(data);
            if (!image.isNull())
                return image;
        }
        DebugLogger::instance()->write(
            QStringLiteral("Report resource not found: %1").arg(name.toString()));
        break;
    }
    case HtmlSafety::ResourceKind::Remote:
        return loadRemoteResource(type, name);
    case HtmlSafety::ResourceKind::Refused:
        DebugLogger::instance()->write(
            QStringLiteral("Report resource refused: %1").arg(name.toString()));
        break;
    }
    return type == QTextDocument::ImageResource ? QVariant(emptyPicture()) : QVariant();
}
