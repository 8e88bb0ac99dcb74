#pragma once

#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>

class DataFile;
class GMDDocumentModel;
class JSEdit;
class ParamProxyFilter;
class QMenu;
class QModelIndex;
class QTimer;
class ScriptRunner;

namespace Ui {
class CalcScriptWindow;
}

// The window in which a user writes JavaScript and runs it over the documents of the sessions
// selected in a session list: the editor above the Output pane, the session chooser and the
// tree of the chosen session's parameters beside them. Scripts run on a thread of their own,
// so the window stays usable and Stop (or the watchdog) can end a script that does not end.
// The window deletes itself when closed; several may be open, each with its own engine.
class CalcScriptWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The session documents to run over, in order (documents that do not load are left out).
    // The caller shows the window.
    CalcScriptWindow(const QStringList& files, QWidget* parent = nullptr);
    ~CalcScriptWindow() override;

    // Reads a script into the editor; false when it does not exist or cannot be read.
    bool load(const QString& path);
    void setCurrentFileName(const QString& path);
    // Asks about unsaved changes; false when the user cancels (or saving failed).
    bool maybeSave();

    QMenu* getFunctionsMenu() const;
    JSEdit* editor() const { return m_editor; }
    QString fileName() const { return m_fileName; }
    bool isRunning() const { return m_running; }

    // How long a script may run before the watchdog stops it.
    void setTimeLimit(int msecs);
    int timeLimit() const { return m_timeLimit; }

    // The most lines one run shows; further lines are dropped with a note.
    static constexpr int MaxOutputLines = 20000;
    static constexpr int DefaultTimeLimit = 60000;

public slots:
    // Appends a paragraph to the Output pane (rich text when it looks like markup). Thread-
    // safe: scripts log from their own thread; the pane is updated by the event loop.
    void log(QString msg);
    // The same for the window's own notes (session headers, errors, stops), never cut.
    void logNote(QString msg);
    // A tool window with a copy of the picture.
    void showImage(const QImage& image);
    // Stops the running script.
    void stop();

signals:
    // A run (Run or Run all) ended and its output is shown.
    void runFinished();
    // Output waits for the event loop (from any thread; queued to flushLog).
    void logPending(QPrivateSignal);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void clipboardDataChanged();
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionRun_triggered();
    void on_ParamSearchEdit_textChanged(const QString& text);
    void on_ParamsTree_doubleClicked(const QModelIndex& index);
    void on_actionHelp_triggered();
    void on_DataCombo_currentIndexChanged(int index);
    void on_actionRunAll_triggered();

private:
    // The steps of the set-up, in their order.
    void placeWindow();
    void setUpEditor();
    // Shortcuts, and the editing actions following the editor's state and the clipboard.
    void setUpEditActions();
    // The Insert menu; the editing actions show their icons only.
    void setUpToolBar();
    // The documents that load become the window's sessions; the names of the others.
    QStringList loadSessions(const QStringList& files);
    // The runner over the sessions on its thread, and its watchdog.
    void startRunner();
    // The session chooser and the tree of the chosen session's parameters.
    void setUpParameters();
    // The script of the last window, or an untitled one.
    void openLastScript();
    void appendLog(const QString& msg, bool counted);
    void createSubmenu(QMenu* menu, const QString& title, const QStringList& entries) const;
    void startRun();
    void runEnded();
    void clearOutput();
    void flushLog();
    void updateRunActions();

    std::unique_ptr<Ui::CalcScriptWindow> ui;
    JSEdit* m_editor = nullptr;
    QString m_fileName;
    QVector<DataFile*> m_sessions;
    QVector<GMDDocumentModel*> m_models;
    ParamProxyFilter* m_filter = nullptr;

    QThread m_thread;
    ScriptRunner* m_runner = nullptr;
    // Set by the runner's thread once the runner is gone, its last step; read after the
    // thread ended (QThread::wait is not always seen by ThreadSanitizer).
    std::atomic<bool> m_runnerGone {false};
    QTimer* m_watchdog = nullptr;
    int m_timeLimit = DefaultTimeLimit;
    bool m_running = false;

    // Output waiting for the event loop (guarded by m_logMutex, a C++ lock that
    // ThreadSanitizer sees).
    std::mutex m_logMutex;
    QStringList m_pendingLog;
    bool m_flushQueued = false;
    int m_loggedLines = 0;
};
