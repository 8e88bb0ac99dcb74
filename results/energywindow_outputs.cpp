// Outputs of the energy window: CSV export, pictures, sharing and chakra music.

#include "results/deferredpolish.h"
#include "results/energywindow.h"
#include "results/resultwindowhelpers.h"
#include "ui_energyanalysispage.h"
#include "ui_energychakraspage.h"
#include "ui_energydiagrampage.h"
#include "ui_energyorganspage.h"
#include "ui_energyvertebraspage.h"
#include "ui_energywindow.h"
#include "ui_energyyinyangpage.h"

#include "app/csvfile.h"
#include "app/debuglogger.h"
#include "app/filewrite.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/chakraparam.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/organsparams.h"
#include "reports/chakramusic.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "views/aurawidget.h"
#include "views/balancewidget.h"
#include "views/biorhythmsform.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/doshaswidget.h"
#include "views/fingersgridwidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/custommessageform.h"
#include "widgets/filedialogs.h"
#include "widgets/paramsexportdialog.h"
#include "widgets/plotwidget.h"
#include "widgets/selectdirdialog.h"
#include "widgets/widgethelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>

using AccountKeys::key;

using ResultWindows::viewSwitch;

namespace {

// QSize(-1, -1) is not a valid size; it is passed where the caller has no size of its own to ask
// for.
const QSize DefaultSize(-1, -1);

} // namespace

// ---- CSV -------------------------------------------------------------------------------------

void EnergyWindow::exportToCSV(QWidget* parent, const QString& chakraCaption, bool nervousCentres,
    const QString& fileName, const QVector<DataFile*>& files)
{
    // The first session does the export for the whole list, so it has to exist. An empty list ends
    // here without a message.
    if (files.isEmpty() || !files.first())
        return;
    ParamsExportDialog dialog(parent);
    // Pairs the name of each check in the dialog with the account option that allows it. The same
    // names are used again below to read the choices, so a renamed check must change in both
    // places.
    const struct
    {
        const char* box;
        const char* option;
    } sections[] = {{"YinYangCheck", AccountKeys::OptionYinYang},
        {"ParametersCheck", AccountKeys::OptionEfield},
        {"ChakrasCheck", AccountKeys::OptionChakras}, {"DoshasCheck", AccountKeys::OptionDoshas},
        {"OrgansAndSystemsCheck", AccountKeys::OptionOrgansEnergy},
        {"FingersAndSectorsCheck", AccountKeys::OptionFingers}};
    for (const auto& section : sections) {
        bool keep = viewSwitch(section.option);
        // One session without doshas has no dosha section; several may differ.
        if (keep && qstrcmp(section.box, "DoshasCheck") == 0 && files.size() == 1)
            keep = !files.first()->organsParams()->doshaList().isEmpty();
        if (!keep)
            dialog.removeCheck(QLatin1String(section.box));
    }
    // This also runs when the chakras check was removed above.
    dialog.setCheckText(QStringLiteral("ChakrasCheck"), chakraCaption);
    if (dialog.exec() != QDialog::Accepted)
        return;

    CSVFile csv;
    if (!openCSV(csv, parent, fileName))
        return;
    const bool imagesNotFingers = ResultWindows::objectsMode();
    // The choices go in by position, in a different order from the table above: parameters,
    // chakras, doshas, organs, fingers, yin yang. As they are plain booleans, the compiler would
    // not notice two that are swapped.
    files.first()->exportFullScanToCSV(csv, files,
        dialog.checked(QStringLiteral("ParametersCheck")),
        dialog.checked(QStringLiteral("ChakrasCheck")), chakraCaption, nervousCentres,
        dialog.checked(QStringLiteral("DoshasCheck")),
        dialog.checked(QStringLiteral("OrgansAndSystemsCheck")),
        dialog.checked(QStringLiteral("FingersAndSectorsCheck")),
        dialog.checked(QStringLiteral("YinYangCheck")), imagesNotFingers);
    // Buffered output may fail only when it is flushed, so the result of close() decides whether
    // the export is reported as unwritten.
    if (!csv.close())
        ResultWindows::reportCSVUnwritten(parent);
}

