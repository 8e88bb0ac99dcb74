// The pictures of the report editor: insert, paste and drop, the resize frame and its
// handles, the size dialog, copy and the picture context menu.

#include "reports/exttextedit.h"

#include "app/utils.h"
#include "app/utilsgui.h"
#include "reports/resizeimagedialog.h"
#include "reports/rubberbandwidget.h"
#include "widgets/filedialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <utility>

namespace {

// Pasted pictures of every editor of this run are numbered by one counter, so two never share
// a resource name.
int pasteCounter = 1;

// An image resource may sit in the document as an image, a pixmap or encoded file bytes. Any other
// type, or bytes that don't decode, gives a null image, which getFragmentImageSize and
// copyImageToClipboard test for.
QImage imageFromResource(const QVariant& resource)
{
    switch (resource.userType()) {
    case QMetaType::QImage:
        return resource.value<QImage>();
    case QMetaType::QPixmap:
        return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray:
        return QImage::fromData(resource.toByteArray());
    default:
        return QImage();
    }
}

// The handle areas of a frame, in the order they are tested: corners before edges.
const ExtTextEdit::DragCorner HandleOrder[] = {ExtTextEdit::DragTopLeft, ExtTextEdit::DragTopRight,
    ExtTextEdit::DragBottomLeft, ExtTextEdit::DragBottomRight, ExtTextEdit::DragTop,
    ExtTextEdit::DragBottom, ExtTextEdit::DragLeft, ExtTextEdit::DragRight};

// Both corner points belong to a QRect, so l to l + 6 is a strip 7 pixels wide. The edge areas run
// along the full side and overlap the corner areas, which is why getDragCorner depends on
// HandleOrder.
QRect handleArea(const QRect& r, ExtTextEdit::DragCorner corner)
{
    const int l = r.left();
    const int t = r.top();
    const int rt = r.right();
    const int b = r.bottom();
    switch (corner) {
    case ExtTextEdit::DragLeft:
        return QRect(QPoint(l, t), QPoint(l + 6, b));
    case ExtTextEdit::DragTopLeft:
        return QRect(QPoint(l, t), QPoint(l + 6, t + 6));
    case ExtTextEdit::DragTop:
        return QRect(QPoint(l, t), QPoint(rt, t + 6));
    case ExtTextEdit::DragTopRight:
        return QRect(QPoint(rt - 6, t), QPoint(rt, t + 6));
    case ExtTextEdit::DragRight:
        return QRect(QPoint(rt - 6, t), QPoint(rt, b));
    case ExtTextEdit::DragBottomRight:
        return QRect(QPoint(rt - 6, b - 6), QPoint(rt, b));
    case ExtTextEdit::DragBottom:
        return QRect(QPoint(l, b - 6), QPoint(rt, b));
    case ExtTextEdit::DragBottomLeft:
        return QRect(QPoint(l, b - 6), QPoint(l + 6, b));
    case ExtTextEdit::DragNone:
        break;
    }
    return QRect();
}

} // namespace

void ExtTextEdit::insertImage()
{
    const QString path = getOpenFileName(
        this, tr("Select an image"), QStringLiteral("."), tr("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    if (path.isEmpty())
        return;
    dropPictureFile(QUrl::fromLocalFile(path));
}

// The resource must be stored under the URL that the format names, because getFragmentImage finds
// the pixels again by that name. Writing width and height into the format lets
// getFragmentImageSize answer without loading the picture. A null image inserts nothing.
void ExtTextEdit::dropImage(const QUrl& url, const QImage& image) const
{
    if (image.isNull())
        return;
    document()->addResource(QTextDocument::ImageResource, url, image);
    QTextImageFormat format;
    format.setWidth(image.width());
    format.setHeight(image.height());
    format.setName(url.toString());
    textCursor().insertImage(format);
}

bool ExtTextEdit::dropPictureFile(const QUrl& url)
{
    QString why;
    const QImage image = loadPictureFile(url.toLocalFile(), &why);
    if (image.isNull()) {
        emit insertRefused(why);
        return false;
    }
    dropImage(url, image);
    return true;
}

// Returns false only for a file refused by size, after insertRefused. An empty path or a file that
// can't be opened returns true with nothing inserted and no signal.
bool ExtTextEdit::dropTextFile(const QUrl& url)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    // Tested before readAll, so an oversized file isn't read into memory.
    if (file.size() > MaxTextFileBytes) {
        emit insertRefused(tr("Can't insert %1: it is no picture, and larger than %2 as text.")
                               .arg(shownPath(path), getFileSizeString(MaxTextFileBytes)));
        return false;
    }
    QByteArray bytes = file.readAll();
    // The text ends at the first zero byte: "ab", a zero and "cd" inserts "ab".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    textCursor().insertText(QString::fromUtf8(bytes));
    return true;
}

void ExtTextEdit::addImageResources(const QMap<QUrl, QVariant>& resources) const
{
    for (auto it = resources.constBegin(); it != resources.constEnd(); ++it)
        document()->addResource(QTextDocument::ImageResource, it.key(), it.value());
}

bool ExtTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    if (source->hasImage() || source->hasUrls())
        return true;
    return QTextEdit::canInsertFromMimeData(source);
}

void ExtTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Image data comes first, so a source that carries both an image and URLs is inserted once, as
    // the image.
    if (source->hasImage()) {
        const QUrl url(QStringLiteral("dropped_image_%1").arg(pasteCounter++));
        dropImage(url, qvariant_cast<QImage>(source->imageData()));
        return;
    }
    if (source->hasUrls()) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        const QList<QUrl> urls = source->urls();
        for (const QUrl& url : urls) {
            const QString path = url.toLocalFile();
            // Qt lists its formats in lower case, so "Photo.JPG" must become "jpg" to match. The
            // suffix alone decides: a picture file with an unlisted suffix is taken as text.
            if (formats.contains(QFileInfo(path).suffix().toLower().toLatin1()))
                dropPictureFile(url);
            else
                dropTextFile(url);
        }
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

// Finds the picture under a viewport position and leaves m_currentImageCursor directly in front of
// it, where getCurrentImageFragment, imageRect and setCurrentImageSize expect it. On false the
// cursor keeps its earlier value, so rely on it only after a true result.
bool ExtTextEdit::imageForPosition(QPoint pos)
{
    // hitTest works in document coordinates, so the scroll offsets are added; cursorRect below
    // answers in viewport coordinates and is compared with pos itself.
    const QPointF point
        = pos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(point, Qt::ExactHit);
    if (hit < 0)
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(hit);

    bool found = false;
    // charFormat normally describes the character before the cursor, so the picture spans x - w to
    // x: with x = 300 and w = 100 the position must lie between 200 and 300. At the document's
    // start nothing comes before, and the picture lies to the right.
    const QTextCharFormat format = cursor.charFormat();
    if (format.isImageFormat()) {
        // A picture without its own width is as wide as its pixels.
        const int w = getFragmentImageSize(format.toImageFormat()).width();
        const int x = cursorRect(cursor).left();
        int lo = cursor.atStart() ? x : x - w;
        int hi = cursor.atStart() ? x + w : x;
        if (lo > hi)
            std::swap(lo, hi);
        found = lo < pos.x() && pos.x() < hi;
    }
    if (!found) {
        // The hit may also stand in front of the picture; after one step charFormat describes the
        // character stepped over.
        found = cursor.movePosition(QTextCursor::NextCharacter)
            && cursor.charFormat().isImageFormat();
        if (!found)
            return false;
    }
    // The cursor now stands behind the picture, except at the document's start, where it is
    // already in front.
    if (cursor.position() > 0)
        cursor.movePosition(QTextCursor::PreviousCharacter);
    m_currentImageCursor = cursor;
    return true;
}

// Searches the cursor's block for the picture fragment that holds its position. Without a cursor
// or a match the fragment is invalid, so callers check isValid() before they use it.
QTextFragment ExtTextEdit::getCurrentImageFragment() const
{
    if (m_currentImageCursor.isNull())
        return QTextFragment();
    const int position = m_currentImageCursor.position();
    const QTextBlock block = m_currentImageCursor.block();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid() && fragment.contains(position)
            && fragment.charFormat().isImageFormat())
            return fragment;
    }
    return QTextFragment();
}

QTextImageFormat ExtTextEdit::getFragmentImageFormat(const QTextFragment& fragment) const
{
    if (fragment.isValid() && fragment.charFormat().isImageFormat())
        return fragment.charFormat().toImageFormat();
    return QTextImageFormat();
}

