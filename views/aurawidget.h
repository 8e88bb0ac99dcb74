#pragma once

#include "app/fingertype.h"
#include "app/imagepaletteoptions.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class AuraDetailsWidget;
class AuraImageInfo;
class AuraWidgetPrivate;
class DataFile;
class FingerParams;
class LegendWidget;
class LensWidget;

// The energy field of one or more sessions: per data set the left, front and right
// projections with their glow pictures around a body silhouette, outlines for comparisons and
// the energy captions. Hovering the glow band of the current data set reports the finger
// sector that forms that part of the field; the right button opens a magnifier, or without it
// switches the glow pictures off and on. Load with reset, load (per session) and prepareAll.
class AuraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuraWidget(QWidget* parent = nullptr);
    ~AuraWidget() override;

    // A box in the parent's layout holding the view, with a legend beside it in a splitter
    // and the details panel below when asked; details receives that panel or null.
    static AuraWidget* createAuraWidget(
        QWidget* parent, bool withLegend, bool withDetails, AuraDetailsWidget** details);

    void reset();
    // Appends a data set from the session's energy field (the second copy of a before/after
    // session when after is set); false, adding nothing, when the session has none.
    bool load(const DataFile* file, const QString& title, bool after = false);
    // Recomputes the last data set's values from the finger results' sectors; a value of 0 or
    // more becomes the front projection's energy and hides the side captions.
    void correctLastAuraData(const FingerParams* fingers, double value);
    void prepareAll();

    void setLegendWidget(LegendWidget* legend);
    LegendWidget* getLegendWidget() const;
    int count() const;
    int getSelectedAuraData() const;
    // Both indexes must be valid.
    const AuraImageInfo* imageInfo(int set, int projection) const;

    ImagePaletteOptions imagePalette() const;
    void setImagePalette(ImagePaletteOptions palette);
    bool paletteSupported() const;
    void setDrawAura(bool draw);
    void setShowTitle(bool show);
    void setCanZoom(bool can) { m_canZoom = can; }
    void setCanSelect(bool can) { m_canSelect = can; }
    // Clears the hover (repainting when there was one) and reports that nothing is hovered.
    void unselectSectors();

    QPixmap getAuraImage(int set, int projection, bool selected, bool drawAura, bool withContour,
        double scale, ImagePaletteOptions palette);
    // The view on white (1800 x 900 for an invalid size) times the scale; the legend's
    // picture joined at the right when linked and asked for.
    QPixmap getAsPicture(QSize size, bool labels, double scale, bool withLegend,
        bool legendComments, ImagePaletteOptions palette);
    bool saveAsPicture(const QString& path, QSize size, bool labels, bool legendComments,
        ImagePaletteOptions palette);

    AuraWidgetPrivate* d() const { return m_d.get(); }

signals:
    // The hovered sector of the current data set; (0, -1) when the hover was cleared.
    void currentSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnSector(FingerType::Type finger, int sector);

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void openLens(const QPoint& position);
    bool captionsWhite() const;

    QPointer<LegendWidget> m_legendWidget;
    bool m_canZoom = false;
    bool m_lensShown = false;
    bool m_canSelect = true;
    int m_zoomFactor = 3;
    LensWidget* m_lens;
    std::unique_ptr<AuraWidgetPrivate> m_d;
};