// Exports the current session alone, with the chakra caption the window shows. If there is no
// session, the list holds one null entry, which exportToCSV turns away.
void EnergyWindow::on_actionExportParameters_triggered()
{
    exportToCSV(this, ui->actionChakras->text(), onlyCenters(),
        getDefaultSaveFileName(QStringLiteral("csv"), tr("(parameters)")), {dataFile()});
}

// ---- Pictures --------------------------------------------------------------------------------

QString EnergyWindow::captionSuffix(const QString& caption, const QString& fallback) const
{
    // An account without the caption would give "()", and two pages the same file name.
    const QString text = caption.trimmed().isEmpty() ? fallback : caption;
    // A caption "Chakras" becomes "(chakras)"; one of blanks only takes the fallback. Trimming
    // serves the test alone, so the text itself is used as it is.
    return QLatin1Char('(') + text.toLower() + QLatin1Char(')');
}

// The callers treat an empty path as a cancelled dialog and write nothing. The suffix tells the
// pages of one session apart in the proposed name.
QString EnergyWindow::askPictureName(const QString& caption, const QString& suffix)
{
    return getSaveFileName(this, caption, getDefaultSaveFileName(QStringLiteral("png"), suffix),
        tr("PNG files (*.png)"));
}

// The callers write the picture in the argument list, so the file is done or has failed by the
// time this runs. Success gives no message.
void EnergyWindow::reportWrite(bool written, const QString& path)
{
    if (!written)
        showPlainMessage(this, QMessageBox::Warning, tr("Save as picture"),
            tr("Can't write %1.").arg(shownPath(path)));
}

bool EnergyWindow::saveGrab(QWidget* widget, const QString& path)
{
    // Pictures show the pages as styled on screen.
    stylePages();
    // A page not on screen has the size it had when last shown, or none yet: its picture is
    // taken at the size it has on screen (the grab lays it out anew).
    QWidget* page = widget;
    // Climbs from the widget to the page that sits directly in the stack. A widget outside the
    // stack ends with a null page and is grabbed at its own size.
    while (page && page->parentWidget() != ui->stackedWidget)
        page = page->parentWidget();
    // The current page is left alone, since the stack has already given it its size.
    if (page && page != ui->stackedWidget->currentWidget())
        page->setGeometry(ui->stackedWidget->contentsRect());
    // The format is fixed to PNG to match the names the callers build. The result goes back to
    // them, because one reports at once and the other collects failures.
    return FileWrite::writeImage(widget->grab().toImage(), path, "PNG");
}

// An offered page need not have been made yet, so this and the other output methods reach the
// views through the accessors instead of the members.
void EnergyWindow::saveEnergyFieldPicture()
{
    const QString path = askPictureName(tr("Save energy field"), tr("(energy field)"));
    if (!path.isEmpty())
        reportWrite(auraWidget()->saveAsPicture(
                        path, DefaultSize, false, false, auraWidget()->imagePalette()),
            path);
}

void EnergyWindow::saveChakrasPicture()
{
    const QString path = askPictureName(
        tr("Save as picture"), captionSuffix(ui->actionChakras->text(), tr("Chakras")));
    if (path.isEmpty())
        return;
    reportWrite(chakraWidget()->saveAsPicture(path, DefaultSize, false), path);
    // Focus goes back to the view after the file dialog, whether or not the picture was written. A
    // cancelled dialog has already returned.
    chakraWidget()->setFocus(Qt::OtherFocusReason);
}

void EnergyWindow::saveAreaDiagramPicture()
{
    const QString path = askPictureName(tr("Save as picture"), tr("(area diagram)"));
    if (path.isEmpty())
        return;
    reportWrite(areaDiagram()->saveAsPicture(path, DefaultSize, false), path);
    areaDiagram()->setFocus(Qt::OtherFocusReason);
}

// Takes the diagram as it stands, with the area overlay if it is shown. saveAllPictures differs
// here: it hides the overlay first.
void EnergyWindow::saveEnergyDiagramPicture()
{
    const QString path = askPictureName(tr("Save as picture"), tr("(energy diagram)"));
    if (path.isEmpty())
        return;
    reportWrite(energyDiagram()->saveAsPicture(path, DefaultSize, false), path);
    energyDiagram()->setFocus(Qt::OtherFocusReason);
}

