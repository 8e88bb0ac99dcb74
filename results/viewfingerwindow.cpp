/*
 * Presents one finger's picture beside its figures on separate pages: sector values, brightness
 * histogram, contour distances, a table of properties and the capture device. showFingerWindow
 * makes a window that deletes itself on closing, sets the palette, loads the finger and then
 * selects sectors, in that order. loadParams fills all pages in one pass, so the page actions
 * merely switch the stack. The picture panel holds the palette, the sector and contour switches
 * and the selection, and the controls are set from it on loading. The sector box and m_valueLists
 * run in parallel: entry 0 is the whole picture and entry n is sector n - 1.
 */
#include "results/viewfingerwindow.h"
#include "ui_viewfingerwindow.h"

#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/fingertype.h"
#include "app/utils.h"
#include "document/contour.h"
#include "document/deviceinfo.h"
#include "document/fingerdeviceinfo.h"
#include "document/fingerparam.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "document/fingersector.h"
#include "document/spectrum.h"
#include "results/resultwindowhelpers.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "views/fingerpanel.h"
#include "widgets/imagehistogramwidget.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotwidget.h"
#include "widgets/toolbaractions.h"
#include "widgets/windowplacement.h"

#include <QActionGroup>
#include <QTimer>
#include <QtMath>

#include <algorithm>

using ResultWindows::viewSwitch;

namespace {

// One text form for decimals, so a value reads the same in the labels and in the table cells.
QString fixed(double value)
{
    return shownNumber(value);
}

// The twelve value texts of the Main page, in the order the value labels take them.
template<typename T>
QStringList valueList(const T* values)
{
    // Works for the whole finger and for a sector because both offer getters of the same names.
    // The order must match the labels array in on_ViewSectorsComboBox_currentIndexChanged: a value
    // moved here alone would appear under the wrong label.
    return {QString::number(values->area()), fixed(values->energyI()),
        fixed(values->midIntensity()), QString::number(values->innerNoiseArea()),
        fixed(values->innerNoiseAreaPercent()), fixed(values->outerContourLength()),
        fixed(values->outerContourRadius()), fixed(values->areaC()),
        fixed(values->innerContourLength()), fixed(values->innerContourRadius()),
        fixed(values->coeffEntropy()), fixed(values->outerFormCoeff())};
}

// Pixels of headroom above the largest glow distance.
constexpr double DistanceHeadroom = 1.1;
// 180 divided by pi: an angle of pi / 2 becomes 90.
constexpr double DegreesPerRadian = 57.29577951308232;

} // namespace

