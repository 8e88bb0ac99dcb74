// The full report, the products page and the information texts of the energy window.

#include "results/energywindow.h"
#include "ui_energywindow.h"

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
    if (m_productsReportShown)
        report.setProducts(m_productsBrowser->toHtml());
    report.setDataFile(dataFile());
    const auto flags = EnergyWindowLogic::fullReportFlags(
        [&dialog](const QString& box) { return dialog.checked(box); },
        m_chakraWidget->onlyCenters());
    for (const auto& flag : flags)
        report.setReportFlag(flag.first, flag.second);
    report.setBiorhythmsWanted(dialog.checked(QStringLiteral("BiorhytmsCheck")));
    fillReport(report);
    if (m_productsReportShown)
        report.addImageResources(m_productsBrowser->getImageResources());

    // The editor keeps its own copy of the HTML and the pictures; it deletes itself when closed.
    auto* editor = new EditDocumentWindow(ReportKeys::key(ReportKeys::EnergyFullReport), this);
    editor->addImageResources(report.resources());
    editor->loadHtml(report.content(), getDefaultSaveFileName(QString(), tr("(Conclusions)")));
    editor->show();
}

void EnergyWindow::fillReport(Report& report)
{
    // The report's pictures show the pages as styled on screen.
    m_deferredPolish->polishAll();
    report.setReportText(ReportKeys::key(ReportKeys::ChakrasHeader), ui->actionChakras->text());
    if (!ui->actionAnalysis->text().trimmed().isEmpty())
        report.setReportText(
            ReportKeys::key(ReportKeys::AnalysisHeader), ui->actionAnalysis->text());
    report.addPixmap(QStringLiteral("logo.png"),
        loadPixmapFromResource(ResultKeys::key(ResultKeys::ReportLogo)));
    report.addPixmap(QStringLiteral("aura.png"),
        forReport(m_auraWidget->getAsPicture(
            ReportPictureSize, false, ReportScale, true, false, ImagePalette::IMAGE_NEW_PALETTE)));
    report.addPixmap(QStringLiteral("chakras.png"),
        forReport(m_chakraWidget->getAsPicture(ReportPictureSize, ReportScale, false)));
    const QPixmap params = forReport(m_analysisBars->getReportPixmap(ReportPictureSize));
    report.addPixmap(QStringLiteral("params.png"), params);
    report.setReportValue(ReportKeys::key(ReportKeys::ParamsHeight), params.height() / 3);
    const QPixmap doshas = forReport(m_doshasWidget->getReportPixmap(ReportPictureSize));
    report.addPixmap(QStringLiteral("doshas.png"), doshas);
    report.setReportValue(ReportKeys::key(ReportKeys::DoshasHeight), doshas.height() / 3);
    report.addPixmap(QStringLiteral("orgbalance.png"),
        forReport(m_balanceWidget->getAsPixmap(ReportBalanceSize, ReportScale, true, false)));
    report.addPixmap(QStringLiteral("diagram.png"),
        forReport(m_areaDiagram->getAsPicture(ReportPictureSize, ReportScale, false, false)));
    showAddAreaDiagram(false);
    report.addPixmap(QStringLiteral("diagramr.png"),
        forReport(m_energyDiagram->getAsPicture(ReportPictureSize, ReportScale, false, false)));
    showAddAreaDiagram(ui->ShowHealthStatusButton->isChecked());
    if (dataFile()->birthdayValid())
        report.addPixmap(QStringLiteral("biorhythms.png"),
            forReport(m_biorhythmsForm->chart()->getAsPicture(ReportPictureSize, ReportScale)));
    // The legend line is plain text.
    report.setReportText(
        ReportKeys::key(ReportKeys::BalanceLegend), m_balanceWidget->getLabel()->text());

    QString meridians;
    for (int i = 0; i < ui->YinYangListWidget->count() && i < m_meridianPictures->count(); ++i) {
        report.addPixmap(QStringLiteral("meridian%1.png").arg(i), m_meridianPictures->getImage(i));
        meridians += QStringLiteral("<td align=\"center\" valign=\"top\" width=\"25%\"><img "
                                    "src=\"meridian%1.png\" width=\"120\" height=\"216\" /><br />%2"
                                    "</td>")
                         .arg(i)
                         .arg(ui->YinYangListWidget->item(i)->text().toHtmlEscaped());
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
    for (int i = 0; i < ui->ScreenTreeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* system = ui->ScreenTreeWidget->topLevelItem(i);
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
    m_productsBrowser->setHtml(report.content());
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
    m_productsBrowser->setHtml(
        QStringLiteral("<p style=\"font-size: 14pt; color: %1; text-align: center;\">%2</p>")
            .arg(QColor(ProgramColors::PRed).name(), text.toHtmlEscaped()));
}

void EnergyWindow::on_ProductsSaveAsPDFButton_clicked()
{
    // Whatever the page shows is saved, also a loader or an error text.
    const QString path = askPDFFileName(this, getDefaultSaveFileName(QString(), tr("(products)")));
    if (path.isEmpty())
        return;
    if (!printToPDF(path, m_productsBrowser->document()))
        showPlainMessage(
            this, QMessageBox::Warning, tr("Save as PDF"), tr("Can't write %1.").arg(path));
}

// ---- Information -----------------------------------------------------------------------------

void EnergyWindow::showQuickInfo(QWidget* parent, const QString& html)
{
    const QList<QuickInfoWidget*> open = findChildren<QuickInfoWidget*>();
    for (QuickInfoWidget* widget : open)
        widget->close();
    auto* info = new QuickInfoWidget(parent);
    info->setWindowTitle(tr("Information"));
    info->setContent(html, true);
    info->show();
    info->raise();
    info->activateWindow();
}

void EnergyWindow::on_FingersInfoButton_clicked()
{
    showQuickInfo(ui->FingersTab, informationText(QStringLiteral("FingersInfoButton")));
}

void EnergyWindow::on_EnergyFieldInfoButton_clicked()
{
    showQuickInfo(ui->EnergyFieldTab, informationText(QStringLiteral("EnergyFieldInfoButton")));
}

void EnergyWindow::on_ChakraInfoButton_clicked()
{
    showQuickInfo(ui->ChakrasFieldTab, informationText(QStringLiteral("ChakraInfoButton")));
}

void EnergyWindow::on_YinYangInfoButton_clicked()
{
    showQuickInfo(ui->YinYangTab, informationText(QStringLiteral("YinYangInfoButton")));
}

void EnergyWindow::on_DoshasInfoButton_clicked()
{
    showQuickInfo(ui->DoshasTab, informationText(QStringLiteral("DoshasInfoButton")));
}

void EnergyWindow::on_AnalysisInfoButton_clicked()
{
    showQuickInfo(ui->AnalysisTab, informationText(QStringLiteral("AnalysisInfoButton")));
}

void EnergyWindow::on_DiagramInfoButton_clicked()
{
    showQuickInfo(ui->DiagramTab, informationText(QStringLiteral("DiagramInfoButton")));
}

void EnergyWindow::on_DiagramIInfoButton_clicked()
{
    showQuickInfo(ui->DiagramTabI, informationText(QStringLiteral("DiagramIInfoButton")));
}

void EnergyWindow::on_BalanceInfoButton_clicked()
{
    showQuickInfo(ui->BalanceTab, informationText(QStringLiteral("BalanceInfoButton")));
}

void EnergyWindow::on_OrgansEnergyInfoButton_clicked()
{
    showQuickInfo(ui->ScreenTab, informationText(QStringLiteral("OrgansEnergyInfoButton")));
}

void EnergyWindow::on_BiorhytmsInfoButton_clicked()
{
    showQuickInfo(ui->BiorhytmsTab, informationText(QStringLiteral("BiorhytmsInfoButton")));
}

QString EnergyWindow::informationText(const QString& buttonName) const
{
    if (buttonName == QLatin1String("ChakraInfoButton"))
        return ChakraInformation::instance()->getChakrasDescription(m_chakraWidget->onlyCenters());
    if (buttonName == QLatin1String("DoshasInfoButton"))
        return DoshaInformation::instance()->getDoshasDescription();
    return pageInformation(buttonName);
}
