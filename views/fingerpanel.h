#pragma once

#include "app/fingercheckstate.h"
#include "app/fingertype.h"
#include "app/imagepaletteoptions.h"
#include "capture/statistics.h"

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <QVector>

#include <functional>

class Ellipse;
class FingerParam;
class OverlayWidget;
class QToolButton;

// One sector drawn on a finger picture. Angles are radians in the ellipse's frame (0 along
// its rotated x axis, growing clockwise on screen); a sector runs forward from start to end.
struct FingerPanelSector
{
    double startAngle = 0;
    double endAngle = 0;
    QString name;
};

// Where one paint of a finger panel puts things: worked out before anything is drawn.
struct FingerPanelLayout
{
    QRect band; // the name band at the bottom; null when the name is hidden
    QRect area; // the rectangle above the band
    QRect picture; // the picture scaled into the area keeping its aspect ratio, centred
    QTransform toArea; // picture pixels to painter coordinates (T)
    double reach = 0; // length of the sector rays in picture pixels (R)
};

// The geometry of a finger panel's overlays as pure functions, so that paint code only draws.
namespace FingerPanelGeometry {

// The height of the name band for a font of that line height: 7/5 of it.
int nameBandHeight(int fontHeight);
// The layout of a target rectangle: a band of bandHeight rows (0 for none) at the bottom and
// the picture of that size in the rest.
FingerPanelLayout computeLayout(const QRect& target, int bandHeight, const QSize& pictureSize);
// The ellipse frame: rotated by theta, moved to the centre, then mapped by T. The sector
// overlays move to the whole-pixel centre (truncated).
QTransform ellipseTransform(const QTransform& toArea, double cx, double cy, double theta);
QTransform sectorTransform(const QTransform& toArea, double cx, double cy, double theta);
// The union of the triangles of the sectors that are not selected, in picture pixels. Empty
// when nothing is selected.
QPainterPath veilPath(const QVector<FingerPanelSector>& sectors, const QVector<int>& selected,
    double cx, double cy, double theta, double reach);
// The point where a sector's number of that width is drawn (the start of its baseline): centred
// on where the line from the sector's middle ray end to the centre enters the area shrunk by one
// digit width and one line, so that numbers of two digits stay whole at the edges; (0, 0) minus
// half the number and plus half a line when it never does.
QPoint sectorNumberPosition(const FingerPanelSector& sector, const QTransform& sectorFrame,
    const QRect& area, double reach, int fontHeight, int digitWidth, int numberWidth);
// The 24 x 24 square of the state icon, 2 pixels inside the area's bottom-right corner.
QRect stateIconRect(const QRect& area);

} // namespace FingerPanelGeometry

// One fingertip glow picture with its analysis overlays: name band, veil over the sectors
// not selected, ellipse, centre marks, contours, sector lines and numbers and the placement
// state. It paints the same way on screen and into export pictures. Two tool buttons (edit,
// remove) and an upload overlay sit on it.
class FingerPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(FingerType::Type finger READ finger WRITE setFinger NOTIFY fingerChanged)
    Q_PROPERTY(QString noImageText READ noImageText WRITE setNoImageText NOTIFY noImageTextChanged)
    Q_PROPERTY(QString noImageFile READ noImageFile WRITE setNoImageFile NOTIFY noImageFileChanged)
    Q_PROPERTY(QString overrideFingerName READ overrideFingerName WRITE setOverrideFingerName NOTIFY
            overrideFingerNameChanged)
    Q_PROPERTY(
        FingerCheck::State panelState READ panelState WRITE setPanelState NOTIFY panelStateChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool showContours READ showContours WRITE setShowContours NOTIFY showContoursChanged)
    Q_PROPERTY(bool showEllipse READ showEllipse WRITE setShowEllipse NOTIFY showEllipseChanged)
    Q_PROPERTY(bool showCenter READ showCenter WRITE setShowCenter NOTIFY showCenterChanged)
    Q_PROPERTY(bool showFingerName READ showFingerName WRITE setShowFingerName NOTIFY
            showFingerNameChanged)
    Q_PROPERTY(ImagePalette::ImagePaletteOptions showImagePalette READ showImagePalette WRITE
            setShowImagePalette NOTIFY showImagePaletteChanged)
    Q_PROPERTY(uchar noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged)

