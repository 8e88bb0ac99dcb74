/*
 * Shows the files of the local video folder in a table over a file system model and runs the
 * actions on the selected rows. Rows that come or go in the model lead to updateInfo(), which
 * lists the folder anew for the totals and then calls selectionChanged(), the one place that
 * switches the action buttons. The frame export works on the GUI thread and raises m_exporting, so
 * the buttons stay off even while its error boxes run the event loop. setupUi() connects the on_
 * slots by name, so renaming a widget or slot cuts that tie without a build error.
 */
#include "shell/videolistwindow.h"

#include "app/filewrite.h"
#include "app/utils.h"
#include "capture/videodecoder.h"
#include "capture/videoencoder.h"
#include "results/resultwindowhelpers.h"
#include "shell/shellkeys.h"
#include "ui_videolistwindow.h"
#include "widgets/custommessageform.h"
#include "widgets/selectdirdialog.h"
#include "widgets/widgethelpers.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QStorageInfo>

namespace {
// The order is QFileSystemModel's own, so these numbers can't be changed to move a column.
const int NameColumn = 0;
const int SizeColumn = 1;
const int TypeColumn = 2;
const int DateColumn = 3;
// Long enough for the wait panel to be painted before the export blocks the window.
const int PaintWaitMs = 500;

// The folder's files with their sizes and dates as the rest of the program writes them (the
// toolkit's own follow the system's language and write KiB and MiB).
class VideoFilesModel : public QFileSystemModel
{
public:
    using QFileSystemModel::QFileSystemModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the shown text is replaced. QFileSystemModel sorts by the real sizes and times, so
        // these formats don't affect the order of the rows.
        if (role == Qt::DisplayRole && index.isValid() && !isDir(index)) {
            // Right to left a name's "_" and "." would leave their places between its parts.
            if (index.column() == NameColumn)
                return leftToRightIsolate(QFileSystemModel::data(index, role).toString());
            if (index.column() == SizeColumn)
                return getFileSizeString(size(index));
            if (index.column() == DateColumn)
                return lastModified(index).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
        }
        return QFileSystemModel::data(index, role);
    }
};
} // namespace

VideoListWindow::VideoListWindow(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::VideoListWindow>())
    , m_videoPath(checkLocalDirectory(QLatin1String(ShellKeys::VideoFolder)))
    , m_model(new VideoFilesModel(this))
{
    ui->setupUi(this);
    m_model->setFilter(QDir::Files);
    m_model->sort(DateColumn, Qt::DescendingOrder);
    m_model->setRootPath(m_videoPath);
    ui->FileListTableView->setModel(m_model);
    // setRootPath() only tells the model which folder to read and watch; without a root index of
    // its own the view would start at the top of the file system.
    ui->FileListTableView->setRootIndex(m_model->index(m_videoPath));
    ui->FileListTableView->sortByColumn(DateColumn, Qt::DescendingOrder);

    QHeaderView* header = ui->FileListTableView->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->FileListTableView->setColumnHidden(TypeColumn, true);

    // The selection keeps its active colours while another window, such as a message box, is in
    // front; many styles would otherwise fade it.
    QPalette palette = ui->FileListTableView->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
        palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
        palette.color(QPalette::Active, QPalette::HighlightedText));
    ui->FileListTableView->setPalette(palette);

    // The model reads the folder in a thread of its own, so rows still arrive after the
    // constructor has ended; these signals bring the totals up to date.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &VideoListWindow::updateInfo);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &VideoListWindow::updateInfo);
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(ui->FileListTableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &VideoListWindow::selectionChanged);

    m_waitMessage = new CustomMessageForm(CustomMessageForm::WaitMessage,
        tr("Please wait while exporting frames"), QString(), ui->FileListTableView);
    m_waitMessage->setObjectName(QStringLiteral("ExportWaitMessage"));
    m_waitMessage->hide();

    updateInfo();
}

// Defined here and not in the header, where Ui::VideoListWindow is only declared: the unique_ptr
// needs the complete type to delete it.
VideoListWindow::~VideoListWindow() = default;

void VideoListWindow::refresh()
{
    // QFileSystemModel ignores a root path equal to the present one, so the root is emptied first
    // to make it read the folder again.
    m_model->setRootPath(QString());
    m_model->setRootPath(m_videoPath);
    ui->FileListTableView->setRootIndex(m_model->index(m_videoPath));
    updateInfo();
}

bool VideoListWindow::isPlayable(const QString& path)
{
    // suffix() is the part after the last dot, without the dot: "c" for "a.b.c".
    return QFileInfo(path).suffix().compare(VideoEncoder::extension(), Qt::CaseInsensitive) == 0;
}

