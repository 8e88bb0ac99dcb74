/*
 * Shows the picture of one finger with its sectors, ellipse, contours and state icon, and turns
 * mouse clicks into signals that carry the finger. load() or setPicture() fills the panel's own
 * images, and load() also its sectors, ellipse and contours, so painting reads members and does
 * not go back to the document. paintEvent and renderToPixmap both draw through paintTo, which
 * keeps the screen and the exported picture alike. The geometry functions work on plain numbers
 * without a widget; computeLayout runs first, because the others take its transform, area or
 * reach. The dark version of the picture is cached and has to be dropped whenever the images are
 * replaced.
 */
#include "views/fingerpanel.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/filewrite.h"
#include "app/thememanager.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/mathhelpers.h"
#include "document/contour.h"
#include "document/fingerparam.h"
#include "document/fingersector.h"
#include "views/glowpicture.h"
#include "views/viewkeys.h"
#include "widgets/fontsandlabels.h"
#include "widgets/overlaywidget.h"
#include "widgets/svgcache.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace ProgramColors;

namespace {

QVector<FingerPanelSector> panelSectors(const QVector<FingerSector*>& list)
{
    QVector<FingerPanelSector> result;
    result.reserve(list.size());
    for (const FingerSector* sector : list) {
        // A missing entry keeps its place, so sector numbers stay those of the document.
        FingerPanelSector item;
        if (sector) {
            item.startAngle = sector->startAngle();
            item.endAngle = sector->endAngle();
            item.name = sector->name();
        }
        result.append(item);
    }
    return result;
}

// Gives whole pixels around the origin. Callers pass the long reach as radius, so the rounding
// hardly turns a line: at 600, one pixel aside is about a tenth of a degree.
QPoint polarPoint(double angle, double radius)
{
    return calcPolarPointRad(QPoint(0, 0), angle, radius);
}

} // namespace

// ---- Geometry ----------------------------------------------------------------------------

namespace FingerPanelGeometry {

// 1.4 line heights in whole pixels: a font height of 16 gives 112 / 5 = 22. The multiplication
// comes first, as 7 / 5 alone would be cut to 1.
int nameBandHeight(int fontHeight)
{
    return 7 * fontHeight / 5;
}

// Splits the target into the picture area and, below it, the name band, then fits the picture into
// the area. QRect's bottom is the last row inside, hence the + 1: a target 120 high from row 0
// with a band of 20 gives the band rows 100 .. 119 and ends the area at row 99.
FingerPanelLayout computeLayout(const QRect& target, int bandHeight, const QSize& pictureSize)
{
    FingerPanelLayout layout;
    layout.area = target;
    if (bandHeight > 0) {
        layout.band = QRect(QPoint(target.left(), target.bottom() - bandHeight + 1),
            QPoint(target.right(), target.bottom()));
        layout.area.setBottom(target.bottom() - bandHeight);
    }
    // Without a picture only the area and the band are set; pictureArea passes an empty size to
    // get just that. It also keeps the divisions below away from zero.
    if (pictureSize.isEmpty())
        return layout;
    const QRect& area = layout.area;
    const QSize scaled = pictureSize.scaled(area.size(), Qt::KeepAspectRatio);
    const int left = (area.left() + area.right()) / 2 - scaled.width() / 2;
    const int top = (area.top() + area.bottom()) / 2 - scaled.height() / 2;
    layout.picture = QRect(QPoint(left, top), scaled);
    // Each axis has its own factor because the scaled size is cut to whole pixels: 300 x 200
    // fitted into 100 x 100 becomes 100 x 66, so the factors are 0.3333 and 0.33.
    layout.toArea = QTransform(double(scaled.width()) / pictureSize.width(), 0, 0,
        double(scaled.height()) / pictureSize.height(), left, top);
    // In picture pixels. No two points of a picture are farther apart than about 1.41 times its
    // longer side, so a line of this length from a centre inside the picture always leaves it.
    layout.reach = 2.0 * qMax(pictureSize.width(), pictureSize.height());
    return layout;
}

// Maps ellipse coordinates (origin at its centre, x along its turned axis) to the area. Qt applies
// the product from left to right: turn, move to the centre, scale into the area. Moving before
// turning would swing the ellipse around the picture's corner.
QTransform ellipseTransform(const QTransform& toArea, double cx, double cy, double theta)
{
    QTransform rotation;
    rotation.rotateRadians(theta);
    return rotation * QTransform::fromTranslate(cx, cy) * toArea;
}

// The centre is cut to whole picture pixels, 120.7 to 120, just as veilPath does, so sector lines
// and the edges of the veil start from the same point.
QTransform sectorTransform(const QTransform& toArea, double cx, double cy, double theta)
{
    return ellipseTransform(toArea, int(cx), int(cy), theta);
}

// Covers the sectors that are not selected, in picture coordinates. An empty selection means no
// veil, not a veil over everything. Theta is added to the angles here, so the path must be mapped
// with toArea alone; sectorTransform would turn it a second time.
QPainterPath veilPath(const QVector<FingerPanelSector>& sectors, const QVector<int>& selected,
    double cx, double cy, double theta, double reach)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (selected.isEmpty())
        return path;
    const QPoint centre {int(cx), int(cy)};
    for (int i = 0; i < sectors.size(); ++i) {
        if (selected.contains(i))
            continue;
        const FingerPanelSector& sector = sectors.at(i);
        // A triangle stands in for the pie slice. For a sector of 90 degrees its far side still
        // passes 2 * cos(45) = 1.41 times the longer picture side from the centre, so it covers
        // the slice up to the picture's edge.
        QPoint a = calcPolarPointRad(centre, sector.startAngle + theta, reach);
        QPoint b = calcPolarPointRad(centre, sector.endAngle + theta, reach);
        // All triangles turn the same way, so the winding fill covers their union instead of
        // cancelling where two of opposite turn overlap.
        const qint64 cross = qint64(a.x() - centre.x()) * (b.y() - centre.y())
            - qint64(a.y() - centre.y()) * (b.x() - centre.x());
        if (cross < 0)
            std::swap(a, b);
        path.addPolygon(QPolygonF(QPolygon({centre, a, b, centre})));
    }
    return path;
}

