/*
 * Puts the chakra view on screen and ties it to its legend, the mouse, the settings and picture
 * export, while data, geometry and drawing sit in the private object. Sessions are added one by
 * one with load, and prepareAll then fills the legend from them; the legend's row number is the
 * index of the data set drawn in full. Mouse events ask the private object which disc lies under
 * the pointer, and the answer goes out as a signal. Setters that change the body picture drop its
 * cached copy before asking for a repaint.
 */
#include "views/chakrawidget.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/filewrite.h"
#include "app/thememanager.h"
#include "app/utilsgui.h"
#include "document/chakrainfo.h"
#include "document/chakrainformation.h"
#include "views/chakrawidget_p.h"
#include "views/viewkeys.h"
#include "views/viewlayout.h"
#include "views/viewpictures.h"
#include "widgets/legendwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

ChakraWidget::ChakraWidget(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<ChakraWidgetPrivate>())
{
    setMouseTracking(true);
}

// Defaulted here and not in the header, since unique_ptr can delete ChakraWidgetPrivate only where
// its definition is known.
ChakraWidget::~ChakraWidget() = default;

ChakraWidget* ChakraWidget::createChakraWidget(
    QWidget* parent, bool withLegend, bool withInfoOnClick)
{
    auto* view = new ChakraWidget(parent);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A click then runs from mousePressEvent through showChakraInfo to infoRequested.
    if (withInfoOnClick)
        connect(view, &ChakraWidget::clickOnChakra, view, &ChakraWidget::showChakraInfo);
    if (LegendWidget* legend = ViewLayout::place(parent, view, withLegend))
        view->setLegendWidget(legend);
    return view;
}

void ChakraWidget::reset()
{
    m_d->reset();
    if (m_legendWidget)
        m_legendWidget->clear();
    update();
}

bool ChakraWidget::load(const DataFile* file, const QString& title, bool after)
{
    if (!m_d->load(file, title, after))
        return false;
    update();
    return true;
}

void ChakraWidget::prepareAll()
{
    if (!m_legendWidget)
        return;
    // Cleared first so that a second call does not double the rows. They follow the order of
    // chakraData, which lets a row number serve as index there.
    m_legendWidget->clear();
    for (const ChakraDataSet& set : qAsConst(m_d->chakraData))
        m_legendWidget->addLegendItem(set.color, set.name, set.comment);
    // The legend starts at the first session, whereas load leaves the newest one current.
    m_legendWidget->setCurrentRow(0);
}

void ChakraWidget::setLegendWidget(LegendWidget* legend)
{
    m_legendWidget = legend;
    if (m_legendWidget) {
        connect(m_legendWidget, &LegendWidget::currentRowChanged, this,
            &ChakraWidget::currentLegendRowChanged);
    }
}

int ChakraWidget::selectedChakraData() const
{
    return m_d->selectedChakraData;
}

// The row is stored unchecked: with -1 or a row past the end hasCurrent is false and the data sets
// are all drawn as outlines. The body picture goes because the chosen session may be of the other
// sex.
void ChakraWidget::currentLegendRowChanged(int currentrow)
{
    m_d->selectedChakraData = currentrow;
    m_d->dropBodyPixmap();
    update();
}

void ChakraWidget::setTitleText(const QString& text)
{
    if (m_d->titleText == text)
        return;
    m_d->titleText = text;
    update();
}

void ChakraWidget::setShowTitle(bool show)
{
    m_d->showTitle = show;
    update();
}

void ChakraWidget::setShowBalance(bool show)
{
    m_d->showBalance = show;
    update();
}

void ChakraWidget::setShowInfo(bool show)
{
    m_d->showInfo = show;
    update();
}

void ChakraWidget::setOnlyCenters(bool on)
{
    if (m_d->onlyCenters != on) {
        m_d->onlyCenters = on;
        // The key of the body picture holds only its size, so a change of mode has to drop it or
        // the old figure would stay.
        m_d->dropBodyPixmap();
    }
    update();
}

void ChakraWidget::setSimpleView(bool on)
{
    if (m_d->simpleView != on) {
        m_d->simpleView = on;
        m_d->dropBodyPixmap();
    }
    update();
}

bool ChakraWidget::onlyCenters() const
{
    return m_d->onlyCenters;
}

bool ChakraWidget::simpleView() const
{
    return m_d->simpleView;
}

void ChakraWidget::saveToConfig(const QString& group) const
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QLatin1String(ViewKeys::SimpleView), m_d->simpleView);
    config->setValue(QLatin1String(ViewKeys::OnlyCenters), m_d->onlyCenters);
    config->endGroup();
}

void ChakraWidget::loadFromConfig(const QString& group)
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group);
    // Absent keys count as true, unlike a bare view, where onlyCenters starts false.
    const bool simple = config->boolValue(QLatin1String(ViewKeys::SimpleView), true);
    const bool centers = config->boolValue(QLatin1String(ViewKeys::OnlyCenters), true);
    config->endGroup();
    setSimpleView(simple);
    setOnlyCenters(centers);
    update();
}

void ChakraWidget::paintTo(QPainter& painter, const QRect& rect)
{
    m_d->paintTo(painter, rect, false);
}

QPixmap ChakraWidget::getAsPicture(QSize size, double scale, bool legendComments)
{
    return ViewPictures::withLegendAtRight(
        m_d->getAsPicture(size, scale), m_legendWidget, legendComments);
}

bool ChakraWidget::saveAsPicture(const QString& path, QSize size, bool legendComments)
{
    return FileWrite::writeImage(getAsPicture(size, 1.0, legendComments).toImage(), path, "PNG");
}

void ChakraWidget::showChakraInfo(int index)
{
    const ChakraDataSet* current = m_d->current();
    // The arrays have seven entries and their [] checks nothing, so the index is tested before it
    // is used.
    if (index < 0 || index > 6 || !current)
        return;
    const ChakraDataSet set = *current;
    const bool centers = m_d->onlyCenters;
    const QString title = centers ? tr("Nervous center info") : tr("Chakra info");
    const QString text = ChakraInformation::instance()->getChakraDescriptionStr(
        index, set.value[size_t(index)], set.align[size_t(index)], centers);
    QPixmap icon;
    if (centers) {
        const ChakraInfo* info = ChakraInformation::instance()->chakra(index);
        icon = pixmapFromColor(info ? info->color() : QColor(Qt::gray), 64, true);
    } else {
        icon = loadPixmapFromResource(
            QString::fromLatin1(ViewKeys::ChakraIconPattern).arg(index + 1));
    }
    icon.setDevicePixelRatio(devicePixelRatioF());
    emit infoRequested(title, text, icon);
}

void ChakraWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->localPos().toPoint();
    const int k = m_d->findChakraByXY(pos.x(), pos.y());
    if (k != -1)
        emit clickOnChakra(k);
}

void ChakraWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->localPos().toPoint();
    const int k = m_d->findChakraByXY(pos.x(), pos.y());
    // Off the discs k is -1, and that change is announced too, so a listener hears when the
    // pointer leaves a chakra. A false result ends the event with neither repaint nor signal.
    if (!ChangeRule::assign(m_d->selectedChakra, k))
        return;
    update();
    emit mouseOverChakra(this, k);
}

void ChakraWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass with its own paintEvent shows a style sheet background only if it draws
    // PE_Widget itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    m_d->paintTo(painter, contentsRect(), ThemeManager::instance()->dark());
}