void EnergyWindow::saveBalancePicture()
{
    // The name includes the system now shown, so pictures of different systems get different
    // default names. Lower case is applied after the system is inserted and so covers it too.
    const QString path = askPictureName(tr("Save as picture"),
        tr("(balance %1)").arg(balanceWidget()->getCurrentSystem()).toLower());
    if (!path.isEmpty())
        reportWrite(balanceWidget()->saveAsPicture(path, false), path);
}

void EnergyWindow::saveDoshasPicture()
{
    const QString path = askPictureName(
        tr("Save as picture"), captionSuffix(ui->actionDoshas->text(), tr("Doshas")));
    if (!path.isEmpty())
        reportWrite(doshasWidget()->saveAsPicture(path, DefaultSize, false), path);
}

void EnergyWindow::saveAnalysisPicture()
{
    // The caption comes from the header label of the page, not from the action as on the chakras
    // and doshas pages, so the page has to be reachable before the name can be proposed.
    const QString path = askPictureName(tr("Save as picture"),
        captionSuffix(analysisPage()->AnalysisHeaderLabel->text(), tr("Analysis")));
    if (!path.isEmpty())
        reportWrite(analysisBars()->saveAsPicture(path, DefaultSize, false), path);
}

void EnergyWindow::saveBiorhythmsPicture()
{
    const QString path = askPictureName(tr("Save as picture"), tr("(biorhythms)"));
    if (!path.isEmpty())
        reportWrite(biorhythmsForm()->chart()->saveAsPicture(path, DefaultSize), path);
}

void EnergyWindow::saveFingersPicture()
{
    const QString path = askPictureName(tr("Save as picture"), tr("(fingers)"));
    if (!path.isEmpty())
        reportWrite(fingersGrid()->saveAsPicture(path, false), path);
}

// The organs, yin yang and vertebras pages are saved by grabbing a container widget, which is why
// they go through saveGrab.
void EnergyWindow::saveOrgansPicture()
{
    const QString path = askPictureName(tr("Save as picture"), tr("(organs energy)"));
    if (!path.isEmpty())
        reportWrite(saveGrab(organsPage()->ScreenWidget, path), path);
}

void EnergyWindow::saveYinYangPicture()
{
    const QString path = askPictureName(tr("Save as picture"), tr("(yin yang)"));
    if (!path.isEmpty())
        reportWrite(saveGrab(yinYangPage()->YinYangWidget, path), path);
}

void EnergyWindow::saveVertebrasPicture()
{
    const QString path = askPictureName(
        tr("Save as picture"), captionSuffix(ui->actionVertebras->text(), tr("Vertebras")));
    if (!path.isEmpty())
        reportWrite(saveGrab(vertebrasPage()->VertebrasWidget, path), path);
}

