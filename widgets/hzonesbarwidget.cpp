/*
 * Passes data, settings and events on to HZonesBarWidgetPrivate, which keeps the rows and zones
 * and does the layout and painting. Zones come before values, because the colour of a value may be
 * taken from its zone as it is added; calcAll then turns numbers into positions, and prepareAll
 * copies the rows to the legend. Painting stores each drawn bar's rectangle, and the mouse
 * handlers look rows up in those.
 */
#include "widgets/hzonesbarwidget.h"

#include "app/htmlsafety.h"
#include "app/thememanager.h"
#include "widgets/hzonesbarwidget_p.h"
#include "widgets/legendwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

HZonesBarWidget::HZonesBarWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<HZonesBarWidgetPrivate>())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without tracking, move events arrive only while a button is held, and the tooltips would not
    // follow the pointer.
    setMouseTracking(true);
    reset();
}

HZonesBarWidget::~HZonesBarWidget() = default;

void HZonesBarWidget::changed()
{
    // The height hint depends on the number of rows, so the parent layout has to ask again.
    updateGeometry();
    update();
}

void HZonesBarWidget::addZone(const AnalysisZone* zone, double step)
{
    d->addZone(zone, step, this);
}

void HZonesBarWidget::addValue(
    const QString& name, double value, const QString& description, const QColor& color)
{
    d->addValue(name, value, description, color);
    changed();
}

void HZonesBarWidget::addDoubleValue(const QString& name, double value, double value2,
    const QString& description, const QColor& color, const QColor& color2)
{
    d->addDoubleValue(name, value, value2, description, color, color2);
    changed();
}

void HZonesBarWidget::setLastValueSuffix(const QString& suffix, const QString& suffix2)
{
    d->setLastValueSuffix(suffix, suffix2);
    changed();
}

void HZonesBarWidget::calcAll()
{
    // Fills the positions and scale marks that painting reads, so it has to follow the last zone
    // and value. It asks for no repaint itself.
    d->calcAll();
}

void HZonesBarWidget::reset()
{
    // Clears the rows and the selection but keeps the zones, so new values can be added to the
    // same scale; calcAll is needed again for their positions.
    d->reset();
    if (m_legendWidget)
        m_legendWidget->clear();
    changed();
}

void HZonesBarWidget::setLegendWidget(LegendWidget* legend)
{
    m_legendWidget = legend;
    if (m_legendWidget) {
        connect(m_legendWidget, &LegendWidget::currentRowChanged, this,
            &HZonesBarWidget::currentLegendRowChanged);
    }
}

void HZonesBarWidget::prepareAll()
{
    if (!m_legendWidget)
        return;
    m_legendWidget->clear();
    // The legend gets the rows in their own order, so its row number serves directly as
    // selectedIndex. Fill it after the last value: adding a second one recolours the first.
    for (const HZonesBarValue& row : qAsConst(d->barValues))
        m_legendWidget->addLegendItem(row.color, row.name, row.description);
    m_legendWidget->setCurrentRow(0);
}

void HZonesBarWidget::currentLegendRowChanged(int currentRow)
{
    d->selectedIndex = currentRow;
    update();
}

int HZonesBarWidget::getSelectedIndex() const
{
    return d->selectedIndex;
}

QStringList HZonesBarWidget::valueTexts() const
{
    QStringList texts;
    for (const HZonesBarValue& row : qAsConst(d->barValues)) {
        texts << d->valueLabel(row.value, row.suffix);
        if (row.isDouble)
            texts << d->valueLabel(row.value2, row.suffix2);
    }
    return texts;
}

QString HZonesBarWidget::title() const
{
    return d->title;
}

void HZonesBarWidget::setTitle(const QString& title)
{
    d->title = title;
    update();
}

void HZonesBarWidget::setAbsValues(bool on)
{
    // Changes the label only: -5 reads as 5, while its bar still runs to the position of -5.
    d->absValues = on;
}

void HZonesBarWidget::setAbsPosZoneValues(bool on)
{
    // Drops the minus sign from negative scale marks. Their texts are made in calcAll, so set this
    // before calling it.
    d->absPosZoneValues = on;
}

void HZonesBarWidget::setPrecission(int precission)
{
    d->precission = precission;
}

void HZonesBarWidget::setShowZoneInTitle(bool on)
{
    // Takes effect only while there is exactly one row.
    d->showZoneInTitle = on;
}

void HZonesBarWidget::setDrawZoneBars(bool on)
{
    d->drawZoneBars = on;
}

void HZonesBarWidget::setDrawZeroLine(bool on)
{
    d->drawZeroLine = on;
}

void HZonesBarWidget::setCenterTitle(bool on)
{
    d->centerTitle = on;
}

void HZonesBarWidget::setKeepSides(bool on)
{
    d->keepSides = on;
}

bool HZonesBarWidget::allInMin() const
{
    // With zones but no rows this is true. A double row counts when its first value is at the
    // scale's minimum and its second at the maximum.
    return d->allInMin();
}

QSize HZonesBarWidget::sizeHint() const
{
    // A width of -1 states no preference; only the height is asked for.
    return QSize(-1, d->sizeHintHeight());
}

QSize HZonesBarWidget::minimumSizeHint() const
{
    return sizeHint();
}

QPixmap HZonesBarWidget::getAsPicture(const QSize& size, double ratio)
{
    const int width = size.isValid() ? size.width() : 700;
    const int height = d->sizeHintHeight();
    QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(ratio);
    const int selected = d->selectedIndex;
    // paintTo reads the selection from the shared state, so it is set to none for the picture and
    // put back afterwards.
    d->selectedIndex = -1;
    {
        QPainter painter(&pixmap);
        d->paintTo(painter, QRect(0, 0, width, height), false);
    }
    d->selectedIndex = selected;
    return pixmap;
}

void HZonesBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A plain QWidget subclass has to draw this primitive itself for a style sheet's background
    // and border to show.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    d->paintTo(painter, contentsRect(), ThemeManager::instance()->dark());
}

void HZonesBarWidget::mouseMoveEvent(QMouseEvent* event)
{
    const int row = d->rowAt(event->localPos().toPoint());
    // A value's name holds the person's name: shown as text.
    setToolTip(row >= 0 ? HtmlSafety::plainToHtml(d->barValues.at(row).name) : QString());
}

void HZonesBarWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Only the height counts, so a click beside a bar still selects its row; -1 is sent when no
    // bar lies at that height.
    emit clicked(d->rowAtY(qRound(event->localPos().y())));
}
