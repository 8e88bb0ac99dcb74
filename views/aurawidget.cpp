/*
 * The widget side of the energy field view: it turns mouse and paint events into calls on
 * AuraWidgetPrivate, which holds the data sets, the hit-tests and the drawing, and turns their
 * results into repaints and signals. After reset() and one load() per session, prepareAll() fills
 * the legend and repaints. The palette kept in m_d decides the background, the caption colour and
 * the pictures alike, on screen and in the lens. The lens and hovering exclude each other: while
 * it is shown, mouse moves only shift the magnified point.
 */
#include "views/aurawidget.h"

#include "app/filewrite.h"
#include "app/thememanager.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget_p.h"
#include "views/viewlayout.h"
#include "views/viewpictures.h"
#include "widgets/legendwidget.h"
#include "widgets/lenswidget.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

AuraWidget::AuraWidget(QWidget* parent)
    : QWidget(parent)
    , m_lens(new LensWidget())
    , m_d(std::make_unique<AuraWidgetPrivate>())
{
    // Without tracking, Qt sends moves only while a button is held, and hovering would report
    // nothing.
    setMouseTracking(true);
    m_lens->setZoomFactor(m_zoomFactor);
    m_lens->setZoomWidget(this);
    reset();
}

AuraWidget::~AuraWidget()
{
    // The lens is created without a parent, so no parent deletes it.
    delete m_lens;
}

AuraWidget* AuraWidget::createAuraWidget(
    QWidget* parent, bool withLegend, bool withDetails, AuraDetailsWidget** details)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* view = new AuraWidget();
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (LegendWidget* legend = ViewLayout::place(box, view, withLegend))
        view->setLegendWidget(legend);
    AuraDetailsWidget* panel = nullptr;
    if (withDetails) {
        panel = new AuraDetailsWidget(box);
        layout->addWidget(panel);
    }
    // Written also when no panel was made, so that the caller reads null and not an old pointer.
    if (details)
        *details = panel;
    // Without a parent that has a layout, placing the box is left to the caller.
    if (parent && parent->layout())
        parent->layout()->addWidget(box);
    return view;
}

// Asks for no repaint itself; prepareAll() does that once the new data sets are loaded.
void AuraWidget::reset()
{
    m_d->reset();
    if (m_legendWidget)
        m_legendWidget->clear();
}

bool AuraWidget::load(const DataFile* file, const QString& title, bool after)
{
    return m_d->load(file, title, after);
}

void AuraWidget::correctLastAuraData(const FingerParams* fingers, double value)
{
    m_d->correctLastAuraData(fingers, value);
}

void AuraWidget::prepareAll()
{
    // Rows are added in the order of the data sets, so a row number is also a data set index.
    // load() leaves the last set current, and without a legend it stays so; here row 0 is chosen,
    // and the legend's row signal passes that on to currentLegendRowChanged().
    if (m_legendWidget) {
        m_legendWidget->clear();
        for (const AuraInfo& info : qAsConst(m_d->auraData))
            m_legendWidget->addLegendItem(info.color, info.name, info.comment);
        m_legendWidget->setCurrentRow(0);
    }
    update();
}

void AuraWidget::setLegendWidget(LegendWidget* legend)
{
    // A replaced legend must no longer change the selection of this view.
    if (m_legendWidget)
        disconnect(m_legendWidget, nullptr, this, nullptr);
    m_legendWidget = legend;
    if (m_legendWidget) {
        connect(m_legendWidget, &LegendWidget::currentRowChanged, this,
            &AuraWidget::currentLegendRowChanged);
    }
}

LegendWidget* AuraWidget::getLegendWidget() const
{
    return m_legendWidget;
}

void AuraWidget::currentLegendRowChanged(int currentrow)
{
    // Stored unchecked: an index outside the data sets, such as -1 for no row, makes
    // currentIndex() fall back to the first set.
    m_d->selectedAuraData = currentrow;
    update();
}

int AuraWidget::count() const
{
    return m_d->auraData.size();
}

int AuraWidget::getSelectedAuraData() const
{
    return m_d->selectedAuraData;
}

const AuraImageInfo* AuraWidget::imageInfo(int set, int projection) const
{
    // Points into the list of data sets, so don't keep it across a load() or reset().
    return &m_d->auraData.at(set).images.at(std::size_t(projection));
}

ImagePaletteOptions AuraWidget::imagePalette() const
{
    return m_d->imagePalette;
}

void AuraWidget::setImagePalette(ImagePaletteOptions palette)
{
    // A later load() of a result without palette support sets this back to IMAGE_OLD_PALETTE.
    m_d->imagePalette = palette;
    update();
}

bool AuraWidget::paletteSupported() const
{
    return m_d->paletteSupported;
}

void AuraWidget::setDrawAura(bool draw)
{
    m_d->drawAura = draw;
    update();
}