// Finds where the middle line of the sector meets the area shrunk by one digit's width and one
// line's height, which leaves room for the number between the line's end and the edge.
QPoint sectorNumberPosition(const FingerPanelSector& sector, const QTransform& sectorFrame,
    const QRect& area, double reach, int fontHeight, int digitWidth, int numberWidth)
{
    // Half the angular size is added to the start. Averaging the two angles would point the wrong
    // way for a sector across zero: 350 and 10 degrees average to 180.
    const double middle
        = sector.startAngle + getAngularSize(sector.startAngle, sector.endAngle) / 2.0;
    const QPoint a = sectorFrame.map(polarPoint(middle, reach));
    const QPoint b = sectorFrame.map(QPoint(0, 0));
    const QRect inner(QPoint(area.left() + digitWidth, area.top() + fontHeight),
        QPoint(area.right() - digitWidth, area.bottom() - fontHeight));
    const QPoint p = intersectLineAndRect(a, b, inner);
    // Text is drawn from the left end of its baseline, so the point moves left by half the number
    // and down by half a line: a number 20 wide in a 16 high font shifts by 10 and 8.
    return QPoint(p.x() - numberWidth / 2, p.y() + fontHeight / 2);
}

// Both corners belong to a QRect, so this is 24 pixels wide and high: with the area's right edge
// at 99 the icon takes columns 74 .. 97 and leaves two free.
QRect stateIconRect(const QRect& area)
{
    return QRect(
        QPoint(area.right() - 25, area.bottom() - 25), QPoint(area.right() - 2, area.bottom() - 2));
}

} // namespace FingerPanelGeometry

// ---- Construction ------------------------------------------------------------------------

FingerPanel::FingerPanel(QWidget* parent)
    : QFrame(parent)
    , m_framePen(solidPen(Qt::black))
    , m_accentPen(solidPen(PRed))
    , m_ellipse(new Ellipse(this))
{
    // Qt no longer clears the widget before painting, so paintEvent has to cover every pixel
    // itself; the fills of the band and of the area in paintTo do that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::NoFrame);
    // Sets both fonts, which the size hint and the painting rely on from the start.
    setSmallFonts(false);
}

// The panel owns the button as its child. It has no position yet and, on a panel already on
// screen, stays hidden until the caller makes it visible. Its 28 pixels are also counted in
// minimumSizeHint.
QToolButton* FingerPanel::makeCornerButton(const char* icon, const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setProperty("class", QStringLiteral("btn-transparent"));
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(loadIconFromResource(QString::fromLatin1(icon)));
    button->setToolTip(tip);
    return button;
}

FingerPanel::~FingerPanel() = default;

QSize FingerPanel::minimumSizeHint() const
{
    // A corner button (28) above the state icon (24 and its 2-pixel inset), with a little air.
    const int picture = 28 + 26 + 4;
    const int band = m_showFingerName
        ? FingerPanelGeometry::nameBandHeight(QFontMetrics(m_nameFont).height())
        : 0;
    const int frame = 2 * frameWidth();
    return QSize(picture + frame, picture + band + frame);
}