// The format's size counts only if both sides are positive. A format of 200x0 on a 640x480 picture
// gives 640x480; if the pixels can't be found either, the incomplete size comes back.
QSize ExtTextEdit::getFragmentImageSize(const QTextImageFormat& format) const
{
    QSize size(int(format.width()), int(format.height()));
    if (size.width() > 0 && size.height() > 0)
        return size;
    const QImage image = getFragmentImage(format);
    return image.isNull() ? size : image.size();
}

QImage ExtTextEdit::getFragmentImage(const QTextImageFormat& format) const
{
    return imageFromResource(
        document()->resource(QTextDocument::ImageResource, QUrl(format.name())));
}

// Gives the viewport rectangle of the picture right behind the cursor. A picture stands on the
// baseline, so its top is the line's top plus ascent and leading, less its height: 100 + 80 + 0 -
// 60 = 120.
QRect ExtTextEdit::imageRect(const QTextCursor& cursor, const QTextImageFormat& format) const
{
    const QTextLayout* layout = cursor.block().layout();
    if (!format.isImageFormat() || !layout)
        return QRect();
    const QSize size = getFragmentImageSize(format);
    const QRect r = cursorRect(cursor);
    const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
    double lead = 0;
    if (line.isValid() && line.leadingIncluded() && line.leading() > 0)
        lead = line.leading();
    const double ascent = line.isValid() ? line.ascent() : 0;
    const int top = int(r.top() + ascent + lead - size.height());
    return QRect(QPoint(r.left(), top), size);
}

// A negative side means "ask": the size dialog opens with the present size, and an invalid answer
// leaves the picture as it is.
void ExtTextEdit::setCurrentImageSize(QSize size)
{
    const QTextFragment fragment = getCurrentImageFragment();
    if (!fragment.isValid())
        return;
    QTextImageFormat format = getFragmentImageFormat(fragment);
    if (size.width() < 0 || size.height() < 0) {
        size = ResizeImageDialog::getNewSize(this, getFragmentImageSize(format));
        if (!size.isValid())
            return;
    }
    format.setWidth(size.width());
    format.setHeight(size.height());
    if (!format.isImageFormat())
        return;
    // Only the picture at the cursor: equal pictures side by side share one fragment.
    QTextCursor cursor = m_currentImageCursor;
    // A copy is moved, so m_currentImageCursor stays in front of the picture. A picture is one
    // character of the text, so selecting one is enough.
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

void ExtTextEdit::resizeImage()
{
    setCurrentImageSize(QSize(-1, -1));
}

// Copies the stored pixels, whatever size the picture is shown at in the text.
void ExtTextEdit::copyImageToClipboard() const
{
    const QTextFragment fragment = getCurrentImageFragment();
    if (!fragment.isValid())
        return;
    const QImage image = getFragmentImage(getFragmentImageFormat(fragment));
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}

ExtTextEdit::DragCorner ExtTextEdit::getDragCorner(QPoint pos, QRect rect) const
{
    // The first match wins. In a frame that starts at 0,0 the point 3,3 lies in the top-left, top
    // and left areas, and the order makes it the corner.
    for (DragCorner corner : HandleOrder) {
        if (handleArea(rect, corner).contains(pos))
            return corner;
    }
    return DragNone;
}

QCursor ExtTextEdit::getDragCursor(DragCorner corner) const
{
    switch (corner) {
    case DragLeft:
    case DragRight:
        return QCursor(Qt::SizeHorCursor);
    case DragTopLeft:
    case DragBottomRight:
        return QCursor(Qt::SizeFDiagCursor);
    case DragTop:
    case DragBottom:
        return QCursor(Qt::SizeVerCursor);
    case DragTopRight:
    case DragBottomLeft:
        return QCursor(Qt::SizeBDiagCursor);
    case DragNone:
        break;
    }
    return QCursor(Qt::IBeamCursor);
}

// Corners keep the proportions and follow the horizontal movement only; edges move one side. A
// 200x100 frame at 0,0 dragged by 50 at the bottom right gets right = 199 + 50 = 249 and bottom =
// 99 + 100 * 50 / 200 = 124, so 250x125. An empty start comes back unchanged, which also keeps w0
// from being a zero divisor.
QRect ExtTextEdit::draggedRect(const QRect& start, DragCorner corner, const QPoint& offset)
{
    const int w0 = start.width();
    const int h0 = start.height();
    if (w0 < 1 || h0 < 1)
        return start;
    const int dx = offset.x();
    const int dy = offset.y();
    int l = start.left();
    int t = start.top();
    int r = start.right();
    int b = start.bottom();
    switch (corner) {
    case DragLeft:
        l += dx;
        break;
    case DragTopLeft:
        l += dx;
        t += (h0 * dx) / w0;
        break;
    case DragTop:
        t += dy;
        break;
    case DragTopRight:
        r += dx;
        t += (h0 * -dx) / w0;
        break;
    case DragRight:
        r += dx;
        break;
    case DragBottomRight:
        r += dx;
        b += (h0 * dx) / w0;
        break;
    case DragBottom:
        b += dy;
        break;
    case DragBottomLeft:
        l += dx;
        b += (h0 * -dx) / w0;
        break;
    case DragNone:
        break;
    }
    return QRect(QPoint(l, t), QPoint(r, b)).normalized();
}

void ExtTextEdit::resizeRubberBand(QPoint pos)
{
    if (m_dragStartRect.width() < 1 || m_dragStartRect.height() < 1)
        return;
    // Computed from the rectangle at the press and the whole offset since then, so rounding
    // doesn't add up over many moves.
    const QRect rect = draggedRect(m_dragStartRect, m_dragCorner, pos - m_dragStartPos);
    m_rubberBand->setGeometry(rect);
    m_rubberBand->setWindowTitle(QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height()));
    m_rubberBand->update();
}

