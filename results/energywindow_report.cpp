// The full report, the products page and the information texts of the energy window.

#include "results/energywindow.h"
#include "ui_energyanalysispage.h"
#include "ui_energydiagrampage.h"
#include "ui_energyorganspage.h"
#include "ui_energywindow.h"
#include "ui_energyyinyangpage.h"

#include "results/deferredpolish.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/chakrainformation.h"
#include "document/datafile.h"
#include "document/doshainformation.h"
#include "document/organsparams.h"
#include "reports/editdocumentwindow.h"
#include "reports/fullreportoptionsdialog.h"
#include "reports/pvfullreport.h"
#include "reports/pvreport.h"
#include "reports/reportkeys.h"
#include "results/energywindowlogic.h"
#include "results/resultkeys.h"
#include "results/resultwindowhelpers.h"
#include "server/accountkeys.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/exttextbrowser.h"
#include "server/userdata.h"
#include "views/aurawidget.h"
#include "views/balancewidget.h"
#include "views/biorhythmsform.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/doshaswidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/filedialogs.h"
#include "widgets/multiimagepanel.h"
#include "widgets/plotwidget.h"
#include "widgets/quickinfowidget.h"
#include "widgets/widgethelpers.h"

#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTreeWidgetItem>

using AccountKeys::key;

using ResultWindows::viewSwitch;