// The part of the widget left for the picture, computed with the same band height rule and layout
// as the painting, so both agree on where the picture ends and the name begins.
QRect FingerPanel::pictureArea() const
{
    const int band = m_showFingerName
        ? FingerPanelGeometry::nameBandHeight(QFontMetrics(m_nameFont).height())
        : 0;
    return FingerPanelGeometry::computeLayout(contentsRect(), band, QSize()).area;
}

QPen FingerPanel::solidPen(const QColor& color)
{
    return QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The parent owns the new panel. Handlers are connected with the receiver as context, so they end
// with it; without a receiver they are ignored. The edit and remove buttons appear only when their
// handler is given, so there is no button that does nothing.
FingerPanel* FingerPanel::create(QWidget* parent, FingerType::Type finger, QObject* receiver,
    const Handler& clicked, const Handler& edit, const Handler& remove)
{
    auto* panel = new FingerPanel(parent);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel->setFinger(finger);
    panel->setWarnIcon(loadIconFromResource(QString::fromLatin1(ViewKeys::WarningIcon)));
    panel->setOkIcon(loadIconFromResource(QString::fromLatin1(ViewKeys::OkIcon)));
    panel->setNoImageFile(
        QString::fromLatin1(ViewKeys::FingerPlaceholder).arg(FingerType::shortName(finger)));
    if (receiver) {
        if (clicked)
            connect(panel, &FingerPanel::clicked, receiver, clicked);
        if (edit) {
            connect(panel, &FingerPanel::editButtonClicked, receiver, edit);
            panel->setShowEditButton(true);
        }
        if (remove) {
            connect(panel, &FingerPanel::removeButtonClicked, receiver, remove);
            panel->setShowRemoveButton(true);
        }
    }
    return panel;
}

// ---- Properties --------------------------------------------------------------------------

void FingerPanel::setFinger(FingerType::Type finger)
{
    // The pattern of the setters below: an unchanged value ends here without a signal or a
    // repaint. Otherwise the member already holds the new value when the signal goes out, so a
    // slot can read it back.
    if (!ChangeRule::assign(m_finger, finger))
        return;
    emit fingerChanged();
    update();
}

void FingerPanel::setNoImageText(const QString& text)
{
    if (!ChangeRule::assign(m_noImageText, text))
        return;
    emit noImageTextChanged();
    update();
}

void FingerPanel::setNoImageFile(const QString& path)
{
    // Whether the file exists is looked up once per new path, as painting reads just the flag. A
    // file that appears later under the same path is not noticed.
    if (!ChangeRule::assign(m_noImageFile, path))
        return;
    // A placeholder that does not exist (a finger outside 0..9) draws nothing.
    m_noImageFileExists = !path.isEmpty() && QFile::exists(path);
    emit noImageFileChanged();
    update();
}

// A null name brings back the finger's own name, see bandText.
void FingerPanel::setOverrideFingerName(const QString& name)
{
    // A set but empty name differs from none: it gives an empty band.
    if (ChangeRule::same(m_overrideFingerName, name)
        && name.isNull() == m_overrideFingerName.isNull())
        return;
    m_overrideFingerName = name;
    emit overrideFingerNameChanged();
    update();
}

void FingerPanel::setPanelState(FingerCheck::State state)
{
    if (!ChangeRule::assign(m_panelState, state))
        return;
    emit panelStateChanged();
    update();
}

void FingerPanel::setShowSectors(bool show)
{
    if (!ChangeRule::assign(m_showSectors, show))
        return;
    emit showSectorsChanged();
    update();
}

void FingerPanel::setActive(bool active)
{
    if (!ChangeRule::assign(m_active, active))
        return;
    emit activeChanged();
    update();
}

void FingerPanel::setShowContours(bool show)
{
    if (!ChangeRule::assign(m_showContours, show))
        return;
    emit showContoursChanged();
    update();
}

void FingerPanel::setShowEllipse(bool show)
{
    if (!ChangeRule::assign(m_showEllipse, show))
        return;
    emit showEllipseChanged();
    update();
}

void FingerPanel::setShowCenter(bool show)
{
    if (!ChangeRule::assign(m_showCenter, show))
        return;
    emit showCenterChanged();
    update();
}

void FingerPanel::setShowFingerName(bool show)
{
    if (!ChangeRule::assign(m_showFingerName, show))
        return;
    emit showFingerNameChanged();
    // The minimum size includes the name band, so a surrounding layout has to ask for it again.
    updateGeometry();
    update();
}

void FingerPanel::setShowImagePalette(ImagePaletteOptions option)
{
    if (!ChangeRule::assign(m_showImagePalette, option))
        return;
    emit showImagePaletteChanged();
    update();
}

void FingerPanel::setNoiseLevel(uchar level)
{
    // No painting here reads the level.
    ChangeRule::set(this, m_noiseLevel, level, &FingerPanel::noiseLevelChanged);
}

// ---- Content -----------------------------------------------------------------------------

void FingerPanel::load(const FingerParam* param)
{
    // A null parameter leaves the panel as it was; setText is the way to empty it.
    if (!param)
        return;
    setFinger(param->finger());
    m_ellipse->assign(param->ellipse());
    m_originalImage = param->picture();
    m_oldPaletteImage = param->pictureEnergy();
    m_newPaletteImage = param->pictureNewEnergy();
    // The cache is keyed by the palette alone, so a new picture under the same palette would still
    // show the old one. The null image makes darkImage build it again.
    m_darkImageCache = QImage();
    m_darkImageOption = -1;
    // Both sector lists are kept, so setUseStatSectors can switch between them without loading
    // again.
    m_organSectors = panelSectors(param->sectorList());
    m_statSectors = panelSectors(param->statSectorList());
    const Contour* contour = param->contour();
    // Without a contour both polygons become empty, which clears those of the finger shown before;
    // paintPicture then draws none.
    m_innerContour = contour ? QPolygon(contour->innerPoints()) : QPolygon();
    m_outerContour = contour ? QPolygon(contour->outerPoints()) : QPolygon();
    update();
}

// Builds the three versions from one picture: the pixels stay the same 8-bit indexes and just the
// colour table differs. Ellipse, sectors and contours are left alone. With repaint false the
// caller can make further changes first and has to cause the repaint itself.
void FingerPanel::setPicture(
    const QImage& picture, const TSpectrum& spectrum, bool striped, bool repaint)
{
    // copy() detaches the pixels from the caller's image, which may lie over a buffer that the
    // caller goes on using.
    m_originalImage = picture.format() == QImage::Format_Indexed8
        ? picture.copy()
        : picture.convertToFormat(QImage::Format_Indexed8);
    m_oldPaletteImage = m_originalImage.copy();
    m_oldPaletteImage.setColorTable(calcEnergyPalette(spectrum, striped));
    m_newPaletteImage = m_originalImage.copy();
    m_newPaletteImage.setColorTable(calcEnergyPaletteNew(spectrum, striped));
    m_darkImageCache = QImage();
    m_darkImageOption = -1;
    m_spectrum = spectrum;
    if (repaint)
        update();
}

// Dropping the images is what switches painting to the text. A placeholder file, when set, still
// takes precedence over it, see paintNoImage.
void FingerPanel::setText(const QString& text)
{
    m_originalImage = QImage();
    m_oldPaletteImage = QImage();
    m_newPaletteImage = QImage();
    m_darkImageCache = QImage();
    m_darkImageOption = -1;
    m_noImageText = text;
    update();
}

// Takes over the content and the display options without emitting change signals. The active mark,
// fonts, buttons and upload overlay stay the panel's own. Copied images share their pixels until
// one side changes them, so this is cheap.
void FingerPanel::copyFrom(const FingerPanel* other)
{
    if (!other || other == this)
        return;
    m_warnIcon = other->m_warnIcon;
    m_okIcon = other->m_okIcon;
    m_panelState = other->m_panelState;
    m_noImageText = other->m_noImageText;
    m_noImageFile = other->m_noImageFile;
    m_noImageFileExists = other->m_noImageFileExists;
    m_selectedSectors = other->m_selectedSectors;
    m_showSectors = other->m_showSectors;
    m_showContours = other->m_showContours;
    m_showEllipse = other->m_showEllipse;
    m_showCenter = other->m_showCenter;
    m_showFingerName = other->m_showFingerName;
    m_overrideFingerName = other->m_overrideFingerName;
    m_noiseLevel = other->m_noiseLevel;
    m_finger = other->m_finger;
    m_showImagePalette = other->m_showImagePalette;
    m_originalImage = other->m_originalImage;
    m_oldPaletteImage = other->m_oldPaletteImage;
    m_newPaletteImage = other->m_newPaletteImage;
    m_darkImageCache = other->m_darkImageCache;
    m_darkImageOption = other->m_darkImageOption;
    // Assigned by value, because each panel owns its own ellipse object.
    m_ellipse->assign(other->m_ellipse);
    m_useStatSectors = other->m_useStatSectors;
    m_organSectors = other->m_organSectors;
    m_statSectors = other->m_statSectors;
    m_innerContour = other->m_innerContour;
    m_outerContour = other->m_outerContour;
    update();
}

void FingerPanel::setEllipse(const Ellipse* ellipse)
{
    // Null keeps the present ellipse.
    if (ellipse)
        m_ellipse->assign(ellipse);
    update();
}

// ---- Display options ---------------------------------------------------------------------

void FingerPanel::setSelectedSectors(const QVector<int>& sectors)
{
    m_selectedSectors = sectors;
    update();
}

// Adds to the selection instead of replacing it: calls with 2 and then 5 select both, and -1
// clears all. Sectors count from 0 here, while the numbers painted start at 1.
void FingerPanel::setSelectedSector(int sector)
{
    if (sector == -1) {
        m_selectedSectors.clear();
    } else {
        if (m_selectedSectors.contains(sector))
            return;
        m_selectedSectors.append(sector);
    }
    update();
}

// Painting, veil and export all take their sectors from here, so their indexes refer to the same
// list.
QVector<FingerPanelSector> FingerPanel::getSectors() const
{
    return m_useStatSectors ? m_statSectors : m_organSectors;
}

void FingerPanel::setUseStatSectors(bool use)
{
    m_useStatSectors = use;
    // Selected indexes count in the list that was in use and would mark unrelated sectors in the
    // other one. This also repaints.
    setSelectedSector(-1);
}

// The name font decides the height of the band and with it the minimum size, hence updateGeometry
// as well as a repaint.
void FingerPanel::setSmallFonts(bool small)
{
    m_sectorFont = setupFontSize(this, small ? 6 : 10);
    m_nameFont = setupFontSize(this, small ? 8 : 12);
    updateGeometry();
    update();
}

void FingerPanel::setWarnIcon(const QIcon& icon)
{
    m_warnIcon = icon;
    update();
}

void FingerPanel::setOkIcon(const QIcon& icon)
{
    m_okIcon = icon;
    update();
}

// The button is made when first shown; hiding one that was never made creates nothing.
void FingerPanel::setShowEditButton(bool show)
{
    if (!m_editButton) {
        if (!show)
            return;
        m_editButton = makeCornerButton(ViewKeys::EditIcon, tr("Edit image"));
        connect(m_editButton, &QToolButton::clicked, this, &FingerPanel::editClicked);
    }
    m_editButton->setVisible(show);
    // Has to follow setVisible, because a hidden button is not moved.
    correctControlsPositions();
}

void FingerPanel::setShowRemoveButton(bool show)
{
    if (!m_removeButton) {
        if (!show)
            return;
        m_removeButton = makeCornerButton(ViewKeys::RemoveIcon, tr("Remove finger image"));
        connect(m_removeButton, &QToolButton::clicked, this, &FingerPanel::removeClicked);
    }
    // Needs no placing: a new child sits at the panel's top left corner, where this button stays,
    // opposite the edit button.
    m_removeButton->setVisible(show);
}

void FingerPanel::ShowUploadOverlay(bool show, bool download)
{
    if (!m_uploadOverlay) {
        if (!show)
            return;
        m_uploadOverlay = new OverlayWidget(this);
    }
    // One overlay serves both directions, so the icon is chosen at every showing; when hiding, the
    // download argument has no effect.
    if (show) {
        m_uploadOverlay->setIcon(loadIconFromResource(
            QString::fromLatin1(download ? ViewKeys::DownloadIcon : ViewKeys::UploadIcon)));
    }
    m_uploadOverlay->setVisible(show);
    correctControlsPositions();
}

void FingerPanel::correctControlsPositions()
{
    // isHidden asks about the button itself, while isVisible would also be false as long as the
    // panel is not on screen. In a panel 200 wide the button goes to x = 200 - 28 - 1 = 171.
    if (m_editButton && !m_editButton->isHidden())
        m_editButton->move(width() - m_editButton->width() - 1, 0);
}

QVector<QRgb> FingerPanel::getCurrentImagePalette() const
{
    switch (m_showImagePalette) {
    case ImagePalette::IMAGE_ORIGINAL:
        return m_originalImage.colorTable();
    case ImagePalette::IMAGE_OLD_PALETTE:
        return m_oldPaletteImage.colorTable();
    case ImagePalette::IMAGE_NEW_PALETTE:
        return m_newPaletteImage.colorTable();
    }
    return QVector<QRgb>();
}

// The angles are handed over as stored, relative to the ellipse: its turn theta is not added,
// unlike in the painting.
TSectorSet FingerPanel::getSectorSet() const
{
    TSectorSet set;
    const QVector<FingerPanelSector> sectors = getSectors();
    for (const FingerPanelSector& sector : sectors) {
        Sector record(sector.startAngle, sector.endAngle);
        // Characters that the local 8-bit encoding lacks are lost in the name.
        record.setName(sector.name.toLocal8Bit().constData());
        record.startContourIndex = -1;
        record.endContourIndex = -1;
        set.append(record);
    }
    return set;
}

// ---- Painting ----------------------------------------------------------------------------

const QImage& FingerPanel::darkImage()
{
    // pictureFor handles the original picture before it gets here, so in practice this tells the
    // two energy palettes apart.
    const int option = m_showImagePalette == ImagePalette::IMAGE_OLD_PALETTE
        ? ImagePalette::IMAGE_OLD_PALETTE
        : ImagePalette::IMAGE_NEW_PALETTE;
    // The background is cleared once per picture and palette, not at every repaint. Switching
    // palettes back and forth rebuilds the image each time, as one version is kept.
    if (m_darkImageOption != option || m_darkImageCache.isNull()) {
        const QImage& source
            = option == ImagePalette::IMAGE_OLD_PALETTE ? m_oldPaletteImage : m_newPaletteImage;
        m_darkImageCache = clearWhiteBackground(source);
        m_darkImageOption = option;
    }
    return m_darkImageCache;
}

const QImage& FingerPanel::pictureFor(bool dark)
{
    // Tested before the theme, since the original looks the same in both and darkImage knows the
    // two energy palettes alone.
    if (m_showImagePalette == ImagePalette::IMAGE_ORIGINAL)
        return m_originalImage;
    if (dark)
        return darkImage();
    return m_showImagePalette == ImagePalette::IMAGE_OLD_PALETTE ? m_oldPaletteImage
                                                                 : m_newPaletteImage;
}

QString FingerPanel::bandText() const
{
    return m_overrideFingerName.isNull() ? FingerType::name(m_finger) : m_overrideFingerName;
}

// Draws band and picture into any rectangle of any paint device; the theme is an argument so that
// an export can stay light whatever the screen shows.
void FingerPanel::paintTo(QPainter& painter, const QRect& target, bool dark)
{
    painter.save();
    int bandHeight = 0;
    if (m_showFingerName) {
        painter.setFont(m_nameFont);
        bandHeight = FingerPanelGeometry::nameBandHeight(painter.fontMetrics().height());
    }
    const FingerPanelLayout layout
        = FingerPanelGeometry::computeLayout(target, bandHeight, m_originalImage.size());
    if (m_showFingerName) {
        // Relies on the order of the FingerType values: from FINGER_1L on the band is green,
        // before it blue.
        painter.fillRect(layout.band, m_finger >= FingerType::FINGER_1L ? PLightGreen : PLightBlue);
        painter.setPen(POffWhite);
        drawFitText(painter, layout.band, Qt::AlignCenter, bandText());
    }
    if (isEmptyImage())
        paintNoImage(painter, layout.area, dark);
    else
        paintPicture(painter, layout, dark);
    // Lifts the clip that paintPicture sets to the picture area. Otherwise the outline paintEvent
    // draws next would be cut off around the name band.
    painter.restore();
}

void FingerPanel::paintNoImage(QPainter& painter, const QRect& area, bool dark)
{
    painter.fillRect(area, dark ? Qt::black : Qt::white);
    // A placeholder file that is set wins over the text even if it does not exist; then just the
    // background remains.
    if (!m_noImageFile.isEmpty()) {
        if (m_noImageFileExists) {
            SVGCache::render(
                m_noImageFile, &painter, area.adjusted(5, 5, -5, -5), Qt::KeepAspectRatio);
        }
        return;
    }
    painter.setFont(m_nameFont);
    painter.setPen(PDarkGray);
    drawFitText(painter, area.adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
        m_noImageText);
}

// Paints from the bottom up: picture, veil, ellipse, centre, contours, sectors, icon. The veil
// comes before the lines, so they keep their full colour over the sectors it dims.
void FingerPanel::paintPicture(QPainter& painter, const FingerPanelLayout& layout, bool dark)
{
    const bool original = m_showImagePalette == ImagePalette::IMAGE_ORIGINAL;
    painter.fillRect(layout.area, dark || original ? Qt::black : Qt::white);
    // Sector and axis lines run out to the reach, far past the picture, and would otherwise cross
    // the name band.
    painter.setClipRect(layout.area);
    painter.drawImage(layout.picture, pictureFor(dark));
    painter.setRenderHint(QPainter::Antialiasing, painter.device()->devicePixelRatioF() > 1.0);

    if (!m_selectedSectors.isEmpty())
        paintSectorMask(painter, layout, dark || original);

    const double axisA = m_ellipse->axisA();
    const double axisB = m_ellipse->axisB();
    // Without both axes there is no ellipse to draw and no frame for the sector lines and numbers,
    // so both are left out.
    const bool measured = axisA > 0 && axisB > 0;
    if (m_showEllipse && measured) {
        // The transform is combined with the painter's own and also scales the pen, so 0.5 is in
        // picture pixels here. It has to be undone, because the overlays below map their points
        // with toArea themselves and would be transformed twice.
        painter.save();
        painter.setTransform(FingerPanelGeometry::ellipseTransform(layout.toArea, m_ellipse->cx(),
                                 m_ellipse->cy(), m_ellipse->theta()),
            true);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(PDarkGreen, 0.5));
        painter.drawEllipse(QRect(-int(axisA), -int(axisB), int(2 * axisA), int(2 * axisB)));
        painter.setPen(QPen(PDarkBlue, 0.5));
        painter.drawLine(QPointF(0, 0), QPointF(layout.reach, 0));
        painter.restore();
    }

    if (m_showCenter) {
        const int w = m_originalImage.width();
        const int h = m_originalImage.height();
        const QTransform& t = layout.toArea;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(PDarkGreen, 0.5));
        painter.drawLine(t.map(QPointF(w / 2, 0)), t.map(QPointF(w / 2, h)));
        painter.drawLine(t.map(QPointF(0, h / 2)), t.map(QPointF(w, h / 2)));
        // The radius of 58 is in picture pixels and scaled per axis: at half size it is drawn as
        // 29.
        painter.drawEllipse(t.map(QPointF(w / 2, h / 2)), 58 * t.m11(), 58 * t.m22());
    }

    if (m_showContours && !m_innerContour.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(PDarkBlue);
        // The points are mapped instead of the painter, so the line keeps its width at every
        // scale.
        painter.drawPolygon(layout.toArea.map(QPolygonF(m_innerContour)));
        painter.drawPolygon(layout.toArea.map(QPolygonF(m_outerContour)));
    }

    if (m_showSectors && measured)
        paintSectors(painter, layout);

    // States other than warning and OK show no icon.
    const QIcon* icon = m_panelState == FingerCheck::IMG_WARNING ? &m_warnIcon
        : m_panelState == FingerCheck::IMG_OK                    ? &m_okIcon
                                                                 : nullptr;
    if (icon && !icon->isNull())
        icon->paint(&painter, FingerPanelGeometry::stateIconRect(layout.area));
}

