/*
 * Shows the offline sessions in a table and uploads them one at a time. A press of the Upload
 * button starts a chain: startNextUpload sends the first waiting row, readResponse settles it and
 * schedules startNextUpload again, until no row waits or stopRun breaks the chain. m_current and
 * m_submitting tie an answer to the one request under way and are set and cleared together around
 * it. The table turns mouse positions into delete and edit clicks, and its delegate paints the
 * buttons at the same places, so the two geometries must change together.
 */
#include "lists/uploadwidget.h"

#include "app/utils.h"
#include "device/calibrator.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "lists/uploadmodel.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/rpcworker.h"
#include "server/servicemessages.h"
#include "server/servicemethods.h"
#include "shell/jsontablewidgets.h"
#include "ui_uploadwidget.h"
#include "widgets/widgethelpers.h"

#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace {
const int IconSide = 16;
const int MinRowHeight = 22;
const int RowPadding = 6;
// Button areas, measured from the status cell's right edge.
const int DeleteRight = 4;
// Has to exceed DeleteRight plus ButtonWidth, 4 + 16 = 20, or the two hit areas would overlap.
const int EditRight = 28;
const int ButtonWidth = 16;

// Upload answers of the service.
const int UploadAccepted = 0;
const int UploadBadLogin = 1;
const int UploadBadPassword = 2;
const int UploadNotCalculable = 5;
const int UploadDenied = 6;

// Turns an answer code other than acceptance into the text for the row and the warning. A code not
// listed here gets the advice to check the connection.
QString uploadErrorText(int code)
{
    switch (code) {
    case UploadBadLogin:
        return ServiceMessages::invalidLogin();
    case UploadBadPassword:
        return ServiceMessages::incorrectPassword();
    case UploadNotCalculable:
        return UploadWidget::tr("Experiment data was wrong and can not be calculated.");
    case UploadDenied:
        return ServiceMessages::accessDenied();
    default:
        return ServiceMessages::checkConnection();
    }
}

// Runs when the program loads and makes the enumeration known to the meta-type system, which a
// queued connection needs to carry it as a signal argument.
const int ButtonKindTypeId = qRegisterMetaType<UploadTableWidget::EditButtonKind>();

// The session's file, and the finger pictures kept for it.
void removeSession(const QString& path)
{
    // The pictures are removed even when the session file is already gone, so none are left
    // without a session.
    if (QFile::exists(path))
        QFile::remove(path);
    OfflineFingerCache::removeSessionFiles(path);
}
} // namespace

// ---- UploadTableWidget -----------------------------------------------------------------------

UploadTableWidget::UploadTableWidget(QWidget* parent)
    : QTableView(parent)
    , m_model(new UploadModel(this))
{
    Q_UNUSED(ButtonKindTypeId)
    m_model->setUploadedIcon(
        QIcon(QStringLiteral(":/images/icons/check-circle-outline_green.svg")));
    m_model->setUploadingIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")));
    m_model->setErrorIcon(QIcon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg")));
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFocusPolicy(Qt::NoFocus);
    setAlternatingRowColors(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(IconSide, IconSide));
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setHighlightSections(false);
    // The row grows with the font but not below the minimum: a font height of 14 gives max(22, 20)
    // = 22, one of 20 gives 26.
    verticalHeader()->setDefaultSectionSize(
        qMax(MinRowHeight, fontMetrics().height() + RowPadding));
    // Without tracking, move events arrive only while a mouse button is held, and mouseMoveEvent
    // could not keep the tip up to date.
    setMouseTracking(true);
    showModelColumns(this, m_model);
    setItemDelegateForColumn(
        m_model->columnOf(UploadModel::NameColumn), new NoFocusDelegate(this, false));
    setItemDelegateForColumn(
        m_model->columnOf(UploadModel::StatusColumn), new UploadCellDelegate(this));
}

void UploadTableWidget::loadFiles()
{
    m_model->reload();
    // The name column goes back to its width.
    showModelColumns(this, m_model);
}

bool UploadTableWidget::hasDeleteButton(int row) const
{
    // A row being uploaded or already uploaded offers no button, so the session of the running
    // request can't be deleted or edited from the table.
    const QSharedPointer<UploadItem> item = m_model->uploadItem(row);
    return item
        && (item->status() == UploadItem::NOT_UPLOADED
            || item->status() == UploadItem::ERROR_UPLOAD);
}

bool UploadTableWidget::hasEditButton(int row) const
{
    // Three conditions meet here: an editor is available, the row's status allows changes, and the
    // session's type is editable.
    return m_editEnabled && hasDeleteButton(row) && m_model->canEdit(row);
}

QRect UploadTableWidget::deleteArea(const QRect& cell)
{
    // With the cell's right edge at 500 the area runs from x = 480 to 496, over the full height of
    // the cell and not just the icon's.
    return QRect(QPoint(cell.right() - DeleteRight - ButtonWidth, cell.top()),
        QPoint(cell.right() - DeleteRight, cell.bottom()));
}

QRect UploadTableWidget::editArea(const QRect& cell)
{
    // With the cell's right edge at 500 the area runs from x = 456 to 472, left of the delete
    // area.
    return QRect(QPoint(cell.right() - EditRight - ButtonWidth, cell.top()),
        QPoint(cell.right() - EditRight, cell.bottom()));
}

bool UploadTableWidget::getMouseCellRect(const QPoint& point, QRect& rect, int& row) const
{
    // The rectangle is cleared first, so it is null whenever the result is false. The row may
    // already be written by then, so callers go by the result.
    rect = QRect();
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || index.column() != m_model->columnOf(UploadModel::StatusColumn))
        return false;
    row = index.row();
    if (!hasDeleteButton(row))
        return false;
    rect = visualRect(index);
    return true;
}

void UploadTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    QRect cell;
    int row = -1;
    QString tip;
    if (getMouseCellRect(event->pos(), cell, row)) {
        if (deleteArea(cell).contains(event->pos()))
            tip = tr("Delete");
        else if (hasEditButton(row) && editArea(cell).contains(event->pos()))
            tip = tr("Edit");
    }
    // Set on every move, also to an empty text, so the tip vanishes as soon as the pointer leaves
    // a button. UploadCellDelegate::helpEvent reads it to choose between this tip and the cell's
    // own.
    setToolTip(tip);
}

void UploadTableWidget::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    QRect cell;
    int row = -1;
    // Presses outside a status cell with buttons end here, after the base class has handled them.
    if (!getMouseCellRect(event->pos(), cell, row))
        return;
    if (deleteArea(cell).contains(event->pos()))
        emit clickOnCellButton(DeleteButton, row);
    else if (hasEditButton(row) && editArea(cell).contains(event->pos()))
        emit clickOnCellButton(EditButton, row);
}

void UploadTableWidget::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    // No move event follows once the pointer is outside, so the last button's tip has to be
    // cleared here.
    setToolTip(QString());
}

// ---- UploadCellDelegate ----------------------------------------------------------------------

UploadCellDelegate::UploadCellDelegate(UploadTableWidget* table)
    : NoFocusDelegate(table, false)
    , m_table(table)
    , m_editIcon(QStringLiteral(":/images/icons/square-edit-outline.svg"))
    , m_deleteIcon(QStringLiteral(":/images/icons/delete.svg"))
{
}

void UploadCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The option is copied because its rectangle is narrowed below, while the icons' vertical
    // position is taken from the full cell.
    QStyleOptionViewItem copy(option);
    const int row = index.row();
    if (!m_table->hasDeleteButton(row)) {
        defaultPaint(painter, copy, index);
        return;
    }
    // Narrowing keeps a long status text from running under the buttons. The space is taken off
    // even if only the delete button is shown, so the delete icon stays in the same place in each
    // such row.
    copy.rect.setRight(copy.rect.right() - ButtonsWidth);
    defaultPaint(painter, copy, index);
    // The icon offsets count from the narrowed edge. With the cell's right edge at 500, r is 452:
    // the edit icon covers 456 to 471 and the delete icon 480 to 495, inside editArea and
    // deleteArea.
    const int r = copy.rect.right();
    // The icons are 16 pixels high around this middle: a cell from 0 to 21 gives m = 10 and icon
    // rows 2 to 17.
    const int m = (option.rect.top() + option.rect.bottom()) / 2;
    if (m_table->hasEditButton(row))
        m_editIcon.paint(painter, QRect(QPoint(r + 4, m - 8), QPoint(r + 19, m + 7)));
    m_deleteIcon.paint(painter, QRect(QPoint(r + 28, m - 8), QPoint(r + 43, m + 7)));
}

bool UploadCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Over a button the table's tip names the button; elsewhere the cell shows its text.
    if (event && !m_table->toolTip().isEmpty()) {
        QToolTip::showText(event->globalPos(), m_table->toolTip(), view);
        return true;
    }
    return NoFocusDelegate::helpEvent(event, view, option, index);
}

// ---- UploadWidget ----------------------------------------------------------------------------

