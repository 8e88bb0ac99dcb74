#pragma once

#include "app/imagepaletteoptions.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class FingerPanel;
class FingerParam;
class FingerProperty;
class FingerSector;
class ImageHistogramWidget;
class QPagedPaintDevice;
class QPlotNumericAxis;
class QPlotWidget;

namespace Ui {
class ViewFingerWindow;
}

// One point of the glow outline plotted over the angle: the beam angle in degrees from the
// ellipse's axis, the inner and outer distance and the glow width between them.
struct Isolines
{
    double angle = 0;
    double inner = 0;
    double outer = 0;
    double width = 0;
};

// Everything a session holds about one finger picture: the picture with sectors and contours
// in three palettes and the values of the whole picture or one sector (Main), the brightness
// histogram (Spectrum), the glow outline over the angle (Isoline), a table of every value for
// the picture and its sectors (Information) and the camera's settings (Device). It copies what
// it shows, so the session may go away. Opened on its own by showFingerWindow, or embedded by
// windows that reload it with loadParams and follow the display options the user picks in it
// (the signals below) to apply them to pictures of their own.
class ViewFingerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFingerWindow(QWidget* parent = nullptr);
    ~ViewFingerWindow() override;

    // A new window of its own for the finger (not null) with the sectors highlighted; name is
    // the session's default name, statSectors lists the statistics sectors. It deletes itself
    // when closed.
    static ViewFingerWindow* showFingerWindow(const FingerParam* param, const QVector<int>& sectors,
        const QString& name, bool statSectors, ImagePaletteOptions palette);
    static ViewFingerWindow* showFingerWindow(const FingerParam* param, int sector,
        const QString& name, bool statSectors, ImagePaletteOptions palette);

    // Fills every page from the finger result (not null); statSectors lists its statistics
    // sectors instead of the ordinary ones.
    void loadParams(const FingerParam* param, bool statSectors);
    // Selects the sector's entry of the sector selector (-1 the whole picture).
    void setSelectedSector(int sector);
    // Several sectors highlight all of them with the whole picture's values.
    void setSelectedSectors(const QVector<int>& sectors);
    void setShowFingerName(bool show);
    void setCurrentPalette(ImagePaletteOptions palette);
    // The page of the picture and its values.
    void showMainPage();

    // The isoline records of a contour's beams (up to the shortest list), the angle turned by
    // the ellipse's angle into 0..360 degrees, sorted by angle with equal angles in beam order.
    static QVector<Isolines> isolines(const QVector<qreal>& angles, const QVector<int>& inner,
        const QVector<int>& outer, double theta);
    // The table text of a value: integers as they are, reals with two decimals.
    static QString cellText(const QVariant& value);

    FingerPanel* fingerPanel() const { return m_panel; }
    ImageHistogramWidget* histogram() const { return m_histogram; }
    QPlotWidget* isolineChart() const { return m_isolineChart; }
    const QVector<QStringList>& valueLists() const { return m_valueLists; }
    // The caption template with the finger's name: default file names and the printed title.
    QString caption() const;

    // "%1" stands for the finger's short name.
    QString captionTemplate;

signals:
    // The entry of the sector selector now chosen: 0 the whole picture, 1 the first sector.
    void sectorEntryChosen(int entry);
    // The user chose a palette.
    void paletteChosen(ImagePaletteOptions palette);
    // The sector and contour overlays were switched on or off, also by loadParams.
    void sectorsShownChanged(bool shown);
    void contoursShownChanged(bool shown);

private slots:
    void on_actionMain_triggered();
    void on_actionSpectrum_triggered();
    void on_actionIsoline_triggered();
    void on_actionInformation_triggered();
    void on_actionDevice_triggered();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_ShowSectorsButton_toggled(bool checked);
    void on_ShowContoursButton_toggled(bool checked);
    void on_ViewSectorsComboBox_currentIndexChanged(int index);
    void histogramSelected(int index);
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_PrintButton_clicked();
    void paintRequested(QPagedPaintDevice* device);
    void on_InfoExportToCSVButton_clicked();
    void on_ShowFingerParamsInfopushButton_clicked();

private:
    void loadIsolines(const FingerParam* param);
    void loadInfoTable(const FingerParam* param, const QVector<FingerSector*>& sectors);
    void loadDevice(const FingerParam* param);
    void addValuesToInfoTable(const QString& name, const QObject* object);
    void setTableLastRowColValue(const QVariant& value, const FingerProperty* property, int column);

    std::unique_ptr<Ui::ViewFingerWindow> ui;
    FingerPanel* m_panel;
    ImageHistogramWidget* m_histogram;
    QPlotWidget* m_isolineChart;
    QPlotNumericAxis* m_distanceAxis;
    QVector<QStringList> m_valueLists;
};
