#pragma once

#include <QMap>
#include <QMarginsF>
#include <QPageSize>
#include <QPoint>
#include <QPrinter>
#include <QRect>
#include <QSizeF>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

class PageElement;
class QMenu;
class QPagedPaintDevice;
class ReportPrinter;
class RubberBandWidget;

// The editing surface of the report editor. In flow mode one column as wide as the editor; in
// page mode the document is laid out on the pages of its own page setup (a ReportPrinter kept
// under the settings name) and shown as a stack of white pages with their header, logo,
// footer and page numbers, exactly as printing puts them on paper. Inline pictures can be
// inserted, pasted, dropped, resized with a frame of eight handles or a size dialog, and
// copied. The document loads pictures only from its own resources, the program's resources
// and http(s) addresses.
class ExtTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    // The handle of the resize frame under the mouse.
    enum DragCorner : qint32 {
        DragNone = 0,
        DragLeft = 1,
        DragTopLeft = 2,
        DragTop = 3,
        DragTopRight = 4,
        DragRight = 5,
        DragBottomRight = 6,
        DragBottom = 7,
        DragBottomLeft = 8,
    };

    // The largest file inserted as text: more is no report text (a video dropped by mistake).
    static constexpr qint64 MaxTextFileBytes = 16 * 1024 * 1024;

    ExtTextEdit(const QString& settingsName, QWidget* parent = nullptr);
    ~ExtTextEdit() override;

    // The page setup; setters repaint at once. The setup is stored when the editor goes.
    QPageSize::PageSizeId getPageFormat() const;
    QString getPageFormatName() const;
    QSizeF getPageSize() const;
    QMarginsF getPageMargins() const;
    void setPageMargins(const QMarginsF& margins);
    bool showPageNumbers() const;
    Qt::Alignment pageNumbersAlignment() const;
    int pageNumbersFontSize() const;
    // "Header", "Footer" or "Logo"; null for any other name. The printer keeps it.
    PageElement* pageElement(const QString& name) const;
    const ReportPrinter* reportPrinter() const { return m_printer; }

    bool pageMode() const { return m_usePageMode; }
    int getPageCount() const;

    // The report's HTML with its title; picture sizes in points become document pixels and
    // tables of the top level fit the page. The document loaded counts as unmodified.
    void loadHtml(const QString& html, const QString& title);
    // The whole document (first and last page 0) or a range; false when not every page was
    // printed.
    bool print(QPagedPaintDevice* device, int fromPage, int toPage, QPrinter::PageOrder order,
        int copyCount, bool collate) const;

    // ---- Pictures ----

    // Registers the report's pictures with the document under their addresses.
    void addImageResources(const QMap<QUrl, QVariant>& resources) const;
    // Stores the picture under the address and inserts it at the text cursor; a null picture
    // inserts nothing.
    void dropImage(const QUrl& url, const QImage& image) const;
    // Inserts the picture of a local file under its address; false, after insertRefused, when
    // it is not read.
    bool dropPictureFile(const QUrl& url);
    // Inserts the text of a local file (up to a zero byte) at the text cursor; false, after
    // insertRefused, for a file larger than MaxTextFileBytes.
    bool dropTextFile(const QUrl& url);

    // Whether a picture lies under the viewport point; a hit leaves m_currentImageCursor just
    // before it.
    bool imageForPosition(QPoint pos);
    QTextFragment getCurrentImageFragment() const;
    QTextImageFormat getFragmentImageFormat(const QTextFragment& fragment) const;
    // The explicit size, or the picture's own pixel size when either side is unset.
    QSize getFragmentImageSize(const QTextImageFormat& format) const;
    QImage getFragmentImage(const QTextImageFormat& format) const;
    // The picture's rectangle in viewport coordinates, its bottom on the line's baseline.
    QRect imageRect(const QTextCursor& cursor, const QTextImageFormat& format) const;
    // Resizes the current picture; a negative side asks the user for the size.
    void setCurrentImageSize(QSize size);

    DragCorner getDragCorner(QPoint pos, QRect rect) const;
    QCursor getDragCursor(DragCorner corner) const;
    // The frame dragged from the start rectangle by the mouse offset on that handle: corners
    // keep the aspect ratio and follow the horizontal motion, edges move one side.
    static QRect draggedRect(const QRect& start, DragCorner corner, const QPoint& offset);
    void resizeRubberBand(QPoint pos);
    void disableRubber();
    RubberBandWidget* resizeFrame() const { return m_rubberBand; }

    // The context menu at the viewport point: the standard one, with the picture commands
    // added over a picture. The caller deletes it.
    QMenu* createContextMenu(QPoint pos);

signals:
    // A picture or file that was to be inserted is not, for the reason the text gives.
    void insertRefused(const QString& message);

public slots:
    void insertImage();
    void setUsePageMode(bool use);
    void setAddSpaceToBottom(bool addspace);
    void setShowPageNumbers(bool show);
    void setPageNumbersAlignment(Qt::Alignment align);
    void setPageNumbersFontSize(int size);
    void updateDocument();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private slots:
    void resizeImage();
    void copyImageToClipboard() const;
    void scrollChanged(int value);
    void verticalScrollRangeChanged(int minimum, int maximum);
    void documentChanged();
    void updateDocumentGeometry();

private:
    // The size the document is laid out at: the page in page mode, one column otherwise.
    QSizeF documentPageSize() const;
    void updateViewportMargins();
    void updateVerticalScrollRange();
    void updateHorizontalScrollRange();
    void paintPagesView() const;

    QTextCursor m_currentImageCursor;
    QAction* m_resizeImageAction = nullptr;
    QAction* m_copyImageAction = nullptr;
    RubberBandWidget* m_rubberBand = nullptr;
    DragCorner m_dragCorner = DragNone;
    QPoint m_dragStartPos;
    QRect m_dragStartRect;
    QTextDocument* m_connectedDocument = nullptr;
    bool m_usePageMode = false;
    bool m_addSpaceToBottom = true;
    bool m_baseResizePending = true;
    double m_lineWidth = 1.0;
    ReportPrinter* m_printer = nullptr;
};