UploadWidget::UploadWidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::UploadWidget>())
{
    // Comes first, since the layout and controls used below exist only after it. It also connects
    // on_UploadButton_clicked by its name, so renaming the button or the slot breaks the link
    // without a compile error.
    ui->setupUi(this);
    // A lost answer is given up by the source after the service calls' wait and fails the
    // request like a lost connection.
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &UploadWidget::readResponse);
    m_table = new UploadTableWidget(this);
    connect(m_table, &UploadTableWidget::clickOnCellButton, this, &UploadWidget::clickOnCell);
    ui->verticalLayout->addWidget(m_table);
    // The files have to be listed before setReady, which takes the progress maximum from the rows.
    m_table->loadFiles();
    // Files that could not be read keep their error until the user uploads or deletes them.
    setReady();
}

// Defined here, where the generated form class is complete; the unique_ptr could not delete it
// from the header, which only declares it.
UploadWidget::~UploadWidget() = default;

void UploadWidget::setOfflineEditorFactory(const OfflineEditorFactory& factory)
{
    m_editorFactory = factory;
    // An empty factory counts as none and takes the edit buttons away again.
    m_table->setEditEnabled(bool(factory));
    // setEditEnabled only stores the flag, so the visible cells need a repaint to show or drop
    // their edit buttons.
    m_table->viewport()->update();
}

void UploadWidget::reset()
{
    // Failed rows must be waiting again before setReady counts them: two waiting rows and one
    // failed row give a maximum of 3, not 2.
    m_table->uploadModel()->resetErrors();
    setReady();
}

void UploadWidget::setReady()
{
    m_submitting = false;
    ui->progressBarTotal->setMaximum(m_table->uploadModel()->getNumNotUploaded());
    ui->progressBarTotal->setValue(0);
    ui->progressBarTotal->hide();
    ui->UploadButton->setEnabled(true);
}

int UploadWidget::getNumUploads() const
{
    return m_table->uploadModel()->getNumUploads();
}

bool UploadWidget::isAnyUploadsCanBe() const
{
    return m_table->uploadModel()->isAnyUploadsCanBe();
}

void UploadWidget::on_UploadButton_clicked()
{
    // Has to precede the lines below, because it hides the progress bar and enables the button,
    // which a run needs the other way round.
    reset();
    m_uploadedInRun = 0;
    ui->RunResultLabel->clear();
    ui->UploadButton->setEnabled(false);
    ui->progressBarTotal->show();
    // The run starts from the event loop, after this click has been handled.
    QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
}

// Finds the row by the record's identity, since deleting another row during a request shifts the
// numbers. Gives -1 when the record is no longer listed.
int UploadWidget::currentRow() const
{
    const UploadModel* model = m_table->uploadModel();
    for (int row = 0; row < model->getCount(); ++row) {
        if (model->uploadItem(row) == m_current)
            return row;
    }
    return -1;
}

void UploadWidget::startNextUpload()
{
    UploadModel* model = m_table->uploadModel();
    const int row = model->nextUploadItemIndex();
    // The normal end of a run. The button stays enabled only if rows that failed on the way can be
    // tried again.
    if (row < 0) {
        m_current.reset();
        showRunResult();
        ui->progressBarTotal->hide();
        ui->UploadButton->setEnabled(isAnyUploadsCanBe());
        emit endUploading();
        return;
    }
    const QString path = model->getRowFileName(row);
    DataFile session;
    // The file is read again at sending time, so edits saved since the listing are uploaded. One
    // that no longer loads is marked failed, and that takes it out of the queue; otherwise the
    // next call would pick the same row again.
    if (!session.load(path)) {
        const QString text = UploadModel::loadErrorText(path);
        model->setRowStatus(row, UploadItem::ERROR_UPLOAD, text);
        warn(text);
        QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
        return;
    }
    // The record and the submitting flag are in place before the request goes out, because
    // readResponse drops an answer that finds either missing.
    m_current = model->uploadItem(row);
    model->setRowStatus(row, UploadItem::UPLOADING, QString());
    m_submitting = true;
    ui->progressBarTotal->setValue(ui->progressBarTotal->value() + 1);
    RPCWorker::asyncUpload(m_source, session, -1);
}

