/*
 * Turns a session's offline text into a grid of finger panels and the retouched pictures back into
 * text. load() builds the grid and remembers the session; a click on a panel leads to
 * onEditFingerClicked(), which stores the new picture through the grid, shows it and marks the
 * dialog as edited. accept() then has save() collect the text from the grid's cache, put it into
 * the session and write the file. A small adapter class offers load, run and the last write
 * problem to the upload panel.
 */
#include "shell/editofflineexpdialog.h"

#include "app/ellipse.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/ellipsepossettings.h"
#include "capture/statistics.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "shell/editimagewindow.h"
#include "shell/imageareawidget.h"
#include "ui_editofflineexpdialog.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "widgets/widgethelpers.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <memory>

namespace {
// Glow fragments smaller than this are noise.
const int MinFragmentSize = 30;
// Let the analysis choose the threshold from the picture's spectrum.
const unsigned char AutoThreshold = 255;

// The dialog behind the upload panel's editor interface.
class OfflineExpEditor : public OfflineSessionEditor
{
public:
    explicit OfflineExpEditor(QWidget* parent)
        : m_dialog(new EditOfflineExpDialog(parent))
    {
    }
    // The parent widget may have deleted the dialog already. The QPointer is null then, the delete
    // does nothing, and the methods below answer false or an empty text.
    ~OfflineExpEditor() override { delete m_dialog.data(); }

    bool load(DataFile& session) override { return m_dialog && m_dialog->load(session); }
    bool exec() override { return m_dialog && m_dialog->exec() == QDialog::Accepted; }
    QString writeProblem() const override
    {
        // The grid exists only after a load() of a supported session type, so both pointers are
        // checked.
        return m_dialog && m_dialog->fingersGrid() ? m_dialog->fingersGrid()->offlineWriteError()
                                                   : QString();
    }

private:
    QPointer<EditOfflineExpDialog> m_dialog;
};
} // namespace

EditOfflineExpDialog::EditOfflineExpDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::EditOfflineExpDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Stays disabled until onEditFingerClicked() has taken over a first edited picture.
    ui->SaveButton->setEnabled(false);
}

EditOfflineExpDialog::~EditOfflineExpDialog() = default;

OfflineEditorFactory EditOfflineExpDialog::editorFactory()
{
    return [](QWidget* parent) -> std::unique_ptr<OfflineSessionEditor> {
        return std::make_unique<OfflineExpEditor>(parent);
    };
}

bool EditOfflineExpDialog::load(DataFile& file)
{
    // Loading again replaces the former grid. The pointer is cleared with it, so an unsupported
    // type leaves m_grid null and not pointing at a deleted widget.
    clearLayout(ui->ContainerLayout, true);
    m_grid = nullptr;
    m_session = &file;
    m_edited = false;
    auto* fingers = new FingersGridWidget(this);
    fingers->setObjectName(QStringLiteral("FingersGrid"));
    switch (file.expType()) {
    case ExperimentTypes::STRESSTEST_SCAN:
        fingers->setupTwoFingersGrid(nullptr, nullptr);
        ui->ContainerLayout->addWidget(fingers);
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        // This grid is laid out from the offline text itself, while the other two are set up
        // without it. It goes into the layout inside a scroll area.
        fingers->setupOneFingersGridFromOffline(file.offlineDataString(), nullptr, nullptr);
        ui->ContainerLayout->addWidget(fingers->makeScrollable());
        break;
    case ExperimentTypes::FULL_SCAN:
        fingers->setupQuorGrid(nullptr, nullptr);
        ui->ContainerLayout->addWidget(fingers);
        break;
    default:
        // The grid is already a child of the dialog and would otherwise stay in it, outside the
        // layout.
        delete fingers;
        return false;
    }
    m_grid = fingers;
    // A click on a panel or on its edit button edits the panel's picture.
    for (FingerPanel* panel : m_grid->getPanels()) {
        panel->setShowEditButton(true);
        // Both signals have the same signature, so one loop connects them to the same handler. The
        // panel is captured because the signal passes just the finger.
        for (auto signal : {&FingerPanel::clicked, &FingerPanel::editButtonClicked}) {
            connect(panel, signal, this,
                [this, panel](FingerType::Type finger) { onEditFingerClicked(panel, finger); });
        }
    }
    m_grid->setEditing(true);
    const bool loaded = m_grid->loadFromOfflineString(file.offlineDataString(), 0);
    if (file.expType() == ExperimentTypes::ONEFINGER_SCAN)
        m_grid->resizeOneFingers();
    return loaded;
}

