/*
 * Turns setter calls, mouse events and paint requests into calls on a private object that holds
 * the data sets and does the drawing. Display settings and the selection drop that object's cached
 * background, while the colour, width or visibility of an outline needs just a repaint. Sessions
 * are loaded one at a time; prepareAll belongs after the last load, because it drops the cached
 * background and fills the legend from the loaded sets. With a linked legend, a row change there
 * comes back through setSelectedDiagram.
 */
#include "views/diagramwidget.h"

#include "app/filewrite.h"
#include "app/thememanager.h"
#include "app/utilsgui.h"
#include "views/diagramwidget_p.h"
#include "views/viewlayout.h"
#include "views/viewpictures.h"
#include "widgets/legendwidget.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolTip>

DiagramWidget::DiagramWidget(bool energyMode, QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<DiagramWidgetPrivate>())
{
    setAutoFillBackground(false);
    // Without tracking, move events arrive only while a button is held, and the hover highlight
    // would not follow the pointer.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_showLabelsAction = new QAction(tr("Show labels"), this);
    m_showLabelsAction->setCheckable(true);
    m_showLabelsAction->setChecked(true);
    // Connected after the initial state is set, so the setChecked call above does not reach the
    // slot.
    connect(m_showLabelsAction, &QAction::toggled, this, &DiagramWidget::setShowLabels);
    addAction(m_showLabelsAction);
    m_showTitleAction = new QAction(tr("Show title"), this);
    m_showTitleAction->setCheckable(true);
    m_showTitleAction->setChecked(false);
    connect(m_showTitleAction, &QAction::toggled, this, &DiagramWidget::setShowTitle);
    addAction(m_showTitleAction);
    // Unchecks the title action, so it has to run after the actions exist. Zones and value range
    // are not part of a reset; they are set up once below.
    reset();
    m_d->addTypicalZonesToDiagram(energyMode);
    if (energyMode)
        m_d->setMinMax(0, 10);
}

// Defined here, where DiagramWidgetPrivate is a complete type: the unique_ptr needs that to delete
// it.
DiagramWidget::~DiagramWidget() = default;

DiagramWidget* DiagramWidget::createDiagramWidget(
    bool energyMode, QWidget* parent, bool withLegend, int insertIndex)
{
    auto* diagram = new DiagramWidget(energyMode, parent);
    diagram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    diagram->setShowParams(!energyMode);
    if (LegendWidget* legend = ViewLayout::place(parent, diagram, withLegend, insertIndex))
        diagram->setLegendWidget(legend);
    return diagram;
}

bool DiagramWidget::load(const DataFile* file, const QString& title, bool energy, bool after)
{
    if (!m_d->load(file, title, energy, after))
        return false;
    update();
    return true;
}

void DiagramWidget::reset()
{
    m_d->reset();
    // The private setting is already false by now, so a toggled signal from here finds nothing to
    // change.
    m_showTitleAction->setChecked(false);
    if (m_legendWidget)
        m_legendWidget->clear();
    update();
}

void DiagramWidget::prepareAll()
{
    m_d->dropCache();
    if (m_legendWidget) {
        m_legendWidget->clear();
        for (const DiagramDataSet& set : qAsConst(m_d->dataSets))
            m_legendWidget->addLegendItem(set.color, set.name, set.comment);
        // Loading leaves the last set selected. If this changes the legend's row, the linked
        // signal moves the selection to set 0.
        m_legendWidget->setCurrentRow(0);
    }
    update();
}

void DiagramWidget::setLegendWidget(LegendWidget* legend)
{
    m_legendWidget = legend;
    if (m_legendWidget) {
        connect(m_legendWidget, &LegendWidget::currentRowChanged, this,
            &DiagramWidget::setSelectedDiagram);
    }
}

const QList<DiagramDataSet>& DiagramWidget::diagramData() const
{
    return m_d->dataSets;
}

int DiagramWidget::getSelectedDiagram() const
{
    return m_d->selected;
}

namespace {
// Display settings drop the cached background when they change.
bool changeSetting(DiagramWidgetPrivate& d, bool& member, bool value)
{
    if (member == value)
        return false;
    member = value;
    d.dropCache();
    return true;
}
} // namespace