void FingerPanel::paintSectorMask(QPainter& painter, const FingerPanelLayout& layout, bool onDark)
{
    const QPainterPath veil = FingerPanelGeometry::veilPath(getSectors(), m_selectedSectors,
        m_ellipse->cx(), m_ellipse->cy(), m_ellipse->theta(), layout.reach);
    // Nothing is selected, or no sector is left to cover.
    if (veil.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    // An opacity of 230 out of 255 lets about a tenth of the picture show through. The colour
    // follows the background chosen in paintPicture, so covered sectors fade into it.
    painter.setBrush(onDark ? QColor(0, 0, 0, 230) : QColor(255, 255, 255, 230));
    painter.drawPath(layout.toArea.map(veil));
}

void FingerPanel::paintSectors(QPainter& painter, const FingerPanelLayout& layout)
{
    const QTransform frame = FingerPanelGeometry::sectorTransform(
        layout.toArea, m_ellipse->cx(), m_ellipse->cy(), m_ellipse->theta());
    painter.setFont(m_sectorFont);
    painter.setPen(PRed);
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics = painter.fontMetrics();
    const int fontHeight = metrics.height();
    const int digitWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    const QPointF centre = frame.map(QPointF(0, 0));
    const QVector<FingerPanelSector> sectors = getSectors();
    // On a small tile narrow sectors would crowd their numbers: a number that would cover one
    // drawn before, or not lie wholly on the picture, is left out (its line stays).
    QVector<QRect> numbers;
    for (int i = 0; i < sectors.size(); ++i) {
        const FingerPanelSector& sector = sectors.at(i);
        // Each sector draws its start line alone; where sectors adjoin, the next one's start
        // closes it.
        painter.drawLine(centre, frame.map(QPointF(polarPoint(sector.startAngle, layout.reach))));
        const QString number = QString::number(i + 1);
        const int width = metrics.horizontalAdvance(number);
        const QPoint at = FingerPanelGeometry::sectorNumberPosition(
            sector, frame, layout.area, layout.reach, fontHeight, digitWidth, width);
        // The number's position is its baseline, so the top of the box lies one ascent higher:
        // baseline 50, ascent 13 and height 16 give rows 37 .. 52.
        const QRect box(at.x(), at.y() - metrics.ascent(), width, fontHeight);
        const bool crowded = std::any_of(numbers.cbegin(), numbers.cend(),
            [&box](const QRect& other) { return box.intersects(other); });
        if (crowded || !layout.area.contains(box))
            continue;
        numbers.append(box);
        painter.drawText(at, number);
    }
    // With the ellipse shown, paintPicture has already drawn this axis line.
    if (!m_showEllipse) {
        painter.setPen(PDarkBlue);
        painter.drawLine(centre, frame.map(QPointF(layout.reach, 0)));
    }
}

void FingerPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const bool dark = ThemeManager::instance()->dark();
    paintTo(painter, contentsRect(), dark);
    painter.setBrush(Qt::NoBrush);
    // The half pixel puts the middle of a one pixel wide line on the middle of a pixel row; on
    // whole coordinates it would straddle two. In a panel 100 wide the outline runs from 0.5 to
    // 99.5.
    const QRectF outline(0.5, 0.5, width() - 1, height() - 1);
    // Two nested outlines make a border of two pixels. It is the accent colour on the black
    // background and black on the white one, so it stands out on both.
    if (m_active) {
        painter.setPen(
            dark || m_showImagePalette == ImagePalette::IMAGE_ORIGINAL ? m_accentPen : m_framePen);
        painter.drawRect(outline);
        painter.drawRect(outline.adjusted(1, 1, -1, -1));
    } else {
        painter.setPen(QPen(dark ? PDarkGray : PLightGray, 1));
        painter.drawRect(outline);
    }
}

