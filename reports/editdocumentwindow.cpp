/*
 * Shows a finished report in a page-based text editor, where it can be formatted, printed, shared
 * and saved as PDF. Tool bar actions change the text at the cursor, and the editor's signals bring
 * the buttons and boxes back in line with it. Saving and sharing use the same PDF made in memory,
 * while printing goes to a printer of its own. The document's modified flag ties this together:
 * successful saving or printing clears it, and closing asks the user while it is set. Loading a
 * report also starts a timer for a later layout pass.
 */
#include "reports/editdocumentwindow.h"

#include "app/appconfig.h"
#include "app/deployment.h"
#include "app/filewrite.h"
#include "app/pdfcompression.h"
#include "app/pdftext.h"
#include "app/utils.h"
#include "reports/exttextedit.h"
#include "reports/pageelement.h"
#include "reports/pageoptionsdialog.h"
#include "reports/reportkeys.h"
#include "reports/textformatting.h"
#include "server/sharebutton.h"
#include "ui_editdocumentwindow.h"
#include "widgets/filedialogs.h"
#include "widgets/layoutstate.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTimer>

namespace {

// The letters the font family box is wide for.
constexpr int FamilyBoxLetters = 12;
const char* const ColorLineStyle = "padding-bottom: -3px; border-bottom: 4px solid %1;";

// Putting the settings name first keeps a separate geometry for each name. The constructor reads
// and the destructor writes under this key, so both must build it here.
QString geometryKey(const QString& settingsName)
{
    return settingsName + QLatin1String(ReportKeys::GeometryEdit);
}

} // namespace

