#include "capture/framereadoutview.h"

#include "widgets/imagehistogramwidget.h"

#include <QActionGroup>
#include <QLabel>
#include <QToolButton>

namespace FrameReadoutView {

namespace {
void setText(const QWidget* form, const char* name, const QString& text)
{
    if (auto* label = form->findChild<QLabel*>(QLatin1String(name)))
        label->setText(text);
}
} // namespace

void showValues(const QWidget* form, const FrameReadout& values)
{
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
        setText(form, row.first, *row.second);
}

void showLevels(const QWidget* form, const SpectrumLevels& levels)
{
    setText(form, "SpectrumMaxIntesityLabel", QString::number(levels.maximum));
    setText(form, "SpectrumMinIntesityLabel", QString::number(levels.minimum));
    setText(form, "SpectrumMeanIntesityLabel", QString::number(levels.mean));
    setText(form, "SpectrumPeakIntesityLabel", QString::number(levels.peak));
    setText(form, "SpectrumWidthLabel", QString::number(levels.width));
}

void showHistogramPosition(
    const QWidget* form, const ImageHistogramWidget* histogram, int index, const QString& none)
{
    const bool level = index >= 0 && index <= 255;
    setText(form, "SpectrumHistogramIntesityLabel", level ? QString::number(index) : none);
    setText(form, "SpectrumHistogramPixelCountLabel",
        level ? QString::number(histogram->spectrumValue(index)) : none);
}

void groupPalettes(QObject* owner, QAction* original, QAction* energy, QAction* contrast,
    QToolButton* originalButton, QToolButton* energyButton, QToolButton* contrastButton)
{
    auto* group = new QActionGroup(owner);
    group->setExclusive(true);
    for (QAction* action : {original, energy, contrast})
        group->addAction(action);
    originalButton->setDefaultAction(original);
    energyButton->setDefaultAction(energy);
    contrastButton->setDefaultAction(contrast);
}

} // namespace FrameReadoutView