// ---- Export ------------------------------------------------------------------------------

QPixmap FingerPanel::renderToPixmap(bool withSectorList)
{
    if (isEmptyImage())
        return QPixmap();
    // The list is written for the organ sectors alone, even if asked for with the others in use.
    const bool list = withSectorList && !m_useStatSectors;
    const int lineHeight = QFontMetrics(m_nameFont).height();
    const int band = m_showFingerName ? FingerPanelGeometry::nameBandHeight(lineHeight) : 0;
    const int width = m_originalImage.width();
    const int pictureHeight = m_originalImage.height() + band;
    const QVector<FingerPanelSector> sectors = getSectors();
    const int listHeight = list ? lineHeight * sectors.size() : 0;
    QPixmap pixmap(width, pictureHeight + listHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(0, 0, width, pictureHeight), false);
    if (list) {
        painter.setFont(m_nameFont);
        painter.setPen(PDarkGray);
        const QFontMetrics metrics = painter.fontMetrics();
        for (int i = 0; i < sectors.size(); ++i) {
            const QString text = QStringLiteral("%1. %2").arg(i + 1).arg(sectors.at(i).name);
            painter.drawText(QRect(0, pictureHeight + i * lineHeight, width, lineHeight),
                Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, width));
        }
    }
    return pixmap;
}