void DiagramWidget::setShowLabels(bool show)
{
    if (changeSetting(*m_d, m_d->showLabels, show))
        update();
}

void DiagramWidget::setShowTitle(bool show)
{
    if (changeSetting(*m_d, m_d->showTitle, show))
        update();
}

void DiagramWidget::setShowParams(bool show)
{
    if (changeSetting(*m_d, m_d->showParams, show))
        update();
}

void DiagramWidget::setShowValues(bool show)
{
    if (changeSetting(*m_d, m_d->showValues, show))
        update();
}

// No repaint of its own: callers switch the zones while setting up several options.
void DiagramWidget::setShowZones(bool show)
{
    changeSetting(*m_d, m_d->showZones, show);
}

void DiagramWidget::setShowOptimal(bool show)
{
    if (changeSetting(*m_d, m_d->showOptimal, show))
        update();
}

void DiagramWidget::setShowSelectedSectors(bool show)
{
    if (changeSetting(*m_d, m_d->showSelectedSectors, show))
        update();
}

void DiagramWidget::setSelectedSectors(const QList<DiagramSector>& sectors, bool left)
{
    (left ? m_d->leftSelectedSectors : m_d->rightSelectedSectors) = sectors;
    // The marked sectors are painted into the cached background, so a new list would not show
    // while the old pixmap is kept.
    m_d->dropCache();
    update();
}

void DiagramWidget::setMinMax(int min, int max)
{
    m_d->setMinMax(min, max);
    update();
}

void DiagramWidget::setSelectedDiagram(int index)
{
    // An index outside the data sets, such as -1 for no row, keeps the selection as it is.
    if (index < 0 || index >= m_d->dataSets.size())
        return;
    m_d->selected = index;
    m_d->dropCache();
    update();
}

void DiagramWidget::setDiagramVisible(int index, bool visible)
{
    if (index < 0 || index >= m_d->dataSets.size())
        return;
    m_d->dataSets[index].visible = visible;
    // Outlines are painted over the cached background on each paint, so a repaint is enough and
    // the cache can stay.
    update();
}

void DiagramWidget::setDiagramColor(int index, const QColor& color)
{
    if (index < 0 || index >= m_d->dataSets.size())
        return;
    m_d->dataSets[index].color = color;
    update();
}

void DiagramWidget::setDiagramPenWidth(int index, int width)
{
    if (index < 0 || index >= m_d->dataSets.size())
        return;
    m_d->dataSets[index].penWidth = width;
    update();
}

void DiagramWidget::scaleDiagram(int index, double offset, double factor)
{
    m_d->scaleDiagram(index, offset, factor);
    update();
}

QPixmap DiagramWidget::getAsPicture(QSize size, double scale, bool withLegend, bool withComments)
{
    const QPixmap picture = m_d->getAsPicture(size, scale);
    return withLegend ? ViewPictures::withLegendAtRight(picture, m_legendWidget, withComments)
                      : picture;
}

bool DiagramWidget::saveAsPicture(const QString& path, QSize size, bool withComments)
{
    // The legend is included here in every case, and the format is PNG whatever the path's
    // extension says.
    return FileWrite::writeImage(
        getAsPicture(size, 1.0, true, withComments).toImage(), path, "PNG");
}

void DiagramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A plain QWidget subclass gets its style sheet background only when it draws this primitive
    // itself, and it must come before the diagram.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    m_d->paintTo(painter, contentsRect(), ThemeManager::instance()->dark());
}

void DiagramWidget::mouseMoveEvent(QMouseEvent* event)
{
    QString text;
    // Moves within one sector change nothing, so they cost neither a repaint nor a new tooltip.
    if (!m_d->mouseMoveEvent(event, text))
        return;
    update();
    // Sector names come from the document: shown as plain text.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(
            event->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap), this);
}

void DiagramWidget::mousePressEvent(QMouseEvent* event)
{
    DiagramValue value;
    // The finger is held as an int in the value and becomes the enum again for the signal.
    if (m_d->mousePressEvent(event, value))
        emit clickOnDiagram(value.name, value.value, FingerType::Type(value.finger), value.sector);
}

void DiagramWidget::leaveEvent(QEvent*)
{
    m_d->leaveEvent();
    QToolTip::hideText();
    update();
}
