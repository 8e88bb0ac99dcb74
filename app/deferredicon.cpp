/*
 * Provides an icon engine that knows just a path until something needs the picture. Most calls go
 * through engine(), which builds the real QIcon on first use and returns that icon's own engine to
 * do the work. The two questions Qt asks early, whether the icon is null and what its name is, are
 * answered without that step.
 */
#include "app/deferredicon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QtGui/private/qicon_p.h>

namespace {

// Hands every call to the engine that QIcon(path) makes, made on the first call that needs it,
// so that the icon draws, measures and scales exactly as that icon would.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(const QString& path)
        : m_path(path)
    {
    }

    // The copy takes the path, the icon and the read flag along: a copy of an unread engine reads
    // the file itself when needed, while a copy of a read one starts with the icon already made.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (QIconEngine* read = engine())
            read->paint(painter, rect, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QIconEngine* read = engine();
        return read ? read->pixmap(size, mode, state) : QPixmap();
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QIconEngine* read = engine();
        return read ? read->actualSize(size, mode, state) : QSize();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        // Reading changes just the cached icon and its flag, so the const methods cast their
        // constness away to reach engine().
        QIconEngine* read = const_cast<DeferredIconEngine*>(this)->engine();
        return read ? read->availableSizes(mode, state) : QList<QSize>();
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        // Read first: a later first read would replace m_icon and lose the added picture. Adding
        // goes through QIcon, which detaches from copies that share its data and makes an engine
        // if it has none.
        engine();
        m_icon.addPixmap(pixmap, mode, state);
    }

    void addFile(
        const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        engine();
        m_icon.addFile(fileName, size, mode, state);
    }

    QString key() const override
    {
        QIconEngine* read = const_cast<DeferredIconEngine*>(this)->engine();
        return read ? read->key() : QIconEngine::key();
    }

    bool write(QDataStream& out) const override
    {
        QIconEngine* read = const_cast<DeferredIconEngine*>(this)->engine();
        return read && read->write(out);
    }

    void virtual_hook(int id, void* data) override
    {
        // Asked of every icon as it is set or listed: answered without reading the file.
        if (!m_read && id == QIconEngine::IsNullHook) {
            *static_cast<bool*>(data) = !QFileInfo::exists(m_path);
            return;
        }
        if (!m_read && id == QIconEngine::IconNameHook) {
            *static_cast<QString*>(data) = QString();
            return;
        }
        if (QIconEngine* read = engine())
            read->virtual_hook(id, data);
        else
            QIconEngine::virtual_hook(id, data);
    }

private:
    QIconEngine* engine()
    {
        if (!m_read) {
            m_icon = QIcon(m_path);
            m_read = true;
        }
        // The engine belongs to m_icon and may be replaced when the icon detaches, so the pointer
        // is fetched on each call and not kept. It is null when the icon has no data, as with an
        // empty path.
        QIconPrivate* icon = m_icon.data_ptr();
        return icon ? icon->engine : nullptr;
    }

    QString m_path;
    QIcon m_icon;
    bool m_read = false;
};

} // namespace

QIcon deferredIcon(const QString& path)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DeferredIconEngine(path));
}