EditDocumentWindow::EditDocumentWindow(const QString& settingsName, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui_EditDocumentWindow>())
    , m_settingsName(settingsName)
{
    setRTL(this);
    ui->setupUi(this);
    // The window deletes itself once a close is accepted, so it must be created with new, and
    // pointers to it are invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's standard context menu would let the user hide the tool bar.
    ui->toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    keepToolBarActionsInSight(ui->toolBar);

    // The button calls back for the content when it needs it, so what is shared is the report as
    // edited at that time, not as loaded.
    auto* share = new ShareButton(this, [this](QString& title, QString& content, QString& type) {
        getDocumentShareContent(title, content, type);
    });
    ui->toolBar->insertWidget(ui->actionPrint, share);

    m_editor = new ExtTextEdit(settingsName, this);
    m_editor->setUsePageMode(true);
    // Either page element may be null; the page options test for that before using them.
    m_header = m_editor->pageElement(ReportKeys::key(ReportKeys::ElementHeader));
    m_footer = m_editor->pageElement(ReportKeys::key(ReportKeys::ElementFooter));
    ui->horizontalLayout->addWidget(m_editor);

    connect(m_editor, &QTextEdit::cursorPositionChanged, this,
        &EditDocumentWindow::cursorPositionChanged);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this,
        &EditDocumentWindow::currentCharFormatChanged);

    // The tool bar made these buttons for its actions. They are kept because the current colours
    // are drawn on them as a line.
    m_fontColorButton = ui->toolBar->widgetForAction(ui->actionFont_color);
    m_backgroundButton = ui->toolBar->widgetForAction(ui->actionBackground);

    // Looked up once: a printer added while the window is open does not bring the action back.
    ui->actionPrint->setVisible(!QPrinterInfo::availablePrinterNames().isEmpty());

    // The exclusive group lets one alignment at a time be checked, so choosing one releases the
    // last.
    auto* alignGroup = new QActionGroup(this);
    alignGroup->setExclusive(true);
    for (QAction* action : {ui->actionAlign_left, ui->actionAlign_center, ui->actionAlign_right,
             ui->actionAlign_justify})
        alignGroup->addAction(action);

    connect(m_editor, &QTextEdit::undoAvailable, ui->actionUndo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::redoAvailable, ui->actionRedo, &QAction::setEnabled);
    connect(ui->actionUndo, &QAction::triggered, m_editor, &QTextEdit::undo);
    connect(ui->actionRedo, &QAction::triggered, m_editor, &QTextEdit::redo);
    // The signals above tell of changes only, so the present state is read once here.
    ui->actionUndo->setEnabled(m_editor->document()->isUndoAvailable());
    ui->actionRedo->setEnabled(m_editor->document()->isRedoAvailable());

    connect(ui->actionCut, &QAction::triggered, m_editor, &QTextEdit::cut);
    connect(ui->actionCopy, &QAction::triggered, m_editor, &QTextEdit::copy);
    connect(ui->actionPaste, &QAction::triggered, m_editor, &QTextEdit::paste);
    connect(ui->actionInsertImage, &QAction::triggered, m_editor, &ExtTextEdit::insertImage);
    // Told once the drop or paste is over, not inside it.
    connect(
        m_editor, &ExtTextEdit::insertRefused, this,
        [this](const QString& message) {
            showPlainMessage(this, QMessageBox::Warning, windowTitle(), message);
        },
        Qt::QueuedConnection);
    connect(m_editor, &QTextEdit::copyAvailable, ui->actionCut, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, ui->actionCopy, &QAction::setEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
        &EditDocumentWindow::clipboardDataChanged);
    // copyAvailable comes when a selection appears or goes. The new editor has none, so both
    // actions start disabled.
    ui->actionCut->setEnabled(false);
    ui->actionCopy->setEnabled(false);
    // The clipboard may have been filled before this window opened, and its signal reports later
    // changes only.
    clipboardDataChanged();

    // Each insertion goes directly before Bold, so the order of the calls is the order on the bar:
    // space, family, space, size, space.
    addSpacerToToolBar(ui->toolBar, ui->actionBold, 4);
    m_familyBox = new QFontComboBox(ui->toolBar);
    // As wide as a usual family name, not the longest one: the tool bar fits a small screen.
    m_familyBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_familyBox->setMinimumContentsLength(FamilyBoxLetters);
    ui->toolBar->insertWidget(ui->actionBold, m_familyBox);
    addSpacerToToolBar(ui->toolBar, ui->actionBold, 4);
    m_sizeBox = new QComboBox(ui->toolBar);
    m_sizeBox->setObjectName(QStringLiteral("comboSize"));
    // Sizes missing from the standard list can be typed in.
    m_sizeBox->setEditable(true);
    m_sizeBox->setMinimumWidth(
        m_sizeBox->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 40);
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_sizeBox->addItem(QString::number(size));
    ui->toolBar->insertWidget(ui->actionBold, m_sizeBox);
    addSpacerToToolBar(ui->toolBar, ui->actionBold, 4);
    // textActivated comes from the user's choice and not from setCurrentIndex. That lets
    // currentCharFormatChanged update the boxes without the new values being applied to the text
    // again.
    connect(m_familyBox, &QComboBox::textActivated, this, &EditDocumentWindow::textFamily);
    connect(m_sizeBox, &QComboBox::textActivated, this, &EditDocumentWindow::textSize);
    // A size that is not in the list gives index -1 and leaves the box blank. This also happens
    // for a font set in pixels, whose point size is -1.
    m_sizeBox->setCurrentIndex(
        m_sizeBox->findText(QString::number(QApplication::font().pointSize())));

    // Loading again within the second restarts the timer, so several quick loads end in one pass.
    m_layoutPass = new QTimer(this);
    m_layoutPass->setSingleShot(true);
    m_layoutPass->setInterval(1000);
    connect(m_layoutPass, &QTimer::timeout, this, &EditDocumentWindow::onSingleTimer);

    LayoutState::restoreGeometry(
        this, AppConfig::instance()->value(geometryKey(m_settingsName)).toByteArray());
}

EditDocumentWindow::~EditDocumentWindow()
{
    // Saved here rather than on closing, so the geometry is also kept when the window is destroyed
    // without a close event.
    AppConfig::instance()->setValue(geometryKey(m_settingsName), saveGeometry());
}

bool EditDocumentWindow::isEdited() const
{
    // The flag is cleared after a saved PDF and after successful printing, but not after sharing.
    return m_editor->document()->isModified();
}

void EditDocumentWindow::closeEvent(QCloseEvent* event)
{
    // The edits live only in this window.
    if (isEdited()) {
        switch (askAboutUnsavedWork(this, windowTitle(),
            tr("The report has been edited.\nDo you want to save it as PDF before closing?"))) {
        case UnsavedWork::Save:
            // A cancelled file dialog counts as not saved, just like a write error, and the window
            // stays open with its edits.
            if (!saveAsPdf()) {
                event->ignore();
                return;
            }
            break;
        case UnsavedWork::Cancel:
            event->ignore();
            return;
        case UnsavedWork::Discard:
            break;
        }
    }
    event->accept();
}

