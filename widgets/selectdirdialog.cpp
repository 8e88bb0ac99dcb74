/*
 * Lets the user choose a folder from a file system tree or by typing its path. The tree's current
 * index is the choice itself: the path field, the New folder button and the OK check all work
 * through it. setFilter starts the model and the following of the remembered folder, which goes on
 * until user input clears m_following. Accepting stores the folder twice, as the result for the
 * caller and as the current path that the destructor saves.
 */
#include "widgets/selectdirdialog.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "ui_selectdirdialog.h"
#include "widgets/filedialogs.h"
#include "widgets/widgetkeys.h"
#include "widgets/windowplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>

#include <memory>

QString SelectDirDialog::path(const QString& title, const QString& filter, QWidget* parent)
{
    SelectDirDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setFilter(filter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // The result is copied out before the dialog's destructor runs at the end of this function.
    return dialog.resultPath();
}

SelectDirDialog::SelectDirDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SelectDirDialog>())
    , m_model(new QFileSystemModel(this))
    , m_newFolderButton(new QToolButton(this))
    , m_pathEdit(new QLineEdit(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_currentPath = openingFolder(
        AppConfig::instance()->stringValue(QLatin1String(WidgetKeys::SelectDirDialogPath)),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    m_newFolderButton->setFixedSize(28, 28);
    m_newFolderButton->setIcon(QIcon(QStringLiteral(":/images/icons/folder-plus.svg")));
    m_newFolderButton->setIconSize(QSize(24, 24));
    m_newFolderButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_newFolderButton->setToolTip(tr("New folder"));
    connect(m_newFolderButton, &QToolButton::clicked, this, &SelectDirDialog::createDirClicked);

    ui->DirTreeView->setModel(m_model);
    // Columns 1 to 3 of the model hold size, type and date; only the name stays.
    for (int column = 1; column <= 3; ++column)
        ui->DirTreeView->hideColumn(column);
    m_pathEdit->setObjectName(QStringLiteral("PathEdit"));
    ui->verticalLayout->insertWidget(1, m_pathEdit);
    // The view gets a new selection model from setModel, so this connection has to come after it.
    connect(ui->DirTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &SelectDirDialog::showChosenPath);
    // textEdited is sent for the user's edits only, so the setText in showChosenPath does not lead
    // back into followTypedPath.
    connect(m_pathEdit, &QLineEdit::textEdited, this, &SelectDirDialog::followTypedPath);
    centerWindowOnDesktop(this);
}

SelectDirDialog::~SelectDirDialog()
{
    // Runs after a cancel too, but m_currentPath changes only on acceptance, so a cancelled dialog
    // writes back the folder it opened with.
    AppConfig::instance()->setValue(QLatin1String(WidgetKeys::SelectDirDialogPath), m_currentPath);
}

void SelectDirDialog::setFilter(const QString& filter)
{
    m_filter = filter;
    if (!filter.isEmpty()) {
        m_model->setNameFilters({filter});
        // The model would otherwise list files that do not match as disabled entries; false hides
        // them.
        m_model->setNameFilterDisables(false);
    }
    m_model->setRootPath(QString());
    // This also fills the path field, through currentChanged and showChosenPath.
    ui->DirTreeView->setCurrentIndex(m_model->index(m_currentPath));
    // The model loads the folders on the way to the remembered one in the background, and
    // every batch of rows that arrives may re-sort its siblings and move it. Keep it centred
    // whenever its row is there or moves, until the user takes over.
    m_following = true;
    // Key presses go to the tree, while clicks and wheel turns go to its viewport or scroll bar,
    // so all three are watched.
    for (QObject* part :
        {static_cast<QObject*>(ui->DirTreeView), static_cast<QObject*>(ui->DirTreeView->viewport()),
            static_cast<QObject*>(ui->DirTreeView->verticalScrollBar())})
        part->installEventFilter(this);
    connect(m_model, &QFileSystemModel::rowsInserted, this, &SelectDirDialog::followCurrent);
    connect(m_model, &QFileSystemModel::layoutChanged, this, &SelectDirDialog::followCurrent);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &SelectDirDialog::followCurrent);
    followCurrent();
}

void SelectDirDialog::followCurrent()
{
    if (!m_following)
        return;
    // Looked up by path on each call, because the row may have moved since the last one.
    const QModelIndex current = m_model->index(m_currentPath);
    if (!current.isValid())
        return;
    ui->DirTreeView->scrollTo(current, QAbstractItemView::PositionAtCenter);
    // Newly arrived rows can bring up the scroll bar, which shifts the button's place.
    placeNewFolderButton();
}

bool SelectDirDialog::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // Only the flag changes; the event itself goes on to the tree. Nothing but setFilter sets
        // the flag again.
        m_following = false;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void SelectDirDialog::placeNewFolderButton()
{
    const QScrollBar* scrollBar = ui->DirTreeView->verticalScrollBar();
    // With a visible scroll bar 17 wide the gap is 19, so the button stands left of the bar
    // instead of over it.
    const int gap = 2 + (scrollBar->isVisible() ? scrollBar->width() : 0);
    const QRect tree = ui->DirTreeView->geometry();
    m_newFolderButton->move(tree.right() - m_newFolderButton->width() - gap, tree.top() + 2);
    // The button was created before setupUi made the tree, so without this it would lie beneath
    // the tree.
    m_newFolderButton->raise();
}

void SelectDirDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeNewFolderButton();
    followCurrent();
}