ViewFingerWindow::ViewFingerWindow(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ViewFingerWindow>())
{
    ui->setupUi(this);
    // Closing deletes the window, so a caller that keeps the pointer must expect it to go away.
    setAttribute(Qt::WA_DeleteOnClose);
    correctToolBar(ui->toolBar, true);
    ui->toolBar->setIconSize(toolIconSize());

    // An exclusive group keeps one page action checked at a time.
    auto* pages = new QActionGroup(this);
    pages->setExclusive(true);
    for (QAction* action : {ui->actionMain, ui->actionSpectrum, ui->actionIsoline,
             ui->actionInformation, ui->actionDevice})
        pages->addAction(action);

    ui->InfoExportToCSVButton->setVisible(viewSwitch(AccountKeys::OptionExportToCsv));
    // The account option decides first; loadDevice can later hide the action again for a finger
    // without a known device.
    ui->actionDevice->setVisible(viewSwitch(AccountKeys::OptionShowFingerDeviceInfo));

    auto* palettes = new QActionGroup(this);
    palettes->setExclusive(true);
    palettes->addAction(ui->actionShowOriginalImage);
    palettes->addAction(ui->actionShowOldPalette);
    palettes->addAction(ui->actionShowNewPalette);
    ui->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    ui->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    ui->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);
    // These three connections only pass changes on to the outside; the work is done in the on_
    // slots that setupUi connects by name. Changes made in code are reported too, for instance by
    // setSelectedSector, unless the signals are blocked.
    connect(ui->ViewSectorsComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ViewFingerWindow::sectorEntryChosen);
    connect(ui->ShowSectorsButton, &QAbstractButton::toggled, this,
        &ViewFingerWindow::sectorsShownChanged);
    connect(ui->ShowContoursButton, &QAbstractButton::toggled, this,
        &ViewFingerWindow::contoursShownChanged);

    // Made without data; loadParams gives it the real finger. It must exist before
    // setCurrentPalette or any of the sector slots runs.
    m_panel = FingerPanel::create(this, FingerType::FINGER_1R, nullptr, nullptr, nullptr, nullptr);
    ui->FPanelLayout->insertWidget(0, m_panel);

    m_histogram = new ImageHistogramWidget(nullptr);
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
        &ViewFingerWindow::histogramSelected);
    // Made without a parent; the layout gives it one here and with that an owner.
    ui->SpectrumLayout->insertWidget(0, m_histogram);

    m_isolineChart = new QPlotWidget(QString(), this);
    m_isolineChart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_isolineChart->showLegend(true);
    double start = 0;
    double end = 359;
    int divisions = 0;
    // Start and end are passed by address and come back adjusted, so the axis below uses the
    // results and not the plain 0 and 359.
    QPlotWidget::computeSuitableAxisParameters(&start, true, &end, false, &divisions);
    auto* angle = new QPlotNumericAxis(tr("Angle (degree)"), start, end, 13, 0, 0, false);
    angle->showGridLines(true);
    angle->showLabels(true);
    // A hundredth of the whole axis: 3.6 degrees if it runs from 0 to 360.
    angle->setMinimalRange((end - start) / 100.0);
    m_isolineChart->setXAxis(angle);
    // The range 0 to 10 only lasts until the first finger is loaded. The axis is kept as a member
    // because loadIsolines fits it to each finger's distances.
    m_distanceAxis = new QPlotNumericAxis(tr("Distance"), 0, 10, 11, 0, 0, false);
    m_distanceAxis->showGridLines(true);
    m_distanceAxis->showLabels(true);
    m_isolineChart->setYAxis(m_distanceAxis);
    ui->IsolineLayout->addWidget(m_isolineChart);

    changeToolButtonsIconsSize(ui->FingerParamsToolbarWidget, largeToolIcons());
    centerWindowOnDesktop(this);
    // Starts on the Main page with its action checked.
    ui->actionMain->trigger();
}

ViewFingerWindow::~ViewFingerWindow() = default;

ViewFingerWindow* ViewFingerWindow::showFingerWindow(const FingerParam* param,
    const QVector<int>& sectors, const QString& name, bool statSectors, ImagePaletteOptions palette)
{
    // Without a finger no window is made, so callers must expect a null result.
    if (!param)
        return nullptr;
    auto* window = new ViewFingerWindow();
    window->setWindowTitle(param->name());
    // Has to come before loadParams, which reads the palette back from the panel to check the
    // right button and to colour the histogram.
    window->setCurrentPalette(palette);
    window->loadParams(param, statSectors);
    // Has to follow loadParams, which refills the sector box and returns it to entry 0.
    window->setSelectedSectors(sectors);
    // The finger's place stays open as %1 until caption() fills it: the name "Test " gives "Test
    // (%1 finger)" in an untranslated program.
    window->captionTemplate = name + QStringLiteral("(%1 ") + tr("finger") + QLatin1Char(')');
    window->show();
    // Centred a second time shortly after showing, in addition to the constructor's call. With the
    // window as the context object the timer's call is dropped if the window is deleted first.
    QTimer::singleShot(10, window, [window] { centerWindowOnDesktop(window); });
    return window;
}

ViewFingerWindow* ViewFingerWindow::showFingerWindow(const FingerParam* param, int sector,
    const QString& name, bool statSectors, ImagePaletteOptions palette)
{
    // The braces make a list holding this one sector; round brackets would make a list of that
    // length. Sector -1 goes through as a single entry and selects the whole picture.
    return showFingerWindow(param, QVector<int> {sector}, name, statSectors, palette);
}

QString ViewFingerWindow::caption() const
{
    // The finger is asked from the panel at each call, so the text follows the finger loaded last.
    return captionTemplate.arg(FingerType::name(m_panel->finger()));
}

void ViewFingerWindow::setSelectedSector(int sector)
{
    // Shifted by one because entry 0 is the whole picture: -1 gives entry 0 and sector 3 gives
    // entry 4. The box's change signal does the rest, and it stays silent if the entry is already
    // the current one.
    ui->ViewSectorsComboBox->setCurrentIndex(sector + 1);
}

