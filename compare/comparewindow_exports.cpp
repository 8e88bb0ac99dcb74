// What a comparison gives out: the current view as a picture, the comparison report and the
// parameters report of full scans, and the CSV table of the compared sessions.
#include "app/csvfile.h"
#include "app/filewrite.h"
#include "app/utilsgui.h"
#include "compare/comparepermissions.h"
#include "compare/comparewindow.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "reports/comparereportmodel.h"
#include "reports/editdocumentwindow.h"
#include "reports/fullreportoptionsdialog.h"
#include "reports/paramsreport.h"
#include "reports/pvcomparereport.h"
#include "reports/reportkeys.h"
#include "results/comparefieldswidget.h"
#include "results/energywindow.h"
#include "results/ofwindow.h"
#include "results/resultwindowhelpers.h"
#include "server/userdata.h"
#include "timeseries/monwindow.h"
#include "timeseries/multiplotwidget.h"
#include "ui_comparewindow.h"
#include "views/aurawidget.h"
#include "views/balancewidget.h"
#include "views/biorhythmsform.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/doshaswidget.h"
#include "views/environmentcloudwidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/barchartwidget.h"
#include "widgets/filedialogs.h"
#include "widgets/legendwidget.h"
#include "widgets/plotwidget.h"

#include <QDateTime>

#include <functional>

namespace {
// A QSize with negative sides is invalid in Qt, so it carries no real dimensions. It is passed to
// the picture calls below wherever no particular size is asked for.
const QSize DefaultSize(-1, -1);
constexpr int ChartsSpacing = 10;

// Local time to the minute, with an underscore between hours and minutes because a colon is not
// allowed in file names on Windows. A quarter past two in the afternoon ends in "14_15"; two
// documents opened within the same minute get the same stamp.
QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"));
}

// Fixes the white background and the top-left alignment for the joined exports, so pictures of
// unequal height or width start at the same edge. Callers choose only the direction and the gap.
QPixmap joined(const QVector<QPixmap>& pictures, bool vertical, int spacing)
{
    return joinPixmaps(pictures, vertical, spacing, Qt::white, Qt::AlignLeft | Qt::AlignTop);
}
} // namespace

