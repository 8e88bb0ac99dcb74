#pragma once

#include "lists/uploaditem.h"
#include "platform/qjsonrpcmessage.h"
#include "shell/nofocusdelegate.h"

#include <QIcon>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>

class ContentSource;
class DataFile;
class UploadModel;

namespace Ui {
class UploadWidget;
}

// Edits the finger pictures of an offline session before upload (the shell's offline editor
// dialog): load the session into the editor and run it modally; it writes the changes back.
class OfflineSessionEditor
{
public:
    virtual ~OfflineSessionEditor() = default;
    // False when the session has no finger grid to edit. The editor keeps the session, which
    // outlives it, for its save.
    virtual bool load(DataFile& session) = 0;
    // Runs the editor. Its save writes the edited pictures into the session and its file while
    // it is open: a file that could not be written is reported there, and the edits stay for
    // another try or to be discarded. True when the session was saved.
    virtual bool exec() = 0;
    // After a failed load: the picture file that could not be written and the cause; empty when
    // the session itself did not load.
    virtual QString writeProblem() const { return QString(); }
};
using OfflineEditorFactory = std::function<std::unique_ptr<OfflineSessionEditor>(QWidget* parent)>;

// The table of offline sessions with the edit and delete buttons of the status cells.
class UploadTableWidget : public QTableView
{
    Q_OBJECT

public:
    enum EditButtonKind { EditButton = 0, DeleteButton = 1 };
    Q_ENUM(EditButtonKind)

    explicit UploadTableWidget(QWidget* parent = nullptr);

    UploadModel* uploadModel() const { return m_model; }
    // Reads the cache folder anew.
    void loadFiles();
    // Whether rows of editable sessions offer the edit button.
    void setEditEnabled(bool enabled) { m_editEnabled = enabled; }

    // The buttons a row offers: rows waiting for upload or failed ones; the edit button only
    // for sessions whose pictures can be edited.
    bool hasDeleteButton(int row) const;
    bool hasEditButton(int row) const;
    // The hit areas of the buttons in a status cell.
    static QRect deleteArea(const QRect& cell);
    static QRect editArea(const QRect& cell);
    // The status cell under the point and its row; true when that row offers buttons.
    bool getMouseCellRect(const QPoint& point, QRect& rect, int& row) const;

signals:
    void clickOnCellButton(UploadTableWidget::EditButtonKind kind, int row);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    UploadModel* m_model = nullptr;
    bool m_editEnabled = false;
};

// Paints the status cell: the status with its icon, and the edit and delete buttons of rows
// that offer them.
class UploadCellDelegate : public NoFocusDelegate
{
    Q_OBJECT

public:
    explicit UploadCellDelegate(UploadTableWidget* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    // The width the buttons take at the cell's right edge.
    static constexpr int ButtonsWidth = 48;

private:
    UploadTableWidget* m_table;
    QIcon m_editIcon;
    QIcon m_deleteIcon;
};

// The panel "Offline experiments": the sessions measured offline, uploaded one after another
// when the user presses Upload; each accepted file is deleted, and the panel says how many
// went when the run ends.
class UploadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UploadWidget(QWidget* parent = nullptr);
    ~UploadWidget() override;

    UploadTableWidget* table() const { return m_table; }
    // The offline editor of the finger pictures; without one no row offers the edit button.
    void setOfflineEditorFactory(const OfflineEditorFactory& factory);

    // Back to ready: failed rows wait again, progress hidden, Upload enabled.
    void reset();
    bool isSubmitting() const { return m_submitting; }
    // What the panel says of the last run: how many of its sessions went.
    QString runResult() const;
    int getNumUploads() const;
    bool isAnyUploadsCanBe() const;

signals:
    void endUploading();
    void uploadRemoved();

private slots:
    void on_UploadButton_clicked();
    void startNextUpload();
    void readResponse(QJsonRpcMessage response);
    void clickOnCell(UploadTableWidget::EditButtonKind kind, int row);

private:
    // Ready for a run: progress hidden, Upload enabled.
    void setReady();
    // Ends a run that stopped on a failure; the failed row keeps its message.
    void stopRun(int row, const QString& text);
    void editRow(int row);
    void deleteRow(int row);
    void warn(const QString& text);
    // Says beside the Upload button how many of the run's sessions went.
    void showRunResult();
    int currentRow() const;

    std::unique_ptr<Ui::UploadWidget> ui;
    UploadTableWidget* m_table = nullptr;
    ContentSource* m_source = nullptr;
    // The record whose request is under way (rows may be deleted meanwhile).
    QSharedPointer<UploadItem> m_current;
    bool m_submitting = false;
    // The sessions the service took in this run.
    int m_uploadedInRun = 0;
    OfflineEditorFactory m_editorFactory;
};
