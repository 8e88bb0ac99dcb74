#include "widgets/selectdirdialog.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "ui_selectdirdialog.h"
#include "widgets/widgetkeys.h"
#include "widgets/windowplacement.h"

#include <QFileSystemModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {
const char* startupProperty = "startup";
// How long after the current folder's siblings arrived late re-sorts still re-centre it.
constexpr int settleMs = 500;
} // namespace

QString SelectDirDialog::path(const QString& title, const QString& filter, QWidget* parent)
{
    SelectDirDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setFilter(filter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.resultPath();
}

SelectDirDialog::SelectDirDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SelectDirDialog>())
    , m_model(new QFileSystemModel(this))
    , m_newFolderButton(new QToolButton(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_currentPath
        = AppConfig::instance()->stringValue(QLatin1String(WidgetKeys::SelectDirDialogPath));
    if (m_currentPath.isEmpty())
        m_currentPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    m_newFolderButton->setFixedSize(28, 28);
    m_newFolderButton->setIcon(QIcon(QStringLiteral(":/images/icons/folder-plus.svg")));
    m_newFolderButton->setIconSize(QSize(24, 24));
    m_newFolderButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_newFolderButton->setToolTip(tr("New folder"));
    connect(m_newFolderButton, &QToolButton::clicked, this, &SelectDirDialog::createDirClicked);

    ui->DirTreeView->setModel(m_model);
    for (int column = 1; column <= 3; ++column)
        ui->DirTreeView->hideColumn(column);
    centerWindowOnDesktop(this);
}

SelectDirDialog::~SelectDirDialog()
{
    AppConfig::instance()->setValue(QLatin1String(WidgetKeys::SelectDirDialogPath), m_currentPath);
}

void SelectDirDialog::setFilter(const QString& filter)
{
    m_filter = filter;
    if (!filter.isEmpty()) {
        m_model->setNameFilters({filter});
        m_model->setNameFilterDisables(false);
    }
    m_model->setRootPath(QString());
    m_model->setProperty(startupProperty, true);
    ui->DirTreeView->setCurrentIndex(m_model->index(m_currentPath));
    // The model loads the folders on the way to the current one in the background. Scroll once
    // the folder holding it is there, and again at the re-sorts that may follow its rows
    // shortly after: a scroll before the rows are laid out leaves the view at the top.
    const QString holder = QFileInfo(m_currentPath).absolutePath();
    auto holderLoaded = std::make_shared<bool>(false);
    connect(m_model, &QFileSystemModel::directoryLoaded, this,
        [this, holder, holderLoaded](const QString& path) {
            if (*holderLoaded || QFileInfo(path) != QFileInfo(holder))
                return;
            *holderLoaded = true;
            scrollToCurrentLater();
            QTimer::singleShot(
                settleMs, this, [this] { m_model->setProperty(startupProperty, false); });
        });
    connect(m_model, &QFileSystemModel::layoutChanged, this, [this, holderLoaded] {
        if (*holderLoaded && m_model->property(startupProperty).toBool())
            scrollToCurrentLater();
    });
}

void SelectDirDialog::scrollToCurrentLater()
{
    QTimer::singleShot(0, this, [this] {
        ui->DirTreeView->scrollTo(
            m_model->index(m_currentPath), QAbstractItemView::PositionAtCenter);
        placeNewFolderButton();
    });
}

void SelectDirDialog::placeNewFolderButton()
{
    const QScrollBar* scrollBar = ui->DirTreeView->verticalScrollBar();
    const int gap = 2 + (scrollBar->isVisible() ? scrollBar->width() : 0);
    const QRect tree = ui->DirTreeView->geometry();
    m_newFolderButton->move(tree.right() - m_newFolderButton->width() - gap, tree.top() + 2);
    m_newFolderButton->raise();
}

void SelectDirDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeNewFolderButton();
}

void SelectDirDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placeNewFolderButton();
}

void SelectDirDialog::createDirClicked()
{
    QModelIndex folder = ui->DirTreeView->currentIndex();
    if (!folder.isValid())
        return;
    if (!m_model->isDir(folder)) {
        folder = folder.parent();
        if (!folder.isValid() || !m_model->isDir(folder))
            return;
    }
    const QString name = QInputDialog::getText(this, tr("Enter folder name"), tr("Name"),
        QLineEdit::Normal, QString(), nullptr, Qt::MSWindowsFixedSizeDialogHint)
                             .trimmed();
    if (name.isEmpty())
        return;
    const QModelIndex created = m_model->mkdir(folder, name);
    if (created.isValid())
        ui->DirTreeView->setCurrentIndex(created);
}

void SelectDirDialog::refuse()
{
    QMessageBox::information(
        this, windowTitle(), tr("Please select valid directory"), QMessageBox::Ok);
    ui->DirTreeView->setFocus();
}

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
    if (!m_filter.isEmpty() && listDirectory(folder, m_filter).isEmpty()) {
        refuse();
        return;
    }
    m_resultPath = folder;
    m_currentPath = folder;
    accept();
}
