/*
 * Connects a form's labels and buttons to a finger panel and a histogram and fills them with the
 * values of a frame. Child widgets are found by object name at the time of use, so one view serves
 * forms with different sets of labels. The panel holds the current palette: a palette change goes
 * to it first, and the histogram then takes its colours from there. Filling a group of labels ends
 * with widening the column around them.
 */
#include "capture/framereadoutview.h"

#include "device/devicecontroller.h"
#include "results/resultwindowhelpers.h"
#include "views/fingerpanel.h"
#include "widgets/filedialogs.h"
#include "widgets/imagehistogramwidget.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QToolButton>

namespace {
template<typename T>
T* part(const QWidget* form, const char* name)
{
    // The search goes through all levels of children and gives null when no child has both this
    // name and this type, so callers test the result.
    return form->findChild<T*>(QLatin1String(name));
}

// A column as wide as its contents and the room of the digits.
void fitColumn(const QWidget* form, const char* column, const char* contents, const QString& room)
{
    // The width is fixed anew from the current contents at each call, so the column can shrink as
    // well as grow. Contents 120 wide and digits 21 wide give 141.
    auto* container = part<QWidget>(form, column);
    const auto* inside = part<QWidget>(form, contents);
    if (container && inside)
        container->setFixedWidth(
            inside->sizeHint().width() + form->fontMetrics().horizontalAdvance(room));
}
} // namespace

// The form's children must exist under their final object names before this runs: the buttons are
// looked up once, here, and one added later stays unconnected. The panel and the histogram must be
// real objects.
FrameReadoutView::FrameReadoutView(
    QWidget* form, FingerPanel* panel, ImageHistogramWidget* histogram)
    : QObject(form)
    , m_form(form)
    , m_panel(panel)
    , m_histogram(histogram)
{
    struct PaletteChoice
    {
        const char* action;
        const char* button;
        ImagePaletteOptions palette;
    };
    const PaletteChoice palettes[] = {
        {"actionShowOriginalImage", "ShowOriginalImageButton", ImagePalette::IMAGE_ORIGINAL},
        {"actionShowOldPalette", "ShowOldPaletteButton", ImagePalette::IMAGE_OLD_PALETTE},
        {"actionShowNewPalette", "ShowNewPaletteButton", ImagePalette::IMAGE_NEW_PALETTE},
    };
    auto* group = new QActionGroup(form);
    // Among checkable actions, choosing one palette unchecks the others.
    group->setExclusive(true);
    for (const PaletteChoice& choice : palettes) {
        QAction* action = part<QAction>(form, choice.action);
        // Without its action a palette is left out altogether, its button included.
        if (!action)
            continue;
        group->addAction(action);
        if (auto* button = part<QToolButton>(form, choice.button))
            button->setDefaultAction(action);
        // The lambda runs long after the constructor's local table is gone, so it holds its own
        // copy of the palette instead of a reference to the entry.
        const ImagePaletteOptions palette = choice.palette;
        connect(action, &QAction::triggered, this, [this, palette] { showPalette(palette); });
    }
    if (auto* contours = part<QToolButton>(form, "ShowContoursButton"))
        connect(contours, &QToolButton::clicked, m_panel, &FingerPanel::setShowContours);
    if (auto* copy = part<QToolButton>(form, "CopyToClipBoardButton"))
        connect(copy, &QToolButton::clicked, this, &FrameReadoutView::copyToClipboard);
    if (auto* save = part<QToolButton>(form, "SaveAsPictureButton"))
        connect(save, &QToolButton::clicked, this, &FrameReadoutView::saveAsPicture);
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
        &FrameReadoutView::showHistogramPosition);
}

void FrameReadoutView::setText(const char* name, const QString& text) const
{
    if (auto* label = part<QLabel>(m_form, name))
        label->setText(text);
}

void FrameReadoutView::showDevice()
{
    const DeviceController* controller = DeviceController::instance();
    if (controller->connected()) {
        setText("ChipIDLabel", controller->chipId());
        setText("SerialNumberLabel", controller->serialNumber());
    } else {
        setText("ChipIDLabel", tr("Device not connected"));
        // The serial number is cleared so that the last camera's number doesn't stay on the form.
        setText("SerialNumberLabel", QString());
    }
}