void ViewFingerWindow::setSelectedSectors(const QVector<int>& sectors)
{
    if (sectors.isEmpty()) {
        setSelectedSector(-1);
    } else if (sectors.size() == 1) {
        setSelectedSector(sectors.first());
    } else {
        // The box can't show several sectors, so it goes to the whole picture and its values. The
        // panel is told second, because the slot behind the box clears the panel's selection: {2,
        // 5} ends with entry 0 and both sectors marked.
        ui->ViewSectorsComboBox->setCurrentIndex(0);
        m_panel->setSelectedSectors(sectors);
    }
}

void ViewFingerWindow::setShowFingerName(bool show)
{
    m_panel->setShowFingerName(show);
}

void ViewFingerWindow::setCurrentPalette(ImagePaletteOptions palette)
{
    // The panel comes first, since the histogram takes its colours from the palette the panel then
    // has. No signal is sent here, so a receiver of paletteChosen may call this without starting a
    // loop.
    m_panel->setShowImagePalette(palette);
    m_histogram->loadColors(m_panel->getCurrentImagePalette(), true);
}

// ---- Pages and controls ------------------------------------------------------------------------

void ViewFingerWindow::showMainPage()
{
    // Goes through the action, so that the checked button and the visible page stay in step.
    ui->actionMain->trigger();
}

void ViewFingerWindow::on_actionMain_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->MainTab);
}

void ViewFingerWindow::on_actionSpectrum_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->SpectrumTab);
}

void ViewFingerWindow::on_actionIsoline_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->ContoursTab);
}

void ViewFingerWindow::on_actionInformation_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->InformationTab);
}

void ViewFingerWindow::on_actionDevice_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->DeviceTab);
}

void ViewFingerWindow::on_actionShowOriginalImage_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_ORIGINAL);
    // Sent from the triggered slots alone, so for a chosen action and not when loadParams checks
    // the buttons: setChecked emits toggled but not triggered.
    emit paletteChosen(ImagePalette::IMAGE_ORIGINAL);
}

void ViewFingerWindow::on_actionShowOldPalette_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_OLD_PALETTE);
    emit paletteChosen(ImagePalette::IMAGE_OLD_PALETTE);
}

void ViewFingerWindow::on_actionShowNewPalette_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_NEW_PALETTE);
    emit paletteChosen(ImagePalette::IMAGE_NEW_PALETTE);
}

void ViewFingerWindow::on_ShowSectorsButton_toggled(bool checked)
{
    // Also runs when loadParams sets the button from the panel; the panel then just gets its own
    // value back.
    m_panel->setShowSectors(checked);
}

void ViewFingerWindow::on_ShowContoursButton_toggled(bool checked)
{
    m_panel->setShowContours(checked);
}

void ViewFingerWindow::on_ViewSectorsComboBox_currentIndexChanged(int index)
{
    // Cleared first, so that entry 0 and an empty box leave no sector marked. Entry 3 then marks
    // sector 2.
    m_panel->setSelectedSector(-1);
    // Entry 0 is the whole picture; no entry (-1) highlights nothing either.
    if (index > 0)
        m_panel->setSelectedSector(index - 1);
    // An index without a list, such as -1, gives an empty list, and the loop below then blanks all
    // the labels.
    const QStringList values = m_valueLists.value(index);
    QLabel* const labels[] = {ui->MainAreaLabel, ui->MainEnergyLabel, ui->MainMidIntensityLabel,
        ui->InnerNoiseLabel, ui->InnerNoisePercentLabel, ui->OuterContourLengthLabel,
        ui->OuterContourRadiusLabel, ui->NormAreaLabel, ui->InnerContourLengthLabel,
        ui->InnerContourRadiusLabel, ui->CoeffEntropyLabel, ui->OuterFormCoeffLabel};
    for (int i = 0; i < int(std::size(labels)); ++i)
        labels[i]->setText(values.value(i));
    // Measured after the texts are set, so the column fits them with room for three more digits.
    ui->ParamsContainerWidget->setFixedWidth(ui->BaseParamsWidget->sizeHint().width()
        + fontMetrics().horizontalAdvance(QStringLiteral("000")));
}

void ViewFingerWindow::histogramSelected(int index)
{
    // The histogram has the levels 0 to 255. Any other index means no selection, and loadParams
    // passes -1 for that.
    if (index >= 0 && index <= 255) {
        ui->SpectrumHistogramIntesityLabel->setText(QString::number(index));
        ui->SpectrumHistogramPixelCountLabel->setText(
            QString::number(m_histogram->spectrumValue(index)));
    } else {
        ui->SpectrumHistogramIntesityLabel->setText(tr("No"));
        ui->SpectrumHistogramPixelCountLabel->setText(tr("No"));
    }
    ui->SpectrumParamsContainerWidget->setFixedWidth(ui->SpectrumParamsWidget->sizeHint().width()
        + fontMetrics().horizontalAdvance(QStringLiteral("00")));
}

