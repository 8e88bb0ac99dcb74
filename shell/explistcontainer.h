#pragma once

#include "lists/expitem.h"
#include "lists/jsonmodel.h"

#include <QModelIndex>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class DatefilterPopup;
class ExpModel;
class JSONTableView;
class JSONTableWidget;
class LabelJSONModel;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class SmallTextEditorWidget;

namespace Ui {
class ExpListContainer;
}

// The working area of a session list around its paged table: tool bar (Compare, Send, Delete,
// Label; date and type filters), search box, context menu (Compare, Send, Cut, Paste, Delete)
// and the note panel of the current session. It deletes, moves (cut and paste), labels,
// filters, annotates and sends sessions through the list's model, and opens the label editor
// and the calculation-script window over the selected sessions. A note typed and not saved
// belongs to its session: moving to another session asks first whether to save it, and a
// reload that brings the same session back keeps it.
class ExpListContainer : public QWidget
{
    Q_OBJECT

public:
    ExpListContainer(
        ExpModel* model, JSONTableView* table, JSONTableWidget* tableWidget, QWidget* parent);
    ~ExpListContainer() override;

    QVector<QSharedPointer<ExpItem>> getSelectedExpList() const;
    bool isEmpty() const;
    void showFilter(bool show);
    // Stores new session data of the current row on the service.
    void updateExpData(const QString& data);
    // The service's result code (0 sent, 10 invalid login, 20 already sent); -1 when the call
    // failed or its answer was no result code.
    int sendExperiment(int expid, const QString& login);
    void addFilterTypeMenuItem(
        QMenu* menu, QActionGroup* group, const QString& name, int type, const QIcon& icon);

    // Whether a session id is listed in one of the loaded session lists: a paste moves only
    // those. Without a lookup only this list's own rows count.
    void setSessionLookup(const std::function<bool(int id)>& lookup);
    // Enables the context menu's entries for the clipboard and the current row.
    void prepareContextMenu();
    // The note panel holds text the user typed and did not save.
    bool hasUnsavedNote() const;
    // Before the list shows other sessions or the window goes: asks whether an unsaved note is
    // saved, and saves it to the service for its session, waiting for the answer when asked to.
    // False when the user keeps it or it could not be saved (the user has been told why); true
    // otherwise.
    bool leaveUnsavedNote(bool waitForAnswer = true);

    LabelJSONModel* labelModel() const { return m_labelModel; }
    QToolButton* compareButton() const { return m_compareButton; }
    QAction* compareAction() const;
    QAction* action(const char* objectName) const;
    QToolBar* toolBar() const { return m_toolBar; }
    QToolButton* saveNoteButton() const { return m_saveNoteButton; }
    SmallTextEditorWidget* noteEditor() const { return m_noteEditor; }
    QWidget* searchPanel() const { return m_searchPanel; }
    QMenu* contextMenu() const { return m_contextMenu; }
    QMenu* typeFilterMenu() const { return m_typeFilterMenu; }
    QMenu* labelFilterMenu() const { return m_labelFilterMenu; }
    QMenu* labelMenu() const { return m_labelMenu; }
    DatefilterPopup* dateFilterPopup() const { return m_dateFilterPopup; }
    QString lastSendLogin() const { return m_lastSendLogin; }

signals:
    // The user closed the label editor: the other lists reload their labels.
    void labelListChanged();

public slots:
    void on_actionSend_triggered();
    void on_actionDelete_triggered();

private slots:
    void currentExpRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void updateList();
    void onexpSaveChangesButtonClicked();
    void on_actionFilterByDate_triggered();
    void applyDateFilter(int Y, int M, int D);
    void onHideDateFilter();
    void showContextMenu(const QPoint& pos);
    void on_actionCut_triggered();
    void on_actionPaste_triggered();
    void endExpLabelLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void labelsExpFilterMenuAboutToShow();
    void labelsMenuAboutToShow();
    void actionEditExpLabelsTriggered();
    void actionCalcScript_triggered();

private:
    // Filters the list by the session type of the filter menu's entry.
    void setTypeFilter(const QAction* entry);
    QSharedPointer<ExpItem> currentItem() const;
    // The steps of the set-up, in their order.
    void setUpToolBar();
    void setUpSearchPanel();
    // The note of the current session with its caption and Save button.
    void setUpNotePanel();
    // The table and the note panel in one splitter, the table above.
    void placeTableAboveNotes();
    void setUpContextMenu();
    void buildTypeFilterMenu();
    void connectTable();
    void setUpLabelMenus();
    void connectDateFilter();
    // Ctrl+C over the list opens the calculation-script window.
    void addCalcScriptShortcut();
    // Shows the note of the session (none: an empty, disabled panel).
    void showNote(const QSharedPointer<ExpItem>& item);
    // Whether the current row may move to next: no unsaved note, the same session, or the
    // user's answer to the question about the note.
    bool mayMoveTo(const QModelIndex& next);
    // Asks whether the unsaved note is saved: Save saves it (waiting for the service's answer
    // when asked to), Discard drops it. False on Cancel, a failed save or while the question
    // is already open.
    bool askAboutNote(bool waitForAnswer);
    // The typed note set into the session it was typed for (none without one), from now on
    // unmodified.
    QSharedPointer<ExpItem> takeNote();
    // Sends the note to the service for the session it was typed for: waiting for the answer,
    // or once the move to another session is done.
    bool saveNote(bool waitForAnswer);
    // Queues the edit of the session and waits for its answer; the service's error in error.
    bool editAndWait(const QSharedPointer<ExpItem>& item, QString* error);

    ExpModel* m_model;
    JSONTableView* m_table;
    JSONTableWidget* m_tableWidget;
    LabelJSONModel* m_labelModel;
    DatefilterPopup* m_dateFilterPopup;
    QToolButton* m_saveNoteButton = nullptr;
    SmallTextEditorWidget* m_noteEditor = nullptr;
    std::unique_ptr<Ui::ExpListContainer> ui;
    QToolButton* m_compareButton = nullptr;
    QLabel* m_noteLabel = nullptr;
    QString m_lastSendLogin;
    QWidget* m_searchPanel = nullptr;
    QWidget* m_notePanel = nullptr;
    QToolButton* m_dateFilterButton = nullptr;
    QMenu* m_contextMenu;
    QMenu* m_labelFilterMenu;
    QMenu* m_labelMenu;
    QMenu* m_typeFilterMenu;
    QToolBar* m_toolBar = nullptr;
    std::function<bool(int id)> m_sessionLookup;
    // The session whose note the panel shows; none while it is empty.
    QSharedPointer<ExpItem> m_noteItem;
    bool m_askingAboutNote = false;
};