bool FingerPanel::saveAsPicture(const QString& path, bool withSectorList)
{
    // Without a picture there is nothing to write.
    if (isEmptyImage())
        return true;
    // The format is given as PNG whatever extension the path has.
    return FileWrite::writeImage(renderToPixmap(withSectorList).toImage(), path, "PNG");
}

// ---- Settings ----------------------------------------------------------------------------

void FingerPanel::saveToConfig(const QString& group) const
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QLatin1String(ViewKeys::ShowSectors), m_showSectors);
    config->setValue(QLatin1String(ViewKeys::ShowContours), m_showContours);
    config->setValue(QLatin1String(ViewKeys::ShowEllipse), m_showEllipse);
    config->setValue(QLatin1String(ViewKeys::ShowImagePalette), int(m_showImagePalette));
    config->endGroup();
}

void FingerPanel::loadFromConfig(const QString& group)
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group);
    m_showSectors = config->boolValue(QLatin1String(ViewKeys::ShowSectors), true);
    m_showContours = config->boolValue(QLatin1String(ViewKeys::ShowContours), false);
    m_showEllipse = config->boolValue(QLatin1String(ViewKeys::ShowEllipse), false);
    const ImagePaletteOptions option
        = ImagePalette::fromNumber(config->intValue(QLatin1String(ViewKeys::ShowImagePalette), 1),
            ImagePalette::IMAGE_OLD_PALETTE);
    // Closed before the setter below emits its signal, so a slot that uses the config does not
    // work inside this group.
    config->endGroup();
    setShowImagePalette(option);
}

// ---- Events ------------------------------------------------------------------------------

void FingerPanel::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, so the event counts as handled and the click does not go on to
    // the parent widget.
    if (event->button() == Qt::LeftButton)
        emit clicked(m_finger);
    else if (event->button() == Qt::RightButton)
        emit rightClicked(m_finger);
}

void FingerPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends the double click in place of the second press, so receivers get clicked twice, once
    // from mousePressEvent and once here, before the edit signal.
    emit clicked(m_finger);
    editClicked();
}

void FingerPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The edit button hangs on the right edge and has to follow every change of width.
    correctControlsPositions();
}

void FingerPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    correctControlsPositions();
}

void FingerPanel::editClicked()
{
    // A double click comes here as well as the button, so the test keeps it from starting an edit
    // on a panel that does not offer one.
    if (m_editButton && !m_editButton->isHidden())
        emit editButtonClicked(m_finger);
}

void FingerPanel::removeClicked()
{
    emit removeButtonClicked(m_finger);
}