// ---- Loading -----------------------------------------------------------------------------------

void ViewFingerWindow::loadParams(const FingerParam* param, bool statSectors)
{
    // Without a finger the window keeps what it shows.
    if (!param)
        return;
    m_valueLists.clear();
    m_panel->load(param);
    m_panel->setUseStatSectors(statSectors);

    // The panel is the source for palette and switches; the buttons are only brought in line with
    // it.
    const ImagePaletteOptions palette = m_panel->showImagePalette();
    ui->actionShowOriginalImage->setChecked(palette == ImagePalette::IMAGE_ORIGINAL);
    ui->actionShowOldPalette->setChecked(palette == ImagePalette::IMAGE_OLD_PALETTE);
    ui->actionShowNewPalette->setChecked(palette == ImagePalette::IMAGE_NEW_PALETTE);
    ui->ShowContoursButton->setChecked(m_panel->showContours());
    ui->ShowSectorsButton->setChecked(m_panel->showSectors());

    {
        // The entries are filled first; the values follow below for entry 0.
        const QSignalBlocker blocker(ui->ViewSectorsComboBox);
        ui->ViewSectorsComboBox->clear();
        ui->ViewSectorsComboBox->addItem(tr("All sectors"));
        // One list is added for each entry of the box, in the same order, because the slot uses
        // the box's index to look up the values.
        m_valueLists.append(valueList(param));
        // statSectors picks the sector set for the box here and for the table below, so the
        // numbers in both mean the same sector.
        const QVector<FingerSector*>& sectors
            = statSectors ? param->statSectorList() : param->sectorList();
        for (int i = 0; i < sectors.size(); ++i) {
            ui->ViewSectorsComboBox->addItem(
                QStringLiteral("%1. %2").arg(i + 1).arg(sectors.at(i)->name()));
            m_valueLists.append(valueList(sectors.at(i)));
        }
        ui->ViewSectorsComboBox->setCurrentIndex(0);
    }
    // The blocked signal never reached the slot, so it is called by hand to fill the labels and
    // clear the panel's selection. sectorEntryChosen is not sent for this reset.
    on_ViewSectorsComboBox_currentIndexChanged(0);

    const QImage picture = param->picture();
    ui->MainImageSizeLabel->setText(
        QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    const Ellipse* ellipse = param->ellipse();
    const double axisA = ellipse ? ellipse->axisA() : 0;
    const double axisB = ellipse ? ellipse->axisB() : 0;
    ui->EllipseDimensionsLabel->setText(QStringLiteral("%1x%2").arg(fixed(axisA), fixed(axisB)));
    // The smaller of the two axis values: 120 and 90 give 90. Without an ellipse both are 0 and so
    // is the radius.
    ui->InnerCircleRadiusLabel->setText(fixed(qMin(axisA, axisB)));

    const Spectrum* spectrum = param->spectrum();
    // A finger without a spectrum gets an empty TSpectrum, so the former finger's columns do not
    // stay.
    m_histogram->loadHistogram(
        m_panel->getCurrentImagePalette(), spectrum ? spectrum->spectrum() : TSpectrum {});
    if (spectrum) {
        ui->SpectrumMaxIntesityLabel->setText(QString::number(spectrum->maxIntencity()));
        ui->SpectrumMinIntesityLabel->setText(QString::number(spectrum->minIntencity()));
        ui->SpectrumMeanIntesityLabel->setText(QString::number(spectrum->midIntencity()));
        ui->SpectrumPeakIntesityLabel->setText(QString::number(spectrum->peakIntencity()));
        ui->SpectrumWidthLabel->setText(QString::number(spectrum->width()));
    }
    // Drops the selected level, whose pixel count belonged to the histogram shown before.
    histogramSelected(-1);

    loadIsolines(param);
    loadInfoTable(param, statSectors ? param->statSectorList() : param->sectorList());
    loadDevice(param);
}

QVector<Isolines> ViewFingerWindow::isolines(const QVector<qreal>& angles,
    const QVector<int>& inner, const QVector<int>& outer, double theta)
{
    // The shortest list sets the count, so no index runs past an end: 360 angles with 358 outer
    // distances give 358 records.
    const int count = qMin(angles.size(), qMin(inner.size(), outer.size()));
    QVector<Isolines> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Turns the angle back by the ellipse's theta and brings it into one full turn. An angle
        // of pi / 2 with theta pi / 6 gives 2 pi + pi / 3, and the second loop makes that pi / 3,
        // stored as 60 degrees. Exactly 2 pi is kept, so angle 0 with theta 0 is stored as 360.
        double a = angles.at(i) + 2 * M_PI - theta;
        while (a < 0)
            a += 2 * M_PI;
        while (a > 2 * M_PI)
            a -= 2 * M_PI;
        // The last value is the glow width, outer minus inner: 100 and 40 give 60.
        records.append({a * DegreesPerRadian, double(inner.at(i)), double(outer.at(i)),
            double(outer.at(i) - inner.at(i))});
    }
    // The turn moves some angles past the end of the circle, so the records are sorted again for a
    // line that runs from left to right. Equal angles keep their input order.
    std::stable_sort(records.begin(), records.end(),
        [](const Isolines& a, const Isolines& b) { return a.angle < b.angle; });
    return records;
}

