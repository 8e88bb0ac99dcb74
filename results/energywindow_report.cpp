// The full report, the products page and the information texts of the energy window.

#include "results/energywindow.h"
#include "ui_energydiagrampage.h"
#include "ui_energywindow.h"

#include "results/deferredpolish.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/analysisparams.h"
#include "document/auraparams.h"
#include "document/chakrainformation.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "document/doshainformation.h"
#include "document/organsparams.h"
#include "reports/editdocumentwindow.h"
#include "reports/fullreportmodel.h"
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

#include <QMessageBox>

using AccountKeys::key;

using ResultWindows::viewSwitch;

// ---- Full report -----------------------------------------------------------------------------

void EnergyWindow::on_actionConclusions_triggered()
{
    // The report is built in stages: boxes for switched-off views are removed, those without
    // results withheld, and only after the user accepts are the choices gathered and the pictures
    // drawn. Cancelling therefore costs no drawing.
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
    // The caption is set before this, while the box is sure to be there.
    if (!viewSwitch(AccountKeys::OptionAnalysis))
        dialog.removeCheck(QStringLiteral("AnalysisCheck"));
    if (!viewSwitch(AccountKeys::OptionOrgansBalance))
        dialog.removeCheck(QStringLiteral("BalanceCheck"));
    dialog.setCheckText(QStringLiteral("ChakraCheck"), ui->actionChakras->text());
    // The description depends on the chakras: with the chakras off both boxes go, with only the
    // description off just that one.
    if (!viewSwitch(AccountKeys::OptionChakras)) {
        dialog.removeCheck(QStringLiteral("ChakraCheck"));
        dialog.removeCheck(QStringLiteral("ChakraDescrCheck"));
    } else if (!viewSwitch(AccountKeys::OptionChakrasDescription)) {
        dialog.removeCheck(QStringLiteral("ChakraDescrCheck"));
    }
    // The switch alone is not enough: an empty dosha list also removes the box.
    if (!viewSwitch(AccountKeys::OptionDoshas) || dataFile()->organsParams()->doshaList().isEmpty())
        dialog.removeCheck(QStringLiteral("DoshasCheck"));
    if (!viewSwitch(AccountKeys::OptionYinYang))
        dialog.removeCheck(QStringLiteral("YinYangCheck"));
    if (!viewSwitch(AccountKeys::OptionBiorhythms))
        dialog.removeCheck(QStringLiteral("BiorhytmsCheck"));
    // One switch governs two boxes, the conclusions and the organs list.
    if (!viewSwitch(AccountKeys::OptionOrgansEnergy)) {
        dialog.removeCheck(QStringLiteral("ConclusionsCheck"));
        dialog.removeCheck(QStringLiteral("OrgansCheck"));
    }
    // Comes after the switches and before exec(), so the user is offered only sections that are
    // both allowed and filled.
    removeSectionsWithoutResults(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    FullReportModel::Choices choices;
    // The dialog is captured by reference and asked while the report is being filled, so it has to
    // outlive the choices; both are locals of this method.
    choices.checked = [&dialog](const QString& box) { return dialog.checked(box); };
    choices.onlyCenters = onlyCenters();
    choices.chakrasCaption = ui->actionChakras->text();
    choices.analysisCaption = ui->actionAnalysis->text();
    // Without a loaded products report the two fields keep their defaults, so a loader or an error
    // text on the products page does not get into the report as products.
    if (productsReportShown()) {
        choices.products = productsBrowser()->toHtml();
        choices.productPictures = productsBrowser()->getImageResources();
    }
    PvFullReport report(this);
    FullReportModel::fill(report, dataFile(), choices, reportPictures());

    // The editor keeps its own copy of the HTML and the pictures; it deletes itself when closed.
    auto* editor = new EditDocumentWindow(ReportKeys::key(ReportKeys::EnergyFullReport), this);
    // The pictures are handed over first, so that they are already there when the HTML is loaded.
    editor->addImageResources(report.resources());
    editor->loadHtml(report.content(), getDefaultSaveFileName(QString(), tr("(Energy report)")));
    editor->show();
}

void EnergyWindow::removeSectionsWithoutResults(FullReportOptionsDialog& dialog) const
{
    // A session without a result (one measured with fingers missing has none of those drawn
    // from every finger) offers no section that would show it empty, nor the biorhythms of a
    // person without a birthday, which the report leaves out; the user's choice of the section
    // stays for the sessions that have it.
    const DataFile* file = dataFile();
    const bool organs = file->organsParams()->loaded();
    // Each entry pairs "has a result" with the boxes that depend on it. The organs result carries
    // five boxes, so a session without it loses the balance, doshas, Yin-Yang, organs and
    // conclusions sections together.
    const QList<QPair<bool, QStringList>> sections {
        {file->auraParams(false)->loaded(), {QStringLiteral("EnergyCheck")}},
        {file->analysisParams(false)->loaded(), {QStringLiteral("AnalysisCheck")}},
        {file->diagramParams(false)->loaded(),
            {QStringLiteral("DiagramCheck"), QStringLiteral("DiagramRCheck")}},
        {file->chakraParams(false)->loaded(),
            {QStringLiteral("ChakraCheck"), QStringLiteral("ChakraDescrCheck")}},
        {organs,
            {QStringLiteral("BalanceCheck"), QStringLiteral("DoshasCheck"),
                QStringLiteral("YinYangCheck"), QStringLiteral("OrgansCheck"),
                QStringLiteral("ConclusionsCheck")}},
        {file->birthdayValid(), {QStringLiteral("BiorhytmsCheck")}}};
    // Only withholds and never brings a box back, so what the view switches removed stays removed.
    for (const auto& section : sections) {
        if (section.first)
            continue;
        for (const QString& box : section.second)
            dialog.withholdCheck(box);
    }
}

// Draws from the live widgets of the window, not from stored pictures. The pages have to be made
// and styled before the first picture is taken.
FullReportModel::Pictures EnergyWindow::reportPictures()
{
    using FullReportModel::PictureScale;
    using FullReportModel::PictureSize;
    // The report's pictures show the pages as styled on screen.
    makeAllPages();
    stylePages();
    FullReportModel::Pictures pictures;
    pictures.logo = loadPixmapFromResource(ResultKeys::key(ResultKeys::ReportLogo));
    // The palette is named here, so the report's aura does not follow the palette chosen for the
    // finger pictures.
    pictures.aura = auraWidget()->getAsPicture(
        PictureSize, false, PictureScale, true, false, ImagePalette::IMAGE_NEW_PALETTE);
    pictures.chakras = chakraWidget()->getAsPicture(PictureSize, PictureScale, false);
    pictures.params = analysisBars()->getReportPixmap(PictureSize);
    pictures.doshas = doshasWidget()->getReportPixmap(PictureSize);
    pictures.balance
        = balanceWidget()->getAsPixmap(FullReportModel::BalanceSize, PictureScale, true, false);
    pictures.areaDiagram = areaDiagram()->getAsPicture(PictureSize, PictureScale, false, false);
    // The area overlay is switched off for the report's energy diagram, then put back to what the
    // button says. Left out, the picture would depend on the button; without the second call the
    // page would lose an overlay the user had turned on.
    showAddAreaDiagram(false);
    pictures.energyDiagram = energyDiagram()->getAsPicture(PictureSize, PictureScale, false, false);
    showAddAreaDiagram(energyDiagramPage()->ShowHealthStatusButton->isChecked());
    // Without a valid birthday the picture stays at its default, matching the section withheld in
    // the dialog.
    if (dataFile()->birthdayValid())
        pictures.biorhythms = biorhythmsForm()->chart()->getAsPicture(PictureSize, PictureScale);
    // Taken in index order, the same index by which a row of the meridian list picks its picture.
    for (int i = 0; i < meridianPictures()->count(); ++i)
        pictures.meridians.append(meridianPictures()->getImage(i));
    return pictures;
}

// ---- Products --------------------------------------------------------------------------------

void EnergyWindow::loadReportContent(int id)
{
    // Fills the products page from the cached download of this id. When there is no download
    // source the text is empty, and the page is still set from what the report then holds.
    DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    PvReport report(this);
    report.setDataFile(dataFile());
    const QByteArray bytes = reports ? file2ba(reports->getTempCacheFileName(id)) : QByteArray();
    // The text ends at the first zero byte, if there is one: for {"a":1} followed by zeros, end is
    // 7 and the first 7 bytes are kept. Without a zero byte indexOf() gives -1 and the whole
    // content is used.
    const int end = bytes.indexOf('\0');
    const QString json = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    if (json != report.jsonContent())
        report.setJsonContent(json);
    productsBrowser()->setHtml(report.content());
    // Set only after the page holds a report; showErrorInReport() does not set it.
    m_productsReportShown = true;
}

// A download may finish after the user has moved to another session, so its id is compared with
// the current one before success or failure is shown.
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
    // The text is escaped because an error message may contain "<" or "&". Both values go into one
    // arg() call, so a "%1" inside the message is left alone; two chained calls could replace it.
    productsBrowser()->setHtml(
        QStringLiteral("<p style=\"font-size: 14pt; color: %1; text-align: center;\">%2</p>")
            .arg(QColor(ProgramColors::PRed).name(), text.toHtmlEscaped()));
}

