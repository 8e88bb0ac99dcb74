#pragma once

#include "reports/gridpagepainter.h"
#include "reports/gridtablehtml.h"

#include <QMap>
#include <QSizeF>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// The rich-text document of a report. Pictures come only from the pictures registered with
// it, from the program's resources and from http(s) addresses; file addresses and relative
// names that were not registered are refused (they show as an empty box), so a report's HTML
// cannot pull files off the disk into a printout.
class ReportDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit ReportDocument(QObject* parent = nullptr);
    ~ReportDocument() override;

    // Registers every picture under its address.
    void addImageResources(const QMap<QUrl, QVariant>& resources);

    // Sets the HTML of a document paginated at the page size and lays it out in one pass.
    // prepare runs after the HTML is in, before the layout (the HTML replaces the root frame,
    // so its margins are set there).
    //
    // With plainGrids the document is to be drawn by gridPainter(), and its long plain tables
    // are laid out by GridTableLayout: the text engine lays out stand-ins of their size.
    void setPagedHtml(const QString& html, const QSizeF& pageSize,
        const std::function<void(QTextDocument*)>& prepare, bool plainGrids = false);

    // What draws the pages of a document set with plain grids; null for any other, and for
    // one with anything the painter does not draw (its tables are then the engine's).
    const GridPagePainter* gridPainter() const { return m_gridPainter.get(); }

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    // A picture from the network; the document itself cannot wait for one, so it shows an
    // empty box. An editor that downloads pictures overrides this.
    virtual QVariant loadRemoteResource(int type, const QUrl& name);

    // The stand-in of a picture that is not loaded.
    static QImage emptyPicture();

private:
    // Paginates each laid-out table where its stand-in stands and gives the stand-in its
    // height; false when a stand-in moved meanwhile.
    bool placeGrids();

    std::vector<GridTableHtml::LaidOut> m_grids;
    std::unique_ptr<GridPagePainter> m_gridPainter;
};