void ViewFingerWindow::loadIsolines(const FingerParam* param)
{
    m_isolineChart->removeAllPlots();
    const Contour* contour = param->contour();
    const QVector<int> outer = contour ? contour->oDist() : QVector<int>();
    int largest = 0;
    for (int distance : outer)
        largest = qMax(largest, distance);
    // Without a contour, or with no distance above 0, the picture's width sets the scale, so the
    // axis does not collapse to nothing.
    const double reach = largest > 0 ? largest : param->picture().width();
    double start = 0;
    // A largest distance of 200 asks for an end of 220 before the axis is adjusted.
    double end = DistanceHeadroom * reach;
    int divisions = 0;
    QPlotWidget::computeSuitableAxisParameters(&start, false, &end, false, &divisions);
    m_distanceAxis->setStart(start);
    m_distanceAxis->setEnd(end);
    // One mark for every 10 pixels plus the one at the start: an end of 220 gives 23.
    m_distanceAxis->setMarksNumber(int(end / 10) + 1);
    m_distanceAxis->setMinimalRange((end - start) / 100.0);

    QPen errors(Qt::black, 1, Qt::DotLine);
    auto* inner
        = new QPlotPointsArray(tr("Inner contour"), QPen(ProgramColors::PLightBlue), errors);
    auto* outerLine = new QPlotPointsArray(tr("Outer contour"), QPen(ProgramColors::PRed), errors);
    auto* width = new QPlotPointsArray(tr("Glow width"), QPen(ProgramColors::PDarkGreen), errors);
    // Without a contour the three series stay empty but are still added below. Without an ellipse
    // theta is 0 and the directions are not turned.
    const QVector<Isolines> records = contour
        ? isolines(contour->angles(), contour->iDist(), contour->oDist(),
            param->ellipse() ? param->ellipse()->theta() : 0)
        : QVector<Isolines>();
    for (QPlotPointsArray* series : {inner, outerLine, width}) {
        series->errorsVisible = false;
        // The number of angles is an upper limit, as isolines may return fewer records.
        series->reserve(contour ? contour->angles().size() : 0);
    }
    for (const Isolines& record : records) {
        // The distance comes first and the angle second, although the angle belongs to the
        // horizontal axis.
        inner->addPoint(record.inner, record.angle, -1, -1);
        outerLine->addPoint(record.outer, record.angle, -1, -1);
        width->addPoint(record.width, record.angle, -1, -1);
    }
    m_isolineChart->addPlot(inner);
    m_isolineChart->addPlot(outerLine);
    m_isolineChart->addPlot(width);
    m_isolineChart->showLegend(true);
    // Comes last, after the new axis range and all three series are in place.
    m_isolineChart->fullUpdate();
}