namespace {

// Report pictures are drawn at this logical size and scale, then printed at the template's
// image size.
const QSize ReportPictureSize(540, 360);
const QSize ReportBalanceSize(540, 460);
constexpr double ReportScale = 3.0;

QPixmap forReport(QPixmap picture)
{
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace

// ---- Full report -----------------------------------------------------------------------------

void EnergyWindow::on_actionConclusions_triggered()
{
    FullReportOptionsDialog dialog(this, ReportKeys::key(ReportKeys::FullReportSections));
    if (!viewSwitch(AccountKeys::OptionEfield))
        dialog.removeCheck(QStringLiteral("EnergyCheck"));
    if (!viewSwitch(AccountKeys::OptionDiagram)) {
        dialog.removeCheck(QStringLiteral("DiagramCheck"));
        dialog.removeCheck(QStringLiteral("DiagramRCheck"));
    }
    // An account without its own caption keeps the dialog's.
    if (!ui->actionAnalysis->text().trimmed().isEmpty())
        dialog.setCheckText(QStringLiteral("AnalysisCheck"), ui->actionAnalysis->text());
    if (!viewSwitch(AccountKeys::OptionAnalysis))
        dialog.removeCheck(QStringLiteral("AnalysisCheck"));
    if (!viewSwitch(AccountKeys::OptionOrgansBalance))
        dialog.removeCheck(QStringLiteral("BalanceCheck"));
    dialog.setCheckText(QStringLiteral("ChakraCheck"), ui->actionChakras->text());
    if (!viewSwitch(AccountKeys::OptionChakras)) {
        dialog.removeCheck(QStringLiteral("ChakraCheck"));
        dialog.removeCheck(QStringLiteral("ChakraDescrCheck"));
    } else if (!viewSwitch(AccountKeys::OptionChakrasDescription)) {
        dialog.removeCheck(QStringLiteral("ChakraDescrCheck"));
    }
    if (!viewSwitch(AccountKeys::OptionDoshas) || dataFile()->organsParams()->doshaList().isEmpty())
        dialog.removeCheck(QStringLiteral("DoshasCheck"));
    if (!viewSwitch(AccountKeys::OptionYinYang))
        dialog.removeCheck(QStringLiteral("YinYangCheck"));
    if (!viewSwitch(AccountKeys::OptionBiorhythms))
        dialog.removeCheck(QStringLiteral("BiorhytmsCheck"));
    if (!viewSwitch(AccountKeys::OptionOrgansEnergy)) {
        dialog.removeCheck(QStringLiteral("ConclusionsCheck"));
        dialog.removeCheck(QStringLiteral("OrgansCheck"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return;

    PvFullReport report(this);
    if (productsReportShown())
        report.setProducts(productsBrowser()->toHtml());
    report.setDataFile(dataFile());
    const auto flags = EnergyWindowLogic::fullReportFlags(
        [&dialog](const QString& box) { return dialog.checked(box); }, onlyCenters());
    for (const auto& flag : flags)
        report.setReportFlag(flag.first, flag.second);
    report.setBiorhythmsWanted(dialog.checked(QStringLiteral("BiorhytmsCheck")));
    fillReport(report);
    if (m_productsReportShown)
        report.addImageResources(productsBrowser()->getImageResources());

    // The editor keeps its own copy of the HTML and the pictures; it deletes itself when closed.
    auto* editor = new EditDocumentWindow(ReportKeys::key(ReportKeys::EnergyFullReport), this);
    editor->addImageResources(report.resources());
    editor->loadHtml(report.content(), getDefaultSaveFileName(QString(), tr("(Conclusions)")));
    editor->show();
}

void EnergyWindow::fillReport(Report& report)
{
    // The report's pictures show the pages as styled on screen.
    makeAllPages();
    stylePages();
    report.setReportText(ReportKeys::key(ReportKeys::ChakrasHeader), ui->actionChakras->text());
    if (!ui->actionAnalysis->text().trimmed().isEmpty())
        report.setReportText(
            ReportKeys::key(ReportKeys::AnalysisHeader), ui->actionAnalysis->text());
    report.addPixmap(QStringLiteral("logo.png"),
        loadPixmapFromResource(ResultKeys::key(ResultKeys::ReportLogo)));
    report.addPixmap(QStringLiteral("aura.png"),
        forReport(auraWidget()->getAsPicture(
            ReportPictureSize, false, ReportScale, true, false, ImagePalette::IMAGE_NEW_PALETTE)));
    report.addPixmap(QStringLiteral("chakras.png"),
        forReport(chakraWidget()->getAsPicture(ReportPictureSize, ReportScale, false)));
    const QPixmap params = forReport(analysisBars()->getReportPixmap(ReportPictureSize));
    report.addPixmap(QStringLiteral("params.png"), params);
    report.setReportValue(ReportKeys::key(ReportKeys::ParamsHeight), params.height() / 3);
    const QPixmap doshas = forReport(doshasWidget()->getReportPixmap(ReportPictureSize));
    report.addPixmap(QStringLiteral("doshas.png"), doshas);
    report.setReportValue(ReportKeys::key(ReportKeys::DoshasHeight), doshas.height() / 3);
    report.addPixmap(QStringLiteral("orgbalance.png"),
        forReport(balanceWidget()->getAsPixmap(ReportBalanceSize, ReportScale, true, false)));
    report.addPixmap(QStringLiteral("diagram.png"),
        forReport(areaDiagram()->getAsPicture(ReportPictureSize, ReportScale, false, false)));
    showAddAreaDiagram(false);
    report.addPixmap(QStringLiteral("diagramr.png"),
        forReport(energyDiagram()->getAsPicture(ReportPictureSize, ReportScale, false, false)));
    showAddAreaDiagram(energyDiagramPage()->ShowHealthStatusButton->isChecked());
    if (dataFile()->birthdayValid())
        report.addPixmap(QStringLiteral("biorhythms.png"),
            forReport(biorhythmsForm()->chart()->getAsPicture(ReportPictureSize, ReportScale)));
    // The legend line is plain text.
    report.setReportText(
        ReportKeys::key(ReportKeys::BalanceLegend), balanceWidget()->getLabel()->text());

    QString meridians;
    for (int i = 0;
         i < yinYangPage()->YinYangListWidget->count() && i < meridianPictures()->count(); ++i) {
        report.addPixmap(QStringLiteral("meridian%1.png").arg(i), meridianPictures()->getImage(i));
        meridians += QStringLiteral("<td align=\"center\" valign=\"top\" width=\"25%\"><img "
                                    "src=\"meridian%1.png\" width=\"120\" height=\"216\" /><br />%2"
                                    "</td>")
                         .arg(i)
                         .arg(yinYangPage()->YinYangListWidget->item(i)->text().toHtmlEscaped());
        if (i % 4 == 3)
            meridians += QStringLiteral("</tr><tr>");
    }
    report.setReportValue(ReportKeys::key(ReportKeys::MeridianList),
        QStringLiteral("<table width=\"540\" border=\"0\" cellspacing=\"4\"><tr>") + meridians
            + QStringLiteral("</tr></table>"));
    report.setReportValue(ReportKeys::key(ReportKeys::OrgansList), organsTable());
    report.setReportValue(ReportKeys::key(ReportKeys::Conclusions), conclusions());
}

QString EnergyWindow::organsTable() const
{
    QString rows;
    for (int i = 0; i < organsPage()->ScreenTreeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* system = organsPage()->ScreenTreeWidget->topLevelItem(i);
        rows += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>")
                    .arg(system->text(0).toHtmlEscaped());
        // A system may name an organ more than once; the report lists it once.
        QSet<QString> listed;
        for (int j = 0; j < system->childCount(); ++j) {
            const QString organ = system->child(j)->text(0);
            if (listed.contains(organ))
                continue;
            listed.insert(organ);
            rows += QStringLiteral("<tr><td width=\"20\"></td><td>%1</td></tr>")
                        .arg(organ.toHtmlEscaped());
        }
    }
    return QStringLiteral("<table width=\"540\" border=\"0\" cellspacing=\"0\" cellpadding=\"2\">")
        + rows + QStringLiteral("</table>");
}

QString EnergyWindow::conclusions() const
{
    return EnergyWindowLogic::conclusions(dataFile()->organsParams());
}

// ---- Products --------------------------------------------------------------------------------

void EnergyWindow::loadReportContent(int id)
{
    DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    PvReport report(this);
    report.setDataFile(dataFile());
    const QByteArray bytes = reports ? file2ba(reports->getTempCacheFileName(id)) : QByteArray();
    const int end = bytes.indexOf('\0');
    const QString json = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    if (json != report.jsonContent())
        report.setJsonContent(json);
    productsBrowser()->setHtml(report.content());
    m_productsReportShown = true;
}

void EnergyWindow::reportDownloadFinished(int id, bool iserror, const QString& errorstring)
{
    // Only the shown session's download changes the page.
    if (!dataFile() || id != dataFile()->expId())
        return;
    if (iserror)
        showErrorInReport(
            tr("Download failed: %1").arg(EnergyWindowLogic::withoutAddressQueries(errorstring)));
    else
        loadReportContent(id);
}

void EnergyWindow::showErrorInReport(const QString& text)
{
    productsBrowser()->setHtml(
        QStringLiteral("<p style=\"font-size: 14pt; color: %1; text-align: center;\">%2</p>")
            .arg(QColor(ProgramColors::PRed).name(), text.toHtmlEscaped()));
}

void EnergyWindow::saveProductsPDF()
{
    // Whatever the page shows is saved, also a loader or an error text.
    const QString path = askPDFFileName(this, getDefaultSaveFileName(QString(), tr("(products)")));
    if (path.isEmpty())
        return;
    if (!printToPDF(path, productsBrowser()->document()))
        showPlainMessage(this, QMessageBox::Warning, tr("Save as PDF"),
            tr("Can't write %1.").arg(shownPath(path)));
}

// ---- Information -----------------------------------------------------------------------------

void EnergyWindow::showQuickInfo(QWidget* parent, const QString& html)
{
    const QList<QuickInfoWidget*> open = QObject::findChildren<QuickInfoWidget*>();
    for (QuickInfoWidget* widget : open)
        widget->close();
    auto* info = new QuickInfoWidget(parent);
    info->setWindowTitle(tr("Information"));
    info->setContent(html, true);
    info->show();
    info->raise();
    info->activateWindow();
}

QString EnergyWindow::informationText(const QString& buttonName) const
{
    if (buttonName == QLatin1String("ChakraInfoButton"))
        return ChakraInformation::instance()->getChakrasDescription(onlyCenters());
    if (buttonName == QLatin1String("DoshasInfoButton"))
        return DoshaInformation::instance()->getDoshasDescription();
    return pageInformation(buttonName);
}
