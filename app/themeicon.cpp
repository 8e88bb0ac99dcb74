/*
 * Wraps an icon in an engine that takes its normal picture and has the application's style make
 * the look for the requested mode. paint() scales the request to the device and draws what
 * pixmap() returns; pixmap() keeps finished pictures in QPixmapCache. The engine gives EngineKey
 * as its icon name, by which themeIcon() recognises an icon already wrapped, so themeIcons() can
 * run again over the same objects without stacking engines.
 */
#include "app/themeicon.h"

#include "app/deferredicon.h"
#include "app/thememanager.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace {

const char* const EngineKey = "glimoratheme";

class ThemeIconEngine : public QIconEngine
{
public:
    explicit ThemeIconEngine(const QIcon& icon)
        : m_icon(icon)
    {
    }

    QIconEngine* clone() const override { return new ThemeIconEngine(m_icon); }
    QString key() const override { return QLatin1String(EngineKey); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return m_icon.availableSizes(mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A 16 by 16 rectangle at ratio 2 asks for 32 by 32 device pixels; shown is then 16 by 16
        // again. A smaller picture is centred, not stretched.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        if (picture.isNull())
            return;
        picture.setDevicePixelRatio(ratio);
        // Centred in the rectangle at its own size, as Qt's engines draw.
        const QSize shown = picture.size() / ratio;
        painter->drawPixmap(
            QRect(rect.x() + (rect.width() - shown.width()) / 2,
                rect.y() + (rect.height() - shown.height()) / 2, shown.width(), shown.height()),
            picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The cache is emptied when the theme changes; the theme is part of the key all the same.
        const QString cacheKey = QStringLiteral("glimora_icon_%1_%2x%3_%4%5%6")
                                     .arg(m_icon.cacheKey())
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(int(mode))
                                     .arg(int(state))
                                     .arg(ThemeManager::instance()->dark() ? 1 : 0);
        QPixmap picture;
        if (QPixmapCache::find(cacheKey, &picture))
            return picture;
        // The normal picture is taken whatever the mode, since the style derives the mode's look
        // from it below; asking for the disabled one could have it altered twice.
        picture = m_icon.pixmap(size, QIcon::Normal, state);
        if (picture.isNull())
            return picture;
        // The style and this palette belong to QApplication; under a plain QGuiApplication the
        // picture stays as the icon gave it.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated
                = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull())
                picture = generated;
        }
        QPixmapCache::insert(cacheKey, picture);
        return picture;
    }

    void virtual_hook(int id, void* data) override
    {
        // QIcon::name() ends up here, which is how themeIcon() finds EngineKey.
        if (id == QIconEngine::IconNameHook) {
            *static_cast<QString*>(data) = QLatin1String(EngineKey);
            return;
        }
        // Lets QIcon::isNull() report on the wrapped icon rather than on the mere presence of an
        // engine.
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool*>(data) = m_icon.isNull();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    QIcon m_icon;
};

} // namespace

QIcon themeIcon(const QString& path)
{
    return themeIcon(deferredIcon(path));
}

QIcon themeIcon(const QIcon& icon)
{
    if (icon.isNull() || icon.name() == QLatin1String(EngineKey))
        return icon;
    // The QIcon takes ownership of the engine.
    return QIcon(new ThemeIconEngine(icon));
}

void themeIcons(QObject* root)
{
    // findChildren() searches all levels below root but leaves out root itself, so root is added
    // by hand.
    QList<QAction*> actions = root->findChildren<QAction*>();
    QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    if (auto* action = qobject_cast<QAction*>(root))
        actions.append(action);
    if (auto* button = qobject_cast<QAbstractButton*>(root))
        buttons.append(button);
    for (QAction* action : qAsConst(actions)) {
        if (!action->icon().isNull())
            action->setIcon(themeIcon(action->icon()));
    }
    // Buttons come after the actions: a tool button with a default action has by now taken that
    // action's wrapped icon, which themeIcon() returns as it is.
    for (QAbstractButton* button : qAsConst(buttons)) {
        if (!button->icon().isNull())
            button->setIcon(themeIcon(button->icon()));
    }
}