void VideoListWindow::updateInfo()
{
    // The totals come from a direct listing, so they don't depend on how many rows the model has
    // loaded yet.
    const QFileInfoList files = listDirectory(m_videoPath, QStringLiteral("*.*"));
    if (files.isEmpty()) {
        ui->InfoLabel->clear();
    } else {
        qint64 total = 0;
        for (const QFileInfo& file : files)
            total += file.size();
        const QStorageInfo storage(m_videoPath);
        const qint64 free = storage.isValid() && storage.isReady() ? storage.bytesAvailable() : 0;
        ui->InfoLabel->setText(tr("Total number of files: <b>%1</b> (<b>%2</b>)")
                                   .arg(files.size())
                                   .arg(getFileSizeString(total))
            + QStringLiteral(" / ") + tr("Free space: <b>%1</b>").arg(getFileSizeString(free)));
    }
    selectionChanged(QItemSelection(), QItemSelection());
}

// Works from the present selection and m_exporting, not from the change it is told of, so other
// methods may call it with empty selections.
void VideoListWindow::selectionChanged(
    const QItemSelection& selected, const QItemSelection& deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    const bool any = !m_exporting && ui->FileListTableView->selectionModel()->hasSelection();
    ui->ExportButton->setEnabled(any);
    ui->ExportFramesButton->setEnabled(any);
    ui->DeleteButton->setEnabled(any);
}

QStringList VideoListWindow::selectedFiles() const
{
    QStringList files;
    // selectedRows() gives one index for each selected row, so a file isn't listed once per
    // column.
    for (const QModelIndex& index : ui->FileListTableView->selectionModel()->selectedRows())
        files.append(m_model->filePath(index));
    return files;
}

void VideoListWindow::on_FileListTableView_doubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString path = m_model->filePath(index);
    // Only the recorder's videos go to the player, never another file dropped in the folder.
    if (isPlayable(path))
        openVideoFile(this, path);
}

void VideoListWindow::on_ExportButton_clicked()
{
    const QString folder
        = SelectDirDialog::path(tr("Select a directory to save the video"), QString(), this);
    if (folder.isEmpty())
        return;
    const QString prefix = QDir(folder).absolutePath() + QDir::separator();
    QStringList unwritten;
    // A failed copy doesn't stop the others; the failed targets are gathered and reported together
    // after the loop.
    for (const QString& file : selectedFiles()) {
        // A file of that name already there stays as it is.
        const QString target = prefix + QFileInfo(file).fileName();
        if (!QFileInfo::exists(target) && !FileWrite::copy(file, target))
            unwritten.append(target);
    }
    ResultWindows::reportUnwritten(this, tr("Error"), unwritten);
}

void VideoListWindow::on_ExportFramesButton_clicked()
{
    if (m_exporting)
        return;
    const QString folder
        = SelectDirDialog::path(tr("Select a directory to save the frames"), QString(), this);
    if (folder.isEmpty())
        return;
    // The target ends with one separator in either case: "/home/me/out" becomes "/home/me/out/",
    // while the root "/" already has its own.
    QString target = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (!target.endsWith(QDir::separator()))
        target += QDir::separator();

    // Taken before the export starts, because the selection may change while an error box runs the
    // event loop.
    const QStringList files = selectedFiles();
    m_exporting = true;
    selectionChanged(QItemSelection(), QItemSelection());
    m_waitMessage->show();
    m_waitMessage->resizeToParent();
    waitTime(PaintWaitMs);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VideoDecoder decoder;
    int decoded = 0;
    for (const QString& file : files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        if (decoder.decode(path, target)) {
            ++decoded;
        } else {
            // Override cursors form a stack, so each set needs one restore. The wait cursor is
            // taken off for the message and put back, which leaves one for the restore after the
            // loop.
            QApplication::restoreOverrideCursor();
            QMessageBox box(QMessageBox::Critical, tr("Error"),
                tr("Error exporting frames for file \"%1\"").arg(shownPath(path)), QMessageBox::Ok,
                this);
            // A file name is shown as it is, never as markup.
            box.setTextFormat(Qt::PlainText);
            box.exec();
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    m_waitMessage->hide();
    QApplication::restoreOverrideCursor();
    // Says where the frames went: nothing else shows that the export is done.
    if (decoded > 0) {
        // With three files of which one fails, decoded is 2 and this message still follows the
        // error box; when none succeeds it is left out.
        showPlainMessage(this, QMessageBox::Information, tr("Export frames"),
            tr("The frames were saved in the folder %1").arg(shownPath(target)));
    }
    m_exporting = false;
    selectionChanged(QItemSelection(), QItemSelection());
}

void VideoListWindow::on_DeleteButton_clicked()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty() || !askQuestion(this, tr("Question"), tr("Delete file?")))
        return;
    // Paths are kept instead of indexes, since removing a row can make the other plain indexes
    // invalid; each path is looked up just before its removal.
    for (const QString& file : files)
        m_model->remove(m_model->index(file));
    updateInfo();
    emit videoRemoved();
}

void VideoListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_waitMessage->resizeToParent();
}
