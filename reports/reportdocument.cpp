#include "reports/reportdocument.h"

#include "app/debuglogger.h"
#include "app/htmlsafety.h"
#include "reports/gridtablehtml.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QtGui/private/qtextdocumentlayout_p.h>

ReportDocument::ReportDocument(QObject* parent)
    : QTextDocument(parent)
{
}

void ReportDocument::addImageResources(const QMap<QUrl, QVariant>& resources)
{
    for (auto it = resources.constBegin(); it != resources.constEnd(); ++it)
        addResource(QTextDocument::ImageResource, it.key(), it.value());
}

ReportDocument::~ReportDocument() = default;

void ReportDocument::setPagedHtml(const QString& html, const QSizeF& pageSize,
    const std::function<void(QTextDocument*)>& prepare, bool plainGrids)
{
    m_gridPainter.reset();
    m_grids.clear();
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
    // Long tables of plain cells are filled in without the importer, or laid out apart.
    const GridTableHtml grids(html);
    setHtml(grids.shortHtml());
    const bool apart
        = plainGrids && pageSize.height() > 0 && !grids.isEmpty() && grids.layOut(this, &m_grids);
    if (!apart && !grids.isEmpty() && !grids.fill(this))
        setHtml(html);
    if (prepare)
        prepare(this);
    // A block's layout drops its shaped text after each layout pass, and printing shapes it
    // all again; kept, the pages draw from the shaping of the last pass.
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    cursor.endEditBlock();

    if (!plainGrids)
        return;
    QHash<const QTextTable*, const GridTableLayout*> laidOut;
    for (const GridTableHtml::LaidOut& grid : m_grids)
        laidOut.insert(grid.standIn, grid.layout.get());
    const QTextFrameFormat root = rootFrame()->frameFormat();
    if (apart && root.border() == 0 && root.padding() == 0 && placeGrids())
        m_gridPainter = GridPagePainter::create(this, laidOut);
    else if (!apart)
        m_gridPainter = GridPagePainter::create(this);
    // Stand-ins that cannot be drawn so give way to the whole tables.
    if (apart && !m_gridPainter)
        setPagedHtml(html, pageSize, prepare, false);
}

bool ReportDocument::placeGrids()
{
    // The stand-ins' places as the engine's own layout has them.
    if (qstrcmp(documentLayout()->metaObject()->className(), "QTextDocumentLayout") != 0)
        return false;
    auto* layout = static_cast<QTextDocumentLayout*>(documentLayout());
    // A table inside another frame breaks onto pages inside that frame's margins.
    for (const GridTableHtml::LaidOut& grid : m_grids) {
        if (grid.standIn->parentFrame() != rootFrame())
            return false;
    }
    const QTextFrameFormat root = rootFrame()->frameFormat();
    const bool undo = isUndoRedoEnabled();
    setUndoRedoEnabled(false);
    // In order: each stand-in's place follows from the heights of those before it.
    QVector<double> tops;
    for (const GridTableHtml::LaidOut& grid : m_grids) {
        const double top = layout->tableBoundingRect(grid.standIn).top();
        grid.layout->paginate(top, pageSize().height(), root.topMargin(), root.bottomMargin());
        QTextTableFormat format = grid.standIn->format();
        format.setHeight(QTextLength(QTextLength::FixedLength, grid.layout->height()));
        grid.standIn->setFormat(format);
        tops.append(top);
    }
    setUndoRedoEnabled(undo);
    for (int i = 0; i < tops.size(); ++i) {
        if (layout->tableBoundingRect(m_grids.at(i).standIn).top() != tops.at(i))
            return false;
    }
    return true;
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
        LOG.noquote() << QStringLiteral("Report resource not found: %1").arg(name.toString());
        break;
    }
    case HtmlSafety::ResourceKind::Remote:
        return loadRemoteResource(type, name);
    case HtmlSafety::ResourceKind::Refused:
        LOG.noquote() << QStringLiteral("Report resource refused: %1").arg(name.toString());
        break;
    }
    return type == QTextDocument::ImageResource ? QVariant(emptyPicture()) : QVariant();
}