void ExtTextEdit::disableRubber()
{
    m_dragCorner = DragNone;
    m_rubberBand->hide();
    viewport()->setCursor(Qt::IBeamCursor);
}

void ExtTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    // A running drag skips the picture search, so m_currentImageCursor stays on the picture being
    // resized even when the mouse leaves it.
    if (m_dragCorner != DragNone && m_rubberBand->isVisible()) {
        resizeRubberBand(pos);
        return;
    }
    if (imageForPosition(pos)) {
        const QTextFragment fragment = getCurrentImageFragment();
        const QTextCharFormat format = fragment.charFormat();
        // Pictures inside links are underlined; they keep the link's behaviour.
        if (fragment.isValid() && format.isImageFormat() && !format.fontUnderline()) {
            m_rubberBand->setGeometry(imageRect(m_currentImageCursor, format.toImageFormat()));
            m_rubberBand->setWindowTitle(QString());
            m_rubberBand->show();
            viewport()->setCursor(getDragCursor(getDragCorner(pos, m_rubberBand->geometry())));
            return;
        }
    }
    disableRubber();
    QTextEdit::mouseMoveEvent(event);
}

// A left press on a handle starts the drag by saving the position, handle and frame that
// resizeRubberBand measures from. Such a press doesn't reach QTextEdit, so it starts no text
// selection.
void ExtTextEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_rubberBand->isVisible()
        && m_dragCorner == DragNone) {
        const DragCorner corner = getDragCorner(event->pos(), m_rubberBand->geometry());
        if (corner != DragNone) {
            m_dragStartPos = event->pos();
            m_dragCorner = corner;
            m_dragStartRect = m_rubberBand->geometry();
            viewport()->setCursor(getDragCursor(corner));
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void ExtTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_rubberBand->isVisible()
        && m_dragCorner != DragNone) {
        // During the drag only the frame changes; the document gets the new size here, once.
        setCurrentImageSize(m_rubberBand->size());
        disableRubber();
    }
    QTextEdit::mouseReleaseEvent(event);
}

void ExtTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (imageForPosition(event->pos())) {
        resizeImage();
        return;
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

// The caller owns the menu. addAction doesn't take over the two picture actions, so deleting the
// menu leaves them alive for the next one.
QMenu* ExtTextEdit::createContextMenu(QPoint pos)
{
    const QPoint documentPos
        = pos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QMenu* menu = createStandardContextMenu(documentPos);
    if (imageForPosition(pos)) {
        menu->addSeparator();
        menu->addAction(m_copyImageAction);
        menu->addAction(m_resizeImageAction);
    }
    return menu;
}

void ExtTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (!imageForPosition(event->pos())) {
        QTextEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createContextMenu(event->pos());
    menu->exec(event->globalPos());
    delete menu;
}