public:
    explicit FingerPanel(QWidget* parent = nullptr);
    ~FingerPanel() override;

    // What a panel's click or button calls, with the panel's finger.
    using Handler = std::function<void(FingerType::Type)>;

    // A panel for the finger with its placeholder picture and state icons. Each handler given
    // (null to skip) is connected, in the receiver's context: the click handler to clicked, the
    // edit handler to editButtonClicked (which shows the edit button), the remove handler to
    // removeButtonClicked (which shows the remove button). The panel is not shown.
    static FingerPanel* create(QWidget* parent, FingerType::Type finger, QObject* receiver,
        const Handler& clicked, const Handler& edit, const Handler& remove);

    FingerType::Type finger() const { return m_finger; }
    void setFinger(FingerType::Type finger);
    QString noImageText() const { return m_noImageText; }
    void setNoImageText(const QString& text);
    QString noImageFile() const { return m_noImageFile; }
    void setNoImageFile(const QString& path);
    // A null text shows the finger's name; a set but empty one an empty band.
    QString overrideFingerName() const { return m_overrideFingerName; }
    void setOverrideFingerName(const QString& name);
    FingerCheck::State panelState() const { return m_panelState; }
    void setPanelState(FingerCheck::State state);
    bool showSectors() const { return m_showSectors; }
    void setShowSectors(bool show);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool showContours() const { return m_showContours; }
    void setShowContours(bool show);
    bool showEllipse() const { return m_showEllipse; }
    void setShowEllipse(bool show);
    bool showCenter() const { return m_showCenter; }
    void setShowCenter(bool show);
    bool showFingerName() const { return m_showFingerName; }
    void setShowFingerName(bool show);
    ImagePaletteOptions showImagePalette() const { return m_showImagePalette; }
    void setShowImagePalette(ImagePaletteOptions option);
    // Kept and copied only; the drawing does not use it.
    uchar noiseLevel() const { return m_noiseLevel; }
    void setNoiseLevel(uchar level);

    // Content.
    void load(const FingerParam* param);
    // The picture (made 8-bit indexed) with palette pictures derived from the spectrum.
    void setPicture(const QImage& picture, const TSpectrum& spectrum, bool striped, bool repaint);
    // Drops the pictures and shows the text (unless a placeholder picture is set).
    void setText(const QString& text);
    void copyFrom(const FingerPanel* other);
    void setEllipse(const Ellipse* ellipse);

    // Display options.
    void setSelectedSectors(const QVector<int>& sectors);
    // -1 empties the selection; an index already selected changes nothing.
    void setSelectedSector(int sector);
    QVector<int> getSelectedSectors() const { return m_selectedSectors; }
    QVector<FingerPanelSector> getSectors() const;
    bool getUseStatSectors() const { return m_useStatSectors; }
    void setUseStatSectors(bool use);
    void setSmallFonts(bool small);
    void setWarnIcon(const QIcon& icon);
    void setOkIcon(const QIcon& icon);
    void setShowEditButton(bool show);
    void setShowRemoveButton(bool show);
    void ShowUploadOverlay(bool show, bool download);
    void correctControlsPositions();

    // Queries.
    bool isEmptyImage() const { return m_originalImage.isNull(); }
    QImage getOriginalImage() const { return m_originalImage; }
    // The colour table of the current option's picture; empty for an unknown option.
    QVector<QRgb> getCurrentImagePalette() const;
    TSpectrum spectrum() const { return m_spectrum; }
    Ellipse* ellipse() const { return m_ellipse; }
    // The sectors in use as analysis records (angles and name, the rest zero).
    TSectorSet getSectorSet() const;

    // Paints everything but the border; dark asks for a black background.
    void paintTo(QPainter& painter, const QRect& target, bool dark);
    // The picture at its own pixel size with the name band and, when asked and the organ
    // sectors are in use, the numbered sector list under it; null without a picture.
    QPixmap renderToPixmap(bool withSectorList);
    // False when the picture could not be written.
    bool saveAsPicture(const QString& path, bool withSectorList);

    void saveToConfig(const QString& group) const;
    void loadFromConfig(const QString& group);