void AuraWidget::setShowTitle(bool show)
{
    m_d->showTitle = show;
    update();
}

void AuraWidget::unselectSectors()
{
    if (m_d->unselectSectors())
        update();
    // Sent even if nothing was hovered. Only the -1 marks the empty hover, as FINGER_1R is a real
    // finger too.
    emit currentSelectionChanged(FingerType::FINGER_1R, -1);
}

QPixmap AuraWidget::getAuraImage(int set, int projection, bool selected, bool drawAura,
    bool withContour, double scale, ImagePaletteOptions palette)
{
    return m_d->getAuraImage(set, projection, selected, drawAura, withContour, scale, palette);
}

QPixmap AuraWidget::getAsPicture(QSize size, bool labels, double scale, bool withLegend,
    bool legendComments, ImagePaletteOptions palette)
{
    const QPixmap picture = m_d->getAsPicture(size, labels, scale, palette);
    return withLegend ? ViewPictures::withLegendAtRight(picture, m_legendWidget, legendComments)
                      : picture;
}

bool AuraWidget::saveAsPicture(
    const QString& path, QSize size, bool labels, bool legendComments, ImagePaletteOptions palette)
{
    return FileWrite::writeImage(
        getAsPicture(size, labels, 1.0, true, legendComments, palette).toImage(), path, "PNG");
}

bool AuraWidget::captionsWhite() const
{
    // The grey pictures are shown on black.
    return ThemeManager::instance()->dark() || m_d->imagePalette == ImagePalette::IMAGE_ORIGINAL;
}

void AuraWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass that paints itself gets its style sheet background only by drawing
    // PE_Widget.
    if (m_d->imagePalette == ImagePalette::IMAGE_ORIGINAL)
        painter.fillRect(contentsRect(), Qt::black);
    else
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    m_d->paintTo(painter, contentsRect(), captionsWhite(), true, m_d->imagePalette);
}

void AuraWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->localPos().toPoint();
    if (m_lensShown) {
        m_lens->setZoomPoint(position);
        event->accept();
        return;
    }
    if (!m_canSelect) {
        event->ignore();
        return;
    }
    FingerType::Type finger = FingerType::FINGER_1R;
    int sector = -1;
    if (m_d->processMoveOver(position, finger, sector)) {
        update();
        emit currentSelectionChanged(finger, sector);
    }
    event->accept();
}

void AuraWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        FingerType::Type finger = FingerType::FINGER_1R;
        int sector = -1;
        // The click's own position isn't used: it reports the sector that the last mouse move
        // highlighted.
        if (m_d->processClick(finger, sector))
            emit clickedOnSector(finger, sector);
    }
    if (event->button() == Qt::RightButton) {
        if (m_canZoom) {
            openLens(event->localPos().toPoint());
        } else if (m_d->auraData.size() > 1) {
            // Offered only with several sets, because outlines are drawn only then; a single set
            // without its glow would show just the silhouette.
            m_d->drawAura = !m_d->drawAura;
            update();
        }
    }
}

void AuraWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_lensShown) {
        m_lensShown = false;
        m_lens->hide();
        // Releases the magnified picture, which at zoom 3 has nine times the pixels of the view.
        m_lens->setPixmap(QPixmap());
    }
    event->accept();
}

void AuraWidget::leaveEvent(QEvent* event)
{
    unselectSectors();
    update();
    event->accept();
}

void AuraWidget::openLens(const QPoint& position)
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = contentsRect().size();
    const int zoom = m_zoomFactor;
    QPixmap pixmap(qRound(qRound(size.width() * double(zoom)) * ratio),
        qRound(qRound(size.height() * double(zoom)) * ratio));
    // The view is painted in its usual coordinates but with more pixels. For 600 x 300 at ratio 2
    // and zoom 3 the pixmap has 3600 x 1800 pixels; a ratio of 6 makes it count as 600 x 300 while
    // painting, and the ratio of 2 set afterwards makes it 1800 x 900 for the lens.
    pixmap.setDevicePixelRatio(zoom * ratio);
    // The magnified view shows the same background as the screen.
    pixmap.fill(m_d->imagePalette == ImagePalette::IMAGE_ORIGINAL
            ? QColor(Qt::black)
            : palette().color(QPalette::Window));
    // Done before painting, so that the hover wedge doesn't get into the magnified picture.
    unselectSectors();
    {
        // The block ends the painter before the pixmap is changed and handed to the lens.
        QPainter painter(&pixmap);
        m_d->paintTo(painter, QRect(QPoint(0, 0), size), captionsWhite(), true, m_d->imagePalette);
    }
    pixmap.setDevicePixelRatio(ratio);
    m_lens->resize(199, 199);
    m_lens->setPixmap(pixmap);
    m_lens->show();
    m_lens->setZoomPoint(position);
    m_lensShown = true;
}