// Works in two phases. The scan type and the checked view first select a suggested name and a
// closure that can write the picture; only then is the user asked for a path. The closure runs
// after a path has been chosen, so a cancelled dialog renders nothing.
void CompareWindow::on_SaveAsPictureButton_clicked()
{
    if (m_dataFiles.isEmpty())
        return;
    QString name;
    QString suffix;
    // Stays empty when no branch below matches, and that is the signal that the current view has
    // no picture to save. The fingers and neurodynamic pages of a full scan end up this way. A new
    // view therefore needs a branch that sets both the name and this function.
    std::function<bool(const QString&)> write;
    const int type = currentCompareExpType();
    if (type == ExperimentTypes::ENVIRONMENT_SCAN) {
        const QString environment
            = ComparePermissions::scanCaption(AccountKeys::OptionEnvironmentName).toLower();
        if (ui->EnPlotsButton->isChecked()) {
            name = tr("Compare %1 - plots").arg(environment);
            // Capturing only this is enough: the closure is called before the slot returns, and
            // the widgets are read at that moment, after the file dialog has closed.
            write = [this](const QString& path) {
                return m_monWindow->plotWidget()->saveAsPicture(path, true);
            };
        } else if (ui->EnChartsButton->isChecked()) {
            name = tr("Compare %1 - charts").arg(environment);
            // grab() delivers the charts at the pixel density of the screen, so the legend is
            // asked for with its own device pixel ratio to match. The two are placed side by side,
            // ChartsSpacing apart.
            write = [this](const QString& path) {
                return FileWrite::writeImage(
                    joined({m_chartsWidget->grab(),
                               m_chartsLegend->getAsPicture(
                                   m_chartsLegend->devicePixelRatioF(), true)},
                        false, ChartsSpacing)
                        .toImage(),
                    path, "PNG");
            };
        } else if (ui->EnCloudButton->isChecked()) {
            name = tr("Compare %1 - cloud").arg(environment);
            write = [this](const QString& path) { return m_cloudWidget->saveAsPicture(path); };
        }
    } else if (type == ExperimentTypes::FULL_SCAN) {
        // The view actions share an exclusive group set up in setupActions, so at most one of them
        // is checked and the order of these branches does not decide between views.
        if (ui->actionEnergy_field->isChecked()) {
            name = tr("Compare energy field");
            // The palette is read from the widget while writing, so the file uses the one that is
            // set at that moment.
            write = [this](const QString& path) {
                return m_auraWidget->saveAsPicture(
                    path, DefaultSize, true, true, m_auraWidget->imagePalette());
            };
        } else if (ui->actionChakras->isChecked()) {
            // The action's caption is switched by reloadChakrasNames, so the suggested name
            // follows the mode: "Compare chakras" or, with only the centers shown, "Compare
            // nervous centers" in an untranslated program.
            name = tr("Compare %1").arg(ui->actionChakras->text().toLower());
            write = [this](const QString& path) {
                return m_chakraWidget->saveAsPicture(path, DefaultSize, true);
            };
        } else if (ui->actionAnalysis->isChecked()) {
            name = tr("Compare %1")
                       .arg(UserData::instance()
                                ->getTranslated(AccountKeys::key(AccountKeys::FunctionView),
                                    AccountKeys::key(AccountKeys::OptionAnalysisHeader))
                                .toLower());
            write = [this](const QString& path) {
                return m_scanAnalysis->saveAsPicture(path, DefaultSize, true);
            };
        } else if (ui->actionDiagram_S->isChecked()) {
            name = tr("Compare diagram");
            // Both diagrams share the name "Compare diagram"; this suffix and the " J" of the next
            // branch keep their suggested file names apart.
            suffix = QStringLiteral(" S");
            write = [this](const QString& path) {
                return m_diagramS->saveAsPicture(path, DefaultSize, true);
            };
        } else if (ui->actionDiagram_J->isChecked()) {
            name = tr("Compare diagram");
            suffix = QStringLiteral(" J");
            write = [this](const QString& path) {
                return m_diagramJ->saveAsPicture(path, DefaultSize, true);
            };
        } else if (ui->actionBalance->isChecked()) {
            // The system currently chosen in the balance view becomes part of the name, so
            // pictures of different systems get different suggestions.
            name = tr("Balance %1").arg(m_balanceWidget->getCurrentSystem().toLower());
            write = [this](const QString& path) {
                return m_balanceWidget->saveAsPicture(path, false);
            };
        } else if (ui->actionGraphs->isChecked()) {
            name = tr("Graphs");
            // The four charts and their legend are joined from left to right without a gap, in the
            // order in which the page shows them.
            write = [this](const QString& path) {
                return FileWrite::writeImage(
                    joined({m_leftEnergyChart->getAsPicture(DefaultSize),
                               m_frontEnergyChart->getAsPicture(DefaultSize),
                               m_rightEnergyChart->getAsPicture(DefaultSize),
                               m_chakrasAlignmentChart->getAsPicture(DefaultSize),
                               m_graphsLegend->getAsPicture(1.0, true)},
                        false, 0)
                        .toImage(),
                    path, "PNG");
            };
        } else if ((!ui->actionCompare->isChecked() || m_compareFields->isEmpty())
            && ui->actionDoshas->isChecked()) {
            name = tr("Compare %1").arg(ui->actionDoshas->text().toLower());
            write = [this](const QString& path) {
                return m_doshasWidget->saveAsPicture(path, DefaultSize, true);
            };
        } else if (ui->actionCompare->isChecked() && !m_compareFields->isEmpty()
            && m_compareFields->isChakrasSelected()) {
            // The compare page can show either chakras or energy fields. The flag passed to
            // saveAsPicture has to agree with isChakrasSelected: true goes with the chakra name
            // here, false with "Compare fields" in the next branch.
            name = tr("Compare %1").arg(ui->actionChakras->text().toLower());
            write = [this](
                        const QString& path) { return m_compareFields->saveAsPicture(path, true); };
        } else if (ui->actionCompare->isChecked() && !m_compareFields->isEmpty()) {
            name = tr("Compare fields");
            write = [this](const QString& path) {
                return m_compareFields->saveAsPicture(path, false);
            };
        }
    } else if (type == ExperimentTypes::STRESSTEST_SCAN) {
        name = tr("Compare %1")
                   .arg(ComparePermissions::scanCaption(AccountKeys::OptionStressTestName));
        write = [this](const QString& path) {
            return m_stressAnalysis->saveAsPicture(path, DefaultSize, true);
        };
    } else if (type == ExperimentTypes::ONEFINGER_SCAN) {
        name = tr("Compare %1 Statistics")
                   .arg(ComparePermissions::scanCaption(AccountKeys::OptionOneFingerName));
        // Unlike the other joined pictures, this one is stacked: the plot comes first and its
        // legend below it.
        write = [this](const QString& path) {
            return FileWrite::writeImage(joined({m_ofStatPlot->getAsPicture(DefaultSize, 1.0),
                                                    m_ofStatLegend->getAsPicture(1.0, true)},
                                             true, 0)
                                             .toImage(),
                path, "PNG");
        };
    }
    // Leaves before the file dialog opens, so the user is not asked for a path that nothing could
    // be written to.
    if (!write)
        return;
    const QString path = getSaveFileName(this, tr("Save as picture"),
        getFileName(name, QStringLiteral("png"), suffix), tr("PNG files (*.png)"));
    // An empty path means the dialog was cancelled and ends silently. The check comes first, so
    // the closure is never called with an empty path; only a write that returns false is reported.
    if (!path.isEmpty() && !write(path))
        ResultWindows::reportUnwritten(this, tr("Save as picture"), {path});
}