void EditDocumentWindow::addImageResources(const QMap<QUrl, QVariant>& resources)
{
    m_editor->addImageResources(resources);
}

void EditDocumentWindow::loadHtml(const QString& html, const QString& title)
{
    // The title also names the print job, the PDF and the shared document, and is proposed as the
    // file name.
    m_title = title;
    m_editor->loadHtml(html, title);
    setWindowTitle(title);
    // The pages are laid out again a second later, when the window has had time to reach its final
    // size.
    m_layoutPass->start();
}

void EditDocumentWindow::onSingleTimer()
{
    // One more layout pass of the pages at the window's final size, then the top left of the
    // first page. The window keeps its size: one that fills its screen stays inside it.
    m_editor->updateDocument();
    m_editor->verticalScrollBar()->setValue(0);
    m_editor->horizontalScrollBar()->setValue(0);
}

void EditDocumentWindow::mergeFormatOnWordOrSelection(const QTextCharFormat& format)
{
    TextFormatting::mergeOnWordOrSelection(m_editor, format);
}

// Changes only the line on the button; the text has its colour already.
void EditDocumentWindow::fontColorChanged(const QColor& color)
{
    TextFormatting::setColorLine(m_fontColorButton, QLatin1String(ColorLineStyle), color);
}

void EditDocumentWindow::fontBgColorChanged(const QColor& color)
{
    TextFormatting::setColorLine(m_backgroundButton, QLatin1String(ColorLineStyle), color);
}

// Moving the cursor into another paragraph can change the alignment without any action being used,
// so the buttons are set from the editor here.
void EditDocumentWindow::cursorPositionChanged()
{
    TextFormatting::checkAlignment(m_editor->alignment(), ui->actionAlign_left,
        ui->actionAlign_center, ui->actionAlign_right, ui->actionAlign_justify);
}

void EditDocumentWindow::on_actionAlign_left_triggered()
{
    // As in the other three alignment actions, QTextEdit applies this to the cursor's paragraph or
    // to the paragraphs of the selection.
    m_editor->setAlignment(Qt::AlignLeft);
}

void EditDocumentWindow::on_actionAlign_center_triggered()
{
    m_editor->setAlignment(Qt::AlignCenter);
}

void EditDocumentWindow::on_actionAlign_right_triggered()
{
    m_editor->setAlignment(Qt::AlignRight);
}

void EditDocumentWindow::on_actionAlign_justify_triggered()
{
    m_editor->setAlignment(Qt::AlignJustify);
}

void EditDocumentWindow::on_actionFont_color_triggered()
{
    // The last argument tells the two colour actions apart: false for the letters, true for their
    // background. An invalid colour leaves the button's line as it was.
    const QColor color = TextFormatting::chooseColor(m_editor, this, false);
    if (color.isValid())
        fontColorChanged(color);
}

void EditDocumentWindow::on_actionBackground_triggered()
{
    const QColor color = TextFormatting::chooseColor(m_editor, this, true);
    if (color.isValid())
        fontBgColorChanged(color);
}