void UploadWidget::readResponse(QJsonRpcMessage response)
{
    // An answer that belongs to no running request is dropped, so it can't settle another row.
    if (!m_submitting || !m_current)
        return;
    UploadModel* model = m_table->uploadModel();
    // This reference of its own keeps the record usable for the rest of the method, whatever
    // happens to m_current.
    const QSharedPointer<UploadItem> item = m_current;
    const int row = currentRow();

    // Only the number that means accepted lets the file go; any other answer keeps it.
    const ServiceCode answer
        = ContentSource::readCode(QLatin1String(ServiceMethods::ExpUploadExperiment), response);
    if (answer.is(UploadAccepted)) {
        // Only an accepted calibration that names its chip reaches the calibrator. This reads the
        // record and not the file, which is removed just below.
        if (item->type() == ExperimentTypes::CALIBRATION_SCAN && !item->chipId().isEmpty())
            Calibrator::setCalibrationDates(item->chipId(), 0, 0);
        model->setRowStatus(row, UploadItem::UPLOADED, QString());
        removeSession(item->path());
        ++m_uploadedInRun;
    } else if (answer.is(UploadNotCalculable)) {
        // This failure concerns the one session, so the row is marked and the run goes on with the
        // next. The failures below end the run.
        model->setRowStatus(row, UploadItem::ERROR_UPLOAD, uploadErrorText(UploadNotCalculable));
    } else {
        QString failure;
        if (answer.kind() == ServiceCode::Code)
            failure = uploadErrorText(answer.code());
        else if (answer.kind() == ServiceCode::Unreadable)
            failure = answer.uploadFailure();
        else
            failure = ServiceMessages::unreachable();
        stopRun(row, failure);
        return;
    }
    // Cleared before the next step is scheduled, so the following session starts with no request
    // pending.
    m_current.reset();
    m_submitting = false;
    QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
}

void UploadWidget::stopRun(int row, const QString& text)
{
    // The row shows why it stopped and is sent again by the next run.
    m_table->uploadModel()->setRowStatus(row, UploadItem::ERROR_UPLOAD, text);
    // No further step is scheduled, so the rows after this one stay waiting for the next run.
    m_current.reset();
    m_submitting = false;
    showRunResult();
    warn(text);
    ui->progressBarTotal->hide();
    ui->UploadButton->setEnabled(isAnyUploadsCanBe());
}

void UploadWidget::showRunResult()
{
    // The rows tell each session's state; the line above them tells what the run did.
    const int tried = ui->progressBarTotal->maximum();
    // The maximum was counted when the run began, so rows not reached count as well: a run of five
    // that stops at the third after two successes reads "2 of 5". Zero gets its own sentence.
    ui->RunResultLabel->setText(tried == 0
            ? tr("No session was waiting to be uploaded.")
            : tr("%1 of %2 sessions uploaded.").arg(m_uploadedInRun).arg(tried));
}

QString UploadWidget::runResult() const
{
    return ui->RunResultLabel->text();
}

void UploadWidget::warn(const QString& text)
{
    // The texts name files and carry the service's words.
    showPlainMessage(this, QMessageBox::Warning, tr("Warning"), text);
}

void UploadWidget::clickOnCell(UploadTableWidget::EditButtonKind kind, int row)
{
    switch (kind) {
    case UploadTableWidget::DeleteButton:
        deleteRow(row);
        break;
    case UploadTableWidget::EditButton:
        editRow(row);
        break;
    }
}

void UploadWidget::deleteRow(int row)
{
    if (!askQuestion(this, tr("Question"), tr("Delete experiment?")))
        return;
    UploadModel* model = m_table->uploadModel();
    // The path is read and the files are removed while the row still exists; after removeRow the
    // same number would name the next session.
    removeSession(model->getRowFileName(row));
    model->removeRow(row);
    // Only switches the button off. Switching it on here could allow a second run while one is
    // under way.
    if (!isAnyUploadsCanBe())
        ui->UploadButton->setEnabled(false);
    emit uploadRemoved();
}

void UploadWidget::editRow(int row)
{
    if (!m_editorFactory)
        return;
    UploadModel* model = m_table->uploadModel();
    const QString path = model->getRowFileName(row);
    DataFile session;
    // Declared after the session on purpose: locals are destroyed in reverse order, so the editor,
    // which keeps a reference to the session, goes first.
    std::unique_ptr<OfflineSessionEditor> editor = m_editorFactory(this);
    // The checks stop at the first failure, so the editor is never given a session that did not
    // load. In that case it has no write problem to tell, and the load error is shown.
    if (!editor || !session.load(path) || !editor->load(session)) {
        // A picture that could not be written is no fault of the session: it stays as it is.
        const QString problem = editor ? editor->writeProblem() : QString();
        warn(problem.isEmpty()
                ? UploadModel::loadErrorText(path)
                : tr("Can't write the finger picture %1. The session stays as it is.")
                      .arg(problem));
        return;
    }
    // The editor saves while it is open, so that a failed write keeps the edits there.
    if (editor->exec())
        model->setRowStatus(row, UploadItem::NOT_UPLOADED, QString());
}