// Builds the report in one pass: the options dialog is reduced to what the account may see, the
// pictures are rendered from the live views, the report is filled from both, and its HTML goes
// into an editor window. The pictures are rendered whatever boxes were ticked; the ticks reach the
// report through the callback given to fill.
void CompareWindow::on_ReportButton_clicked()
{
    if (m_dataFiles.isEmpty())
        return;
    using namespace AccountKeys;
    auto* dialog
        = new FullReportOptionsDialog(this, ReportKeys::key(ReportKeys::CompareReportSections));
    if (!ComparePermissions::view(OptionEfield))
        dialog->removeCheck(QStringLiteral("EnergyCheck"));
    // One permission governs two boxes, because the report offers two diagram sections.
    if (!ComparePermissions::view(OptionDiagram)) {
        dialog->removeCheck(QStringLiteral("DiagramCheck"));
        dialog->removeCheck(QStringLiteral("DiagramRCheck"));
    }
    // The box takes the caption the account sees on the view action. Renaming comes before the
    // possible removal, so the rename is never addressed to a box that is already gone.
    dialog->setCheckText(QStringLiteral("AnalysisCheck"), ui->actionAnalysis->text());
    if (!ComparePermissions::view(OptionAnalysis))
        dialog->removeCheck(QStringLiteral("AnalysisCheck"));
    if (!ComparePermissions::view(OptionOrgansBalance))
        dialog->removeCheck(QStringLiteral("BalanceCheck"));
    dialog->setCheckText(QStringLiteral("ChakraCheck"), ui->actionChakras->text());
    if (!ComparePermissions::view(OptionChakras))
        dialog->removeCheck(QStringLiteral("ChakraCheck"));
    if (!ComparePermissions::view(OptionDoshas))
        dialog->removeCheck(QStringLiteral("DoshasCheck"));
    // These sections are dropped whatever the account's permissions are; a comparison does not
    // offer them.
    for (const char* check :
        {"ChakraDescrCheck", "YinYangCheck", "BiorhytmsCheck", "ConclusionsCheck", "OrgansCheck"})
        dialog->removeCheck(QLatin1String(check));
    // The dialog is a child of this window, so without an explicit delete it would stay in memory
    // until the window is destroyed. On acceptance it must live on, because its boxes are still
    // queried below.
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        return;
    }

    using CompareReportModel::PictureScale;
    CompareReportModel::Pictures pictures;
    // Both lists grow by one picture per compared field, so the same index in auras and chakras
    // belongs to the same field. The last argument selects the kind: false for the aura, true for
    // the chakras.
    for (int i = 0; i < m_compareFields->count(); ++i) {
        pictures.auras.append(
            m_compareFields->getImage(i, CompareReportModel::AuraSize, PictureScale, false));
        pictures.chakras.append(
            m_compareFields->getImage(i, CompareReportModel::ChakraSize, PictureScale, true));
    }
    // The needed height depends on the content, so it is asked for first and then used twice: for
    // rendering at the fixed width and, stored in pictures, by the report.
    pictures.paramsHeight = m_scanAnalysis->getSuitableVertSize();
    pictures.params = m_scanAnalysis->getAsPicture(
        QSize(CompareReportModel::ParamsWidth, pictures.paramsHeight), PictureScale, false);
    const QDate birthday = CompareReportModel::biorhythmsBirthday(m_dataFiles);
    // Without a valid birthday the biorhythm picture stays a null pixmap.
    if (birthday.isValid()) {
        // This form is never shown; it exists just long enough to draw its chart for the given
        // birthday.
        auto* biorhythms = new BiorhythmsForm(false, this);
        biorhythms->setBirthday(birthday);
        pictures.biorhythms
            = biorhythms->chart()->getAsPicture(CompareReportModel::BiorhythmsSize, PictureScale);
        delete biorhythms;
    }
    auto* report = new PvCompareReport(this);
    // The callback holds a bare pointer to the dialog, so the dialog may be deleted only after
    // this call.
    CompareReportModel::fill(
        *report, m_dataFiles, [dialog](const QString& box) { return dialog->checked(box); },
        pictures);

    // The editor outlives this method as a child of the window. The report must already be filled
    // here, because its resources and content are read now, and the pictures are registered before
    // the page that uses them is loaded.
    auto* editor = new EditDocumentWindow(ReportKeys::key(ReportKeys::EnergyCompareReport), this);
    editor->addImageResources(report->resources());
    // Named as its title page names it, apart from the parameter printout.
    editor->loadHtml(
        report->content(), QStringLiteral("%1 %2").arg(tr("Comparison report"), timeStamp()));
    // show() returns at once, so the report and the dialog are deleted while the editor is open.
    // The editor must not be given pointers to either of them.
    editor->show();
    delete report;
    delete dialog;
}