bool EditOfflineExpDialog::save(DataFile& file, QString* error)
{
    // A picture that can't be read refuses the whole text: the session then keeps its file
    // rather than being saved without its fingers.
    QString unread;
    // The text comes from the grid's cache, where replaceOffline() has put the edits, and not from
    // the pictures on the panels.
    const QString data = m_grid ? m_grid->offlineCache()->getOfflineString(&unread) : QString();
    if (data.isEmpty() && !unread.isEmpty()) {
        if (error)
            *error = unread;
        return false;
    }
    // Nothing may return between setting and restoring the cursor, or the wait cursor would stay.
    // accept() shows its warning after save() has returned, with the normal cursor back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    file.setOfflineDataString(data);
    const bool saved = file.saveFile();
    QApplication::restoreOverrideCursor();
    if (!saved && error)
        *error = file.saveError();
    return saved;
}

void EditOfflineExpDialog::accept()
{
    if (m_session) {
        QString error;
        // A failed save returns without QDialog::accept(), so the dialog stays open and m_edited
        // stays set; a later attempt to leave then still asks.
        if (!save(*m_session, &error)) {
            showPlainMessage(this, QMessageBox::Warning, windowTitle(),
                tr("Can't write the session file %1: %2\nThe edited pictures are kept: save "
                   "them again, or close without saving.")
                    .arg(leftToRightIsolate(QDir::toNativeSeparators(m_session->fileName())),
                        error));
            return;
        }
        m_edited = false;
    }
    QDialog::accept();
}

void EditOfflineExpDialog::onEditFingerClicked(FingerPanel* panel, FingerType::Type finger)
{
    // The tile of a finger the session was kept without has no picture to retouch.
    if (panel->isEmptyImage())
        return;
    auto editor = std::make_unique<EditImageWindow>(this);
    const Ellipse none;
    editor->setImage(panel->getOriginalImage(), none);
    if (editor->exec() != QDialog::Accepted)
        return;

    const QImage picture = editor->imageArea->getIndexedImage();
    // The picture is written first: one that could not be written is not shown as edited.
    if (auto* fingers = qobject_cast<FingersGridWidget*>(panel->parentWidget())) {
        // The analysis gets a byte buffer of its own, so the picture stored and shown below is the
        // one the user painted.
        QByteArray bytes = imageToByteArray(picture);
        CalcParams result;
        filterImageAndCalcParams(reinterpret_cast<unsigned char*>(bytes.data()), picture.width(),
            picture.height(), MinFragmentSize, result, AutoThreshold);
        // Just the centre found by the analysis is passed on; the other three values are set to 0.
        Ellipse centre;
        centre.set(result.cx, result.cy, 0, 0, 0);
        if (!fingers->replaceOffline(panel, finger, &centre, picture)) {
            showPlainMessage(this, QMessageBox::Warning, windowTitle(),
                tr("Can't write the finger picture %1. The picture stays as it was.")
                    .arg(fingers->offlineWriteError()));
            return;
        }
    }
    // Reached after the write has succeeded; the edit mark and the save button follow the picture,
    // so a cancelled or failed edit changes neither.
    panel->setPicture(picture, calcImageSpectrum(picture), false, true);
    m_edited = true;
    ui->SaveButton->setEnabled(true);
}

void EditOfflineExpDialog::reject()
{
    if (!m_edited
        || rejectAfterAsking(this,
            tr("The finger pictures you edited are not saved yet.\nDo you want to save your "
               "changes?")))
        QDialog::reject();
}

void EditOfflineExpDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The resize waits for the next turn of the event loop, when the layout has had a chance to
    // settle. load() may delete the grid in between, which the QPointer notices; it is also null
    // before the first load. The timer is bound to the dialog and does not fire after its end.
    QPointer<FingersGridWidget> fingers(m_grid);
    QTimer::singleShot(0, this, [fingers] {
        if (fingers)
            fingers->resizeOneFingers();
    });
}