signals:
    void clicked(FingerType::Type finger);
    void rightClicked(FingerType::Type finger);
    void editButtonClicked(FingerType::Type finger);
    void removeButtonClicked(FingerType::Type finger);
    void fingerChanged();
    void noImageTextChanged();
    void noImageFileChanged();
    void overrideFingerNameChanged();
    void panelStateChanged();
    void showSectorsChanged();
    void activeChanged();
    void showContoursChanged();
    void showEllipseChanged();
    void showCenterChanged();
    void showFingerNameChanged();
    void showImagePaletteChanged();
    void noiseLevelChanged();

public:
    // Room for the picture with the state icon clear of the corner buttons, and the name band.
    QSize minimumSizeHint() const override;
    // Where the picture goes on screen: the panel's contents above the name band.
    QRect pictureArea() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void editClicked();
    void removeClicked();

private:
    // The palette picture drawn on a dark background: pure white made transparent. Built when
    // first needed after a change of picture or option.
    const QImage& darkImage();
    const QImage& pictureFor(bool dark);
    void paintPicture(QPainter& painter, const FingerPanelLayout& layout, bool dark);
    void paintSectorMask(QPainter& painter, const FingerPanelLayout& layout, bool onDark);
    void paintSectors(QPainter& painter, const FingerPanelLayout& layout);
    void paintNoImage(QPainter& painter, const QRect& area, bool dark);
    QString bandText() const;
    static QPen solidPen(const QColor& color);
    QToolButton* makeCornerButton(const char* icon, const QString& tip);

    FingerType::Type m_finger = FingerType::FINGER_1R;
    QString m_noImageText;
    QString m_noImageFile;
    bool m_noImageFileExists = false;
    QString m_overrideFingerName;
    FingerCheck::State m_panelState = FingerCheck::NO_STATE;
    bool m_showSectors = true;
    bool m_active = false;
    bool m_showContours = false;
    bool m_showEllipse = false;
    bool m_showCenter = false;
    bool m_showFingerName = true;
    ImagePaletteOptions m_showImagePalette = ImagePalette::IMAGE_NEW_PALETTE;
    uchar m_noiseLevel = 255;

    QFont m_sectorFont;
    QFont m_nameFont;
    QSize m_stateIconSize {24, 24};
    QIcon m_warnIcon;
    QIcon m_okIcon;
    QVector<int> m_selectedSectors;
    QPen m_framePen;
    QPen m_accentPen;
    // The corner buttons and the upload layer are made when first shown: the panels of the
    // result windows never show them.
    QToolButton* m_editButton = nullptr;
    QToolButton* m_removeButton = nullptr;
    OverlayWidget* m_uploadOverlay = nullptr;
    QImage m_originalImage;
    QImage m_oldPaletteImage;
    QImage m_newPaletteImage;
    QImage m_darkImageCache;
    // The option the dark picture was built for; -1 when it must be built again.
    int m_darkImageOption = -1;
    TSpectrum m_spectrum = {};
    Ellipse* m_ellipse;
    bool m_useStatSectors = false;
    QVector<FingerPanelSector> m_organSectors;
    QVector<FingerPanelSector> m_statSectors;
    QPolygon m_innerContour;
    QPolygon m_outerContour;
};