// Writes the pictures into one folder without asking for each name. Each block runs only if its
// page is offered, and a failed picture does not stop the following ones. The suffixes must stay
// different from each other, as they are what separates the files of one session.
void EnergyWindow::saveAllPictures()
{
    const QString chosen
        = SelectDirDialog::path(tr("Select a directory to save the pictures"), QString(), this);
    if (chosen.isEmpty())
        return;
    // The separator is added here because the names are simply appended to this string.
    const QString folder = QDir(chosen).absolutePath() + QDir::separator();
    const auto name = [this, &folder](const QString& suffix) {
        return folder + getDefaultSaveFileName(QStringLiteral("png"), suffix);
    };
    QStringList failed;
    // The write happens in the caller's argument; this only remembers the path if it failed. All
    // failures are reported together at the end.
    const auto save = [&failed](bool written, const QString& path) {
        if (!written)
            failed << shownPath(path);
    };

    // A visible action means the page is offered for this session and account, not that it is on
    // screen.
    if (ui->actionEnergy_field->isVisible()) {
        const QString path = name(tr("(energy field)"));
        save(auraWidget()->saveAsPicture(
                 path, DefaultSize, true, false, auraWidget()->imagePalette()),
            path);
    }
    if (ui->actionAnalysis->isVisible()) {
        const QString path
            = name(captionSuffix(analysisPage()->AnalysisHeaderLabel->text(), tr("Analysis")));
        save(analysisBars()->saveAsPicture(path, DefaultSize, false), path);
    }
    if (ui->actionBiorhythms->isVisible()) {
        const QString path = name(tr("(biorhythms)"));
        save(biorhythmsForm()->chart()->saveAsPicture(path, DefaultSize), path);
    }
    if (ui->actionChakras->isVisible()) {
        const QString path = name(captionSuffix(ui->actionChakras->text(), tr("Chakras")));
        save(chakraWidget()->saveAsPicture(path, DefaultSize, false), path);
    }
    if (ui->actionDiagram->isVisible()) {
        const QString path = name(tr("(area diagram)"));
        save(areaDiagram()->saveAsPicture(path, DefaultSize, false), path);
    }
    if (ui->actionDiagramI->isVisible()) {
        // The energy diagram goes without the area overlay; the page keeps its own state.
        const QString path = name(tr("(energy diagram)"));
        showAddAreaDiagram(false);
        save(energyDiagram()->saveAsPicture(path, DefaultSize, false), path);
        // The overlay is restored from its button, which holds the user's choice. This line is
        // reached after a failed write too, since save only notes the failure.
        showAddAreaDiagram(energyDiagramPage()->ShowHealthStatusButton->isChecked());
    }
    if (ui->actionFingers->isVisible()) {
        const QString path = name(tr("(fingers)"));
        save(fingersGrid()->saveAsPicture(path, false), path);
    }
    if (ui->actionBalance->isVisible()) {
        const QString path = name(tr("(organs balance)"));
        save(balanceWidget()->saveAsPicture(path, true), path);
    }
    if (ui->actionVertebras->isVisible()) {
        const QString path = name(captionSuffix(ui->actionVertebras->text(), tr("Vertebras")));
        // The page may be off screen at this point; saveGrab then gives it the size of the stack
        // before taking the picture.
        save(saveGrab(vertebrasPage()->VertebrasWidget, path), path);
    }
    if (ui->actionDoshas->isVisible()) {
        const QString path = name(captionSuffix(ui->actionDoshas->text(), tr("Doshas")));
        save(doshasWidget()->saveAsPicture(path, DefaultSize, false), path);
    }
    // One message lists each failed path on its own line. When everything was written, no message
    // appears.
    if (!failed.isEmpty())
        showPlainMessage(this, QMessageBox::Warning, tr("Save all pictures"),
            tr("These pictures could not be written:\n%1").arg(failed.join(QLatin1Char('\n'))));
}

// ---- Sharing ---------------------------------------------------------------------------------

void EnergyWindow::getAuraShareContent(QString& title, QString& picture, QString& text)
{
    // Styling comes before the picture, as it does in saveGrab, because the picture may be taken
    // from a page that has not been on screen.
    stylePages();
    title = getDefaultSaveFileName(QString(), tr("(energy field)"));
    // The picture is returned as a string holding PNG data, so sharing needs no file. The palette
    // in use on the page is kept.
    picture = savePixmapToString(auraWidget()->getAsPicture(DefaultSize, false, 1.0, false, false,
                                     auraWidget()->imagePalette()),
        "PNG");
    // The text is an output as well; clearing it makes sure nothing the caller had in it is shared
    // along.
    text.clear();
}

void EnergyWindow::getChakraShareContent(QString& title, QString& picture, QString& text)
{
    stylePages();
    // The title is built with the same suffix as the saved file, but without an extension.
    title = getDefaultSaveFileName(
        QString(), captionSuffix(ui->actionChakras->text(), tr("Chakras")));
    picture = savePixmapToString(chakraWidget()->getAsPicture(DefaultSize, 1.0, false), "PNG");
    text.clear();
    chakraWidget()->setFocus(Qt::OtherFocusReason);
}

void EnergyWindow::getAnalysisShareContent(QString& title, QString& picture, QString& text)
{
    stylePages();
    title = getDefaultSaveFileName(
        QString(), captionSuffix(analysisPage()->AnalysisHeaderLabel->text(), tr("Analysis")));
    // Like the other two share methods, this fills all three outputs and reports no failure.
    picture = savePixmapToString(analysisBars()->getAsPicture(DefaultSize, 1.0, false), "PNG");
    text.clear();
}

// ---- Chakra music ----------------------------------------------------------------------------