// Follows the same path as the comparison report, from report object to HTML to editor, but
// without options, and for full scans only.
void CompareWindow::on_actionPrintParameters_triggered()
{
    if (m_dataFiles.isEmpty() || currentCompareExpType() != ExperimentTypes::FULL_SCAN)
        return;
    // The mode is taken from the chakra view, so the printout covers the nervous centers alone
    // when that view does. The matching caption is set as a report value below, before content()
    // is read.
    auto* report = new ParamsReport(m_chakraWidget->onlyCenters(), this);
    report->setDataFileList(m_dataFiles);
    report->setReportValue(ReportKeys::key(ReportKeys::ChakrasHeader), ui->actionChakras->text());
    auto* editor = new EditDocumentWindow(ReportKeys::key(ReportKeys::ParamsReport), this);
    editor->addImageResources(report->resources());
    editor->loadHtml(
        report->content(), QStringLiteral("%1 %2").arg(tr("Compare parameters"), timeStamp()));
    editor->show();
    delete report;
}

// Each scan type has its own exporter; this slot picks one and supplies the window and a suggested
// file name.
void CompareWindow::on_actionParametersExport_to_CSV_triggered()
{
    if (m_dataFiles.isEmpty())
        return;
    switch (currentCompareExpType()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        // The environment table comes from the plot widget itself, so it does not use m_dataFiles
        // beyond the check for an empty list above.
        m_monWindow->plotWidget()->exportToCSV(this,
            getFileName(tr("Compare %1")
                            .arg(ComparePermissions::scanCaption(AccountKeys::OptionEnvironmentName)
                                     .toLower()),
                QStringLiteral("csv"), QString()));
        break;
    case ExperimentTypes::FULL_SCAN:
        // The caption and the mode flag are passed together, so the heading and the chakra values
        // agree with what the chakra view shows.
        EnergyWindow::exportToCSV(this, ui->actionChakras->text(), m_chakraWidget->onlyCenters(),
            getFileName(tr("Compare parameters"), QStringLiteral("csv"), QString()), m_dataFiles);
        break;
    case ExperimentTypes::STRESSTEST_SCAN: {
        CSVFile file;
        // Nothing is exported unless the file was opened. The first session only serves as the
        // object to call on; the whole list is passed to it.
        if (openCSV(file, this,
                getFileName(
                    tr("Compare %1")
                        .arg(ComparePermissions::scanCaption(AccountKeys::OptionStressTestName)
                                 .toLower()),
                    QStringLiteral("csv"), QString())))
            m_dataFiles.first()->exportStressTestToCSV(file, m_dataFiles);
        break;
    }
    case ExperimentTypes::ONEFINGER_SCAN: {
        QStringList sectors;
        // The sector names come from the first picture of the first session. The pointer and the
        // list are both checked before first(), which must not be called on an empty list; if
        // either check fails, or the scans are of fingers, an empty list is passed on.
        const FingerParams* fingers = m_dataFiles.first()->fingerParams(false);
        if (ComparePermissions::imagesNotFingers() && fingers && !fingers->fingerList().isEmpty())
            sectors = fingers->fingerList().first()->statSectorNames();
        OfWindow::exportToCSV(this,
            getFileName(tr("Compare parameters"), QStringLiteral("csv"), QString()), m_dataFiles,
            sectors);
        break;
    }
    // Other scan types have no table, so the action does nothing for them.
    default:
        break;
    }
}