void EnergyWindow::saveProductsPDF()
{
    // Whatever the page shows is saved, also a loader or an error text.
    const QString path = askPDFFileName(this, getDefaultSaveFileName(QString(), tr("(products)")));
    // An empty path means that no file was chosen, so nothing is written and no message appears.
    if (path.isEmpty())
        return;
    if (!printToPDF(path, productsBrowser()->document()))
        showPlainMessage(this, QMessageBox::Warning, tr("Save as PDF"),
            tr("Can't write %1.").arg(shownPath(path)));
}

// ---- Information -----------------------------------------------------------------------------

void EnergyWindow::showQuickInfo(QWidget* parent, const QString& html)
{
    // At most one information window stays open below this window: the earlier ones are closed
    // before the new one is made. The parent given should be this window or a widget inside it, or
    // the next call will not find the new one.
    const QList<QuickInfoWidget*> open = QObject::findChildren<QuickInfoWidget*>();
    for (QuickInfoWidget* widget : open)
        widget->close();
    auto* info = new QuickInfoWidget(parent);
    info->setWindowTitle(tr("Information"));
    info->setContent(html, true);
    // Shown first, then raised and activated, so that it comes to the front with the focus.
    info->show();
    info->raise();
    info->activateWindow();
}

// Two texts come from the information singletons, and the chakra one also depends on
// onlyCenters(). The other names go to pageInformation(), which gives an empty string for a name
// it does not know.
QString EnergyWindow::informationText(const QString& buttonName) const
{
    if (buttonName == QLatin1String("ChakraInfoButton"))
        return ChakraInformation::instance()->getChakrasDescription(onlyCenters());
    if (buttonName == QLatin1String("DoshasInfoButton"))
        return DoshaInformation::instance()->getDoshasDescription();
    return pageInformation(buttonName);
}