void FrameReadoutView::showValues(const FrameReadout& values)
{
    // The table points into the caller's values instead of copying the strings; it is used up
    // before the call returns.
    const std::pair<const char*, const QString*> rows[] = {
        {"MainImageSizeLabel", &values.imageSize},
        {"EllipseDimensionsLabel", &values.ellipseDimensions},
        {"InnerCircleRadiusLabel", &values.innerCircleRadius},
        {"MainAreaLabel", &values.area},
        {"NormAreaLabel", &values.normArea},
        {"MainEnergyLabel", &values.energy},
        {"MainMidIntensityLabel", &values.midIntensity},
        {"InnerNoiseLabel", &values.innerNoise},
        {"InnerNoisePercentLabel", &values.innerNoisePercent},
        {"InnerContourLengthLabel", &values.innerContourLength},
        {"InnerContourRadiusLabel", &values.innerContourRadius},
        {"OuterContourLengthLabel", &values.outerContourLength},
        {"OuterContourRadiusLabel", &values.outerContourRadius},
        {"CoeffEntropyLabel", &values.coeffEntropy},
        {"OuterFormCoeffLabel", &values.outerFormCoeff},
    };
    for (const auto& row : rows)
        setText(row.first, *row.second);
    // This has to follow the labels' new texts, because the contents' size hint depends on them.
    fitColumn(m_form, "ParamsContainerWidget", "BaseParamsWidget", QStringLiteral("000"));
}

void FrameReadoutView::showHistogram(const TSpectrum& spectrum)
{
    // The histogram gets its data before the position is reset below; the pixel counts shown on
    // hover are read back from this widget.
    m_histogram->loadHistogram(m_panel->getCurrentImagePalette(), spectrum);
    const SpectrumLevels levels = spectrumLevels(spectrum);
    setText("SpectrumMaxIntesityLabel", QString::number(levels.maximum));
    setText("SpectrumMinIntesityLabel", QString::number(levels.minimum));
    setText("SpectrumMeanIntesityLabel", QString::number(levels.mean));
    setText("SpectrumPeakIntesityLabel", QString::number(levels.peak));
    setText("SpectrumWidthLabel", QString::number(levels.width));
    // Clears a level chosen in the previous histogram, whose pixel count would not belong to the
    // new one.
    showHistogramPosition(-1);
}

void FrameReadoutView::showHistogramPosition(int index)
{
    //: Value of the intensity and pixel count while no histogram level is selected: none
    const QString none = tr("No");
    // Both ends count as levels: 0 and 255 are shown, while -1 and 256 give "No". The histogram is
    // asked for a count only inside this range.
    const bool level = index >= 0 && index <= 255;
    setText("SpectrumHistogramIntesityLabel", level ? QString::number(index) : none);
    setText("SpectrumHistogramPixelCountLabel",
        level ? QString::number(m_histogram->spectrumValue(index)) : none);
    fitColumn(
        m_form, "SpectrumParamsContainerWidget", "SpectrumParamsWidget", QStringLiteral("00"));
}

void FrameReadoutView::showPalette(ImagePaletteOptions palette)
{
    // The panel must change first, since the histogram's colours are taken from its current
    // palette.
    m_panel->setShowImagePalette(palette);
    reloadHistogramColors();
}

void FrameReadoutView::reloadHistogramColors()
{
    m_histogram->loadColors(m_panel->getCurrentImagePalette(), true);
}

void FrameReadoutView::copyToClipboard()
{
    // The panel's own sector setting is passed on, so the copy follows what the user has switched
    // on.
    QApplication::clipboard()->setPixmap(m_panel->renderToPixmap(m_panel->showSectors()));
}

void FrameReadoutView::saveAsPicture()
{
    const QString path = getSaveFileName(
        m_form, tr("Save as picture"), QStringLiteral("image.png"), tr("PNG files (*.png)"));
    // An empty path ends the action without a write or a message; the warning comes only when a
    // write was tried and failed.
    if (!path.isEmpty() && !m_panel->saveAsPicture(path, m_panel->showSectors()))
        ResultWindows::reportUnwritten(m_form, tr("Save as picture"), {path});
}