void ViewFingerWindow::loadInfoTable(
    const FingerParam* param, const QVector<FingerSector*>& sectors)
{
    QTableWidget* table = ui->InfoTable;
    const QStringList names = FingerPropertyList::instance()->propertyNames();
    // Removes the header items as well but keeps the numbers of rows and columns, so the header is
    // built anew and the rows are reset below.
    table->clear();
    table->setColumnCount(names.size() + 1);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Name")));
    // Column 0 holds the name, so property k stands in column k + 1; addValuesToInfoTable uses the
    // same shift.
    for (int k = 0; k < names.size(); ++k)
        table->setHorizontalHeaderItem(k + 1, new QTableWidgetItem(names.at(k)));
    // The table never takes the keyboard focus, so no cell shows a focus frame.
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    // The rows are appended one by one from here, so those of the former finger must be gone
    // first.
    table->setRowCount(0);
    addValuesToInfoTable(tr("Whole image"), param);
    for (int i = 0; i < sectors.size(); ++i)
        addValuesToInfoTable(
            QStringLiteral("%1. %2").arg(i + 1).arg(sectors.at(i)->name()), sectors.at(i));
    // The widths depend on the contents, so this waits until all rows are filled.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void ViewFingerWindow::addValuesToInfoTable(const QString& name, const QObject* object)
{
    QTableWidget* table = ui->InfoTable;
    // The new row becomes the last one, which is where setTableLastRowColValue writes.
    table->setRowCount(table->rowCount() + 1);
    table->setItem(table->rowCount() - 1, 0, new QTableWidgetItem(name));
    const QVector<FingerProperty*>& properties = FingerPropertyList::instance()->propertyList();
    for (int k = 0; k < properties.size(); ++k) {
        const FingerProperty* property = properties.at(k);
        // Values are read by their Qt property name, so one loop serves the finger and its
        // sectors. A name the object does not have gives an invalid value and an empty cell.
        setTableLastRowColValue(
            object->property(property->propertyName().toLatin1().constData()), property, k + 1);
    }
}

QString ViewFingerWindow::cellText(const QVariant& value)
{
    // Only int and double have a number format of their own here; other types use the variant's
    // own text.
    switch (value.userType()) {
    case QMetaType::Int:
        return QString::number(value.toInt());
    case QMetaType::Double:
        return fixed(value.toDouble());
    default:
        return value.toString();
    }
}

void ViewFingerWindow::setTableLastRowColValue(
    const QVariant& value, const FingerProperty* property, int column)
{
    auto* item = new QTableWidgetItem(cellText(value));
    // The value itself stays with the cell beside its formatted text.
    item->setData(Qt::UserRole, value);
    const QColor color = property->color(value.toDouble());
    // Transparent and the green zone keep the table's normal look; any other zone colour becomes
    // the background, with dark grey text on it.
    if (color != QColor(Qt::transparent) && color != ZoneColors::ZGreen) {
        item->setData(Qt::ForegroundRole, QColor(ProgramColors::PDarkGray));
        item->setData(Qt::BackgroundRole, color);
    }
    // The table takes ownership of the item. The row was added by addValuesToInfoTable just
    // before.
    ui->InfoTable->setItem(ui->InfoTable->rowCount() - 1, column, item);
}

void ViewFingerWindow::loadDevice(const FingerParam* param)
{
    // With the option off the constructor has already hidden the action, and it must not be shown
    // again below.
    if (!viewSwitch(AccountKeys::OptionShowFingerDeviceInfo))
        return;
    const FingerDeviceInfo* info = param->deviceInfo();
    const DeviceInfo* device = info ? info->device() : nullptr;
    // A missing info or a missing device both lead to UNKNOWN.
    const DeviceType::Type model = device ? device->type() : DeviceType::UNKNOWN;
    ui->DeviceNameLabel->setText(device ? device->name() : QStringLiteral("UNKNOWN"));
    ui->ChipIDLabel->setText(info ? info->chipId() : QString());
    // An unknown model takes the Device page out of reach; the check of info also guards the reads
    // below.
    if (model == DeviceType::UNKNOWN || !info) {
        ui->actionDevice->setVisible(false);
        return;
    }
    // Shown again explicitly, because an earlier finger without a known device may have hidden it.
    ui->actionDevice->setVisible(true);
    ui->BlackLevelLabel->setText(QString::number(info->blackLevel()));
    ui->GainLabel->setText(QString::number(info->gain()));
    ui->DischargeEnergyLabel->setText(QString::number(info->energyLevel()));
    // The code counts in steps of 100: code 10 is shown as 1000.
    ui->FrequencyLabel->setText(QString::number(int(info->frequencyCode()) * 100));
    // The pulse width is shown for one model only; the others get a dash.
    ui->PowerLevelLabel->setText(
        model == DeviceType::GLIMORA2 ? QString::number(info->pulseWidth()) : QStringLiteral("-"));
}