void SelectDirDialog::showEvent(QShowEvent* event)
{
    // Placed again here because the scroll bar does not count as visible until the dialog is
    // shown.
    QDialog::showEvent(event);
    placeNewFolderButton();
    followCurrent();
}

void SelectDirDialog::createDirClicked()
{
    // Otherwise rows arriving later would scroll back to the remembered folder, away from the new
    // one.
    m_following = false;
    QModelIndex folder = ui->DirTreeView->currentIndex();
    if (!folder.isValid())
        return;
    // With a file selected, the new folder is made beside it, in the file's own folder.
    if (!m_model->isDir(folder)) {
        folder = folder.parent();
        if (!folder.isValid() || !m_model->isDir(folder))
            return;
    }
    const QString name = QInputDialog::getText(this, tr("Enter folder name"), tr("Name"),
        QLineEdit::Normal, QString(), nullptr, Qt::MSWindowsFixedSizeDialogHint)
                             .trimmed();
    // Covers both a cancelled prompt, which returns an empty text, and a name of blanks only.
    if (name.isEmpty())
        return;
    const QModelIndex created = m_model->mkdir(folder, name);
    // An invalid index means the folder was not made, and the selection then stays where it was.
    if (created.isValid())
        ui->DirTreeView->setCurrentIndex(created);
}

void SelectDirDialog::showChosenPath()
{
    const QModelIndex index = ui->DirTreeView->currentIndex();
    if (!index.isValid())
        return;
    // A file stands for the folder that holds it: selecting /data/a.txt shows /data.
    QString folder = m_model->filePath(index);
    if (!m_model->isDir(index))
        folder = QFileInfo(folder).absolutePath();
    // When "/data/" is typed, the tree goes to /data. Both clean to the same path, so the trailing
    // slash is kept and typing can go on.
    const QString shown = QDir::toNativeSeparators(folder);
    // A folder being typed stays as typed while the tree follows it.
    if (QDir::cleanPath(QDir::fromNativeSeparators(m_pathEdit->text())) != QDir::cleanPath(folder))
        m_pathEdit->setText(shown);
}

void SelectDirDialog::followTypedPath()
{
    const QString typed = QDir::fromNativeSeparators(m_pathEdit->text().trimmed());
    // A half-typed path is passed over and leaves the tree and the following as they are, until
    // the text names an existing folder.
    if (typed.isEmpty() || !QFileInfo(typed).isDir())
        return;
    m_following = false;
    const QModelIndex index = m_model->index(QDir::cleanPath(typed));
    if (!index.isValid())
        return;
    ui->DirTreeView->setCurrentIndex(index);
    ui->DirTreeView->scrollTo(index);
}

void SelectDirDialog::refuse()
{
    QMessageBox::information(
        this, windowTitle(), tr("Please select valid directory"), QMessageBox::Ok);
    ui->DirTreeView->setFocus();
}

// setupUi connects this slot through its name, made of the object name buttonBox and the signal
// clicked; renaming either one breaks the link.
void SelectDirDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    const QModelIndex index = ui->DirTreeView->currentIndex();
    if (!index.isValid()) {
        refuse();
        return;
    }
    QString folder = m_model->filePath(index);
    const QFileInfo info(folder);
    if (info.isFile())
        folder = info.absolutePath();
    // When the listing for the filter is empty, the dialog refuses the folder and stays open for
    // another choice.
    if (!m_filter.isEmpty() && listDirectory(folder, m_filter).isEmpty()) {
        refuse();
        return;
    }
    // Both are set before accept(): path() reads the first once exec() returns, and the destructor
    // saves the second.
    m_resultPath = folder;
    m_currentPath = folder;
    accept();
}