// Runs when the cursor reaches text of another format and when the format itself changes, so the
// controls show what typing would produce.
void EditDocumentWindow::currentCharFormatChanged(const QTextCharFormat& format)
{
    const QFont font = format.font();
    // QFontInfo names the family really used for drawing, which can differ from the one asked for
    // when that is not installed. An unknown name leaves the box without a choice.
    m_familyBox->setCurrentIndex(
        m_familyBox->findText(QFontInfo(font).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The sizes are compared as text: 12.0 becomes "12" and matches its entry, while 10.5 becomes
    // "10.5" and is not among the standard sizes.
    m_sizeBox->setCurrentIndex(m_sizeBox->findText(QString::number(font.pointSizeF())));
    // Demi-bold text counts as bold and medium does not.
    ui->actionBold->setChecked(font.weight() > QFont::Medium);
    // Oblique letters count as italic too.
    ui->actionItalic->setChecked(font.style() != QFont::StyleNormal);
    ui->actionUnderline->setChecked(font.underline());
    fontColorChanged(TextFormatting::brushColor(format.foreground()));
    fontBgColorChanged(TextFormatting::brushColor(format.background()));
}

void EditDocumentWindow::on_actionBold_triggered()
{
    TextFormatting::applyBold(m_editor, ui->actionBold->isChecked());
}

void EditDocumentWindow::on_actionItalic_triggered()
{
    TextFormatting::applyItalic(m_editor, ui->actionItalic->isChecked());
}

void EditDocumentWindow::on_actionUnderline_triggered()
{
    // The format holds the underline alone, so merging it leaves font, size and colours of the
    // text as they are.
    QTextCharFormat format;
    // Switching off needs an explicit NoUnderline: a format without the property would change
    // nothing when merged.
    format.setUnderlineStyle(ui->actionUnderline->isChecked() ? QTextCharFormat::SingleUnderline
                                                              : QTextCharFormat::NoUnderline);
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::clipboardDataChanged()
{
    // Only text counts here, so the action is disabled while the clipboard holds none.
    ui->actionPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void EditDocumentWindow::textFamily(const QString& f)
{
    QTextCharFormat format;
    // The list has a single family and replaces the text's earlier list as a whole.
    format.setFontFamilies({f});
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::textSize(const QString& p)
{
    QTextCharFormat format;
    format.setFontPointSize(p.toDouble());
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::showError()
{
    showPlainMessage(this, QMessageBox::Warning, windowTitle(), m_errorString);
}

void EditDocumentWindow::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::HighResolution);
    // With a full page the origin is the corner of the paper, not that of the printable area.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(m_editor->getPageFormat()));
    printer.setPageMargins(m_editor->getPageMargins(), QPageLayout::Millimeter);
    // The job is listed, and a PDF printer names its file, after the report.
    printer.setDocName(m_title);

    auto* dialog = new QPrintDialog(&printer, this);
    // The upper limit is at least 1, so the range stays valid even if the editor reports no pages.
    dialog->setMinMax(1, std::max(1, m_editor->getPageCount()));
    dialog->setFromTo(1, m_editor->getPageCount());
    // The options are kept to what the print call below can pass on: page range, order, copies and
    // collating. The paper size comes from the editor's page format.
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->setOption(QAbstractPrintDialog::PrintShowPageSize, false);
    dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setWindowTitle(tr("Print Document"));
    if (dialog->exec() == QDialog::Accepted) {
        // 0 and 0 stand for the whole document, as in documentPdf; a chosen range such as 2 to 4
        // is passed on as it is.
        const bool all = printer.printRange() == QPrinter::AllPages;
        const int from = all ? 0 : printer.fromPage();
        const int to = all ? 0 : printer.toPage();
        if (!m_editor->print(&printer, from, to, printer.pageOrder(), printer.copyCount(),
                printer.collateCopies())) {
            m_errorString = tr("Can't print the document.");
            showError();
        } else if (printer.outputFormat() == QPrinter::PdfFormat
            && !printer.outputFileName().isEmpty()) {
            QString error;
            // A PDF made through the dialog needs the same kind of text treatment as a saved one.
            // Until that has succeeded, the report still counts as unsaved.
            if (PdfText::restoreFile(printer.outputFileName(), &error)) {
                m_editor->document()->setModified(false);
            } else {
                m_errorString
                    = tr("Can't write %1: %2").arg(shownPath(printer.outputFileName()), error);
                showError();
            }
        } else {
            // A report sent to a printer counts as kept, so closing the window does not ask about
            // it.
            m_editor->document()->setModified(false);
        }
    }
    // As a child of the window the dialog would otherwise live on, pointing to a printer that ends
    // with this method.
    delete dialog;
}

// Prints the editor's pages into memory. An empty result means failure, so callers must test for
// it before using the bytes.
QByteArray EditDocumentWindow::documentPdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    bool printed = false;
    {
        // The block ends the writer before the buffer is closed, so the bytes are complete when
        // they are used below.
        const QuickPdfCompression quick;
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromLatin1(Deployment::OrganisationName));
        writer.setTitle(m_title);
        // The printer is made only to ask for its resolution, so the PDF uses the same
        // high-resolution mode as printing.
        writer.setResolution(QPrinter(QPrinter::HighResolution).resolution());
        writer.setPageSize(QPageSize(m_editor->getPageFormat()));
        // Without margins of the writer's own, the editor has the whole page to draw on.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        printed = m_editor->print(&writer, 0, 0, QPrinter::FirstPageFirst, 1, false);
    }
    buffer.close();
    return printed ? PdfText::withPlainLetters(bytes) : QByteArray();
}

bool EditDocumentWindow::savePdf(const QString& path)
{
    m_errorString.clear();
    // The PDF is complete in memory before the file is touched, so a failure in making it leaves
    // an existing file as it was.
    const QByteArray pdf = documentPdf();
    if (pdf.isEmpty()) {
        m_errorString = tr("Can't create the PDF document.");
        return false;
    }
    QString error;
    if (!FileWrite::write(path, pdf, &error)) {
        m_errorString = tr("Can't write %1: %2").arg(shownPath(path), error);
        return false;
    }
    return true;
}

void EditDocumentWindow::on_actionSave_triggered()
{
    saveAsPdf();
}

bool EditDocumentWindow::saveAsPdf()
{
    QString path = getSaveFileName(
        this, tr("Save as PDF"), m_title + QLatin1String(".pdf"), QStringLiteral("*.pdf"));
    // closeEvent relies on false here: giving up the file dialog also gives up closing.
    if (path.isEmpty())
        return false;
    // "report" becomes "report.pdf"; a name that has a suffix is kept as chosen.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".pdf");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = savePdf(path);
    // The wait cursor is taken off before the result is looked at, so it does not cover the error
    // message.
    QApplication::restoreOverrideCursor();
    if (!saved) {
        showError();
        return false;
    }
    // Cleared only now that the file has been written; after a failure the window still asks
    // before closing.
    m_editor->document()->setModified(false);
    return true;
}

void EditDocumentWindow::getDocumentShareContent(QString& title, QString& content, QString& type)
{
    // Made in memory: no copy of a person's report stays on the disk.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray pdf = documentPdf();
    QApplication::restoreOverrideCursor();
    type = QStringLiteral("pdf");
    // The share content is text, so the PDF travels as Base64, where 3 bytes take 4 characters:
    // 300,000 bytes become 400,000 characters. A failed PDF gives an empty string.
    content = QString::fromLatin1(pdf.toBase64());
    title = m_title;
}

void EditDocumentWindow::on_actionPageOptions_triggered()
{
    auto* dialog = new PageOptionsDialog(this);
    // The format name and size are shown for information; they are not read back when the dialog
    // is accepted.
    dialog->setPageInformation(m_editor->getPageFormatName(), m_editor->getPageSize());
    dialog->setPageMargins(m_editor->getPageMargins());
    dialog->setShowPageNumbers(m_editor->showPageNumbers());
    dialog->setPageNumbersAlignment(m_editor->pageNumbersAlignment());
    dialog->setPageNumbersFontSize(m_editor->pageNumbersFontSize());
    // Header and footer are filled in only where the editor has them.
    if (m_header) {
        dialog->setHeaderAlignment(m_header->alignment());
        dialog->setHeaderSizemm(m_header->sizemm());
        dialog->setHeaderPixmap(QPixmap::fromImage(m_header->image()));
    }
    if (m_footer) {
        dialog->setFooterAlignment(m_footer->alignment());
        dialog->setFooterSizemm(m_footer->sizemm());
        dialog->setFooterPixmap(QPixmap::fromImage(m_footer->image()));
    }
    // The dialog works on copies of the settings, so cancelling leaves the document untouched.
    if (dialog->exec() == QDialog::Accepted) {
        m_editor->setPageMargins(dialog->pageMargins());
        m_editor->setShowPageNumbers(dialog->showPageNumbers());
        m_editor->setPageNumbersAlignment(dialog->pageNumbersAlignment());
        m_editor->setPageNumbersFontSize(dialog->pageNumbersFontSize());
        if (m_header) {
            m_header->setAlignment(dialog->headerAlignment());
            m_header->setSizemm(dialog->headerSizemm());
            // An unchanged picture is not set again, which spares the element's image the way
            // through a pixmap and back.
            if (dialog->headerPixmapChanged())
                m_header->setImage(dialog->headerPixmap().toImage());
        }
        if (m_footer) {
            m_footer->setAlignment(dialog->footerAlignment());
            m_footer->setSizemm(dialog->footerSizemm());
            if (dialog->footerPixmapChanged())
                m_footer->setImage(dialog->footerPixmap().toImage());
        }
        // The layout pass comes after the last setting, so margins, page numbers, header and
        // footer take effect together.
        m_editor->updateDocument();
        m_editor->repaint();
    }
    // The window is the dialog's parent, so without this each use would leave a dialog behind
    // until the window closes.
    delete dialog;
}