void EnergyWindow::createMusic()
{
    // Without a session or loaded chakras there is nothing to make music from, and the method ends
    // before asking for a file.
    const ChakraParams* chakras = dataFile() ? dataFile()->chakraParams(false) : nullptr;
    if (!chakras || !chakras->loaded())
        return;
    const QString path = getSaveFileName(this, tr("Save music"),
        getDefaultSaveFileName(QStringLiteral("mp3"), tr("(music)")), tr("MP3 files (*.mp3)"));
    if (path.isEmpty())
        return;

    // Both arrays start at zero, so a chakra missing from the session counts as value 0 and
    // asymmetry 0, and the others keep their places.
    std::array<double, ChakraParams::Count> values {};
    std::array<double, ChakraParams::Count> asymmetries {};
    for (int i = 0; i < ChakraParams::Count; ++i) {
        if (const ChakraParam* chakra = chakras->chakra(i)) {
            values[size_t(i)] = chakra->value();
            asymmetries[size_t(i)] = chakra->asymmetry();
        }
    }
    // What the music needs from the session is gathered here, before any events run. From then on
    // the session is not read again, so it may change or go while the music is made.
    ChakraMusicParamsList params = ChakraMusic::sessionParams(values, asymmetries);

    CustomMessageForm* panel = musicMessage();
    panel->setTopText(onlyCenters() ? tr("Creating music based on of this center alignment")
                                    : tr("Creating music based on of this chakra alignment"));
    panel->setBottomText(QString());
    panel->show();
    panel->resizeToParent();
    // Events are handled during the wait and the generation, so a second click could start another
    // run inside this one. The disabled button prevents that until finish() enables it.
    chakrasPage()->CreateMusicButton->setEnabled(false);

    // Events run while the music is made: the window may go meanwhile.
    const QPointer<EnergyWindow> self(this);
    // The panel is guarded separately from the window, because either may be gone when it is next
    // needed.
    const QPointer<CustomMessageForm> message(panel);
    // Ends the busy state. The cursor belongs to the whole application and is restored even if the
    // window is gone; panel and button are touched only if they still exist. It must run exactly
    // once for the override cursor set below.
    const auto finish = [self, message] {
        QApplication::restoreOverrideCursor();
        if (message)
            message->hide();
        if (self)
            self->m_chakrasPage->CreateMusicButton->setEnabled(true);
    };
    waitTime(500);
    // If the window went during the wait, a plain return is enough: the cursor has not been
    // overridden yet, so finish() must not be called here.
    if (!self)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The sounds are checked before the generator starts, so a missing one ends the work before
    // anything is written to the chosen path.
    for (const ChakraMusicParams& record : params) {
        if (!QFile::exists(record.sampleFile)) {
            LOG << "Music file does not exist:" << record.sampleFile;
            // The cursor and the button are restored before the message, which would otherwise
            // wait for the user under a busy cursor.
            finish();
            if (self)
                showPlainMessage(self, QMessageBox::Warning, tr("Save music"),
                    tr("The music could not be made: its sound %1 is missing.")
                        .arg(shownPath(record.sampleFile)));
            return;
        }
    }

    // The generator lives on this stack, not under the window, for the same reason.
    ChakraMusic music;
    // The generator is both sender and context, so the connection ends with it and does not depend
    // on the window. The lambda captures only the guarded panel and not this, as the window may
    // disappear between two steps.
    connect(&music, &ChakraMusic::progress, &music, [message](int percent) {
        // 40 percent gives the text "40%". It is set before the events are processed, so the panel
        // can be redrawn at this step although the generator keeps the thread busy.
        if (message)
            message->setBottomText(QStringLiteral("%1%").arg(percent));
        QCoreApplication::processEvents();
    });
    const bool written = music.generateMusic(params, ChakraMusic::PitchFactor,
        ChakraMusic::GainFactor, ChakraMusic::ShiftedSeconds, ChakraMusic::PureSeconds, path, true);
    // finish() comes before the check of the window, because the cursor must be restored in either
    // case. After generateMusic() no member may be used until self has been checked.
    finish();
    if (!self)
        return;
    // The generator is still alive here, so its error text can be read for the failure message.
    if (written)
        showPlainMessage(self, QMessageBox::Information, tr("Save music"),
            tr("The music was saved to %1.").arg(shownPath(path)));
    else
        showPlainMessage(self, QMessageBox::Warning, tr("Save music"),
            tr("The music could not be written: %1").arg(music.errorString()));
}
